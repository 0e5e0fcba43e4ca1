#pragma once

#include <cstddef>
#include <cstdint>

#include "wintab/WintabFormat.h"

// Turns one queued pen sample into a Wintab packet laid out by the context's packet-data bits: the
// selected fields in the order of the Wintab PACKET record, packed, little-endian.

// One queued sample as the driver wrote it.
using TLSample = wintab::SampleEntry;

// The context fields that shape a packet.
struct TLPacketContext {
    uint32_t pktData = 0;
    uint32_t pktMode = 0;
    int32_t inExtX = 0;
    int32_t inExtY = 0;
    int32_t outOrgX = 0;
    int32_t outOrgY = 0;
    int32_t outExtX = 0;
    int32_t outExtY = 0;
};

// What the packet takes from outside the sample.
struct TLPacketEnv {
    uint64_t handle = 0; // the context handle
    uint32_t pathId = 0; // the process's path identifier
};

namespace TLPacketBuilder {

constexpr size_t kMaxPacketSize = 76;

// Size of a packet with these data bits (bits outside the known fields add nothing).
size_t packetSize(uint32_t pktData);

// Writes the packet into out (packetSize(pktData) bytes) and returns its size; 0 when the layout is
// empty. previous is the sample before current in the queue, or null when it is not available.
size_t build(const TLPacketContext& ctx, const TLSample* previous, const TLSample& current,
             const TLPacketEnv& env, uint8_t* out);

// Output coordinates. Saturating: an input extent of 0 gives the output origin, and no extent or
// origin, however large, overflows.
int32_t scaleX(const TLPacketContext& ctx, uint32_t x);
int32_t scaleY(const TLPacketContext& ctx, uint32_t y);

} // namespace TLPacketBuilder
