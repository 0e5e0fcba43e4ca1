#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What the driver takes from a monitor's EDID base block.
//
// identity: the three-letter PNP vendor code (bytes 8-9) followed by the product code (bytes 10-11,
// little-endian) as four upper-case hex digits, e.g. "TLV1A2B".
//
// productCode: the numeric product code, the EDID product code itself (bytes 10-11, little-endian),
// the value of the identity's four hex digits: "TLV1A2B" -> 0x1A2B. The family's pen-display
// codes in the model table are given in this form.
struct TLEdidInfo {
    std::string identity;
    uint32_t productCode = 0;
    std::vector<uint8_t> base; // the 128-byte base block itself
};

// Decodes an EDID. False (out unchanged) unless there is a complete 128-byte base block with the
// fixed header, a valid block checksum and three letters A..Z in the vendor field.
bool tlDecodeEdid(const uint8_t* data, size_t size, TLEdidInfo& out);
