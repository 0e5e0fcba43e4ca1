#pragma once

#include "penlink/TLPacketBuilder.h"
#include "wintab/WintabFormat.h"

#include <cstddef>
#include <cstdint>

// The library's view of the shared block: context slots and their queues, in the shared format.
// Every function takes the whole block and a slot number 1..16 and stays inside the block whatever
// the block holds.
namespace TLBlock {

constexpr uint32_t kSlotCount = wintab::kSlotCount;
constexpr size_t kSlotSize = wintab::kSlotSize;
constexpr uint32_t kQueueEntries = static_cast<uint32_t>(wintab::kQueueCapacity);
constexpr size_t kContextSize = wintab::kContextSize;
constexpr size_t kBlockSize = wintab::kBlockSize;

// The fields of a slot that say who holds it.
struct SlotOwner {
    uint64_t ownerPid = 0;
    uint32_t handle = 0;
    uint64_t window = 0;
    bool operator==(const SlotOwner& o) const {
        return ownerPid == o.ownerPid && handle == o.handle && window == o.window;
    }
};

SlotOwner owner(const uint8_t* block, uint32_t slot);
uint32_t enabled(const uint8_t* block, uint32_t slot);
void setEnabled(uint8_t* block, uint32_t slot, uint32_t value);
void setWindow(uint8_t* block, uint32_t slot, uint64_t window);
// The stored context record (172 bytes).
const uint8_t* context(const uint8_t* block, uint32_t slot);
uint8_t* context(uint8_t* block, uint32_t slot);
uint32_t contextStatus(const uint8_t* block, uint32_t slot);
void setContextStatus(uint8_t* block, uint32_t slot, uint32_t status);
TLPacketContext packetContext(const uint8_t* block, uint32_t slot);

// Zeroes the slot (release; the handle goes first).
void release(uint8_t* block, uint32_t slot);
// Claims a free slot: zeroes its whole queue, writes every field and the handle last.
void claim(uint8_t* block, uint32_t slot, uint64_t pid, uint32_t enabled, uint64_t window, uint32_t knownApp,
           uint32_t appId, const uint8_t* context);

uint32_t readPos(const uint8_t* block, uint32_t slot);
uint32_t writeCount(const uint8_t* block, uint32_t slot);
void setReadPos(uint8_t* block, uint32_t slot, uint32_t pos);
TLSample sample(const uint8_t* block, uint32_t slot, uint32_t position);

} // namespace TLBlock
