/*
 * Checks a monitor's EDID base block and derives its identity, product code and a copy of the
 * block; out is written only after every check has passed.
 */
#include "platform/TLEdid.h"

namespace {

const uint8_t kHeader[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
constexpr size_t kBlockSize = 128;

} // namespace

bool tlDecodeEdid(const uint8_t* data, size_t size, TLEdidInfo& out) {
    if (!data || size < kBlockSize)
        return false;
    for (size_t i = 0; i < sizeof kHeader; ++i) {
        if (data[i] != kHeader[i])
            return false;
    }
    // All 128 bytes, the checksum byte included, must add up to 0 modulo 256.
    uint8_t sum = 0;
    for (size_t i = 0; i < kBlockSize; ++i)
        sum = static_cast<uint8_t>(sum + data[i]);
    if (sum != 0)
        return false;

    // The vendor field is big-endian: bytes 0x51 0x96 give 0x5196, whose 5-bit fields 20, 12, 22
    // read as "TLV".
    const uint16_t vendor = static_cast<uint16_t>((data[8] << 8) | data[9]);
    // The product code is little-endian: bytes 0x2B 0x1A give 0x1A2B, written below as "1A2B".
    const uint16_t product = static_cast<uint16_t>(data[10] | (data[11] << 8));
    std::string identity;
    for (int shift : {10, 5, 0}) {
        const int letter = (vendor >> shift) & 0x1F;
        // 0 and 27..31 have no letter, so such a vendor field fails the decode.
        if (letter < 1 || letter > 26)
            return false;
        identity += static_cast<char>('A' + letter - 1);
    }
    static const char kHex[] = "0123456789ABCDEF";
    for (int shift : {12, 8, 4, 0})
        identity += kHex[(product >> shift) & 0xF];

    out.identity = identity;
    out.productCode = product;
    out.base.assign(data, data + kBlockSize);
    return true;
}
