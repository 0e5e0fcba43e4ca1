#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What the driver takes from a monitor's EDID base block.
//
// identity: the three-letter PNP vendor code (bytes 8-9) followed by the product code (bytes 10-11,
// little-endian) as four upper-case hex digits, e.g. "TLV1A2B".
//
// productCode: the vendor and the product in one 32-bit number, so that two vendors' product codes
// never collide: the vendor id exactly as stored in bytes 8-9 (big-endian, five bits per letter,
// 'A' = 1) in the upper 16 bits and the product code in the lower 16 bits. It is derived from the
// identity alone (tlProductCodeFromIdentity gives the same value), e.g. "TLV1A2B" -> 0x51961A2B.
struct TLEdidInfo {
    std::string identity;
    uint32_t productCode = 0;
};

// Decodes an EDID. False (out unchanged) unless there is a complete 128-byte base block with the
// fixed header, a valid block checksum and three letters A..Z in the vendor field.
bool tlDecodeEdid(const uint8_t* data, size_t size, TLEdidInfo& out);

// The numeric product code of a 7-character identity (three letters A..Z, four hex digits of either
// case); 0 when the text has another shape.
uint32_t tlProductCodeFromIdentity(const std::string& identity);
