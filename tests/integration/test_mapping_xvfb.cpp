// The mapping page of the running driver under Xvfb: an emulated pen display (its monitor carries
// the display's EDID on the server's output), the driver's window with the real monitor list, the
// virtual input device service moving the X pointer, and the pointer read back with XQueryPointer.
// Each test runs itself again as an X client of a fresh server, since the test program's own
// application is offscreen.

#include "app/MainWindow.h"
#include "app/TLDriverSetup.h"
#include "config/TLConfigFiles.h"
#include "config/TLConfigHolders.h"
#include "core/TLMonitorList.h"
#include "platform/TLEdid.h"
#include "platform/linux/TLXTestKeyboard.h"
#include "platform/linux/TLXTestProbe.h"
#include "tests/support/TLEmulatorProcess.h"
#include "tests/support/TLXvfb.h"
#include "ui/TLMappingPanel.h"
#include "ui/TLScreenCalibrateDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

const QString kBin = QStringLiteral(TL_TEST_BIN_DIR);
const char* const kOnServer = "TL_MAPPING_TEST_ON_X";
constexpr int kMaxX = 68832; // the CV156's logical size
constexpr int kMaxY = 38718;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// The base block of the CV156's monitor: vendor "TLV", product 0x1560.
std::vector<uint8_t> penDisplayEdid() {
    std::vector<uint8_t> e(128, 0);
    const uint8_t header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    std::copy(header, header + 8, e.begin());
    const unsigned vendor = ((('T' - 'A' + 1) << 10) | (('L' - 'A' + 1) << 5) | ('V' - 'A' + 1));
    e[8] = uint8_t(vendor >> 8);
    e[9] = uint8_t(vendor & 0xFF);
    e[10] = 0x60;
    e[11] = 0x15;
    e[18] = 1;
    e[19] = 3;
    unsigned sum = 0;
    for (int i = 0; i < 127; ++i)
        sum += e[size_t(i)];
    e[127] = uint8_t((256 - sum % 256) % 256);
    return e;
}

