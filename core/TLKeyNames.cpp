#include "core/TLKeyNames.h"

namespace {

std::map<std::string, int32_t> buildTable() {
    std::map<std::string, int32_t> t;
    for (int i = 0; i <= 9; ++i) {
        t[std::to_string(i)] = 48 + i;
        t["NUM" + std::to_string(i)] = 96 + i;
    }
    for (char c = 'A'; c <= 'Z'; ++c)
        t[std::string(1, c)] = c;
    for (int i = 1; i <= 12; ++i)
        t["F" + std::to_string(i)] = 111 + i;
    // The codes below are the ones stored settings files rely on, unusual ones included: "BACKTAB"
    // is the Backspace code, "MENU" is 2, "PRINT" is 42, "+", "/", "*" and "." are the keypad codes,
    // "CTRL" and "ALT" are the left-hand codes, and "\'" (backslash, apostrophe) is 192.
    const std::pair<const char*, int32_t> named[] = {
        {"ESC", 27},     {"TAB", 9},    {"BACKTAB", 8},     {"ENTER", 13}, {"INST", 45}, {"DEL", 46},
        {"PAUSE", 19},   {"PRINT", 42}, {"CLEAR", 12},      {"HOME", 36},  {"END", 35},  {"LEFT", 37},
        {"UP", 38},      {"RIGHT", 39}, {"DOWN", 40},       {"PGUP", 33},  {"PGDN", 34}, {"SHIFT", 16},
        {"CTRL", 162},   {"META", 91},  {"WIN", 91},        {"ALT", 164},  {"CAPS", 20}, {"NUM", 144},
        {"SCROLL", 145}, {"MENU", 2},   {"SPACE", 32},      {"=", 187},    {"-", 189},   {"+", 107},
        {"/", 111},      {"*", 106},    {"SEMICOLON", 186}, {"[", 219},    {"]", 221},   {";", 186},
        {"'", 222},      {"\\'", 192},  {",", 188},         {".", 110},
    };
    for (const auto& n : named)
        t[n.first] = n.second;
    // Names of keys that the ones above miss or give to the keypad: the key capture produces them.
    const std::pair<const char*, int32_t> added[] = {
        {"BACKSPACE", 8}, {"PERIOD", 190}, {"SLASH", 191}, {"`", 192}, {"\\", 220}, {"APPS", 93},
    };
    for (const auto& n : added)
        t[n.first] = n.second;
    return t;
}

} // namespace

const std::map<std::string, int32_t>& tlKeyNameTable() {
    static const std::map<std::string, int32_t> table = buildTable();
    return table;
}

bool tlKeyCodeForName(const std::string& name, int32_t& code) {
    const auto& t = tlKeyNameTable();
    const auto it = t.find(name);
    if (it == t.end())
        return false;
    code = it->second;
    return true;
}
