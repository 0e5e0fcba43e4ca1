/*
 * Tests how TLPacketBuilder turns a sample into a packet: the fields selected by pktData are
 * written in record order, packed and little-endian, and the written size must equal packetSize
 * for that mask. Other tests check the time, status and cursor fields and the absolute and
 * relative button forms. The last test checks how scaleX and scaleY map input coordinates into the
 * output area, including origin offsets, the direction of y and saturation at the int32 limits.
 */
#include "penlink/TLPacketBuilder.h"
#include "penlink/wintab.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Splits each word into four bytes, low byte first, matching the packet's little-endian fields.
Bytes le(std::initializer_list<uint32_t> words) {
    Bytes b;
    for (uint32_t v : words)
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return b;
}

// Writes into a buffer one word larger than the biggest packet, prefilled with 0xEE. It then
// checks the returned length against packetSize and that the byte after the packet is untouched,
// and trims the buffer to the packet.
Bytes build(const TLPacketContext& ctx, const TLSample* previous, const TLSample& current,
            const TLPacketEnv& env) {
    Bytes out(TLPacketBuilder::kMaxPacketSize + 4, 0xEE);
    const size_t n = TLPacketBuilder::build(ctx, previous, current, env, out.data());
    EXPECT_EQ(n, TLPacketBuilder::packetSize(ctx.pktData));
    EXPECT_EQ(out[n], 0xEE) << "wrote past the packet";
    out.resize(n);
    return out;
}

// Equal input and output extents of 32767 leave x unchanged, and the negative y extent makes y
// grow downward from origin 0, so y = 2000 stays 2000.
TLPacketContext identity(uint32_t pktData) {
    TLPacketContext c;
    c.pktData = pktData;
    c.inExtX = c.inExtY = 32767;
    c.outExtX = 32767;
    c.outExtY = -32767; // no flip
    return c;
}

TLSample sample() {
    TLSample s;
    s.time = 77;
    s.serial = 0x01020304;
    s.statusWord = 0x000100A1; // left button, tip down
    s.x = 1000;
    s.y = 2000;
    s.pressure = 4096;
    s.azimuth = 1686;
    s.altitude = 157;
    s.twist = 0;
    return s;
}

