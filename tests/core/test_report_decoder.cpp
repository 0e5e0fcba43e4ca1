/*
 * Tests how raw reports become pen, key, dial and touch packets. Every report here starts with id
 * 9 and a class byte (0x41 pen, 0x42 key, 0x43 touch); classifyReport chooses the decoder from
 * that byte, and decodePen is also called directly. The context built by tablet() supplies
 * coordinate width and key counts, and the TLDeviceConfig supplies switches such as touch
 * enabling. Cases sit in tables checked in loops, each streaming a label into its failure message.
 */
#include "core/TLReportDecoder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// A zero coordBytes leaves the width to the decoder, which then takes it from the report length;
// hasKeys and hasDialKeys are derived from the counts here.
TLTabletContext tablet(uint8_t coordBytes = 0, uint8_t keys = 0, uint8_t dialKeys = 0) {
    TLTabletContext c;
    c.coordBytes = coordBytes;
    c.keyCount = keys;
    c.dialKeyCount = dialKeys;
    c.hasKeys = keys != 0;
    c.hasDialKeys = dialKeys != 0;
    return c;
}

// Builds an 8-byte key report: id, class 0x42, the kind (1 keys, 2 soft keys, 3 dial turns in the
// cases below), the pressed byte, then the mask least significant byte first, so keyReport(1,
// true, 0x0C) gives {9, 0x42, 1, 1, 0x0C, 0, 0, 0}.
Bytes keyReport(uint8_t kind, bool pressed, uint32_t mask) {
    return {9,
            0x42,
            kind,
            uint8_t(pressed ? 1 : 0),
            uint8_t(mask),
            uint8_t(mask >> 8),
            uint8_t(mask >> 16),
            uint8_t(mask >> 24)};
}

// Default settings: touch is not in enableFlags, so touch reports decoded with it give no packet.
const TLDeviceConfig kConfig;

} // namespace

TEST(PenDecoder, CoordinateWidthAndTilt) {
    struct Case {
        const char* what;
        uint8_t coordBytes;
        Bytes report;
        int32_t x, y;
        uint16_t pressure;
        int8_t tiltX, tiltY;
    };
    // Coordinates and pressure are little-endian, with pressure right after the coordinates; in
    // the last case the 3-byte coordinates end at byte 8, pressure is bytes 9 and 10 (0x00, 0x01
    // gives 0x100), and tilt stays 0 because the report ends before byte 12.
    const Case cases[] = {
        {"9 bytes, width from length: 2 bytes, no tilt",
         0,
         {9, 0x41, 0xA1, 0x34, 0x12, 0x78, 0x56, 0xFF, 0x1F},
         0x1234,
         0x5678,
         0x1FFF,
         0,
         0},
        {"13 bytes, width from length: 3 bytes, tilt from 11/12",
         0,
         {9, 0x41, 0xA0, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x10, 0x00, 0xF6, 0x05},
         0x030201,
         0x060504,
         0x10,
         -10,
         5},
        {"context width 2 wins over length; tilt offsets fixed",
         2,
         {9, 0x41, 0xA1, 0x10, 0x00, 0x20, 0x00, 0x30, 0x00, 0, 0, 0x80, 0x7F},
         0x10,
         0x20,
         0x30,
         -128,
         127},
        {"context width 3 on a 12-byte report: no tilt",
         3,
         {9, 0x41, 0xA1, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x02, 0x00, 0x01, 0x77},
         0x01FFFF,
         0x020000,
         0x100,
         0,
         0},
    };
    for (const Case& c : cases) {
        const TLTabletContext t = tablet(c.coordBytes);
        auto pen = std::dynamic_pointer_cast<TLPenDataPacket>(decodePen(c.report, &t, kConfig));
        ASSERT_TRUE(pen) << c.what;
        EXPECT_EQ(pen->type, TLDataPacket::Pen);
        EXPECT_EQ(pen->x, c.x) << c.what;
        EXPECT_EQ(pen->y, c.y) << c.what;
        EXPECT_EQ(pen->pressure, c.pressure) << c.what;
        EXPECT_EQ(pen->tiltX, c.tiltX) << c.what;
        EXPECT_EQ(pen->tiltY, c.tiltY) << c.what;
    }
}

