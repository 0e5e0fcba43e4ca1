#pragma once

#include "platform/TLKeymap.h"
#include "platform/linux/TLX11Display.h"

#include <string>

// The keyboard layout of an X server (XKB): the first-level symbol of a key in the current group.
class TLX11Keymap : public ITLKeymap {
public:
    explicit TLX11Keymap(const std::string& displayName);
    uint32_t baseKeysym(uint32_t keycode) override;

private:
    TLX11Connection m_display;
};