// Runs one test of this program again on a fresh 1920 × 1080 server whose output reports the pen
// display's EDID.
void runOnServer(const char* testName) {
    if (!TLXvfb::available())
        GTEST_SKIP() << "Xvfb is not installed";
    TLXvfb xvfb;
    TLXvfb::Options options;
    options.screen = "1920x1080x24";
    ASSERT_TRUE(xvfb.start(options)) << xvfb.lastError();
    TLEdidInfo decoded;
    const std::vector<uint8_t> edid = penDisplayEdid();
    ASSERT_TRUE(tlDecodeEdid(edid.data(), edid.size(), decoded));
    ASSERT_EQ(decoded.identity, "TLV1560");
    TLXTestProbe probe(xvfb.displayName());
    ASSERT_TRUE(probe.setOutputEdid(edid));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kOnServer), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(xvfb.displayName()));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=MappingXvfb.") + QLatin1String(testName)});
    ASSERT_TRUE(child.waitForFinished(240000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
    for (const QByteArray& line : output.split('\n'))
        if (line.startsWith("measured: "))
            std::printf("%s\n", line.constData());
}

template <typename T>
T* child(QWidget* w, const char* name) {
    return w->findChild<T*>(QLatin1String(name));
}

// The driver program on the server: service, emulated CV156, window on the mapping page.
class Driver {
public:
    bool start(const QStringList& emulatorExtra, QString& error) {
        TLConfigFiles::setUserConfigRootOverride(m_user.path());
        TLConfigFiles::setDefaultConfigDirOverride(kBin + QStringLiteral("/conf/default"));
        m_display = qgetenv("DISPLAY").toStdString();
        m_service.setProgram(kBin + QStringLiteral("/tlvinputd"));
        m_service.setArguments({QStringLiteral("--dir"), m_devices.path(), QStringLiteral("--backend"),
                                QStringLiteral("xtest"), QStringLiteral("--display"),
                                QString::fromStdString(m_display)});
        m_service.start();
        if (!m_service.waitForStarted(10000) || !m_service.waitForReadyRead(10000)) {
            error = QStringLiteral("tlvinputd did not start");
            return false;
        }
        if (!m_emulator.start(QStringList{QStringLiteral("--model"), QStringLiteral("CV156"),
                                          QStringLiteral("--dir"), m_devices.path()} +
                              emulatorExtra)) {
            error = m_emulator.lastError();
            return false;
        }
        TLDriverOptions options;
        options.hidDeviceDirectory = m_devices.path().toStdString();
        options.includeHidraw = false;
        options.displayName = m_display;
        auto setup = std::make_shared<TLDriverSetup>(options);
        MainWindow::Options o;
        o.setup = setup;
        o.services = setup->managerServices();
        o.useTray = false;
        window = std::make_unique<MainWindow>(std::move(o));
        window->show();
        window->navigation()->setCurrentRow(MainWindow::MappingPage);
        page = qobject_cast<TLMappingPanel*>(window->page(MainWindow::MappingPage));
        if (!page || window->manager().tabletCount() != 1) {
            error = QStringLiteral("no mapping page or no tablet");
            return false;
        }
        return QTest::qWaitForWindowExposed(window.get());
    }

    ~Driver() {
        window.reset();
        m_emulator.quit();
        m_service.terminate();
        m_service.waitForFinished(10000);
        TLConfigFiles::setUserConfigRootOverride(QString());
        TLConfigFiles::setDefaultConfigDirOverride(QString());
    }

    void setSpin(const char* name, int value) {
        QSpinBox* s = child<QSpinBox>(page, name);
        ASSERT_NE(s, nullptr) << name;
        s->setValue(value);
    }
    void setScreenArea(const QRect& r) {
        setSpin("spinScreenX", r.x());
        setSpin("spinScreenY", r.y());
        setSpin("spinScreenW", r.width());
        setSpin("spinScreenH", r.height());
    }
    void setWorkArea(const QRect& r) {
        setSpin("spinDeviceX", r.x());
        setSpin("spinDeviceY", r.y());
        setSpin("spinDeviceW", r.width());
        setSpin("spinDeviceH", r.height());
    }

    // Hovers at a tablet position and returns where the pointer settled.
    QPoint hover(int x, int y) {
        m_emulator.command(QStringLiteral("hover %1 %2").arg(x).arg(y));
        return settledPointer();
    }
    QPoint settledPointer() {
        QPoint last(-1, -1);
        int stable = 0;
        for (int i = 0; i < 300 && stable < 8; ++i) {
            QTest::qWait(20);
            int px = 0, py = 0;
            unsigned int buttons = 0;
            m_probe.pointer(px, py, buttons);
            stable = QPoint(px, py) == last ? stable + 1 : 0;
            last = QPoint(px, py);
        }
        return last;
    }
    // A tap of the pen at a tablet position, as a user touches a calibration target.
    void touch(int x, int y) {
        hover(x, y);
        m_emulator.command(QStringLiteral("down %1 %2 8000").arg(x).arg(y));
        QTest::qWait(150);
        m_emulator.command(QStringLiteral("up %1 %2").arg(x).arg(y));
        QTest::qWait(600);
    }
    bool pointerNear(const QPoint& want, int tolerance, QPoint& got) {
        got = settledPointer();
        return std::abs(got.x() - want.x()) <= tolerance && std::abs(got.y() - want.y()) <= tolerance;
    }
    TLEmulatorProcess& emulator() { return m_emulator; }
    const std::string& display() const { return m_display; }

    std::unique_ptr<MainWindow> window;
    TLMappingPanel* page = nullptr;

private:
    QTemporaryDir m_user, m_devices;
    std::string m_display;
    QProcess m_service;
    TLEmulatorProcess m_emulator;
    TLXTestProbe m_probe{qgetenv("DISPLAY").toStdString()};
};

// The tablet position of a screen pixel on a pen display mounted at the given rotation (0 or
// 180), for a whole-tablet-onto-whole-monitor mapping: the pointer lands on the pixel.
QPoint tabletAt(const QPoint& pixel, int rotation) {
    const int x = int(std::lround(pixel.x() * double(kMaxX) / (kWidth - 1)));
    const int y = int(std::lround(pixel.y() * double(kMaxY) / (kHeight - 1)));
    return rotation == 180 ? QPoint(kMaxX - x, kMaxY - y) : QPoint(x, y);
}

// The largest distance between where the pen is and where the pointer lands, over probe points
// inside 10..90 % of the monitor.
int largestError(Driver& d, int rotation) {
    int worst = 0;
    for (int px : {250, 960, 1650})
        for (int py : {150, 540, 930}) {
            const QPoint t = tabletAt(QPoint(px, py), rotation);
            const QPoint got = d.hover(t.x(), t.y());
            worst = std::max({worst, std::abs(got.x() - px), std::abs(got.y() - py)});
        }
    return worst;
}

// Calibrates by touching the five targets of the dialog on the pen display.
void calibrate(Driver& d, int rotation) {
    QPushButton* button = child<QPushButton>(d.page, "btnMonitorCalibration");
    ASSERT_TRUE(button && button->isEnabled());
    button->click();
    TLScreenCalibrateDlg* dlg = d.page->calibrationDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    ASSERT_EQ(dlg->geometry(), QRect(0, 0, kWidth, kHeight));
    EXPECT_TRUE(d.window->manager().calibrationMode());
    for (const QPoint& target : tlCalibrationTargets(dlg->size())) {
        const QPoint t = tabletAt(target, rotation);
        d.touch(t.x(), t.y());
    }
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(d.window->manager().calibrationMode());
}

bool onServer() {
    return qEnvironmentVariableIsSet(kOnServer);
}

TEST(MappingXvfb, WorkAndScreenAreaPutThePointerWhereThePageSays) {
    if (!onServer())
        return runOnServer("WorkAndScreenAreaPutThePointerWhereThePageSays");
    Driver d;
    QString error;
    ASSERT_TRUE(d.start({}, error)) << error.toStdString();
    // The real monitor source identified the pen display's monitor by its EDID.
    QComboBox* combo = child<QComboBox>(d.page, "comboCurrentScreen");
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->itemText(0), "Screen1 W:1920,H:1080");
    EXPECT_TRUE(child<QPushButton>(d.page, "btnMonitorCalibration")->isEnabled());
    const TLMappingConfig m = currentDeviceConfig().mapping;
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&m.monitorIdentity[1]), 7), QByteArray("TLV1560"));
    const QList<TLScreenInfo> screens = d.window->screenList(false);
    ASSERT_EQ(screens.size(), 1);
    EXPECT_EQ(screens[0].edid, QByteArray(reinterpret_cast<const char*>(penDisplayEdid().data()), 128));
    EXPECT_FALSE(screens[0].reflected);

    d.setWorkArea(QRect(25, 25, 50, 50));
    d.setScreenArea(QRect(100, 100, 800, 600));
    EXPECT_EQ(currentDeviceConfig().mapping.workRect, QRect(25, 25, 50, 50));
    QPoint got;
    d.hover(kMaxX / 2, kMaxY / 2);
    EXPECT_TRUE(d.pointerNear(QPoint(500, 400), 1, got)) << got.x() << "," << got.y();
    const QString shots = qEnvironmentVariable("TL_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        d.window->grab().save(shots + QStringLiteral("/mapping-xvfb-cv156.png"));

    // Each rotation resets the work area to the whole tablet and turns the mapping: the pen at a
    // quarter of the tablet lands on the corner of the screen part that the rotation brings there.
    struct Case {
        int index;
        QPoint expected;
    } cases[] = {{1, {700, 250}}, {2, {700, 550}}, {3, {300, 550}}, {0, {300, 250}}};
    for (const Case& c : cases) {
        child<QComboBox>(d.page, "comboDeviceRotate")->setCurrentIndex(c.index);
        EXPECT_EQ(currentDeviceConfig().mapping.workRect, QRect(0, 0, 100, 100));
        EXPECT_EQ(currentDeviceConfig().mapping.rotation, c.index * 90);
        d.hover(17208, 9680);
        EXPECT_TRUE(d.pointerNear(c.expected, 1, got)) << c.index << ": " << got.x() << "," << got.y();
    }
}

