/*
 * Gives free functions over a raw shared block pointer by wrapping it in a fresh
 * wintab::WintabSharedBlock view on every call, so nothing is cached between calls and each read
 * sees the block's current bytes. Slot accessors read or write one context slot's owner, enabled
 * flag, window and context fields; queue accessors read one slot's packet queue positions and
 * entries.
 */
#include "penlink/TLBlockSlots.h"

#include <cstring>

using wintab::WintabSharedBlock;

namespace {

// The const_cast only lets the view be built from a const pointer; the const overloads in this
// file call nothing but reads on it.
inline wintab::ContextSlot slotOf(const uint8_t* block, uint32_t slot) {
    return WintabSharedBlock(const_cast<uint8_t*>(block)).slot(slot);
}
inline wintab::PacketQueue queueOf(const uint8_t* block, uint32_t slot) {
    return WintabSharedBlock(const_cast<uint8_t*>(block)).queue(slot);
}

} // namespace

namespace TLBlock {

SlotOwner owner(const uint8_t* block, uint32_t slot) {
    const wintab::ContextSlot s = slotOf(block, slot);
    // Values go into SlotOwner in the order pid, handle, window, following its member order.
    return {s.ownerPid(), s.handle(), s.window()};
}

uint32_t enabled(const uint8_t* block, uint32_t slot) {
    return slotOf(block, slot).enabled();
}
void setEnabled(uint8_t* block, uint32_t slot, uint32_t value) {
    slotOf(block, slot).setEnabled(value);
}
void setWindow(uint8_t* block, uint32_t slot, uint64_t window) {
    slotOf(block, slot).setWindow(window);
}

const uint8_t* context(const uint8_t* block, uint32_t slot) {
    return slotOf(block, slot).context();
}
uint8_t* context(uint8_t* block, uint32_t slot) {
    return slotOf(block, slot).context();
}

uint32_t contextStatus(const uint8_t* block, uint32_t slot) {
    return slotOf(block, slot).contextU32(wintab::kCtxStatus);
}

void setContextStatus(uint8_t* block, uint32_t slot, uint32_t status) {
    slotOf(block, slot).setContextU32(wintab::kCtxStatus, status);
}

TLPacketContext packetContext(const uint8_t* block, uint32_t slot) {
    const wintab::ContextSlot s = slotOf(block, slot);
    TLPacketContext p;
    p.pktData = s.contextU32(wintab::kCtxPktData);
    p.pktMode = s.contextU32(wintab::kCtxPktMode);
    // Extents and origins are reinterpreted as signed, so a stored 0xFFFFFFFF reads as -1.
    p.inExtX = static_cast<int32_t>(s.contextU32(wintab::kCtxInExtX));
    p.inExtY = static_cast<int32_t>(s.contextU32(wintab::kCtxInExtY));
    p.outOrgX = static_cast<int32_t>(s.contextU32(wintab::kCtxOutOrgX));
    p.outOrgY = static_cast<int32_t>(s.contextU32(wintab::kCtxOutOrgY));
    p.outExtX = static_cast<int32_t>(s.contextU32(wintab::kCtxOutExtX));
    p.outExtY = static_cast<int32_t>(s.contextU32(wintab::kCtxOutExtY));
    return p;
}

void release(uint8_t* block, uint32_t slot) {
    slotOf(block, slot).release();
}

void claim(uint8_t* block, uint32_t slot, uint64_t pid, uint32_t enabledValue, uint64_t window,
           uint32_t knownApp, uint32_t appId, const uint8_t* ctx) {
    WintabSharedBlock(block).claimSlot(slot, pid, enabledValue, window, knownApp, appId, ctx);
}

uint32_t readPos(const uint8_t* block, uint32_t slot) {
    return queueOf(block, slot).readPos();
}
uint32_t writeCount(const uint8_t* block, uint32_t slot) {
    return queueOf(block, slot).writeCount();
}
void setReadPos(uint8_t* block, uint32_t slot, uint32_t pos) {
    queueOf(block, slot).setReadPos(pos);
}

TLSample sample(const uint8_t* block, uint32_t slot, uint32_t position) {
    return queueOf(block, slot).entry(position);
}

} // namespace TLBlock
