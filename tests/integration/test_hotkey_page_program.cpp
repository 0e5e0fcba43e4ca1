// The hot-key page of the real program under Xvfb, driven as a user would: clicks and key presses come
// through XTest. An emulated tablet and the driver run as processes of their own; a real X client
// watches the keys an express key then sends.

#include "config/TLResourceTables.h"
#include "platform/linux/TLXTestProbe.h"
#include "tests/support/TLEmulatorProcess.h"
#include "tests/support/TLKeyLog.h"
#include "tests/support/TLWait.h"
#include "tests/support/TLXTestHand.h"
#include "tests/support/TLXvfb.h"
#include "ui/TLKeyLayoutGeometry.h"

#include <QProcess>
#include <QThread>
#include <X11/keysym.h>
#include <gtest/gtest.h>

namespace {

using Key = TLXTestProbe::KeyEvent;

} // namespace

TEST(HotKeyPageProgram, AnExpressKeyAssignedOnThePageTypesItsCombinationAndTabShowsThePreview) {
    if (!TLXvfb::available())
        GTEST_SKIP() << "Xvfb is not installed";
    TLXvfb xvfb;
    ASSERT_TRUE(xvfb.start()) << xvfb.lastError();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", QString::fromStdString(xvfb.displayName()));
    env.insert("QT_QPA_PLATFORM", "xcb");
    TLEmulatorProcess emulator;
    ASSERT_TRUE(emulator.start({"--model", "GD1260"})) << emulator.lastError().toStdString();
    QProcess driver;
    driver.setProcessEnvironment(env);
    driver.start(QStringLiteral(TL_TEST_BIN_DIR "/TLTablet"), {});
    ASSERT_TRUE(driver.waitForStarted(10000));

    TLXTestHand hand(xvfb.displayName());
    ASSERT_TRUE(hand.isOpen());
    int wx = 0, wy = 0;
    // Without a tray the window shows at start.
    ASSERT_NE(hand.waitFor("TALVO", wx, wy), 0u);
    QThread::msleep(1000);
    hand.click(QPoint(wx + 10 + 70, wy + 10 + 28 + 226)); // "Hot Key" in the navigation
    // The page sits right of the navigation, under the title; the tablet view 40, 30 into it.
    const QPoint view(wx + 150 + 40, wy + 38 + 30);
    const auto layout = tabletLayout(QStringLiteral("GD1260"));
    ASSERT_TRUE(layout);
    const QTransform t =
        TLKeyLayoutGeometry::pictureToView(tabletPicture(QStringLiteral("GD1260")).size(), {620, 350});
    hand.click(view + t.map(QRectF(layout->key(false, 3)->rect).center()).toPoint());
    hand.click(view + TLKeyLayoutGeometry::buttonRect(*layout, t, {620, 350}, {321, 40}).center());

    int dx = 0, dy = 0;
    const unsigned long dialog = hand.waitFor("[K3]", dx, dy);
    ASSERT_NE(dialog, 0u) << "the selector did not open";
    const QPoint frame(dx + 10, dy + 10);
    hand.click(frame + QPoint(424 + 12, 80 + 12));  // clear the list
    hand.click(frame + QPoint(244 + 80, 170 + 12)); // the capture field
    hand.focus(dialog);
    hand.keys({XK_Control_L, XK_s});
    hand.click(frame + QPoint(424 + 12, 170 + 12)); // +
    hand.click(frame + QPoint(376 + 37, 550 + 11)); // OK
    ASSERT_TRUE(tlEventually([&] { return hand.find("[K3]", dx, dy) == 0; }, 5))
        << "the selector stayed open";

    TLXTestProbe probe(xvfb.displayName());
    ASSERT_TRUE(probe.isOpen());
    ASSERT_TRUE(probe.watchKeys());
    emulator.command("key 3 click");
    const std::vector<Key> ctrlS = {{"Control_L", true}, {"s", true}, {"Control_L", false}, {"s", false}};
    EXPECT_EQ(tlDescribeKeys(probe.keyEvents(ctrlS.size(), 5000)), tlDescribeKeys(ctrlS));

    // Hard keys off: the key does nothing.
    hand.click(QPoint(wx + 150 + 40 + 240 + 23, wy + 38 + 390 + 10 + 11));
    emulator.command("key 3 click");
    // (The probe's list holds every key it received so far.)
    EXPECT_EQ(tlDescribeKeys(probe.keyEvents(ctrlS.size() + 1, 1500)), tlDescribeKeys(ctrlS));

    // Tab held (long enough for the server to repeat it) shows the preview over the view; released,
    // it goes.
    int px = 0, py = 0;
    hand.key(XK_Tab, true);
    QThread::msleep(1200);
    EXPECT_NE(hand.find("", px, py, 620, 350), 0u) << "no preview while Tab is held";
    EXPECT_EQ(QPoint(px, py), view);
    hand.key(XK_Tab, false);
    EXPECT_TRUE(tlEventually([&] { return hand.find("", px, py, 620, 350) == 0; }, 3))
        << "the preview stayed";

    driver.terminate();
    driver.waitForFinished(10000);
}
