/*
 * Implements the byte-level records and views of the shared-block and pipe layout. It loads and
 * stores samples and pipe messages field by field, claims and releases context slots, appends to
 * packet queues, repairs a block after a lock holder crashed, and reassembles pipe records from
 * reads of any size. All access goes through the little-endian helpers at fixed offsets, so every
 * process sees the same bytes whatever struct layout its compiler uses.
 */
#include "wintab/WintabFormat.h"

#include <algorithm>

namespace wintab {

std::string objectName(const std::string& base, const std::string& suffix) {
    // Example: base "X" with suffix "3" gives "X_3", while suffix "_" gives "X_" and not "X__".
    return base + "_" + (suffix == "_" ? std::string() : suffix);
}

SampleEntry SampleEntry::load(const uint8_t* p) {
    SampleEntry e;
    e.time = loadU32(p + kEntryTime);
    e.serial = loadU32(p + kEntrySerial);
    e.statusWord = loadU32(p + kEntryStatusWord);
    e.x = loadI32(p + kEntryX);
    e.y = loadI32(p + kEntryY);
    e.pressure = loadU32(p + kEntryPressure);
    e.azimuth = loadI32(p + kEntryAzimuth);
    e.altitude = loadI32(p + kEntryAltitude);
    e.twist = loadI32(p + kEntryTwist);
    return e;
}

void SampleEntry::store(uint8_t* p) const {
    storeU32(p + kEntryTime, time);
    storeU32(p + kEntrySerial, serial);
    storeU32(p + kEntryStatusWord, statusWord);
    storeI32(p + kEntryX, x);
    storeI32(p + kEntryY, y);
    storeU32(p + kEntryPressure, pressure);
    storeI32(p + kEntryAzimuth, azimuth);
    storeI32(p + kEntryAltitude, altitude);
    storeI32(p + kEntryTwist, twist);
}

bool SampleEntry::operator==(const SampleEntry& o) const {
    return time == o.time && serial == o.serial && statusWord == o.statusWord && x == o.x && y == o.y &&
           pressure == o.pressure && azimuth == o.azimuth && altitude == o.altitude && twist == o.twist;
}

PipeMessage PipeMessage::load(const uint8_t* p) {
    PipeMessage m;
    m.window = loadU64(p + kMsgWindow);
    m.message = loadU64(p + kMsgMessage);
    m.wParam = loadU64(p + kMsgWParam);
    m.lParam = loadU64(p + kMsgLParam);
    return m;
}

void PipeMessage::store(uint8_t* p) const {
    storeU64(p + kMsgWindow, window);
    storeU64(p + kMsgMessage, message);
    storeU64(p + kMsgWParam, wParam);
    storeU64(p + kMsgLParam, lParam);
}

bool PipeMessage::operator==(const PipeMessage& o) const {
    return window == o.window && message == o.message && wParam == o.wParam && lParam == o.lParam;
}

void ContextSlot::release() {
    // The handle is cleared on its own before the memset, which then clears it again along with
    // the rest of the slot.
    setHandle(0);
    std::memset(m_p, 0, kSlotSize);
}

uint32_t PacketQueue::append(SampleEntry e) {
    const uint32_t n = writeCount();
    // The serial equals the position. The entry is written before the count that publishes it.
    // Positions wrap by masking, so position 1025 lands in entry 1.
    e.serial = n;
    setEntry(n, e);
    setWriteCount(n + 1);
    return n;
}

void PacketQueue::clear() {
    std::memset(m_p, 0, kQueueSize);
}

void WintabSharedBlock::claimSlot(uint32_t n, uint64_t ownerPid, uint32_t enabled, uint64_t window,
                                  uint32_t knownApp, uint32_t appId, const uint8_t* context) {
    ContextSlot s = slot(n);
    // Zeroing first leaves nothing of a previous owner, including the reserved word and the
    // context bytes when context is null.
    std::memset(s.bytes(), 0, kSlotSize);
    queue(n).clear();
    s.setOwnerPid(ownerPid);
    s.setEnabled(enabled);
    s.setWindow(window);
    s.setKnownApp(knownApp);
    s.setAppId(appId);
    if (context != nullptr)
        std::memcpy(s.context(), context, kContextSize);
    // The handle is written last, so a slot with a non-zero handle is one whose claim finished;
    // repairSharedBlock relies on this.
    s.setHandle(n);
}

uint32_t repairSharedBlock(uint8_t* block) {
    if (block == nullptr)
        return 0;
    WintabSharedBlock b(block);
    uint32_t changes = 0;
    // Slots and queues are numbered 1..kSlotCount, the same as the handles.
    for (uint32_t n = 1; n <= kSlotCount; ++n) {
        ContextSlot s = b.slot(n);
        const uint32_t h = s.handle();
        // Example: slot 3 that holds handle 5 is released whole.
        if (h != 0 && h != n) {
            // Not a handle this slot can carry: the slot cannot be trusted at all.
            s.release();
            ++changes;
        } else if (h == 0) {
            // A claim or a release that did not finish: a free slot is all zero.
            for (size_t i = 0; i < kSlotSize; ++i) {
                if (s.bytes()[i] != 0) {
                    std::memset(s.bytes(), 0, kSlotSize);
                    ++changes;
                    break;
                }
            }
        } else if (s.bytes()[kSlotReserved] | s.bytes()[kSlotReserved + 1] | s.bytes()[kSlotReserved + 2] |
                   s.bytes()[kSlotReserved + 3]) {
            storeU32(s.bytes() + kSlotReserved, 0);
            ++changes;
        }
        PacketQueue q = b.queue(n);
        const uint32_t read = q.readPos();
        const uint32_t write = q.writeCount();
        // The difference is taken in unsigned arithmetic and read as signed, so it stays correct
        // when the counters wrap: write 2 with read 0xFFFFFFFF gives 3 waiting.
        const int32_t waiting = int32_t(write - read);
        if (waiting < 0) {
            // A read position ahead of the write count is pulled back to it, which leaves no
            // samples waiting.
            q.setReadPos(write);
            ++changes;
        } else if (uint32_t(waiting) > kQueueCapacity) {
            // Example: write 5000 with read 0 sets read to 3976, which keeps the newest 1024
            // samples.
            q.setReadPos(write - uint32_t(kQueueCapacity));
            ++changes;
        }
    }
    return changes;
}

void PipeRecordAssembler::feed(const uint8_t* data, size_t n, const RecordFn& fn) {
    while (n > 0) {
        // With nothing buffered, whole records are handed on straight from data without a copy.
        if (m_fill == 0 && n >= kPipeMessageSize) {
            fn(data);
            data += kPipeMessageSize;
            n -= kPipeMessageSize;
            continue;
        }
        // Otherwise the bytes are buffered. With 20 bytes pending and 30 arriving, 12 complete the
        // record, and the loop goes on with the remaining 18.
        const size_t take = std::min(n, kPipeMessageSize - m_fill);
        std::memcpy(m_buf + m_fill, data, take);
        m_fill += take;
        data += take;
        n -= take;
        if (m_fill == kPipeMessageSize) {
            m_fill = 0;
            fn(m_buf);
        }
    }
}

} // namespace wintab
