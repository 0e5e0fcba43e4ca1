/*
 * Encodes and decodes the packets of the user-space HID socket protocol, and builds and parses the
 * socket file names that carry a device's ids. Encoders check their input first and return an
 * empty vector for anything they refuse. The decoder checks sizes exactly for each type and
 * applies the same description check the encoder uses. tlUserHidInterfacePath chains the name
 * parser with tlHidInterfacePath.
 */
#include "platform/TLUserHidProtocol.h"

#include "platform/TLHidPath.h"

#include <cstdio>
#include <cstring>

namespace {

const uint8_t kMagic[4] = {'T', 'L', 'U', 'H'};
constexpr uint8_t kVersion = 1;
// Type, magic, version, two ids, interface, usage page, two lengths and the name-length byte:
// 1+4+1+2+2+1+2+2+2+1 = 18 bytes before the name.
constexpr size_t kDescriptionFixed = 18;
constexpr size_t kMaxTag = 40;

void putU16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(static_cast<uint8_t>(x & 0xFF));
    v.push_back(static_cast<uint8_t>(x >> 8));
}

void putU32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i)
        v.push_back(static_cast<uint8_t>((x >> (8 * i)) & 0xFF));
}

uint16_t getU16(const uint8_t* p) {
    // The bytes are promoted to int before shifting, so the high byte is not lost before the cast.
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t getU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool tagCharOk(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// Only upper-case hex digits pass, matching the %X output of tlUserHidSocketName, so a name with
// lower-case digits is not accepted as one of ours.
bool parseHex(const std::string& s, size_t pos, size_t count, unsigned& value) {
    if (pos + count > s.size())
        return false;
    value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        const char c = s[i];
        unsigned d;
        if (c >= '0' && c <= '9')
            d = static_cast<unsigned>(c - '0');
        else if (c >= 'A' && c <= 'F')
            d = static_cast<unsigned>(c - 'A' + 10);
        else
            return false;
        value = value * 16 + d;
    }
    return true;
}

} // namespace

bool tlUserHidDescriptionValid(const TLUserHidDescription& d) {
    // 255 is the wire value for no interface, so real interface numbers stop at 254.
    if (d.interfaceNumber < -1 || d.interfaceNumber > 254)
        return false;
    if (d.inputReportLength > kTLUserHidMaxReport || d.outputReportLength > kTLUserHidMaxReport)
        return false;
    // At least one direction must carry reports.
    if (d.inputReportLength == 0 && d.outputReportLength == 0)
        return false;
    // The name length has to fit the single length byte, and a NUL would end the name early for C
    // string readers.
    if (d.name.size() > kTLUserHidMaxName || d.name.find('\0') != std::string::npos)
        return false;
    return true;
}

std::vector<uint8_t> tlUserHidEncodeDescription(const TLUserHidDescription& d) {
    std::vector<uint8_t> v;
    if (!tlUserHidDescriptionValid(d))
        return v;
    v.push_back(static_cast<uint8_t>(TLUserHidMessageType::Description));
    v.insert(v.end(), kMagic, kMagic + 4);
    v.push_back(kVersion);
    putU16(v, d.vendorId);
    putU16(v, d.productId);
    // The check above limits the number to -1..254, so the cast never produces 255, which stands
    // for -1.
    v.push_back(d.interfaceNumber < 0 ? 255 : static_cast<uint8_t>(d.interfaceNumber));
    putU16(v, d.usagePage);
    putU16(v, d.inputReportLength);
    putU16(v, d.outputReportLength);
    v.push_back(static_cast<uint8_t>(d.name.size()));
    v.insert(v.end(), d.name.begin(), d.name.end());
    return v;
}

std::vector<uint8_t> tlUserHidEncodeStringRequest(uint32_t sequence, uint8_t index) {
    std::vector<uint8_t> v;
    v.push_back(static_cast<uint8_t>(TLUserHidMessageType::StringRequest));
    putU32(v, sequence);
    v.push_back(index);
    return v;
}

std::vector<uint8_t> tlUserHidEncodeStringAnswer(uint32_t sequence, uint8_t index, bool ok,
                                                 const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> v;
    // A failed answer carries no bytes, and 253 bytes at most gives a packet of at most 7 + 253 =
    // 260 bytes.
    if (bytes.size() > kTLUserHidMaxString || (!ok && !bytes.empty()))
        return v;
    v.push_back(static_cast<uint8_t>(TLUserHidMessageType::StringAnswer));
    putU32(v, sequence);
    v.push_back(index);
    v.push_back(ok ? 1 : 0);
    v.insert(v.end(), bytes.begin(), bytes.end());
    return v;
}

std::vector<uint8_t> tlUserHidEncodeReport(TLUserHidMessageType type, const uint8_t* report, size_t len) {
    std::vector<uint8_t> v;
    if ((type != TLUserHidMessageType::InputReport && type != TLUserHidMessageType::OutputReport) ||
        report == nullptr || len == 0 || len > kTLUserHidMaxReport)
        return v;
    v.reserve(len + 1);
    v.push_back(static_cast<uint8_t>(type));
    v.insert(v.end(), report, report + len);
    return v;
}