TEST(MappingXvfb, CalibrationRemovesAnOffsetEvenFromAPartialArea) {
    if (!onServer())
        return runOnServer("CalibrationRemovesAnOffsetEvenFromAPartialArea");
    Driver d;
    QString error;
    ASSERT_TRUE(d.start({QStringLiteral("--position-error"), QStringLiteral("500,300")}, error))
        << error.toStdString();
    const int before = largestError(d, 0);
    EXPECT_GE(before, 8); // 500 and 300 units: about 14 and 8 pixels
    // A partial area while calibrating would leave targets out of reach and skew the factors.
    d.setWorkArea(QRect(25, 25, 50, 50));
    d.setScreenArea(QRect(100, 100, 800, 600));
    calibrate(d, 0);
    const TLMappingConfig m = currentDeviceConfig().mapping;
    EXPECT_GT(m.kcx, 1.0);
    EXPECT_GT(m.kcy, 1.0);
    EXPECT_EQ(m.workRect, QRect(25, 25, 50, 50)); // the page's areas are as they were
    child<QPushButton>(d.page, "btnFullWork")->click();
    child<QPushButton>(d.page, "btnFullScreen")->click();
    const int after = largestError(d, 0);
    std::printf("measured: offset 500,300 units: largest error before %d px, after %d px\n", before, after);
    EXPECT_LE(after, 1) << "before " << before;
}

