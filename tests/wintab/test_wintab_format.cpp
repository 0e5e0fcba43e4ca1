/*
 * Pins the byte layout of the shared block and the pipe record, and the rules built on it. Each
 * test writes fields through the ContextSlot, PacketQueue and PipeMessage views and reads them
 * back as raw little-endian bytes, or runs claimSlot, release, repairSharedBlock or
 * PipeRecordAssembler over a buffer it filled itself. Every test makes its own zero-filled buffer,
 * so no state is shared between them.
 */
#include "wintab/WintabFormat.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

using namespace wintab;

namespace {

// Rebuilds an unsigned value from width bytes, least significant first: bytes 0x88, 0x77 read as
// 0x7788. Width may be at most 8, and offset + width must stay inside b, since nothing is checked.
uint64_t bytesAt(const std::vector<uint8_t>& b, size_t offset, size_t width) {
    uint64_t v = 0;
    for (size_t i = 0; i < width; ++i)
        v |= uint64_t(b[offset + i]) << (8 * i);
    return v;
}

} // namespace

// Every field written through the views lands little-endian at its fixed offset in the block.
TEST(WintabFormat, FieldsLandAtTheirOffsets) {
    std::vector<uint8_t> mem(kBlockSize, 0);
    WintabSharedBlock block(mem.data());
    // Slot n sits at index n - 1 of 208-byte slots. Queues follow 3328 bytes of slots (16 × 208),
    // and each queue is an 8-byte header plus 1024 entries of 36 bytes, which makes 36872.
    const size_t slot5 = 4 * 208;
    const size_t queue5 = 3328 + 4 * 36872;

    ContextSlot s = block.slot(5);
    s.setOwnerPid(0x1122334455667788ULL);
    s.setHandle(5);
    s.setEnabled(1);
    s.setWindow(0xA1B2C3D4E5F60718ULL);
    s.setKnownApp(1);
    s.setAppId(258);
    s.setContextU32(kCtxOptions, 0x0C);
    s.setContextU32(kCtxPktData, 0x1FFF);
    // A negative extent is stored as its two's-complement word, 0xFFFFFC18.
    s.setContextU32(kCtxOutExtY, uint32_t(-1000));
    s.setContextU32(kCtxSysSensY, 0xCAFEBABE);

    PacketQueue q = block.queue(5);
    // A read position just below the 32-bit wrap shows that the counters are stored raw, with no
    // reduction modulo the ring size.
    q.setReadPos(0xFFFFFFF0u);
    // With 1023 written, append puts the sample at position 1023 and raises the count to 1024. The
    // table below expects exactly that.
    q.setWriteCount(1023);
    SampleEntry e;
    e.time = 0x01020304;
    e.statusWord = 0x000A00A1;
    e.x = 32767;
    e.y = -2;
    e.pressure = 8191;
    e.azimuth = 1686;
    e.altitude = 157;
    e.twist = -7;
    const uint32_t pos = q.append(e); // position 1023: the last entry of the ring
    q.setEntry(1024, e);              // position 1024 wraps onto entry 0

    // A record holds four 8-byte little-endian fields in the order of its initializer, which the
    // rec rows check at offsets 0, 8, 16 and 24.
    PipeMessage msg{0x0102030405060708ULL, kWtProximity, 5, kProximityEnter};
    uint8_t record[kPipeMessageSize];
    msg.store(record);
    const std::vector<uint8_t> rec(record, record + kPipeMessageSize);

    // An entry at position p starts at queue5 + 8 + p × 36, and its fields follow every 4 bytes:
    // time, serial, status, x, y, pressure, azimuth, altitude, twist. Signed values such as y = -2
    // appear as 0xFFFFFFFE.
    struct Case {
        const std::vector<uint8_t>* bytes;
        size_t offset;
        size_t width;
        uint64_t value;
    } cases[] = {
        {&mem, slot5 + 0, 8, 0x1122334455667788ULL},
        {&mem, slot5 + 8, 4, 5},
        {&mem, slot5 + 12, 4, 1},
        {&mem, slot5 + 16, 8, 0xA1B2C3D4E5F60718ULL},
        {&mem, slot5 + 24, 4, 1},
        {&mem, slot5 + 28, 4, 258},
        {&mem, slot5 + 72, 4, 0x0C},
        {&mem, slot5 + 96, 4, 0x1FFF},
        {&mem, slot5 + 156, 4, 0xFFFFFC18},
        {&mem, slot5 + 200, 4, 0xCAFEBABE},
        {&mem, queue5 + 0, 4, 0xFFFFFFF0},
        {&mem, queue5 + 4, 4, 1024},
        {&mem, queue5 + 8 + 1023 * 36 + 0, 4, 0x01020304},
        {&mem, queue5 + 8 + 1023 * 36 + 4, 4, 1023}, // the serial is the queue position
        {&mem, queue5 + 8 + 1023 * 36 + 8, 4, 0x000A00A1},
        {&mem, queue5 + 8 + 1023 * 36 + 12, 4, 32767},
        {&mem, queue5 + 8 + 1023 * 36 + 16, 4, 0xFFFFFFFE},
        {&mem, queue5 + 8 + 1023 * 36 + 20, 4, 8191},
        {&mem, queue5 + 8 + 1023 * 36 + 24, 4, 1686},
        {&mem, queue5 + 8 + 1023 * 36 + 28, 4, 157},
        {&mem, queue5 + 8 + 1023 * 36 + 32, 4, 0xFFFFFFF9},
        {&mem, queue5 + 8 + 0, 4, 0x01020304},
        {&rec, 0, 8, 0x0102030405060708ULL},
        {&rec, 8, 8, 0x7FF5},
        {&rec, 16, 8, 5},
        {&rec, 24, 8, 0x00010001},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bytesAt(*c.bytes, c.offset, c.width), c.value) << "offset " << c.offset;
    EXPECT_EQ(pos, 1023u);
    EXPECT_EQ(PipeMessage::load(record), msg);
    EXPECT_EQ(q.entry(1023).serial, 1023u);

    // Nothing outside slot 5 and queue 5 was touched.
    size_t touched = 0;
    // Every nonzero byte outside the two written ranges counts as a stray write.
    for (size_t i = 0; i < kBlockSize; ++i) {
        const bool inside = (i >= slot5 && i < slot5 + 208) || (i >= queue5 && i < queue5 + 36872);
        if (!inside && mem[i] != 0)
            ++touched;
    }
    EXPECT_EQ(touched, 0u);
}

