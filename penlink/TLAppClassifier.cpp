/*
 * Maps an executable's name and path to application identifiers by substring search in fixed
 * tables, and decides from both answers where a default context's output goes. classifyByName
 * takes an upper-cased file name as upperFileName makes it, and may ask a callback for a version
 * encoded as parseProductVersion does; classifyByPath searches the whole upper-cased path.
 */
#include "penlink/TLAppClassifier.h"

#include <cctype>
#include <cstdlib>

namespace {

struct NameEntry {
    const char* key; // compared upper-cased
    uint32_t id;
};

// In ascending byte order of the keys: the first key found in the name wins.
constexpr NameEntry kNames[] = {
    {"AzPainter", 18},  {"BlackInk", 19}, {"CLIPStudioPaint", 11}, {"HarmonyPremium", 23}, {"Krita", 2},
    {"Paintstorm", 13}, {"Photoshop", 6}, {"SpeedyPainter", 21},   {"sai.exe", 1},         {"sai2.exe", 258},
};

// Needs a product version above 1.10 to count as known.
constexpr uint32_t kVersionedApp = 11;
// Encoded as major * 256 + minor: 1.10 is 266 and does not count, 1.11 is 267 and does.
constexpr uint32_t kVersionedAppMinVersion = 266;

struct PathEntry {
    const char* upperName;
    uint32_t id;
};

constexpr PathEntry kPaths[] = {
    {"SAI.EXE", 1},       {"SAI2.EXE", 258},         {"AZPAINTER2.EXE", 0x1202}, {"AZPAINTER3.EXE", 0x1203},
    {"BLACKINK.EXE", 19}, {"SPEEDYPAINTER.EXE", 21}, {"HARMONYPREMIUM.EXE", 23},
};

// Year identifiers run from 1554 for 2018 to 1559 for 2023; for example 2020 gives 1554 + 2 =
// 1556.
constexpr uint32_t kFirstYearId = 1554;
constexpr int kFirstYear = 2018;
constexpr int kLastYear = 2023;

std::string upper(std::string s) {
    // Each byte is cast to unsigned char first, since toupper on a negative char value is
    // undefined.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

long leadingNumber(const std::string& s) {
    // atoi: optional blanks and sign, then digits; anything else ends the number.
    return std::strtol(s.c_str(), nullptr, 10);
}

} // namespace

namespace TLAppClassifier {

std::string upperFileName(const std::string& path) {
    const size_t sep = path.find_last_of("/\\");
    if (sep == std::string::npos)
        return std::string();
    return upper(path.substr(sep + 1));
}

TLNameClass classifyByName(const std::string& upperName, uint32_t (*productVersion)(void* user), void* user) {
    TLNameClass result;
    if (upperName.empty())
        return result;
    for (const NameEntry& e : kNames) {
        // Keys are upper-cased at each comparison, so "sai.exe" matches a name containing
        // "SAI.EXE".
        if (upperName.find(upper(e.key)) == std::string::npos)
            continue;
        result.appId = e.id;
        result.knownApp = 1;
        if (e.id == kVersionedApp) {
            // Without a callback the version reads as 0, so the application keeps its appId but
            // knownApp becomes 0.
            const uint32_t version = productVersion ? productVersion(user) : 0;
            result.knownApp = version > kVersionedAppMinVersion ? 1 : 0;
        }
        break;
    }
    return result;
}

uint32_t classifyByPath(const std::string& path) {
    const std::string p = upper(path);
    uint32_t id = kPathUnknown;
    // Later years overwrite earlier ones, so a path holding both 2019 and 2022 gives 1558; a known
    // executable found below overrides any year.
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        if (p.find(std::to_string(year)) != std::string::npos)
            id = kFirstYearId + static_cast<uint32_t>(year - kFirstYear);
    }
    for (const PathEntry& e : kPaths) {
        if (p.find(e.upperName) != std::string::npos)
            return e.id;
    }
    return id;
}

uint32_t parseProductVersion(const std::string& text) {
    const size_t first = text.find('.');
    if (first == std::string::npos)
        return 0;
    const long major = leadingNumber(text.substr(0, first));
    // For "7.2" there is no second '.', so minor is 0 and the result is 7 * 256 = 1792.
    const size_t second = text.find('.', first + 1);
    const long minor =
        second == std::string::npos ? 0 : leadingNumber(text.substr(first + 1, second - first - 1));
    return static_cast<uint32_t>(major) * 256u + static_cast<uint32_t>(minor);
}

bool defaultOutputIsVirtualScreen(const TLNameClass& byName, uint32_t pathId) {
    if (pathId == 1)
        return false;
    if (byName.knownApp == 0)
        return true;
    // For an application known by name, only a year identifier 1554..1559 selects the virtual
    // screen; kPathUnknown (0xFFFF) and the executable identifiers do not.
    return pathId >= kFirstYearId && pathId < kFirstYearId + (kLastYear - kFirstYear + 1);
}

} // namespace TLAppClassifier
