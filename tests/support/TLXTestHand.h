#pragma once

#include <QPoint>
#include <initializer_list>
#include <string>

struct _XDisplay;

// A test's own Xlib connection that moves the pointer, clicks and types through XTest, as a user
// would, and finds the program's top-level windows. Window ids and key symbols are Xlib's (Window,
// KeySym: XK_* from <X11/keysym.h>).
class TLXTestHand {
public:
    explicit TLXTestHand(const std::string& display);
    ~TLXTestHand();
    TLXTestHand(const TLXTestHand&) = delete;
    TLXTestHand& operator=(const TLXTestHand&) = delete;
    bool isOpen() const { return m_dpy != nullptr; }

    // The mapped top-level window whose title starts with prefix (or, with an empty prefix, whose
    // size is w × h), with its position on the root; 0 when none.
    unsigned long find(const std::string& prefix, int& x, int& y, int w = 0, int h = 0);
    // find() by title, retried for up to 15 s.
    unsigned long waitFor(const std::string& prefix, int& x, int& y);
    // A left click at p on the root, then 300 ms for the program to react.
    void click(const QPoint& p);
    void click(int x, int y) { click(QPoint(x, y)); }
    // Gives window w the input focus, then 200 ms.
    void focus(unsigned long w);
    void key(unsigned long keysym, bool down);
    // Presses the keys in order and releases them in reverse, then 300 ms.
    void keys(std::initializer_list<unsigned long> held);

private:
    _XDisplay* m_dpy;
};