TEST(PenDecoder, StatusFolding) {
    struct Case {
        uint8_t status;
        uint32_t folded;
        bool b1, b2;
    };
    // Bit 0x02 moves into button1 and 0x04 into button2 when only one is set, so 0xA3 folds to
    // 0xA1 with button1; 0xA6, with both, and 0x00 pass through unchanged with no buttons.
    const Case cases[] = {
        {0xA0, 0xA0, false, false}, {0xA1, 0xA1, false, false}, {0xA2, 0xA0, true, false},
        {0xA3, 0xA1, true, false},  {0xA4, 0xA0, false, true},  {0xA5, 0xA1, false, true},
        {0xC0, 0xC0, false, false}, {0xA6, 0xA6, false, false}, {0x00, 0x00, false, false},
    };
    const TLTabletContext t = tablet(2);
    for (const Case& c : cases) {
        auto pen = std::dynamic_pointer_cast<TLPenDataPacket>(
            decodePen(Bytes{9, 0x41, c.status, 1, 0, 2, 0, 3, 0}, &t, kConfig));
        ASSERT_TRUE(pen);
        EXPECT_EQ(pen->status, c.folded) << std::hex << int(c.status);
        EXPECT_EQ(pen->button1, c.b1) << std::hex << int(c.status);
        EXPECT_EQ(pen->button2, c.b2) << std::hex << int(c.status);
    }
}

TEST(PenDecoder, AdjustmentRunsBetweenReadingAndBuilding) {
    const TLTabletContext t = tablet(2);
    TLDeviceConfig config;
    config.common.disablePenPressure = true;
    int calls = 0;
    // The hook sees the raw pressure 0x300 (bytes 7 and 8 read as 0x00, 0x03) although
    // disablePenPressure is set, so decodePen does not zero it first; what the hook writes into
    // the sample is what the packet gets, here pressure 7 and x 1 + 1.
    TLPenAdjustment adjust = [&](TLPenSample& s, const TLTabletContext& ctx, const TLDeviceConfig& cfg) {
        ++calls;
        EXPECT_EQ(&ctx, &t);
        EXPECT_TRUE(cfg.common.disablePenPressure);
        EXPECT_EQ(s.pressure, 0x300);
        s.pressure = 7;
        s.x += 1;
    };
    auto pen = std::dynamic_pointer_cast<TLPenDataPacket>(
        decodePen(Bytes{9, 0x41, 0xA1, 1, 0, 2, 0, 0, 3}, &t, config, adjust));
    ASSERT_TRUE(pen);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(pen->pressure, 7);
    EXPECT_EQ(pen->x, 2);
}

