#pragma once

// The bytes the driver and the Wintab library share: the shared block (context slots and their
// packet queues) and the 32-byte window-message records of the pipe. Every field is read and
// written through explicit little-endian loads and stores at fixed offsets; nothing here depends
// on how the compiler lays out a struct.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace wintab {

// ---- Little-endian loads and stores ----

inline uint32_t loadU32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline uint64_t loadU64(const uint8_t* p) {
    return uint64_t(loadU32(p)) | (uint64_t(loadU32(p + 4)) << 32);
}
inline int32_t loadI32(const uint8_t* p) {
    return int32_t(loadU32(p));
}
inline void storeU32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}
inline void storeU64(uint8_t* p, uint64_t v) {
    storeU32(p, uint32_t(v));
    storeU32(p + 4, uint32_t(v >> 32));
}
inline void storeI32(uint8_t* p, int32_t v) {
    storeU32(p, uint32_t(v));
}

// ---- Sizes and offsets ----

constexpr uint32_t kSlotCount = 16;
constexpr size_t kSlotSize = 208;
constexpr size_t kSlotsSize = kSlotCount * kSlotSize;
constexpr size_t kQueueCapacity = 1024; // entries per queue, a power of two
constexpr size_t kEntrySize = 36;
constexpr size_t kQueueHeaderSize = 8;
constexpr size_t kQueueSize = kQueueHeaderSize + kQueueCapacity * kEntrySize;
constexpr size_t kQueuesOffset = kSlotsSize;
constexpr size_t kBlockSize = kSlotsSize + kSlotCount * kQueueSize;
constexpr size_t kPipeMessageSize = 32;

static_assert(kSlotsSize == 3328, "16 slots of 208 bytes");
static_assert(kQueueSize == 36872, "queue: two counters and 1024 entries of 36 bytes");
static_assert(kBlockSize == 593280, "the block is 593280 bytes");
static_assert((kQueueCapacity & (kQueueCapacity - 1)) == 0, "queue positions are masked");

// ContextSlot
constexpr size_t kSlotOwnerPid = 0;  // u64
constexpr size_t kSlotHandle = 8;    // u32, 0 = free, else the slot number
constexpr size_t kSlotEnabled = 12;  // u32
constexpr size_t kSlotWindow = 16;   // u64
constexpr size_t kSlotKnownApp = 24; // u32
constexpr size_t kSlotAppId = 28;    // u32
constexpr size_t kSlotContext = 32;  // LOGCONTEXTA, 172 bytes
constexpr size_t kContextSize = 172;
constexpr size_t kSlotReserved = 204; // 4 bytes, zero
static_assert(kSlotContext + kContextSize == kSlotReserved, "the context record ends at the reserved word");
static_assert(kSlotReserved + 4 == kSlotSize, "the reserved word ends the slot");

// LOGCONTEXTA fields, as offsets from the start of the slot.
constexpr size_t kCtxName = 32; // 40 bytes of ANSI text
constexpr size_t kCtxNameSize = 40;
constexpr size_t kCtxOptions = 72;
constexpr size_t kCtxStatus = 76;
constexpr size_t kCtxLocks = 80;
constexpr size_t kCtxMsgBase = 84;
constexpr size_t kCtxDevice = 88;
constexpr size_t kCtxPktRate = 92;
constexpr size_t kCtxPktData = 96;
constexpr size_t kCtxPktMode = 100;
constexpr size_t kCtxMoveMask = 104;
constexpr size_t kCtxBtnDnMask = 108;
constexpr size_t kCtxBtnUpMask = 112;
constexpr size_t kCtxInOrgX = 116;
constexpr size_t kCtxInOrgY = 120;
constexpr size_t kCtxInOrgZ = 124;
constexpr size_t kCtxInExtX = 128;
constexpr size_t kCtxInExtY = 132;
constexpr size_t kCtxInExtZ = 136;
constexpr size_t kCtxOutOrgX = 140;
constexpr size_t kCtxOutOrgY = 144;
constexpr size_t kCtxOutOrgZ = 148;
constexpr size_t kCtxOutExtX = 152;
constexpr size_t kCtxOutExtY = 156;
constexpr size_t kCtxOutExtZ = 160;
constexpr size_t kCtxSensX = 164;
constexpr size_t kCtxSensY = 168;
constexpr size_t kCtxSensZ = 172;
constexpr size_t kCtxSysMode = 176;
constexpr size_t kCtxSysOrgX = 180;
constexpr size_t kCtxSysOrgY = 184;
constexpr size_t kCtxSysExtX = 188;
constexpr size_t kCtxSysExtY = 192;
constexpr size_t kCtxSysSensX = 196;
constexpr size_t kCtxSysSensY = 200;
static_assert(kCtxName + kCtxNameSize == kCtxOptions, "the name is 40 bytes");
static_assert(kCtxOptions == 72 && kCtxStatus == 76 && kCtxLocks == 80 && kCtxMsgBase == 84, "");
static_assert(kCtxDevice == 88 && kCtxPktRate == 92 && kCtxPktData == 96 && kCtxPktMode == 100, "");
static_assert(kCtxMoveMask == 104 && kCtxBtnDnMask == 108 && kCtxBtnUpMask == 112, "");
static_assert(kCtxInOrgX == 116 && kCtxInOrgZ == 124 && kCtxInExtX == 128 && kCtxInExtZ == 136, "");
static_assert(kCtxOutOrgX == 140 && kCtxOutOrgZ == 148 && kCtxOutExtX == 152 && kCtxOutExtZ == 160, "");
static_assert(kCtxSensX == 164 && kCtxSensZ == 172 && kCtxSysMode == 176, "");
static_assert(kCtxSysOrgX == 180 && kCtxSysExtY == 192 && kCtxSysSensY == 200, "");
static_assert(kCtxSysSensY + 4 == kSlotReserved, "the last context field ends at the reserved word");