TEST(MappingXvfb, CalibrationAtHalfTurnShrinksAScaleError) {
    if (!onServer())
        return runOnServer("CalibrationAtHalfTurnShrinksAScaleError");
    Driver d;
    QString error;
    ASSERT_TRUE(d.start({QStringLiteral("--position-error"), QStringLiteral("0,0,1.02")}, error))
        << error.toStdString();
    child<QComboBox>(d.page, "comboDeviceRotate")->setCurrentIndex(2);
    const int before = largestError(d, 180);
    EXPECT_GE(before, 10);
    calibrate(d, 180);
    const int after = largestError(d, 180);
    const TLMappingConfig m = currentDeviceConfig().mapping;
    std::printf("measured: 2 %% scale at 180 degrees: largest error before %d px, after %d px "
                "(kx %.4f ky %.4f kcx %.4f kcy %.4f)\n",
                before, after, m.kx, m.ky, m.kcx, m.kcy);
    EXPECT_LT(after, before);
    EXPECT_LE(after, 2) << "before " << before;
}

TEST(MappingXvfb, DegenerateTouchesEscapeAndUnplugLeaveTheFactorsAlone) {
    if (!onServer())
        return runOnServer("DegenerateTouchesEscapeAndUnplugLeaveTheFactorsAlone");
    Driver d;
    QString error;
    ASSERT_TRUE(d.start({}, error)) << error.toStdString();
    editCurrentDeviceConfig([](TLDeviceConfig& c) {
        c.mapping.kx = c.mapping.ky = 1.01;
        c.mapping.kcx = c.mapping.kcy = 0.99;
    });
    d.window->notifyConfigChanged(false);
    auto factorsKept = [] {
        const TLMappingConfig m = currentDeviceConfig().mapping;
        return m.kx == 1.01 && m.ky == 1.01 && m.kcx == 0.99 && m.kcy == 0.99;
    };
    QPushButton* button = child<QPushButton>(d.page, "btnMonitorCalibration");
    TLScreenCalibrateDlg* dlg = d.page->calibrationDialog();

    // Five touches on one spot: no factors follow from them.
    button->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    for (int i = 0; i < 5; ++i)
        d.touch(30000, 20000);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(factorsKept());
    EXPECT_FALSE(d.window->manager().calibrationMode());

    // Esc, pressed on the keyboard, reaches the override-redirect window through its grab.
    button->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    QTest::qWait(200);
    auto keyboard = TLXTestKeyboard::open(d.display());
    ASSERT_TRUE(keyboard);
    keyboard->injectKey(0x1B, false, true);
    keyboard->injectKey(0x1B, false, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg->isVisible(); }, 5000));
    EXPECT_TRUE(factorsKept());
    EXPECT_FALSE(d.window->manager().calibrationMode());

    // The tablet leaves in the middle of a calibration.
    button->click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    ASSERT_TRUE(d.emulator().quit());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg->isVisible(); }, 10000));
    EXPECT_TRUE(factorsKept());
    EXPECT_FALSE(d.window->manager().calibrationMode());
}

} // namespace
