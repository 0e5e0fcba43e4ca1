#pragma once

#include "platform/linux/TLXTestProbe.h"

#include <set>
#include <string>
#include <vector>

// Key events an X client received, as one readable line: "Control_L+ a+ a- Control_L- ".
inline std::string tlDescribeKeys(const std::vector<TLXTestProbe::KeyEvent>& keys) {
    std::string s;
    for (const TLXTestProbe::KeyEvent& k : keys)
        s += k.keysym + (k.pressed ? "+ " : "- ");
    return s;
}

// A chord's key events as the keys first pressed and then released, the first half of the events
// and the second ("Control_L+", "z-"): the keys of a chord go down in any order, then up in any order.
struct TLChordHalves {
    std::multiset<std::string> pressed, released;
};
inline TLChordHalves tlChordHalves(const std::vector<TLXTestProbe::KeyEvent>& keys) {
    TLChordHalves halves;
    for (size_t i = 0; i < keys.size(); ++i)
        (i < keys.size() / 2 ? halves.pressed : halves.released)
            .insert(keys[i].keysym + (keys[i].pressed ? "+" : "-"));
    return halves;
}
