#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A picture as plain pixels: width × height values of 0xAARRGGBB, row by row.
struct TLIconPixels {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint32_t> argb;
};

// Finds the icon of a program.
class ITLProgramIcons {
public:
    virtual ~ITLProgramIcons() = default;
    // The icon of the program file at programPath (about 48 pixels when there is a choice). False
    // when none is found.
    virtual bool programIcon(const std::string& programPath, TLIconPixels& icon) = 0;
};

// Picks the picture nearest to wanted pixels in a window icon property (a list of width, height
// and width × height pixels, each entry one value). Entries with a side outside 1..512 or longer
// than the data are skipped; the scan stops at the first entry that does not fit. False when there
// is no usable picture.
bool tlPickWindowIcon(const std::vector<unsigned long>& data, uint32_t wanted, TLIconPixels& icon);
