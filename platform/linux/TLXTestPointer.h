#pragma once

#include "platform/TLVirtualInput.h"

#include <memory>
#include <string>

struct _XDisplay;

// Virtual input through the X server's XTest extension: positions (0..32767) become pointer motion
// over the whole root window, buttons and pen contact become button events, wheel steps buttons 4
// and 5. Pressure and tilt are lost on this path.
class TLXTestPointer : public ITLVirtualInputBackend {
public:
    // Null when the display cannot be opened or has no XTest extension.
    static std::unique_ptr<TLXTestPointer> open(const std::string& displayName = {});
    ~TLXTestPointer() override;

    const char* name() const override { return "xtest"; }
    bool apply(const std::vector<tlvi::Action>& actions) override;

private:
    // Sources that may hold an X button down; a button is released only when no source holds it.
    enum Source { FromMouse = 1, FromPointer = 2, FromPen = 4 };

    explicit TLXTestPointer(_XDisplay* display);
    void moveTo(int32_t x, int32_t y);
    void setButton(unsigned int button, Source source, bool down);
    void wheel(int32_t steps);

    _XDisplay* m_display;
    int m_width = 1;
    int m_height = 1;
    uint8_t m_holders[8] = {};
};