bool tlUserHidDecode(const uint8_t* data, size_t size, TLUserHidMessage& out) {
    // Oversized packets are refused before the type is read, and out is reset so that fields of
    // other message types keep their defaults.
    if (data == nullptr || size == 0 || size > kTLUserHidMaxMessage)
        return false;
    out = TLUserHidMessage();
    switch (data[0]) {
    case static_cast<uint8_t>(TLUserHidMessageType::Description): {
        if (size < kDescriptionFixed || std::memcmp(data + 1, kMagic, 4) != 0 || data[5] != kVersion)
            return false;
        const size_t nameLen = data[17];
        // The packet must end exactly after the name; a 4-byte name needs 22 bytes.
        if (size != kDescriptionFixed + nameLen)
            return false;
        TLUserHidDescription& d = out.description;
        d.vendorId = getU16(data + 6);
        d.productId = getU16(data + 8);
        d.interfaceNumber = data[10] == 255 ? -1 : data[10];
        d.usagePage = getU16(data + 11);
        d.inputReportLength = getU16(data + 13);
        d.outputReportLength = getU16(data + 15);
        d.name.assign(reinterpret_cast<const char*>(data + kDescriptionFixed), nameLen);
        // Decoded values are checked like on encoding, so a length above 4096, two zero lengths or
        // a NUL in the name are refused.
        if (!tlUserHidDescriptionValid(d))
            return false;
        out.type = TLUserHidMessageType::Description;
        return true;
    }
    case static_cast<uint8_t>(TLUserHidMessageType::StringRequest):
        // Type byte, 4-byte sequence number and index byte make exactly 6.
        if (size != 6)
            return false;
        out.type = TLUserHidMessageType::StringRequest;
        out.sequence = getU32(data + 1);
        out.stringIndex = data[5];
        return true;
    case static_cast<uint8_t>(TLUserHidMessageType::StringAnswer):
        // The size < 7 test comes first so size - 7 cannot wrap. Status must be 0 or 1; status 0
        // must end the packet, and status 1 may carry 0..253 bytes.
        if (size < 7 || size - 7 > kTLUserHidMaxString || data[6] > 1 || (data[6] == 0 && size != 7))
            return false;
        out.type = TLUserHidMessageType::StringAnswer;
        out.sequence = getU32(data + 1);
        out.stringIndex = data[5];
        out.stringOk = data[6] == 1;
        out.data.assign(data + 7, data + size);
        return true;
    case static_cast<uint8_t>(TLUserHidMessageType::OutputReport):
    case static_cast<uint8_t>(TLUserHidMessageType::InputReport):
        // At least one report byte is needed; the 4096-byte limit follows from the size check at
        // the top.
        if (size < 2)
            return false;
        out.type = static_cast<TLUserHidMessageType>(data[0]);
        out.data.assign(data + 1, data + size);
        return true;
    default:
        return false;
    }
}

std::string tlUserHidSocketName(const TLUserHidDescription& d, const std::string& tag) {
    // Tag 1..40 characters; the interface range keeps the two hex digits or "NA" the only forms
    // written.
    if (tag.empty() || tag.size() > kMaxTag || d.interfaceNumber < -1 || d.interfaceNumber > 254)
        return std::string();
    for (char c : tag)
        if (!tagCharOk(c))
            return std::string();
    // The longest head, "hid-FFFF-FFFF-FE-", has 17 characters, well within 32.
    char head[32];
    if (d.interfaceNumber >= 0)
        std::snprintf(head, sizeof head, "hid-%04X-%04X-%02X-", d.vendorId, d.productId,
                      static_cast<unsigned>(d.interfaceNumber));
    else
        std::snprintf(head, sizeof head, "hid-%04X-%04X-NA-", d.vendorId, d.productId);
    // Vendor 0x1234, product 0x5678, interface 2 and tag "pen" give "hid-1234-5678-02-pen".
    return head + tag;
}

bool tlUserHidParseSocketName(const std::string& name, uint16_t& vendorId, uint16_t& productId,
                              int& interfaceNumber) {
    // hid-VVVV-PPPP-II-tag
    if (name.size() < 18 || name.size() > 17 + kMaxTag || name.compare(0, 4, "hid-") != 0 || name[8] != '-' ||
        name[13] != '-' || name[16] != '-')
        return false;
    unsigned vid = 0, pid = 0, mi = 0;
    if (!parseHex(name, 4, 4, vid) || !parseHex(name, 9, 4, pid))
        return false;
    int iface;
    // "FF" parses as hex but is refused, since 255 is never an interface number.
    if (name.compare(14, 2, "NA") == 0)
        iface = -1;
    else if (parseHex(name, 14, 2, mi) && mi <= 254)
        iface = static_cast<int>(mi);
    else
        return false;
    for (size_t i = 17; i < name.size(); ++i)
        if (!tagCharOk(name[i]))
            return false;
    vendorId = static_cast<uint16_t>(vid);
    productId = static_cast<uint16_t>(pid);
    interfaceNumber = iface;
    return true;
}

std::string tlUserHidInterfacePath(const std::string& socketName) {
    uint16_t vid, pid;
    int iface;
    // Any name that does not parse, such as another file in the directory, gives an empty path.
    if (!tlUserHidParseSocketName(socketName, vid, pid, iface))
        return std::string();
    return tlHidInterfacePath(vid, pid, iface, socketName);
}