// PacketQueue
constexpr size_t kQueueReadPos = 0;    // u32, written by the library only
constexpr size_t kQueueWriteCount = 4; // u32, written by the driver only
constexpr size_t kQueueEntries = 8;
static_assert(kQueueEntries == kQueueHeaderSize, "entries follow the two counters");

// SampleEntry: nine 32-bit fields.
constexpr size_t kEntryTime = 0;
constexpr size_t kEntrySerial = 4;
constexpr size_t kEntryStatusWord = 8;
constexpr size_t kEntryX = 12;
constexpr size_t kEntryY = 16;
constexpr size_t kEntryPressure = 20;
constexpr size_t kEntryAzimuth = 24;
constexpr size_t kEntryAltitude = 28;
constexpr size_t kEntryTwist = 32;
static_assert(kEntryTwist + 4 == kEntrySize, "nine 32-bit fields");

// PipeMessage: four 64-bit fields.
constexpr size_t kMsgWindow = 0;
constexpr size_t kMsgMessage = 8;
constexpr size_t kMsgWParam = 16;
constexpr size_t kMsgLParam = 24;
static_assert(kMsgLParam + 8 == kPipeMessageSize, "four 64-bit fields");

// ---- Message numbers, options and application ids ----
// (k-names, so that a C header defining the Wintab macros can sit beside this one)

constexpr uint32_t kWtDefBase = 0x7FF0;
constexpr uint32_t kWtPacket = 0x7FF0;
constexpr uint32_t kWtCtxOpen = 0x7FF1;
constexpr uint32_t kWtCtxClose = 0x7FF2;
constexpr uint32_t kWtCtxUpdate = 0x7FF3;
constexpr uint32_t kWtCtxOverlap = 0x7FF4;
constexpr uint32_t kWtProximity = 0x7FF5;
constexpr uint32_t kWtCsrChange = 0x7FF7;
constexpr uint32_t kIgnoredMessage = 1224; // a receiver drops records with this number
constexpr uint32_t kCxoMessages = 0x0004;
constexpr uint32_t kCxoCsrMessages = 0x0008;
constexpr uint64_t kProximityEnter = 0x00010001;
constexpr uint64_t kProximityLeave = 0x00010000;

constexpr uint32_t kAppIdSai = 1;      // takes the foreground's samples through Wintab only
constexpr uint32_t kAppIdSai2 = 258;   // gets no samples that go to the system as digitizer reports
constexpr uint32_t kAppIdDesktop = 18; // known, but keeps system-desktop coordinates

// ---- Timing ----

constexpr uint32_t kLibraryLockTimeoutMs = 60000;
// The driver's worker never waits long for the block: a sample that cannot be published in this
// time skips Wintab and still reaches the virtual device.
constexpr uint32_t kDriverLockTimeoutMs = 4;

// ---- Object names ----

constexpr const char* kBlockBaseName = "TLWintabShareMemory";
constexpr const char* kMutexBaseName = "TLWintabShareMutex";
constexpr const char* kPipeBaseName = "tl_wintab_ipc";

// base + "_" + suffix (the suffix names the display session; "_" alone when there is none).
std::string objectName(const std::string& base, const std::string& suffix);

// ---- Value records ----

struct SampleEntry {
    uint32_t time = 0;
    uint32_t serial = 0;
    uint32_t statusWord = 0;
    int32_t x = 0;
    int32_t y = 0;
    uint32_t pressure = 0;
    int32_t azimuth = 0;
    int32_t altitude = 0;
    int32_t twist = 0;

    static SampleEntry load(const uint8_t* p);
    void store(uint8_t* p) const;
    bool operator==(const SampleEntry& o) const;
};

struct PipeMessage {
    uint64_t window = 0;
    uint64_t message = 0;
    uint64_t wParam = 0;
    uint64_t lParam = 0;

