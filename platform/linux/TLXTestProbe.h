#pragma once

#include <string>
#include <vector>

struct _XDisplay;

// What the X server shows of injected input: the pointer's position and buttons, and the key events
// that reach a focused window. Used by the tests and for diagnosis of the injection paths.
class TLXTestProbe {
public:
    struct KeyEvent {
        std::string keysym; // name of the key's first keysym, e.g. "Control_L", "a", "Super_L"
        bool pressed = false;
        bool operator==(const KeyEvent& o) const { return keysym == o.keysym && pressed == o.pressed; }
    };

    // displayName empty: the default display. False from isOpen() when it cannot be opened.
    explicit TLXTestProbe(const std::string& displayName = {});
    ~TLXTestProbe();
    TLXTestProbe(const TLXTestProbe&) = delete;
    TLXTestProbe& operator=(const TLXTestProbe&) = delete;
    bool isOpen() const { return m_display != nullptr; }

    enum ButtonMask : unsigned int { Button1 = 1u << 8, Button2 = 1u << 9, Button3 = 1u << 10 };
    // Pointer position on the root window and the button mask (ButtonMask bits).
    bool pointer(int& x, int& y, unsigned int& buttons);
    int rootWidth() const;
    int rootHeight() const;
    // Gives the first connected RandR output an EDID property (as a monitor would have), so that
    // monitor identification can be tested on a virtual server. True when it was set.
    bool setOutputEdid(const std::vector<uint8_t>& edid);

    // Maps a window, waits until it is shown and gives it the input focus; from then on its key
    // presses and releases are collected.
    bool watchKeys();
    // Key events that arrived so far, waiting up to timeoutMs for at least `count` of them.
    std::vector<KeyEvent> keyEvents(size_t count, int timeoutMs);

    // Asks for a window's attributes without an error trap, as code that forgot one would; true
    // when the window exists. A missing window is an X error that must not end the process.
    bool untrappedWindowQuery(unsigned long window);
    // Puts a RandR screen change notification of the given root size at the head of another
    // connection's event queue, as the server sends when monitors change. For the connection's
    // own thread only.
    static void postScreenChange(_XDisplay* display, int width, int height);

private:
    void drain();

    _XDisplay* m_display = nullptr;
    unsigned long m_window = 0;
    std::vector<KeyEvent> m_keys;
};