// A claimed slot starts with an empty queue: nothing of the previous owner's samples survives.
TEST(WintabFormat, ClaimZeroesTheWholeQueue) {
    std::vector<uint8_t> mem(kBlockSize, 0);
    WintabSharedBlock block(mem.data());
    PacketQueue q = block.queue(2);
    // 1500 appends go round the 1024-entry ring more than once, so every entry is nonzero before
    // the claim.
    for (int i = 0; i < 1500; ++i)
        q.append(SampleEntry{1, 0, 0xA1, i, i, 100, 0, 0, 0});
    uint8_t ctx[kContextSize];
    // Fills the context with 1, 2, 3, …, wrapping at 256 because the bytes are uint8_t. The first
    // check shows ctx[0] lands at kCtxName, and the second shows the copy reaches the byte just
    // before kSlotReserved.
    std::iota(ctx, ctx + kContextSize, 1);
    block.claimSlot(2, 4242, 1, 77, 0, 0, ctx);
    // A claimed slot's handle is its own slot number.
    EXPECT_EQ(block.slot(2).handle(), 2u);
    EXPECT_EQ(block.slot(2).ownerPid(), 4242u);
    EXPECT_EQ(block.slot(2).bytes()[kCtxName], 1);
    EXPECT_EQ(block.slot(2).bytes()[kSlotReserved - 1], 172);
    for (size_t i = 0; i < kQueueSize; ++i)
        ASSERT_EQ(q.bytes()[i], 0) << "queue byte " << i;
    // Release clears every byte of the slot, not only the handle.
    block.slot(2).release();
    for (size_t i = 0; i < kSlotSize; ++i)
        ASSERT_EQ(block.slot(2).bytes()[i], 0);
}