    static PipeMessage load(const uint8_t* p);
    void store(uint8_t* p) const;
    bool operator==(const PipeMessage& o) const;
};

// ---- Views onto the block (no ownership; every access under the block lock) ----

class ContextSlot {
public:
    explicit ContextSlot(uint8_t* p) : m_p(p) {}
    uint8_t* bytes() const { return m_p; }

    uint64_t ownerPid() const { return loadU64(m_p + kSlotOwnerPid); }
    uint32_t handle() const { return loadU32(m_p + kSlotHandle); }
    uint32_t enabled() const { return loadU32(m_p + kSlotEnabled); }
    uint64_t window() const { return loadU64(m_p + kSlotWindow); }
    uint32_t knownApp() const { return loadU32(m_p + kSlotKnownApp); }
    uint32_t appId() const { return loadU32(m_p + kSlotAppId); }
    void setOwnerPid(uint64_t v) { storeU64(m_p + kSlotOwnerPid, v); }
    void setHandle(uint32_t v) { storeU32(m_p + kSlotHandle, v); }
    void setEnabled(uint32_t v) { storeU32(m_p + kSlotEnabled, v); }
    void setWindow(uint64_t v) { storeU64(m_p + kSlotWindow, v); }
    void setKnownApp(uint32_t v) { storeU32(m_p + kSlotKnownApp, v); }
    void setAppId(uint32_t v) { storeU32(m_p + kSlotAppId, v); }

    // The LOGCONTEXTA record (kContextSize bytes) and its 32-bit fields by slot offset (kCtx*).
    uint8_t* context() const { return m_p + kSlotContext; }
    uint32_t contextU32(size_t slotOffset) const { return loadU32(m_p + slotOffset); }
    void setContextU32(size_t slotOffset, uint32_t v) { storeU32(m_p + slotOffset, v); }
    uint32_t options() const { return contextU32(kCtxOptions); }

    // The whole slot back to free: the handle goes first, so a reader that finds a non-zero
    // handle can trust the rest.
    void release();

private:
    uint8_t* m_p;
};

class PacketQueue {
public:
    explicit PacketQueue(uint8_t* p) : m_p(p) {}
    uint8_t* bytes() const { return m_p; }

    uint32_t readPos() const { return loadU32(m_p + kQueueReadPos); }
    uint32_t writeCount() const { return loadU32(m_p + kQueueWriteCount); }
    void setReadPos(uint32_t v) { storeU32(m_p + kQueueReadPos, v); }
    void setWriteCount(uint32_t v) { storeU32(m_p + kQueueWriteCount, v); }

    uint8_t* entryBytes(uint32_t position) const {
        return m_p + kQueueEntries + (position & (kQueueCapacity - 1)) * kEntrySize;
    }
    SampleEntry entry(uint32_t position) const { return SampleEntry::load(entryBytes(position)); }
    void setEntry(uint32_t position, const SampleEntry& e) { e.store(entryBytes(position)); }

    // Appends one sample at position writeCount (its serial is that position) and returns the
    // position.
    uint32_t append(SampleEntry e);
    // Zeroes counters and every entry.
    void clear();

private:
    uint8_t* m_p;
};

class WintabSharedBlock {
public:
    explicit WintabSharedBlock(uint8_t* p = nullptr) : m_p(p) {}
    bool valid() const { return m_p != nullptr; }
    uint8_t* bytes() const { return m_p; }
    // n = 1..kSlotCount (the context handle).
    ContextSlot slot(uint32_t n) const { return ContextSlot(m_p + (n - 1) * kSlotSize); }
    PacketQueue queue(uint32_t n) const { return PacketQueue(m_p + kQueuesOffset + (n - 1) * kQueueSize); }

    // Claims slot n: fills it, zeroes its whole queue, and writes the handle last.
    void claimSlot(uint32_t n, uint64_t ownerPid, uint32_t enabled, uint64_t window, uint32_t knownApp,
                   uint32_t appId, const uint8_t* context /* kContextSize bytes, may be null */);

private:
    uint8_t* m_p;
};

// Restores the block's invariants after a holder of the lock died in the middle of a change:
// every slot's handle is 0 or its own number, a free slot is all zero, and no queue has more than
// kQueueCapacity samples waiting (a read position ahead of the write count means none). Returns
// the number of fields it had to change.
uint32_t repairSharedBlock(uint8_t* block);

// ---- Pipe stream ----

// Cuts a byte stream into 32-byte records, however the reads happen to split it.
class PipeRecordAssembler {
public:
    using RecordFn = std::function<void(const uint8_t* record)>;
    // Feeds n bytes; calls fn once per completed record, in order.
    void feed(const uint8_t* data, size_t n, const RecordFn& fn);
    size_t pending() const { return m_fill; }
    void reset() { m_fill = 0; }

private:
    uint8_t m_buf[kPipeMessageSize] = {};
    size_t m_fill = 0;
};

} // namespace wintab