// Layouts byte for byte: the fields in record order, packed, little-endian.
TEST(PenlinkPackets, LayoutsByteForByte) {
    // The handle 3 set here appears as the first word of the every-field packet.
    TLPacketEnv env;
    env.handle = 3;
    const TLSample s = sample();
    struct Case {
        const char* what;
        uint32_t pktData;
        Bytes expected;
    };
    // The context field takes 8 bytes (3 then 0); the 17 words that follow add 68 bytes, giving
    // the 76 of the every-field case.
    Bytes all = le({3, 0}); // context, 8 bytes
    for (const Bytes& part :
         {le({4, 77, 0x0580, 0x01020304, 1, 1, 1000, 2000, 0, 4096, 0, 1686, 157, 0, 0, 0, 0})})
        all.insert(all.end(), part.begin(), part.end());
    // Each case pairs a pktData mask with its exact bytes; the last case shows that 0x4000
    // contributes nothing while PK_Z adds one zero word.
    const Case cases[] = {
        {"x, y, pressure (12 bytes)", PK_X | PK_Y | PK_NORMAL_PRESSURE, le({1000, 2000, 4096})},
        {"the default layout (28 bytes)", 0x15C0, le({1, 1000, 2000, 4096, 1686, 157, 0})},
        {"every field (76 bytes)", 0x3FFF, all},
        {"serial and time", PK_SERIAL_NUMBER | PK_TIME, le({77, 0x01020304})},
        {"empty layout", 0, {}},
        {"unknown bits add nothing", 0x4000 | PK_Z, le({0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(build(identity(c.pktData), nullptr, s, env), c.expected);
    }
    // Checked separately because build only compares packetSize with its own return value, not
    // with a fixed number.
    EXPECT_EQ(TLPacketBuilder::packetSize(0x3FFF), 76u);
}

TEST(PenlinkPackets, FieldRules) {
    TLPacketEnv env;
    TLSample s = sample();

    // Relative time: 5; absolute: the time the sample was taken, not when it is read (a batch read
    // at once keeps its samples' own times).
    TLPacketContext ctx = identity(PK_TIME);
    // Absolute time follows the sample's own time, so changing s.time from 77 to 78 changes the
    // field; with PK_TIME in pktMode this context and env give 5 instead.
    EXPECT_EQ(build(ctx, nullptr, s, env), le({77}));
    s.time = 78;
    EXPECT_EQ(build(ctx, nullptr, s, env), le({78}));
    ctx.pktMode = PK_TIME;
    EXPECT_EQ(build(ctx, nullptr, s, env), le({5}));

    // Status: the margin flag while there is pressure.
    ctx = identity(PK_STATUS);
    // With pressure 4096 the status is TPS_MARGIN; setting pressure to 0 gives 0.
    EXPECT_EQ(build(ctx, nullptr, s, env), le({TPS_MARGIN}));
    s.pressure = 0;
    EXPECT_EQ(build(ctx, nullptr, s, env), le({0}));

    // Cursor: the eraser only for the applications whose path identifier has 0x12 as second byte.
    ctx = identity(PK_CURSOR);
    s.statusWord = 0x000800A0; // eraser mode
    // With the default env even an eraser status reports cursor 1; only pathId 0x1202 gives 2, and
    // dropping eraser mode returns it to 1.
    EXPECT_EQ(build(ctx, nullptr, s, env), le({1}));
    env.pathId = 0x1202;
    EXPECT_EQ(build(ctx, nullptr, s, env), le({2}));
    s.statusWord = 0xA0;
    EXPECT_EQ(build(ctx, nullptr, s, env), le({1}));
}

TEST(PenlinkPackets, Buttons) {
    const TLPacketEnv env;
    struct Case {
        uint32_t pktMode;
        int previousStatus; // -1: no previous sample
        uint32_t statusWord;
        uint32_t expected;
    };
    // A previousStatus of -1 passes no previous sample, and the relative cases with no previous
    // sample or with previous 0xC0 yield 0.
    const Case cases[] = {
        // Absolute: one bit per button held (tip 1, barrel 2, second barrel 4), together.
        {0, -1, 0x000400A1, 5},
        {0, -1, 0x000200A1, 3},
        {0, -1, 0x000200A0, 2},
        {0, -1, 0x000600A1, 7},
        {0, -1, 0x000100A1, 1},
        {0, -1, 0x000000A0, 0},
        // Relative: the tip's transitions.
        {PK_BUTTONS, 0xA0, 0xA1, 0x00020000},
        {PK_BUTTONS, 0xA1, 0xA0, 0x00010000},
        {PK_BUTTONS, 0xA1, 0xA1, 0},
        {PK_BUTTONS, 0xC0, 0xA1, 0},
        {PK_BUTTONS, -1, 0xA1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pktMode << " " << c.previousStatus << " " << c.statusWord);
        TLPacketContext ctx = identity(PK_BUTTONS);
        ctx.pktMode = c.pktMode;
        TLSample previous = sample(), current = sample();
        // For the -1 cases the cast value is never read, since a null pointer is passed instead.
        previous.statusWord = static_cast<uint32_t>(c.previousStatus);
        current.statusWord = c.statusWord;
        EXPECT_EQ(build(ctx, c.previousStatus < 0 ? nullptr : &previous, current, env), le({c.expected}));
    }
}

TEST(PenlinkPackets, Scaling) {
    struct Case {
        const char* what;
        int32_t inExt, outOrg, outExt;
        uint32_t value;
        int32_t x, y;
    };
    // Worked case: 16384 of 32767 onto 1920 gives 960 for x, and because y grows upward it gives
    // 1920 - 960 = 960. In the origin case, 0 maps to x = 100 and y = 100 + 1000 = 1100.
    const Case cases[] = {
        {"to a screen, y grows upward", 32767, 0, 1920, 16384, 960, 960},
        {"origin added", 32767, 100, 1000, 0, 100, 1100},
        {"full range", 32767, 0, 1000, 32767, 1000, 0},
        {"input extent 0 gives the origin", 0, 42, 1000, 5000, 42, 42},
        {"huge extents saturate", 1, INT_MAX, INT_MAX, 32767, INT_MAX, -1},
        {"negative origin saturates below", 1, INT_MIN, INT_MIN + 1, 32767, INT_MIN, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TLPacketContext ctx;
        ctx.inExtX = ctx.inExtY = c.inExt;
        ctx.outOrgX = ctx.outOrgY = c.outOrg;
        ctx.outExtX = ctx.outExtY = c.outExt;
        EXPECT_EQ(TLPacketBuilder::scaleX(ctx, c.value), c.x);
        EXPECT_EQ(TLPacketBuilder::scaleY(ctx, c.value), c.y);
    }

    // A negative output extent: y grows downward from the origin, by |lcOutExtY|.
    TLPacketContext ctx;
    ctx.inExtY = 32767;
    ctx.outOrgY = 50;
    ctx.outExtY = -1080;
    // With extent -1080, y runs from the origin downward: 16384 * 1080 / 32767 rounds down to 540,
    // so 50 + 540.
    EXPECT_EQ(TLPacketBuilder::scaleY(ctx, 0), 50);
    EXPECT_EQ(TLPacketBuilder::scaleY(ctx, 16384), 50 + 540);
    EXPECT_EQ(TLPacketBuilder::scaleY(ctx, 32767), 50 + 1080);
    // The magnitude of INT_MIN does not fit in 32 bits, so the result clamps to INT_MAX.
    ctx.outExtY = INT_MIN; // no 32-bit magnitude: saturates
    EXPECT_EQ(TLPacketBuilder::scaleY(ctx, 32767), INT_MAX);
    // Positive extent: upward.
    ctx.outExtY = 1080;
    // A positive extent flips y back to upward: input 0 lands at origin plus extent and full input
    // at the origin.
    EXPECT_EQ(TLPacketBuilder::scaleY(ctx, 0), 50 + 1080);
    EXPECT_EQ(TLPacketBuilder::scaleY(ctx, 32767), 50);
}

} // namespace
