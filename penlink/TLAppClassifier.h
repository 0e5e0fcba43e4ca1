#pragma once

#include <cstdint>
#include <string>

// Recognises the host drawing application, once from its executable's file name and once from its
// full path. Both answers are pure functions here; the library caches them per process.

struct TLNameClass {
    uint32_t knownApp = 0; // 1 for a known drawing application
    uint32_t appId = 0;    // its identifier, 0 when unknown
};

namespace TLAppClassifier {

// Path identifier when nothing matched, and the marker of "being computed".
constexpr uint32_t kPathUnknown = 0xFFFF;

// The file name of a path: the part after the last '/' (or '\\', for paths that come from Windows
// programs), upper-cased byte by byte. A path without a separator gives an empty name.
std::string upperFileName(const std::string& path);

// Classification by the upper-cased file name. The one application that is known only from a given
// product version on asks productVersion (major * 256 + minor, 0 = unknown) for it.
TLNameClass classifyByName(const std::string& upperName, uint32_t (*productVersion)(void* user), void* user);

// Classification by the full path (any case): the known executables, else a year 2018..2023 found
// in the path, else kPathUnknown.
uint32_t classifyByPath(const std::string& path);

// Parses a product-version text: "1.10.5" gives 1 * 256 + 10 = 266. The text before the first '.'
// is the major number, the text between the first and the second '.' the minor number (leading
// digits, as atoi reads them); without a second '.' the minor number is 0, without any '.' the
// result is 0.
uint32_t parseProductVersion(const std::string& text);

// True when a default context of an application with this classification maps its output to the
// virtual screen (else it keeps 0, 0, 0x7FFF, 0x7FFF).
bool defaultOutputIsVirtualScreen(const TLNameClass& byName, uint32_t pathId);

} // namespace TLAppClassifier
