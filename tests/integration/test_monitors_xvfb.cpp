#include "config/TLModelTable.h"
#include "core/TLMonitorList.h"
#include "platform/linux/TLXRandrMonitorSource.h"
#include "tests/support/TLXvfb.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

// The monitor list against a real X server with RandR.
TEST(MonitorsXvfb, SystemMonitorsReportTheServersScreen) {
    if (!TLXvfb::available())
        GTEST_SKIP() << "Xvfb is not installed";
    TLXvfb xvfb;
    TLXvfb::Options options;
    options.screen = "1600x900x24"; // not the server's default size
    ASSERT_TRUE(xvfb.start(options)) << xvfb.lastError();

    TLMonitorList list(std::make_shared<TLXRandrMonitorSource>(xvfb.displayName()));
    const QList<TLSystemMonitorInfo> monitors = list.systemMonitors();
    ASSERT_EQ(monitors.size(), 1);
    const TLSystemMonitorInfo& m = monitors[0];
    EXPECT_EQ(m.index, 1);
    EXPECT_EQ(m.modeRect, QRect(0, 0, 1600, 900));
    EXPECT_EQ(m.infoRect, QRect(0, 0, 1600, 900));
    EXPECT_EQ(m.modeDesktop, QRect(0, 0, 1600, 900));
    EXPECT_EQ(m.infoDesktop, QRect(0, 0, 1600, 900));
    EXPECT_EQ(m.orientation, 0);
    EXPECT_NE(m.handle, 0u);
    EXPECT_TRUE(m.identity.isEmpty()); // the virtual output has no EDID
    EXPECT_EQ(m.productCode, 0u);

    // A toolkit screen of that geometry joins with it.
    const QList<TLScreenInfo> screens = TLMonitorList::joinScreens(
        {{"screen", QRect(0, 0, 1600, 900), QRect(0, 0, 1600, 900), 0}}, monitors, TLModelTable::instance());
    ASSERT_EQ(screens.size(), 1);
    EXPECT_EQ(screens[0].handle, m.handle);
    EXPECT_EQ(screens[0].systemDesktop, m.infoDesktop);

    // Once the server is gone the list is empty.
    const std::string name = xvfb.displayName();
    xvfb.stop();
    EXPECT_TRUE(TLXRandrMonitorSource(name).systemMonitors().empty());
}

class FilledWindow : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(QRect(QPoint(), size()), Qt::red);
    }
};

// The screen list of a Qt application that runs on the X server: the toolkit's screen joins the
// RandR monitor and the thumbnail is cut from a real grab. The test program runs itself again on
// the server for that, since its own application is offscreen.
TEST(MonitorsXvfb, ScreenListOfAnApplicationOnTheServer) {
    if (qEnvironmentVariableIsSet("TL_MONITOR_TEST_ON_X")) {
        const QRect g(0, 0, 1600, 900);
        ASSERT_EQ(QGuiApplication::screens().size(), 1);
        FilledWindow window;
        window.setFlags(Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        window.setGeometry(g);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        TLMonitorList list(std::make_shared<TLXRandrMonitorSource>());
        const QList<TLScreenInfo> screens = list.screenList(true);
        ASSERT_EQ(screens.size(), 1);
        EXPECT_NE(screens[0].handle, 0u);
        EXPECT_EQ(screens[0].geometry, g);
        EXPECT_EQ(screens[0].physicalRect, g);
        EXPECT_EQ(screens[0].systemDesktop, g);
        const QImage& thumb = screens[0].thumbnail;
        ASSERT_EQ(thumb.size(), QSize(533, 300));
        EXPECT_EQ(QColor(thumb.pixel(266, 150)), QColor(Qt::red));
        return;
    }
    if (!TLXvfb::available())
        GTEST_SKIP() << "Xvfb is not installed";
    TLXvfb xvfb;
    TLXvfb::Options options;
    options.screen = "1600x900x24";
    ASSERT_TRUE(xvfb.start(options)) << xvfb.lastError();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TL_MONITOR_TEST_ON_X"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(xvfb.displayName()));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=MonitorsXvfb.ScreenListOfAnApplicationOnTheServer")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
}
