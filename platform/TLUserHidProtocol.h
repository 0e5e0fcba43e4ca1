#pragma once

// User-space HID devices: the wire protocol.
//
// A user-space HID device is a process that listens on a SOCK_SEQPACKET Unix socket in the per-user
// device directory (<runtime dir>/devices by default). Each message is one packet; byte 0 is the
// message type, multi-byte numbers are little-endian. A packet that is too short, too long, of an
// unknown type or with nonsensical contents is dropped by whoever receives it.
//
//   1 Description   device -> client, sent once right after the device accepts a connection
//       [1..4] "TLUH"  [5] version (1)  [6..7] vendor id  [8..9] product id
//       [10] USB interface number (255 = none)  [11..12] top-level usage page
//       [13..14] input report length  [15..16] output report length (report id byte included;
//       at most 4096 each, not both 0)  [17] name length n (<= 64)  [18..18+n) name, UTF-8, no NUL
//   2 StringRequest client -> device
//       [1..4] sequence number  [5] string index
//   3 StringAnswer  device -> client, answers the request with the same sequence number
//       [1..4] sequence number  [5] string index  [6] 1 = ok, 0 = no such string
//       [7..) the string's bytes as the device sends them (at most 253; none when status is 0)
//   4 OutputReport  client -> device
//       [1..) one report, byte 0 = report id (1..4096 bytes, at most the output report length)
//   5 InputReport   device -> every connected client
//       [1..) one report, byte 0 = report id (1..4096 bytes, at most the input report length)
//
// Socket file names carry the ids so that a path can be built from the name alone (the hot-plug
// listener needs the path of a device that has already gone):
//
//   hid-VVVV-PPPP-II-<tag>     VVVV, PPPP upper-case hex ids; II two upper-case hex digits of the
//                              interface number or "NA"; tag 1..40 of [A-Za-z0-9_.-]
//
// A device binds a hidden temporary name, listens and only then renames the socket into place, so
// a name that appears in the directory always accepts connections. A name that refuses connections
// is stale (its process died) and may be removed by anyone.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class TLUserHidMessageType : uint8_t {
    Description = 1,
    StringRequest = 2,
    StringAnswer = 3,
    OutputReport = 4,
    InputReport = 5,
};

constexpr size_t kTLUserHidMaxReport = 4096;
constexpr size_t kTLUserHidMaxString = 253;
constexpr size_t kTLUserHidMaxName = 64;
// Largest packet of the protocol; receivers use a larger buffer to recognise longer ones.
constexpr size_t kTLUserHidMaxMessage = 1 + kTLUserHidMaxReport;

struct TLUserHidDescription {
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    int interfaceNumber = -1; // -1: none; else 0..254
    uint16_t usagePage = 0;
    uint16_t inputReportLength = 0;
    uint16_t outputReportLength = 0;
    std::string name;
};

struct TLUserHidMessage {
    TLUserHidMessageType type = TLUserHidMessageType::Description;
    TLUserHidDescription description; // Description
    uint32_t sequence = 0;            // StringRequest, StringAnswer
    uint8_t stringIndex = 0;          // StringRequest, StringAnswer
    bool stringOk = false;            // StringAnswer
    std::vector<uint8_t> data;        // StringAnswer bytes, or the report
};

// True when the description may be sent or accepted (lengths, interface number, name).
bool tlUserHidDescriptionValid(const TLUserHidDescription& d);

// Encoders return an empty vector when the contents cannot be encoded (invalid description,
// empty or oversized report or string).
std::vector<uint8_t> tlUserHidEncodeDescription(const TLUserHidDescription& d);
std::vector<uint8_t> tlUserHidEncodeStringRequest(uint32_t sequence, uint8_t index);
std::vector<uint8_t> tlUserHidEncodeStringAnswer(uint32_t sequence, uint8_t index, bool ok,
                                                 const std::vector<uint8_t>& bytes);
std::vector<uint8_t> tlUserHidEncodeReport(TLUserHidMessageType type, const uint8_t* report, size_t len);

// Decodes one packet. False (and out unspecified) when the packet is not a valid message.
bool tlUserHidDecode(const uint8_t* data, size_t size, TLUserHidMessage& out);

// Socket file name for a device description and a tag; empty when the tag is not acceptable.
std::string tlUserHidSocketName(const TLUserHidDescription& d, const std::string& tag);
// Reads the ids back from a socket file name; false when the name is not one of ours.
bool tlUserHidParseSocketName(const std::string& name, uint16_t& vendorId, uint16_t& productId,
                              int& interfaceNumber);
// Interface path of the device behind a socket file name; empty when the name is not one of ours.
std::string tlUserHidInterfacePath(const std::string& socketName);