// The repair pass after a holder died: what it must mend and what it must leave alone.
TEST(WintabFormat, RepairRestoresTheInvariants) {
    struct Case {
        const char* what;
        uint32_t handle; // written into slot 3
        uint8_t garbage; // written into slot 3's window byte
        uint32_t readPos;
        uint32_t writeCount;
        bool slotFreed;     // slot 3 all zero afterwards
        uint32_t readAfter; // queue 3's readPos afterwards
    } cases[] = {
        {"sound slot", 3, 9, 10, 20, false, 10},
        {"foreign handle", 7, 9, 0, 0, true, 0},
        {"handle out of range", 0x10000003, 9, 0, 0, true, 0},
        {"half-released slot", 0, 9, 0, 0, true, 0},
        {"read ahead of write", 3, 9, 50, 40, false, 40},
        {"more than a ring waiting", 3, 9, 0, 5000, false, 5000 - 1024},
        {"exactly a ring waiting", 3, 9, 100, 1124, false, 100},
        {"counters across the wrap", 3, 9, 0xFFFFFFF0u, 5, false, 0xFFFFFFF0u},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> mem(kBlockSize, 0);
        WintabSharedBlock block(mem.data());
        // Slot 1 is a valid neighbour. The check on its handle shows repair never touches a sound
        // slot.
        block.claimSlot(1, 100, 1, 5, 0, 0, nullptr);
        storeU32(block.slot(3).bytes() + kSlotHandle, c.handle);
        block.slot(3).bytes()[kSlotWindow] = c.garbage;
        block.queue(3).setReadPos(c.readPos);
        block.queue(3).setWriteCount(c.writeCount);
        // The snapshot ties the returned change count to the memory: zero changes must mean not
        // one byte moved.
        const std::vector<uint8_t> before = mem;

        const uint32_t changes = repairSharedBlock(mem.data());

        bool zero = true;
        for (size_t i = 0; i < kSlotSize; ++i)
            zero = zero && block.slot(3).bytes()[i] == 0;
        EXPECT_EQ(zero, c.slotFreed) << c.what;
        EXPECT_EQ(block.queue(3).readPos(), c.readAfter) << c.what;
        EXPECT_EQ(block.slot(1).handle(), 1u) << c.what;
        EXPECT_EQ(changes == 0, mem == before) << c.what;
        EXPECT_EQ(repairSharedBlock(mem.data()), 0u) << c.what << ": a second pass finds nothing";
    }
}

// However the reads split the stream, the same records come out in the same order.
TEST(WintabFormat, AssemblerKeepsRecordsInStep) {
    // Nine 32-byte records laid end to end, 288 bytes in all.
    std::vector<uint8_t> stream;
    std::vector<PipeMessage> sent;
    for (uint64_t i = 0; i < 9; ++i) {
        PipeMessage m{0x100 + i, kWtPacket, i, 0x1000000000ULL + i};
        uint8_t r[kPipeMessageSize];
        m.store(r);
        stream.insert(stream.end(), r, r + kPipeMessageSize);
        sent.push_back(m);
    }
    // The sizes split records mid-field, just short of, at and just past a boundary, across
    // several records, and all at once. std::min trims the final read.
    for (size_t chunk :
         {size_t(1), size_t(7), size_t(31), size_t(32), size_t(33), size_t(64), size_t(100), stream.size()}) {
        PipeRecordAssembler assembler;
        std::vector<PipeMessage> got;
        for (size_t off = 0; off < stream.size(); off += chunk)
            assembler.feed(stream.data() + off, std::min(chunk, stream.size() - off),
                           [&](const uint8_t* r) { got.push_back(PipeMessage::load(r)); });
        EXPECT_EQ(got, sent) << "reads of " << chunk << " bytes";
        EXPECT_EQ(assembler.pending(), 0u);
    }
    // A short tail waits for the rest of its record.
    PipeRecordAssembler assembler;
    int count = 0;
    // 40 bytes are one whole record plus 8 bytes held back, and the held bytes are not delivered.
    assembler.feed(stream.data(), 40, [&](const uint8_t*) { ++count; });
    EXPECT_EQ(count, 1);
    EXPECT_EQ(assembler.pending(), 8u);
}

// The "_" suffix, which stands for no display number, does not double the separator. Both names
// share the tl_wintab_ipc_ prefix.
TEST(WintabFormat, ObjectNamesEndWithTheSuffix) {
    EXPECT_EQ(objectName(kPipeBaseName, "1"), "tl_wintab_ipc_1");
    EXPECT_EQ(objectName(kPipeBaseName, "_"), "tl_wintab_ipc_");
}
