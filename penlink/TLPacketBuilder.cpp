/*
 * Packs one queued pen sample into a Wintab packet. build walks the context's packet-data bits in
 * the PACKET record's order and appends each selected field through put32/put64 as little-endian
 * bytes, so the bytes written match packetSize for the same bits. X and Y go through
 * scaleX/scaleY, which map the input extent onto the output origin and extent with saturation
 * instead of overflow. The button field depends on the packet mode: one mode reports a tip press
 * or release found by comparing with the previous sample, the other reports a mask of the buttons
 * held now.
 */
#include "penlink/TLPacketBuilder.h"

#include "penlink/wintab.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr uint32_t kStatusTip = 0x01;
constexpr uint32_t kStatusHover = 0xA0;
constexpr uint32_t kStatusTipDown = 0xA1;
constexpr uint32_t kRightButtonBit = 1u << 17;
constexpr uint32_t kMiddleButtonBit = 1u << 18;
constexpr uint32_t kEraserBit = 1u << 19;
constexpr uint32_t kTimeOffsetMs = 5;

inline uint8_t* put32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
    return p + 4;
}

inline uint8_t* put64(uint8_t* p, uint64_t v) {
    put32(p, static_cast<uint32_t>(v));
    return put32(p + 4, static_cast<uint32_t>(v >> 32));
}

// The negated comparison also sends NaN to the minimum, so the final cast only ever sees values
// strictly inside the int32 range.
int32_t saturate(double v) {
    if (!(v > static_cast<double>(std::numeric_limits<int32_t>::min())))
        return std::numeric_limits<int32_t>::min();
    if (v >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

// trunc(fraction * extent + 0.5) + origin, saturated at each step.
int32_t scaled(double fraction, double extent, int32_t origin) {
    // The offset is widened to 64 bits so adding the origin cannot overflow before the clamp.
    // Example: fraction 0.5, extent 1000, origin 100 gives trunc(500.5) = 500, then 600.
    const int64_t offset = saturate(std::trunc(fraction * extent + 0.5));
    const int64_t sum = offset + origin;
    if (sum > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

uint32_t buttons(uint32_t pktMode, const TLSample* previous, const TLSample& current) {
    if (pktMode & PK_BUTTONS) {
        if (!previous)
            return 0;
        const uint32_t before = previous->statusWord & 0xFF;
        const uint32_t now = current.statusWord & 0xFF;
        // Only the low status byte is compared, and only a hover-to-tip-down or tip-down-to-hover
        // change counts; the event code goes in the high 16 bits.
        if (before == kStatusHover && now == kStatusTipDown)
            return static_cast<uint32_t>(TBN_DOWN) << 16;
        if (before == kStatusTipDown && now == kStatusHover)
            return static_cast<uint32_t>(TBN_UP) << 16;
        return 0;
    }
    // Every button held, one bit each: a barrel button pressed while the tip touches keeps the tip.
    uint32_t held = 0;
    if (current.statusWord & kStatusTip)
        held |= 1;
    if (current.statusWord & kRightButtonBit)
        held |= 2;
    if (current.statusWord & kMiddleButtonBit)
        held |= 4;
    return held;
}

} // namespace

namespace TLPacketBuilder {

size_t packetSize(uint32_t pktData) {
    constexpr uint32_t k32BitFields = PK_STATUS | PK_TIME | PK_CHANGED | PK_SERIAL_NUMBER | PK_CURSOR |
                                      PK_BUTTONS | PK_X | PK_Y | PK_Z | PK_NORMAL_PRESSURE |
                                      PK_TANGENT_PRESSURE;
    // Eleven 4-byte fields plus 8, 12 and 12 give at most 76 bytes, which is kMaxPacketSize.
    size_t size = 4 * static_cast<size_t>(__builtin_popcount(pktData & k32BitFields));
    if (pktData & PK_CONTEXT)
        size += 8;
    if (pktData & PK_ORIENTATION)
        size += 12;
    if (pktData & PK_ROTATION)
        size += 12;
    return size;
}

int32_t scaleX(const TLPacketContext& ctx, uint32_t x) {
    if (ctx.inExtX == 0)
        return ctx.outOrgX;
    // Example: x 512, inExtX 1024, outExtX 1920, outOrgX 0 gives 0.5 * 1920 + 0.5 = 960.5,
    // truncated to 960.
    return scaled(static_cast<double>(x) / ctx.inExtX, ctx.outExtX, ctx.outOrgX);
}

int32_t scaleY(const TLPacketContext& ctx, uint32_t y) {
    if (ctx.inExtY == 0)
        return ctx.outOrgY;
    if (ctx.outExtY > 0)
        return scaled((static_cast<double>(ctx.inExtY) - y) / ctx.inExtY, ctx.outExtY, ctx.outOrgY);
    // |outExtY| as a double: the most negative extent has no 32-bit magnitude.
    return scaled(static_cast<double>(y) / ctx.inExtY, -static_cast<double>(ctx.outExtY), ctx.outOrgY);
}

size_t build(const TLPacketContext& ctx, const TLSample* previous, const TLSample& current,
             const TLPacketEnv& env, uint8_t* out) {
    const uint32_t d = ctx.pktData;
    uint8_t* p = out;
    // Each field is written only when its bit is set and in the same order packetSize counts.
    // Reordering these steps would shift every later field in the packet.
    if (d & PK_CONTEXT)
        p = put64(p, env.handle);
    if (d & PK_STATUS)
        p = put32(p, current.pressure > 0 ? TPS_MARGIN : 0);
    if (d & PK_TIME)
        p = put32(p, (ctx.pktMode & PK_TIME) ? kTimeOffsetMs : current.time); // when the sample was taken
    if (d & PK_CHANGED)
        p = put32(p, PK_X | PK_Y | PK_NORMAL_PRESSURE);
    if (d & PK_SERIAL_NUMBER)
        p = put32(p, current.serial);
    if (d & PK_CURSOR) {
        const bool eraserCursor = ((env.pathId >> 8) & 0xFF) == 0x12 && (current.statusWord & kEraserBit);
        p = put32(p, eraserCursor ? 2 : 1);
    }
    if (d & PK_BUTTONS)
        p = put32(p, buttons(ctx.pktMode, previous, current));
    if (d & PK_X)
        p = put32(p, static_cast<uint32_t>(scaleX(ctx, static_cast<uint32_t>(current.x))));
    if (d & PK_Y)
        p = put32(p, static_cast<uint32_t>(scaleY(ctx, static_cast<uint32_t>(current.y))));
    if (d & PK_Z)
        p = put32(p, 0);
    if (d & PK_NORMAL_PRESSURE)
        p = put32(p, current.pressure);
    if (d & PK_TANGENT_PRESSURE)
        p = put32(p, 0);
    if (d & PK_ORIENTATION) {
        p = put32(p, static_cast<uint32_t>(current.azimuth));
        p = put32(p, static_cast<uint32_t>(current.altitude));
        p = put32(p, static_cast<uint32_t>(current.twist));
    }
    if (d & PK_ROTATION) {
        p = put32(p, 0);
        p = put32(p, 0);
        p = put32(p, 0);
    }
    // Bytes actually written; 0 when pktData has none of the known bits.
    return static_cast<size_t>(p - out);
}

} // namespace TLPacketBuilder
