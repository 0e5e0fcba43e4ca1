// The pen page of the real program under Xvfb, driven as a user would: clicks and key presses come
// through XTest. An emulated tablet, the virtual input device service and the driver run as
// processes of their own; a real X client watches the keys the pen button then sends.

#include "platform/linux/TLXTestProbe.h"
#include "tests/support/TLEmulatorProcess.h"
#include "tests/support/TLKeyLog.h"
#include "tests/support/TLWait.h"
#include "tests/support/TLXvfb.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <set>
// Xlib last: its macros (None, Bool) would clash with the headers above.
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
// clang-format on

namespace {

using Key = TLXTestProbe::KeyEvent;

// A test's own Xlib connection that clicks and types through XTest and finds windows by title.
class Hand {
public:
    explicit Hand(const std::string& display) : m_dpy(XOpenDisplay(display.c_str())) {}
    ~Hand() {
        if (m_dpy)
            XCloseDisplay(m_dpy);
    }
    bool isOpen() const { return m_dpy; }

    // The top-level window whose title starts with prefix, with its position on the root; 0 when none.
    Window find(const std::string& prefix, int& x, int& y) {
        Window root = DefaultRootWindow(m_dpy), parent = 0, *children = nullptr;
        unsigned int count = 0;
        Window found = 0;
        if (!XQueryTree(m_dpy, root, &root, &parent, &children, &count))
            return 0;
        for (unsigned int i = 0; i < count && !found; ++i) {
            XWindowAttributes a;
            if (!XGetWindowAttributes(m_dpy, children[i], &a) || a.map_state != IsViewable)
                continue;
            char* name = nullptr;
            if (XFetchName(m_dpy, children[i], &name) && name) {
                if (std::string(name).rfind(prefix, 0) == 0) {
                    found = children[i];
                    x = a.x;
                    y = a.y;
                }
                XFree(name);
            }
        }
        if (children)
            XFree(children);
        return found;
    }
    Window waitFor(const std::string& prefix, int& x, int& y) {
        Window w = 0;
        tlEventually([&] { return (w = find(prefix, x, y)) != 0; }, 15);
        return w;
    }
    void click(int x, int y) {
        XTestFakeMotionEvent(m_dpy, -1, x, y, CurrentTime);
        XTestFakeButtonEvent(m_dpy, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_dpy, 1, False, CurrentTime);
        XSync(m_dpy, False);
        QThread::msleep(300);
    }
    void focus(Window w) {
        XSetInputFocus(m_dpy, w, RevertToParent, CurrentTime);
        XSync(m_dpy, False);
        QThread::msleep(200);
    }
    void keys(std::initializer_list<KeySym> held) {
        for (KeySym k : held)
            XTestFakeKeyEvent(m_dpy, XKeysymToKeycode(m_dpy, k), True, CurrentTime);
        for (auto it = std::rbegin(held); it != std::rend(held); ++it)
            XTestFakeKeyEvent(m_dpy, XKeysymToKeycode(m_dpy, *it), False, CurrentTime);
        XSync(m_dpy, False);
        QThread::msleep(300);
    }

private:
    Display* m_dpy;
};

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

    Hand hand(xvfb.displayName());
    ASSERT_TRUE(hand.isOpen());
    int wx = 0, wy = 0;
    // Without a tray the window shows at start, on the pen page of the connected tablet.
    ASSERT_NE(hand.waitFor("TALVO", wx, wy), 0u);
    QThread::msleep(1000);
    // The page sits right of the navigation, under the title: frame 10 + 140, 10 + 28.
    const int px = wx + 150, py = wy + 38;
    hand.click(px + 120 + 60, py + 360 + 18); // penButton1, away from its arrow

    int dx = 0, dy = 0;
    const Window dialog = hand.waitFor("[", dx, dy); // "[Down Button] ..."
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
    std::multiset<std::string> pressed, released;
    for (size_t i = 0; i < keys.size(); ++i)
        (i < 3 ? pressed : released).insert(keys[i].keysym + (keys[i].pressed ? "+" : "-"));
    EXPECT_EQ(pressed, (std::multiset<std::string>{"Control_L+", "Shift_L+", "z+"})) << tlDescribeKeys(keys);
    EXPECT_EQ(released, (std::multiset<std::string>{"Control_L-", "Shift_L-", "z-"})) << tlDescribeKeys(keys);
    emulator.command("out");

    driver.terminate();
    driver.waitForFinished(10000);
    ASSERT_TRUE(emulator.quit());
    service.terminate();
    service.waitForFinished(10000);
}
