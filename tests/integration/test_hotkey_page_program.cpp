// The hot-key page of the real program under Xvfb, driven as a user would: clicks and key presses come
// through XTest. An emulated tablet and the driver run as processes of their own; a real X client
// watches the keys an express key then sends.

#include "config/TLResourceTables.h"
#include "platform/linux/TLXTestProbe.h"
#include "tests/support/TLEmulatorProcess.h"
#include "tests/support/TLKeyLog.h"
#include "tests/support/TLWait.h"
#include "tests/support/TLXvfb.h"
#include "ui/TLKeyLayoutGeometry.h"

#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
// Xlib last: its macros (None, Bool) would clash with the headers above.
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
// clang-format on

namespace {

using Key = TLXTestProbe::KeyEvent;

// A test's own Xlib connection that clicks and types through XTest and finds windows.
class Hand {
public:
    explicit Hand(const std::string& display) : m_dpy(XOpenDisplay(display.c_str())) {}
    ~Hand() {
        if (m_dpy)
            XCloseDisplay(m_dpy);
    }
    bool isOpen() const { return m_dpy; }

    // The mapped top-level window whose title starts with prefix (or, with an empty prefix, whose
    // size is w × h), with its position on the root; 0 when none.
    Window find(const std::string& prefix, int& x, int& y, int w = 0, int h = 0) {
        Window root = DefaultRootWindow(m_dpy), parent = 0, *children = nullptr;
        unsigned int count = 0;
        Window found = 0;
        if (!XQueryTree(m_dpy, root, &root, &parent, &children, &count))
            return 0;
        for (unsigned int i = 0; i < count && !found; ++i) {
            XWindowAttributes a;
            if (!XGetWindowAttributes(m_dpy, children[i], &a) || a.map_state != IsViewable)
                continue;
            if (prefix.empty()) {
                if (a.width == w && a.height == h)
                    found = children[i];
            } else {
                char* name = nullptr;
                if (XFetchName(m_dpy, children[i], &name) && name) {
                    if (std::string(name).rfind(prefix, 0) == 0)
                        found = children[i];
                    XFree(name);
                }
            }
            if (found) {
                x = a.x;
                y = a.y;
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
    void click(const QPoint& p) {
        XTestFakeMotionEvent(m_dpy, -1, p.x(), p.y(), CurrentTime);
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
    void key(KeySym k, bool down) {
        XTestFakeKeyEvent(m_dpy, XKeysymToKeycode(m_dpy, k), down ? True : False, CurrentTime);
        XSync(m_dpy, False);
    }
    void keys(std::initializer_list<KeySym> held) {
        for (KeySym k : held)
            key(k, true);
        for (auto it = std::rbegin(held); it != std::rend(held); ++it)
            key(*it, false);
        QThread::msleep(300);
    }

private:
    Display* m_dpy;
};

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

    Hand hand(xvfb.displayName());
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
    const Window dialog = hand.waitFor("[K3]", dx, dy);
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
