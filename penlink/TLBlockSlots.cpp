#include "penlink/TLBlockSlots.h"

#include <cstring>

namespace {

constexpr size_t kOwnerPid = 0;
constexpr size_t kHandle = 8;
constexpr size_t kEnabled = 12;
constexpr size_t kWindow = 16;
constexpr size_t kKnownApp = 24;
constexpr size_t kAppId = 28;
constexpr size_t kContext = 32;
// Within the context record.
constexpr size_t kCtxStatus = 44;
constexpr size_t kCtxPktData = 64;
constexpr size_t kCtxPktMode = 68;
constexpr size_t kCtxInExtX = 96;
constexpr size_t kCtxInExtY = 100;
constexpr size_t kCtxOutOrgX = 108;
constexpr size_t kCtxOutOrgY = 112;
constexpr size_t kCtxOutExtX = 120;
constexpr size_t kCtxOutExtY = 124;

constexpr size_t kQueueBase = TLBlock::kSlotCount * TLBlock::kSlotSize;
constexpr size_t kEntries = 8;

static_assert(kQueueBase == 3328, "queues follow the 16 slots");
static_assert(TLBlock::kBlockSize == 593280, "block size");
static_assert(kEntries + TLBlock::kQueueEntries * TLBlock::kEntrySize == TLBlock::kQueueSize, "queue size");

inline uint32_t load32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline uint64_t load64(const uint8_t* p) {
    return uint64_t(load32(p)) | uint64_t(load32(p + 4)) << 32;
}
inline void store32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}
inline void store64(uint8_t* p, uint64_t v) {
    store32(p, uint32_t(v));
    store32(p + 4, uint32_t(v >> 32));
}

inline size_t slotOffset(uint32_t slot) {
    return size_t(slot - 1) * TLBlock::kSlotSize;
}
inline size_t queueOffset(uint32_t slot) {
    return kQueueBase + size_t(slot - 1) * TLBlock::kQueueSize;
}

} // namespace

namespace TLBlock {

SlotOwner owner(const uint8_t* block, uint32_t slot) {
    const uint8_t* s = block + slotOffset(slot);
    return {load64(s + kOwnerPid), load32(s + kHandle), load64(s + kWindow)};
}

uint32_t enabled(const uint8_t* block, uint32_t slot) {
    return load32(block + slotOffset(slot) + kEnabled);
}

void setEnabled(uint8_t* block, uint32_t slot, uint32_t value) {
    store32(block + slotOffset(slot) + kEnabled, value);
}

void setWindow(uint8_t* block, uint32_t slot, uint64_t window) {
    store64(block + slotOffset(slot) + kWindow, window);
}

const uint8_t* context(const uint8_t* block, uint32_t slot) {
    return block + slotOffset(slot) + kContext;
}
uint8_t* context(uint8_t* block, uint32_t slot) {
    return block + slotOffset(slot) + kContext;
}

uint32_t contextStatus(const uint8_t* block, uint32_t slot) {
    return load32(context(block, slot) + kCtxStatus);
}

void setContextStatus(uint8_t* block, uint32_t slot, uint32_t status) {
    store32(context(block, slot) + kCtxStatus, status);
}

TLPacketContext packetContext(const uint8_t* block, uint32_t slot) {
    const uint8_t* c = context(block, slot);
    TLPacketContext p;
    p.pktData = load32(c + kCtxPktData);
    p.pktMode = load32(c + kCtxPktMode);
    p.inExtX = int32_t(load32(c + kCtxInExtX));
    p.inExtY = int32_t(load32(c + kCtxInExtY));
    p.outOrgX = int32_t(load32(c + kCtxOutOrgX));
    p.outOrgY = int32_t(load32(c + kCtxOutOrgY));
    p.outExtX = int32_t(load32(c + kCtxOutExtX));
    p.outExtY = int32_t(load32(c + kCtxOutExtY));
    return p;
}

void release(uint8_t* block, uint32_t slot) {
    uint8_t* s = block + slotOffset(slot);
    store32(s + kHandle, 0);
    std::memset(s, 0, kSlotSize);
}

void claim(uint8_t* block, uint32_t slot, uint64_t pid, uint32_t enabledValue, uint64_t window,
           uint32_t knownApp, uint32_t appId, const uint8_t* ctx) {
    uint8_t* s = block + slotOffset(slot);
    std::memset(block + queueOffset(slot), 0, kQueueSize);
    std::memset(s, 0, kSlotSize);
    store64(s + kOwnerPid, pid);
    store32(s + kEnabled, enabledValue);
    store64(s + kWindow, window);
    store32(s + kKnownApp, knownApp);
    store32(s + kAppId, appId);
    std::memcpy(s + kContext, ctx, kContextSize);
    store32(s + kHandle, slot);
}

uint32_t readPos(const uint8_t* block, uint32_t slot) {
    return load32(block + queueOffset(slot));
}
uint32_t writeCount(const uint8_t* block, uint32_t slot) {
    return load32(block + queueOffset(slot) + 4);
}
void setReadPos(uint8_t* block, uint32_t slot, uint32_t pos) {
    store32(block + queueOffset(slot), pos);
}

TLSample sample(const uint8_t* block, uint32_t slot, uint32_t position) {
    const uint8_t* e =
        block + queueOffset(slot) + kEntries + size_t(position & (kQueueEntries - 1)) * kEntrySize;
    TLSample s;
    s.time = load32(e);
    s.serial = load32(e + 4);
    s.statusWord = load32(e + 8);
    s.x = int32_t(load32(e + 12));
    s.y = int32_t(load32(e + 16));
    s.pressure = load32(e + 20);
    s.azimuth = int32_t(load32(e + 24));
    s.altitude = int32_t(load32(e + 28));
    s.twist = int32_t(load32(e + 32));
    return s;
}

} // namespace TLBlock
