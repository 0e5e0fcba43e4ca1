#pragma once

#include "platform/TLVirtualInput.h"

#include <memory>
#include <string>

struct _XDisplay;

// Virtual input through the X server's XTest extension: positions (0..32767) become pointer motion
// over the whole root window (its current size: screen changes reported by RandR are followed),
// buttons and pen contact become button events, wheel steps buttons 4 and 5. Pressure and tilt are
// lost on this path. apply is false when the server refused a request.
class TLXTestPointer : public ITLVirtualInputBackend {
public:
    // Null when the display cannot be opened or has no XTest extension.
    static std::unique_ptr<TLXTestPointer> open(const std::string& displayName = {});
    ~TLXTestPointer() override;

    const char* name() const override { return "xtest"; }
    bool apply(const std::vector<tlvi::Action>& actions) override;

    // The connection, used only by the thread that calls apply. Tests feed it events.
    _XDisplay* display() const { return m_display; }

private:
    // Sources that may hold an X button down; a button is released only when no source holds it.
    enum Source { FromMouse = 1, FromPointer = 2, FromPen = 4 };

    explicit TLXTestPointer(_XDisplay* display);
    void moveTo(int32_t x, int32_t y);
    void setButton(unsigned int button, Source source, bool down);
    void wheel(int32_t steps);
    void readScreenSize();
    // Takes the pending events of the connection and follows the screen size changes among them.
    void followScreenChanges();

    _XDisplay* m_display;
    int m_width = 1;
    int m_height = 1;
    int m_randrEventBase = -1;
    uint8_t m_holders[8] = {};
};
