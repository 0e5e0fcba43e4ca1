/*
 * Classifies raw tablet reports by report ID and class byte, then decodes pen, express-key,
 * soft-key, dial and touch reports into shared packets, with an empty pointer meaning no packet.
 * Pen reports are read by readPenSample and pass through the optional adjustment callback before
 * the packet is built. Key reports carry a 32-bit little-endian mask whose lowest set bit gives a
 * 1-based number.
 */
#include "core/TLReportDecoder.h"

namespace {

// Little-endian: the bytes 34 12 with width 2 give 0x1234.
uint32_t readLE(const uint8_t* p, int width) {
    uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

int lowestSetBit(uint32_t mask) {
    for (int i = 0; i < 32; ++i) {
        if (mask & (1u << i))
            return i;
    }
    // -1 for an empty mask, so the callers' +1 gives 0.
    return -1;
}

// Key kinds of a class-0x42 report (byte 2).
constexpr uint8_t kKindExpressKeys = 1;
constexpr uint8_t kKindSoftKeys = 2;
constexpr uint8_t kKindDialTurn = 3;

// Key, dial and soft-key reports carry a 32-bit mask in bytes 4..7.
constexpr size_t kKeyReportMinSize = 8;

} // namespace

bool readPenSample(TLReportBytes report, const TLTabletContext& tablet, TLPenSample& out) {
    // Coordinate width comes from the tablet when it is 2 or 3; otherwise a 9-byte report means 2
    // and any longer report 3.
    if (report.size <= 8)
        return false;
    int w;
    if (tablet.coordBytes == 2 || tablet.coordBytes == 3)
        w = tablet.coordBytes;
    else
        w = report.size == 9 ? 2 : 3;
    // Pressure follows the two coordinates; a report that ends before it gives no sample.
    if (report.size < size_t(3 + 2 * w + 2))
        return false;
    // Status sits at byte 2 and x at byte 3, followed by y and pressure; with w 3 pressure is
    // bytes 9..10, so 11 bytes is the minimum.
    const uint8_t* d = report.data;
    TLPenSample s;
    s.status = d[2];
    s.x = int32_t(readLE(d + 3, w));
    s.y = int32_t(readLE(d + 3 + w, w));
    s.pressure = uint16_t(readLE(d + 3 + 2 * w, 2));
    // Tilt is read from bytes 11 and 12 whatever the width, but only from reports longer than 12
    // bytes.
    if (report.size > 12) {
        s.tiltX = int8_t(d[11]);
        s.tiltY = int8_t(d[12]);
    }
    // Statuses carrying a button fold back to the base: 0xA2 and 0xA3 become 0xA0 and 0xA1 with
    // button1; 0xA4 and 0xA5 become 0xA0 and 0xA1 with button2.
    switch (s.status) {
    case 0xA2:
    case 0xA3:
        s.status -= 2;
        s.button1 = true;
        break;
    case 0xA4:
    case 0xA5:
        s.status -= 4;
        s.button2 = true;
        break;
    default:
        break;
    }
    out = s;
    return true;
}

TLDataPacketPtr decodePen(TLReportBytes report, const TLTabletContext* tablet, const TLDeviceConfig& config,
                          const TLPenAdjustment& adjust) {
    if (!tablet)
        return {};
    TLPenSample s;
    if (!readPenSample(report, *tablet, s))
        return {};
    // The callback may be empty; the sample is then used as read.
    if (adjust)
        adjust(s, *tablet, config);
    return std::make_shared<TLPenDataPacket>(s.x, s.y, s.pressure, s.tiltX, s.tiltY, s.button1, s.button2,
                                             s.status);
}

TLDataPacketPtr decodeDial(TLReportBytes report, const TLTabletContext* tablet) {
    if (!tablet || report.size < kKeyReportMinSize || report.data[2] != kKindDialTurn || report.data[3] == 0)
        return {};
    // Example: v 3 gives dial 2 with 1, v 4 gives dial 2 with 2.
    const unsigned v = report.data[4];
    return std::make_shared<TLDialDataPacket>(uint16_t((v + 1) / 2), (v & 1) ? 1u : 2u);
}

TLDataPacketPtr decodeKey(TLReportBytes report, const TLTabletContext* tablet) {
    if (!tablet || report.size < kKeyReportMinSize)
        return {};
    const uint8_t* d = report.data;
    const uint8_t kind = d[2];
    const bool pressed = d[3] != 0;
    // A mask of 0x10 has its lowest bit at 4, so n is 5.
    const int bit = lowestSetBit(readLE(d + 4, 4));
    const int n = bit + 1; // 0 when no bit is set

    switch (kind) {
    case kKindExpressKeys: {
        if (tablet->dialKeyCount != 0 && pressed) {
            const int k = tablet->keyCount;
            const int dk = tablet->dialKeyCount;
            // Pressed keys among the top dialKeyCount numbers become dial packets: k 8, dk 2, n 7
            // gives dial 7 - 8 + 2 = 1. Above eight keys, or beyond k, n & 7 is used instead.
            if (k - dk < n && k < 9) {
                const int dial = n - k + dk;
                if (dial < 1)
                    return {};
                return std::make_shared<TLDialDataPacket>(uint16_t(dial), 0u);
            }
            if (k < n || (k - dk < n && k > 8))
                return std::make_shared<TLDialDataPacket>(uint16_t(n & 7), 0u);
        }
        // Releases and every other express key become key packets of kind 0; soft keys use kind 1.
        return std::make_shared<TLKeyDataPacket>(uint16_t(n), pressed, uint8_t(0));
    }
    case kKindSoftKeys:
        return std::make_shared<TLKeyDataPacket>(uint16_t(n), pressed, uint8_t(1));
    case kKindDialTurn:
        return decodeDial(report, tablet);
    default:
        return {};
    }
}

TLDataPacketPtr decodeTouch(TLReportBytes report) {
    if (report.size < 4 || report.data[2] == 0 || report.data[3] == 0)
        return {};
    // The touch number is the lowest set bit of byte 3 plus one.
    return std::make_shared<TLTouchDataPacket>(uint16_t(1), uint32_t(lowestSetBit(report.data[3]) + 1));
}

TLDataPacketPtr classifyReport(TLReportBytes report, const TLTabletContext* tablet,
                               const TLDeviceConfig& config, const TLPenAdjustment& adjust) {
    // Touch reports are decoded only while the touch enable flag is set.
    if (report.size < 4 || !report.data || report.data[0] != kTabletReportId)
        return {};
    switch (report.data[1]) {
    case kReportClassPen:
        return decodePen(report, tablet, config, adjust);
    case kReportClassKey:
        return decodeKey(report, tablet);
    case kReportClassTouch:
        if (config.tablet.enableFlags & TLEnableTouch)
            return decodeTouch(report);
        return {};
    default:
        return {};
    }
}
