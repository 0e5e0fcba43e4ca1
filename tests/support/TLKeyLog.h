#pragma once

#include "platform/linux/TLXTestProbe.h"

#include <string>
#include <vector>

// Key events an X client received, as one readable line: "Control_L+ a+ a- Control_L- ".
inline std::string tlDescribeKeys(const std::vector<TLXTestProbe::KeyEvent>& keys) {
    std::string s;
    for (const TLXTestProbe::KeyEvent& k : keys)
        s += k.keysym + (k.pressed ? "+ " : "- ");
    return s;
}
