#pragma once

#include <cstddef>
#include <cstdint>

// The narrow text of the library is UTF-8. Both conversions read at most the given number of units
// (a name field need not be terminated), always terminate the output and never split a character.

// Writes the UTF-16 text of at most inBytes bytes of in (up to its first NUL) into out, which holds
// outUnits code units, and returns the number of units written before the terminating NUL.
// Malformed bytes become U+FFFD.
size_t tlWiden(const char* in, size_t inBytes, char16_t* out, size_t outUnits);

// The reverse: UTF-16 (up to its first NUL) into UTF-8. A lone surrogate becomes '?'.
size_t tlNarrow(const char16_t* in, size_t inUnits, char* out, size_t outBytes);
