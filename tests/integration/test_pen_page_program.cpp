// The pen page of the real program under Xvfb, driven as a user would: clicks and key presses come
// through XTest. An emulated tablet, the virtual input device service and the driver run as
// processes of their own; a real X client watches the keys the pen button then sends.

#include "platform/linux/TLXTestProbe.h"
#include "tests/support/TLEmulatorProcess.h"
#include "tests/support/TLKeyLog.h"
#include "tests/support/TLWait.h"
#include "tests/support/TLXTestHand.h"
#include "tests/support/TLXvfb.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <set>

namespace {

using Key = TLXTestProbe::KeyEvent;

} // namespace

TEST(PenPageProgram, ACombinationTypedIntoTheSelectorDrivesTheLowerBarrelButton) {
    if (!TLXvfb::available())
        GTEST_SKIP() << "Xvfb is not installed";
    TLXvfb xvfb;
    ASSERT_TRUE(xvfb.start()) << xvfb.lastError();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", QString::fromStdString(xvfb.displayName()));
    env.insert("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", xvfb.displayName().c_str());

    QProcess service;
    service.setProcessEnvironment(env);
    service.start(QStringLiteral(TL_TEST_BIN_DIR "/tlvinputd"), {"--backend", "none"});
    ASSERT_TRUE(service.waitForStarted(10000) && service.waitForReadyRead(10000));
    TLEmulatorProcess emulator;
    ASSERT_TRUE(emulator.start({"--model", "GD1060"})) << emulator.lastError().toStdString();
    QProcess driver;
    driver.setProcessEnvironment(env);
    driver.start(QStringLiteral(TL_TEST_BIN_DIR "/TLTablet"), {});
    ASSERT_TRUE(driver.waitForStarted(10000));

    TLXTestHand hand(xvfb.displayName());
    ASSERT_TRUE(hand.isOpen());
    int wx = 0, wy = 0;
    // Without a tray the window shows at start, on the pen page of the connected tablet.
    ASSERT_NE(hand.waitFor("TALVO", wx, wy), 0u);
    QThread::msleep(1000);
    // The page sits right of the navigation, under the title: frame 10 + 140, 10 + 28.
    const int px = wx + 150, py = wy + 38;
    hand.click(px + 120 + 60, py + 360 + 18); // penButton1, away from its arrow

    int dx = 0, dy = 0;
    const unsigned long dialog = hand.waitFor("[", dx, dy); // "[Down Button] ..."
    ASSERT_NE(dialog, 0u) << "the selector did not open";
    const int fx = dx + 10, fy = dy + 10;     // the dialog's frame
    hand.click(fx + 24 + 10, fy + 40 + 16);   // Keyboard
    hand.click(fx + 244 + 80, fy + 170 + 12); // the capture field
    hand.focus(dialog);
    hand.keys({XK_Control_L, XK_Shift_L, XK_z});
    hand.click(fx + 424 + 12, fy + 170 + 12); // +
    hand.click(fx + 376 + 37, fy + 550 + 11); // OK
    ASSERT_TRUE(tlEventually([&] { return hand.find("[", dx, dy) == 0; }, 5)) << "the selector stayed open";

    // The pen button now types the combination into whatever has the focus.
    TLXTestProbe probe(xvfb.displayName());
    ASSERT_TRUE(probe.isOpen());
    ASSERT_TRUE(probe.watchKeys());
    emulator.command("hover 25400 15875");
    emulator.command("button 1 press");
    emulator.command("button 1 release");
    const std::vector<Key> keys = probe.keyEvents(6, 5000);
    ASSERT_EQ(keys.size(), 6u) << tlDescribeKeys(keys);
    const auto [pressed, released] = tlChordHalves(keys);
    EXPECT_EQ(pressed, (std::multiset<std::string>{"Control_L+", "Shift_L+", "z+"})) << tlDescribeKeys(keys);
    EXPECT_EQ(released, (std::multiset<std::string>{"Control_L-", "Shift_L-", "z-"})) << tlDescribeKeys(keys);
    emulator.command("out");

    driver.terminate();
    driver.waitForFinished(10000);
    ASSERT_TRUE(emulator.quit());
    service.terminate();
    service.waitForFinished(10000);
}
