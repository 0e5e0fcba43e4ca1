#pragma once

#include <cstdint>
#include <map>
#include <string>

// Process-wide table from upper-case key name to Windows virtual-key code, built on first use.
const std::map<std::string, int32_t>& tlKeyNameTable();

// Looks a key name up. Unknown names return false and leave `code` unchanged.
bool tlKeyCodeForName(const std::string& name, int32_t& code);