TEST(Decoders, ShortOrForeignReportsGiveNoPacket) {
    const TLTabletContext t2 = tablet(2, 8, 0);
    const TLTabletContext t3 = tablet(3, 8, 0);
    struct Case {
        const char* what;
        Bytes report;
        const TLTabletContext* tablet;
    };
    // Each case is one reason for no packet: too short for its class or coordinate width, wrong id
    // or class, no tablet for a pen or key report, an unknown key kind, or a dial turn whose
    // pressed byte is 0.
    const Case cases[] = {
        {"empty", {}, &t2},
        {"3 bytes", {9, 0x41, 0xA0}, &t2},
        {"wrong report id", {8, 0x41, 0xA0, 1, 0, 2, 0, 3, 0}, &t2},
        {"unknown class", {9, 0x44, 1, 1, 1, 0, 0, 0}, &t2},
        {"pen report of 8 bytes", {9, 0x41, 0xA0, 1, 0, 2, 0, 3}, &t2},
        {"pen report ends before the pressure of 3-byte coordinates",
         {9, 0x41, 0xA0, 1, 0, 0, 2, 0, 0, 3},
         &t3},
        {"pen report without a tablet", {9, 0x41, 0xA0, 1, 0, 2, 0, 3, 0}, nullptr},
        {"key report shorter than 8 bytes", {9, 0x42, 1, 1, 1, 0, 0}, &t2},
        {"key report without a tablet", keyReport(1, true, 1), nullptr},
        {"unknown key kind", keyReport(4, true, 1), &t2},
        {"dial turn released", keyReport(3, false, 1), &t2},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(classifyReport(c.report, c.tablet, kConfig)) << c.what;
}

TEST(KeyDecoder, KeysSoftKeysAndDialTurns) {
    const TLTabletContext t = tablet(2, 8, 0);
    struct Case {
        Bytes report;
        int type;
        uint16_t number; // key or dial
        uint32_t extra;  // pressed/group packed for keys, direction for dials
    };
    // For keys the number is the position of the lowest set mask bit counted from 1 (0x0C gives 3,
    // bit 31 gives 32) and a zero mask gives key 0; extra packs pressed as 0x100 and the group in
    // the low byte.
    const Case cases[] = {
        {keyReport(1, true, 0), TLDataPacket::Key, 0, 0x100},    // mask 0: key 0
        {keyReport(1, true, 0x04), TLDataPacket::Key, 3, 0x100}, // lowest set bit decides
        {keyReport(1, true, 0x0C), TLDataPacket::Key, 3, 0x100},
        {keyReport(1, false, 0x80000000u), TLDataPacket::Key, 32, 0x000},
        {keyReport(2, true, 0x02), TLDataPacket::Key, 2, 0x101}, // soft keys are group 1
        {keyReport(3, true, 1), TLDataPacket::Dial, 1, 1},
        {keyReport(3, true, 2), TLDataPacket::Dial, 1, 2},
        {keyReport(3, true, 3), TLDataPacket::Dial, 2, 1},
        {keyReport(3, true, 0), TLDataPacket::Dial, 0, 2},
    };
    for (const Case& c : cases) {
        TLDataPacketPtr p = classifyReport(c.report, &t, kConfig);
        ASSERT_TRUE(p);
        ASSERT_EQ(p->type, c.type);
        if (auto key = std::dynamic_pointer_cast<TLKeyDataPacket>(p)) {
            EXPECT_EQ(key->key, c.number);
            EXPECT_EQ(key->pressed, bool(c.extra & 0x100));
            EXPECT_EQ(key->group, c.extra & 0xFF);
        } else {
            auto dial = std::dynamic_pointer_cast<TLDialDataPacket>(p);
            ASSERT_TRUE(dial);
            EXPECT_EQ(dial->dial, c.number);
            EXPECT_EQ(dial->direction, c.extra);
        }
    }
}

TEST(KeyDecoder, ExpressKeysThatBelongToTheDial) {
    struct Case {
        uint8_t keys, dialKeys;
        int n;
        bool pressed;
        int dial; // > 0 dial packet with that number, 0 key packet, -1 no packet
    };
    // On 6 keys with 2 dial keys, n 5, 6 and 7 become dials 1, 2 and 3; on 12 keys the dial is n &
    // 7 (10 gives 2, 13 gives 5, 8 gives 0 and so a key). Releases, a zero mask and tablets
    // without dial keys stay key packets.
    const Case cases[] = {
        {6, 2, 5, true, 1},   {6, 2, 6, true, 2},   {6, 2, 4, true, 0},
        {6, 2, 5, false, 0},  {6, 2, 7, true, 3},   {6, 0, 6, true, 0},  // no dial keys: plain keys
        {12, 4, 10, true, 2}, {12, 4, 13, true, 5}, {12, 4, 8, true, 0}, // large tablets: n & 7
        {4, 2, 0, true, 0}, // mask 0 with dial keys stays a key packet
        {2, 0, 3, true, 0},
    };
    for (const Case& c : cases) {
        const TLTabletContext t = tablet(2, c.keys, c.dialKeys);
        // Sets only bit n - 1 so the decoded key number equals n; n 0 sends an empty mask.
        TLDataPacketPtr p = classifyReport(keyReport(1, c.pressed, c.n ? 1u << (c.n - 1) : 0), &t, kConfig);
        const std::string what =
            "K=" + std::to_string(c.keys) + " D=" + std::to_string(c.dialKeys) + " n=" + std::to_string(c.n);
        if (c.dial < 0) {
            EXPECT_FALSE(p) << what;
        } else if (c.dial > 0) {
            auto dial = std::dynamic_pointer_cast<TLDialDataPacket>(p);
            ASSERT_TRUE(dial) << what;
            EXPECT_EQ(dial->dial, c.dial) << what;
            EXPECT_EQ(dial->direction, 0u) << what;
        } else {
            auto key = std::dynamic_pointer_cast<TLKeyDataPacket>(p);
            ASSERT_TRUE(key) << what;
            EXPECT_EQ(key->key, c.n) << what;
            EXPECT_EQ(key->pressed, c.pressed) << what;
            EXPECT_EQ(key->group, 0) << what;
        }
    }
}

TEST(TouchDecoder, GesturesOnlyWhileTouchIsEnabled) {
    const TLTabletContext t = tablet(2);
    TLDeviceConfig enabled;
    enabled.tablet.enableFlags = TLEnableTouch;
    // Byte 2 is the touch state and byte 3 the gesture bits, 0x04 decoding to gesture 3; a zero in
    // either byte, or touch absent from enableFlags, gives no packet, and a null tablet is
    // accepted here.
    auto touch =
        std::dynamic_pointer_cast<TLTouchDataPacket>(classifyReport(Bytes{9, 0x43, 1, 0x04}, &t, enabled));
    ASSERT_TRUE(touch);
    EXPECT_EQ(touch->state, 1);
    EXPECT_EQ(touch->gesture, 3u);
    // The touch decoder needs no tablet.
    EXPECT_TRUE(classifyReport(Bytes{9, 0x43, 1, 0x10}, nullptr, enabled));
    EXPECT_FALSE(classifyReport(Bytes{9, 0x43, 1, 0x04}, &t, kConfig)) << "touch disabled";
    EXPECT_FALSE(classifyReport(Bytes{9, 0x43, 0, 0x04}, &t, enabled)) << "byte 2 zero";
    EXPECT_FALSE(classifyReport(Bytes{9, 0x43, 1, 0x00}, &t, enabled)) << "byte 3 zero";
}
