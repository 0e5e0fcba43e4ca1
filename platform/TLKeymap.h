#pragma once

#include <cstdint>

// The keyboard layout in use.
class ITLKeymap {
public:
    virtual ~ITLKeymap() = default;
    // The symbol at the first level of a key (its unshifted character) in the current group; 0 when
    // the key has none.
    virtual uint32_t baseKeysym(uint32_t keycode) = 0;
};
