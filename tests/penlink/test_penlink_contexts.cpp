#include "tests/penlink/TLPenlinkFakes.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr uint64_t kWindow = 0x400001;

class PenlinkContexts : public ::testing::Test {
protected:
    TLPenlinkRig rig;

    uint32_t openRaw(uint64_t window = kWindow) {
        LOGCONTEXTA c = tlRawXContext();
        return static_cast<uint32_t>(rig.lib->openA(window, &c, true));
    }
    // The x values of the packets (4-byte layout).
    static std::vector<uint32_t> xs(const std::vector<uint32_t>& packets, int count) {
        return std::vector<uint32_t>(packets.begin(), packets.begin() + count);
    }
    static std::vector<uint32_t> range(uint32_t first, uint32_t count) {
        std::vector<uint32_t> v;
        for (uint32_t i = 0; i < count; ++i)
            v.push_back(first + i);
        return v;
    }
};

TEST_F(PenlinkContexts, OpenClaimsTheFirstFreeSlotAndPostsOpenAndOverlap) {
    LOGCONTEXTA c = tlRawXContext();
    c.lcStatus = 0;
    const uint64_t h = rig.lib->openA(kWindow, &c, true);
    ASSERT_EQ(h, 1u);
    EXPECT_EQ(c.lcStatus, static_cast<UINT>(CXS_ONTOP)); // handed back with the new status

    const wintab::ContextSlot slot = wintab::WintabSharedBlock(rig.view()).slot(1);
    EXPECT_EQ(slot.handle(), 1u);
    EXPECT_EQ(slot.ownerPid(), 4242u);
    EXPECT_EQ(slot.window(), kWindow);
    EXPECT_EQ(slot.enabled(), 1u);
    EXPECT_EQ(slot.contextU32(wintab::kCtxPktData), static_cast<uint32_t>(PK_X));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(slot.context())), "raw x");

    const std::vector<TLPostedMessage> expected = {{kWindow, WT_CTXOPEN, 1, CXS_ONTOP, false},
                                                   {kWindow, WT_CTXOVERLAP, 1, CXS_ONTOP, false}};
    EXPECT_EQ(rig.windows->take(), expected);
    EXPECT_EQ(openRaw(), 2u);
    EXPECT_EQ(rig.pipe->starts, 1); // opening starts the pipe too

    EXPECT_TRUE(rig.lib->close(1));
    EXPECT_EQ(slot.handle(), 0u);
    EXPECT_FALSE(rig.lib->isOpenHere(1));
    EXPECT_EQ(openRaw(), 1u); // free again
}

TEST_F(PenlinkContexts, OpenFailures) {
    LOGCONTEXTA c = tlRawXContext();
    EXPECT_EQ(rig.lib->openA(0, &c, true), 0u);
    EXPECT_EQ(rig.lib->openA(kWindow, nullptr, true), 0u);
    for (int i = 0; i < 16; ++i)
        ASSERT_NE(openRaw(), 0u);
    EXPECT_EQ(openRaw(), 0u); // all 16 slots taken
    rig.block->failLocks = true;
    rig.lib->close(3);
    rig.block->failLocks = false;
    EXPECT_TRUE(rig.lib->close(3));
    rig.block->openable = false;
    EXPECT_EQ(openRaw(), 0u); // no block
}

// Opening disabled keeps the caller's own record: its packet layout is what its buffers are sized for.
TEST_F(PenlinkContexts, OpenDisabledKeepsTheCallersContext) {
    LOGCONTEXTA c = tlRawXContext();
    const uint64_t h = rig.lib->openA(kWindow, &c, false);
    ASSERT_NE(h, 0u);
    EXPECT_STREQ(c.lcName, "raw x");
    EXPECT_EQ(c.lcPktData, static_cast<WTPKT>(PK_X));
    const wintab::ContextSlot slot = wintab::WintabSharedBlock(rig.view()).slot(1);
    EXPECT_EQ(slot.enabled(), 0u);
    EXPECT_EQ(slot.contextU32(wintab::kCtxPktData), static_cast<uint32_t>(PK_X));

    // A 4-byte packet lands in a 4-byte buffer, nothing beyond.
    rig.pushNumbered(1, 1, 77);
    uint32_t buffer[2] = {0, 0xDEADBEEF};
    EXPECT_EQ(rig.lib->packetsGet(h, 1, buffer, false), 1);
    EXPECT_EQ(buffer[0], 77u);
    EXPECT_EQ(buffer[1], 0xDEADBEEFu);
}

TEST_F(PenlinkContexts, WideFormsConvertTheName) {
    LOGCONTEXTA a = tlRawXContext();
    LOGCONTEXTW w;
    TLWintabInfo::toWide(a, w);
    std::u16string name = u"Zeichnen \u00e4\u00f6 \U0001F58C";
    std::memset(w.lcName, 0, sizeof w.lcName);
    std::copy(name.begin(), name.end(), w.lcName);
    const uint64_t h = rig.lib->openW(kWindow, &w, true);
    ASSERT_NE(h, 0u);
    LOGCONTEXTW back;
    ASSERT_TRUE(rig.lib->getW(h, &back));
    EXPECT_EQ(std::u16string(back.lcName), name);
    EXPECT_EQ(back.lcPktData, static_cast<WTPKT>(PK_X));
    EXPECT_EQ(back.lcStatus, static_cast<UINT>(CXS_ONTOP));

    // A stored name that fills all 40 bytes without a terminator is read within its field.
    LOGCONTEXTA full = tlRawXContext();
    std::memset(full.lcName, 'n', sizeof full.lcName);
    ASSERT_TRUE(rig.lib->setA(h, &full));
    ASSERT_TRUE(rig.lib->getW(h, &back));
    EXPECT_EQ(std::u16string(back.lcName), std::u16string(39, u'n'));
    EXPECT_EQ(back.lcOptions, static_cast<UINT>(CXO_MESSAGES));
}

TEST_F(PenlinkContexts, SetGetEnableOverlapConfig) {
    const uint32_t h = openRaw();
    rig.windows->take();
    LOGCONTEXTA c = tlRawXContext();
    c.lcPktData = PK_Y;
    ASSERT_TRUE(rig.lib->setA(h, &c));
    LOGCONTEXTA got;
    ASSERT_TRUE(rig.lib->getA(h, &got));
    EXPECT_EQ(got.lcPktData, static_cast<WTPKT>(PK_Y));

    rig.pushNumbered(h, 5);
    ASSERT_TRUE(rig.lib->enable(h, false));
    EXPECT_EQ(rig.readPos(h), 0u); // disabling keeps the queue
    ASSERT_TRUE(rig.lib->enable(h, true));
    EXPECT_EQ(rig.readPos(h), 5u); // enabling drops what was queued

    ASSERT_TRUE(rig.lib->overlap(h, false));
    ASSERT_TRUE(rig.lib->getA(h, &got));
    EXPECT_EQ(got.lcStatus, static_cast<UINT>(CXS_OBSCURED));
    // The window given to the configuration call is only a dialog's parent: the context keeps
    // its own window (which still gets the messages), and there is no dialog to report.
    EXPECT_FALSE(rig.lib->config(h, 0x500001));
    EXPECT_EQ(wintab::WintabSharedBlock(rig.view()).slot(h).window(), kWindow);

    const std::vector<TLPostedMessage> expected = {{kWindow, WT_CTXUPDATE, h, 0, false},
                                                   {kWindow, WT_CTXOVERLAP, h, CXS_OBSCURED, false}};
    EXPECT_EQ(rig.windows->take(), expected);

    EXPECT_FALSE(rig.lib->getA(h, nullptr));
    EXPECT_FALSE(rig.lib->setW(h, nullptr));
    EXPECT_FALSE(rig.lib->enable(9, true)); // not open here
}

// 40 waiting, 100 asked: 32 come back, in order, and 8 stay.
TEST_F(PenlinkContexts, PacketsGetReturnsAtMost32) {
    const uint32_t h = openRaw();
    rig.pushNumbered(h, 40);
    std::vector<uint32_t> out(100, 0xFFFFFFFF);
    EXPECT_EQ(rig.lib->packetsGet(h, 100, out.data(), false), 32);
    EXPECT_EQ(xs(out, 32), range(0, 32));
    EXPECT_EQ(out[32], 0xFFFFFFFFu);
    EXPECT_EQ(rig.writeCount(h) - rig.readPos(h), 8u);
    EXPECT_EQ(rig.lib->packetsGet(h, 100, out.data(), true), 8); // peek
    EXPECT_EQ(rig.lib->packetsGet(h, 3, out.data(), false), 3);
    EXPECT_EQ(xs(out, 3), range(32, 3));
    EXPECT_EQ(rig.lib->packetsGet(h, 0, out.data(), false), 0);
    EXPECT_EQ(rig.lib->packetsGet(h, -1, out.data(), false), 0);

    // Without a buffer: a get drops, a peek only counts.
    EXPECT_EQ(rig.lib->packetsGet(h, 100, nullptr, true), 5);
    EXPECT_EQ(rig.writeCount(h) - rig.readPos(h), 5u);
    EXPECT_EQ(rig.lib->packetsGet(h, 2, nullptr, false), 2);
    EXPECT_EQ(rig.writeCount(h) - rig.readPos(h), 3u);
}

// The counters are free-running 32-bit values: reading across the wrap keeps order and count.
TEST_F(PenlinkContexts, CountersCrossTheWrap) {
    const uint32_t h = openRaw();
    rig.setCounters(h, 0xFFFFFFF0u, 0xFFFFFFF0u);
    rig.pushNumbered(h, 40, 1000); // positions 0xFFFFFFF0 .. 0x17
    EXPECT_EQ(rig.writeCount(h), 0x18u);
    std::vector<uint32_t> out(64);
    EXPECT_EQ(rig.lib->packetsGet(h, 64, out.data(), false), 32);
    EXPECT_EQ(xs(out, 32), range(1000, 32));
    EXPECT_EQ(rig.readPos(h), 0x10u);
    uint32_t oldest = 0, next = 0;
    ASSERT_TRUE(rig.lib->queuePacketsEx(h, &oldest, &next));
    EXPECT_EQ(oldest, 0x10u);
    EXPECT_EQ(next, 0x17u) << "the newest waiting serial";

    // WTPacket across the wrap.
    rig.setCounters(h, 0xFFFFFFFEu, 0xFFFFFFFEu);
    rig.pushNumbered(h, 4, 500); // 0xFFFFFFFE, 0xFFFFFFFF, 0, 1
    uint32_t packet = 0;
    EXPECT_TRUE(rig.lib->packet(h, 0, &packet));
    EXPECT_EQ(packet, 502u);       // the one with that serial
    EXPECT_EQ(rig.readPos(h), 1u); // it and the older ones are gone
    EXPECT_TRUE(rig.lib->packet(h, 1, &packet));
    EXPECT_EQ(packet, 503u);
    EXPECT_FALSE(rig.lib->packet(h, 1, &packet)); // nothing waits any more
}

TEST_F(PenlinkContexts, PacketBySerial) {
    const uint32_t h = openRaw();
    rig.pushNumbered(h, 5, 10); // serials 0..4
    uint32_t packet = 0;
    // Two ahead of the read position: the packet with that serial comes back, and it and every
    // older one leave the queue (a program that asks for the serial of its last WT_PACKET is
    // then up to date).
    EXPECT_TRUE(rig.lib->packet(h, 2, &packet));
    EXPECT_EQ(packet, 12u);
    EXPECT_EQ(rig.readPos(h), 3u);
    EXPECT_TRUE(rig.lib->packet(h, 3, &packet));
    EXPECT_EQ(packet, 13u);
    EXPECT_EQ(rig.readPos(h), 4u);
    // Serials behind the read position or not yet written, and a null buffer: nothing changes.
    for (uint32_t serial : {2u, 3u, 5u, 0x80000000u})
        EXPECT_FALSE(rig.lib->packet(h, serial, &packet)) << serial;
    EXPECT_FALSE(rig.lib->packet(h, 4, nullptr));
    EXPECT_EQ(rig.readPos(h), 4u);
}

// More than a queue's worth unread: reading resumes at the oldest sample still in the queue, in
// order, and nothing comes back twice.
TEST_F(PenlinkContexts, OverrunClampsTheReadPosition) {
    const uint32_t h = openRaw();
    rig.pushNumbered(h, 1500);
    std::vector<uint32_t> out(32);
    EXPECT_EQ(rig.lib->packetsGet(h, 32, out.data(), false), 32);
    EXPECT_EQ(xs(out, 32), range(1500 - 1024, 32));
    EXPECT_EQ(rig.writeCount(h) - rig.readPos(h), 1024u - 32u);

    // A read position ahead of the write count means nothing is waiting, in every call alike.
    rig.setCounters(h, 5000, 3000);
    uint32_t oldest = 0, next = 0;
    EXPECT_FALSE(rig.lib->queuePacketsEx(h, &oldest, &next));
    EXPECT_EQ(rig.readPos(h), 3000u);
    rig.setCounters(h, 5000, 3000);
    int n = -1;
    EXPECT_EQ(rig.lib->dataGet(h, 2990, 2999, 5000, out.data(), &n, false), 0);
    EXPECT_EQ(n, 0);
    rig.setCounters(h, 5000, 3000);
    EXPECT_EQ(rig.lib->packetsGet(h, 32, out.data(), true), 0);
    EXPECT_EQ(rig.lib->packetsGet(h, 32, nullptr, true), 0);
}

TEST_F(PenlinkContexts, DataGetAndPeek) {
    const uint32_t h = openRaw();
    rig.pushNumbered(h, 50); // serials 0..49, x = serial
    std::vector<uint32_t> out(64, 0xFFFFFFFF);
    int n = -1;
    // The packets of the serial range, from its first serial on; a peek leaves them queued.
    EXPECT_EQ(rig.lib->dataGet(h, 10, 19, 64, out.data(), &n, true), 10);
    EXPECT_EQ(n, 10);
    EXPECT_EQ(xs(out, 10), range(10, 10));
    EXPECT_EQ(out[10], 0xFFFFFFFFu);
    EXPECT_EQ(rig.readPos(h), 0u);
    // No 32-packet cap here; the copied packets and the older ones leave the queue.
    EXPECT_EQ(rig.lib->dataGet(h, 5, 44, 64, out.data(), &n, false), 40);
    EXPECT_EQ(xs(out, 40), range(5, 40));
    EXPECT_EQ(rig.readPos(h), 45u);
    // More found than fit: the count found comes back, the count copied goes to n.
    EXPECT_EQ(rig.lib->dataGet(h, 45, 49, 2, out.data(), &n, false), 5);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(xs(out, 2), range(45, 2));
    EXPECT_EQ(rig.readPos(h), 47u);
    // A serial that is not waiting (gone, or not yet written): nothing.
    EXPECT_EQ(rig.lib->dataGet(h, 40, 48, 10, out.data(), &n, false), 0);
    EXPECT_EQ(rig.lib->dataGet(h, 47, 60, 10, out.data(), &n, false), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(rig.readPos(h), 47u);
    EXPECT_EQ(rig.lib->dataGet(h, 5, 4, 10, out.data(), &n, false), 0);
    EXPECT_EQ(rig.lib->dataGet(h, 0, 4, 0, out.data(), &n, false), 0);
    rig.block->failLocks = true;
    n = -1;
    EXPECT_EQ(rig.lib->dataGet(h, 0, 4, 10, out.data(), &n, false), 0);
    EXPECT_EQ(n, 0);
}

TEST_F(PenlinkContexts, EmptyLayoutCountsWithoutWriting) {
    LOGCONTEXTA c = tlRawXContext();
    c.lcPktData = 0;
    const uint64_t h = rig.lib->openA(kWindow, &c, true);
    rig.pushNumbered(1, 3);
    uint32_t sentinel = 0xABCDABCD;
    EXPECT_EQ(rig.lib->packetsGet(h, 10, &sentinel, false), 3);
    EXPECT_EQ(sentinel, 0xABCDABCDu);
}

TEST_F(PenlinkContexts, QueueSize) {
    EXPECT_EQ(rig.lib->queueSizeGet(), 32);
    EXPECT_TRUE(rig.lib->queueSizeSet(100));
    EXPECT_FALSE(rig.lib->queueSizeSet(0));
    EXPECT_EQ(rig.lib->queueSizeGet(), 100);
}

// A handle this process opened whose slot now belongs to someone else (reclaimed and reused):
// every context function, close included, refuses it and forgets it.
TEST_F(PenlinkContexts, StaleHandlesAreRefusedAndForgotten) {
    using Call = std::function<bool(TLPenlink&, uint64_t)>;
    const std::vector<std::pair<const char*, Call>> calls = {
        {"close", [](TLPenlink& l, uint64_t h) { return l.close(h); }},
        {"enable", [](TLPenlink& l, uint64_t h) { return l.enable(h, true); }},
        {"packets",
         [](TLPenlink& l, uint64_t h) {
             uint32_t b[4];
             return l.packetsGet(h, 4, b, false) != 0;
         }},
        {"set",
         [](TLPenlink& l, uint64_t h) {
             LOGCONTEXTA c = tlRawXContext();
             return l.setA(h, &c);
         }},
    };
    for (const auto& call : calls) {
        SCOPED_TRACE(call.first);
        TLPenlinkRig r;
        LOGCONTEXTA c = tlRawXContext();
        const uint64_t h = r.lib->openA(kWindow, &c, true);
        r.pushNumbered(1, 2);
        // Another process now holds slot 1.
        wintab::WintabSharedBlock(r.view()).claimSlot(1, 777, 1, 0x900000, 0, 0, nullptr);
        r.windows->take();
        EXPECT_FALSE(call.second(*r.lib, h));
        EXPECT_FALSE(r.lib->isOpenHere(h));
        EXPECT_EQ(wintab::WintabSharedBlock(r.view()).slot(1).ownerPid(), 777u); // untouched
        EXPECT_TRUE(r.windows->take().empty());
    }
}

TEST_F(PenlinkContexts, CloseRules) {
    const uint32_t h = openRaw();
    rig.windows->take();
    // A failed lock: close fails and the context stays open here.
    rig.block->failLocks = true;
    EXPECT_FALSE(rig.lib->close(h));
    EXPECT_TRUE(rig.lib->isOpenHere(h));
    rig.block->failLocks = false;
    EXPECT_TRUE(rig.lib->close(h));
    const std::vector<TLPostedMessage> expected = {{kWindow, WT_CTXCLOSE, h, CXS_ONTOP, false}};
    EXPECT_EQ(rig.windows->take(), expected);
    // A context of another process cannot be closed from here.
    wintab::WintabSharedBlock(rig.view()).claimSlot(5, 777, 1, 0x900000, 0, 0, nullptr);
    EXPECT_FALSE(rig.lib->close(5));
    EXPECT_EQ(wintab::WintabSharedBlock(rig.view()).slot(5).handle(), 5u);
    EXPECT_FALSE(rig.lib->close(0));
    EXPECT_FALSE(rig.lib->close(17));
}

// Slots of vanished windows or processes are reclaimed by the next open, without asking the
// window system while the block is locked; a slot that changed meanwhile is left alone.
TEST_F(PenlinkContexts, OpenReclaimsVanishedSlots) {
    wintab::WintabSharedBlock b(rig.view());
    b.claimSlot(1, 100, 1, 0x111, 0, 0, nullptr); // window gone
    b.claimSlot(2, 200, 1, 0x222, 0, 0, nullptr); // alive
    b.claimSlot(3, 300, 1, 0x333, 0, 0, nullptr); // process gone
    b.slot(4).setHandle(9);                       // not a handle slot 4 can carry
    rig.windows->gone = {0x111};
    rig.process->gonePids = {300};
    EXPECT_EQ(openRaw(), 1u);
    EXPECT_EQ(b.slot(2).handle(), 2u);
    EXPECT_EQ(b.slot(3).handle(), 0u);
    EXPECT_EQ(b.slot(4).handle(), 0u);
    EXPECT_EQ(rig.windows->queriesUnderLock, 0);
    EXPECT_GT(rig.windows->stateQueries, 0);
}

// A vanished slot that another process takes over while the windows are being asked is left alone.
TEST_F(PenlinkContexts, ReclaimSparesASlotThatChangedMeanwhile) {
    wintab::WintabSharedBlock b(rig.view());
    b.claimSlot(1, 100, 1, 0x111, 0, 0, nullptr); // its window is gone...
    b.claimSlot(2, 200, 1, 0x222, 0, 0, nullptr);
    rig.windows->gone = {0x111};
    rig.windows->onQuery = [&](uint64_t window) {
        if (window == 0x111) { // ...and meanwhile another process reclaimed and reopened it
            b.slot(1).release();
            b.claimSlot(1, 555, 1, 0x555, 0, 0, nullptr);
        }
    };
    EXPECT_EQ(openRaw(), 3u);
    EXPECT_EQ(b.slot(1).ownerPid(), 555u);
    EXPECT_EQ(b.slot(1).window(), 0x555u);
}

// A context of this process whose window vanished is reclaimed by the next open; when that open
// gets the same slot for a new window, the driver's messages for the new window reach it.
TEST_F(PenlinkContexts, ReopenedContextOnANewWindowGetsMessages) {
    constexpr uint64_t kNewWindow = 0x400077;
    ASSERT_EQ(openRaw(), 1u);
    rig.lib->info(WTI_INTERFACE, 0, nullptr, false);
    ASSERT_TRUE(rig.pipe->callback);
    rig.windows->gone = {kWindow};
    ASSERT_EQ(openRaw(kNewWindow), 1u) << "the vanished window's slot is taken again";
    rig.windows->take();
    std::vector<uint8_t> r(32);
    wintab::PipeMessage{kNewWindow, WT_PACKET, 0, 1}.store(r.data());
    rig.pipe->callback(r.data(), r.size());
    wintab::PipeMessage{kWindow, WT_PACKET, 0, 1}.store(r.data());
    rig.pipe->callback(r.data(), r.size());
    const std::vector<TLPostedMessage> expected = {{kNewWindow, WT_PACKET, 0, 1, false}};
    EXPECT_EQ(rig.windows->take(), expected);
    EXPECT_EQ(rig.lib->contextCount(), 1u);
}

// No message is posted while the block is locked (the fake records the lock state at each post),
// and pipe records reach only this process's windows.
TEST_F(PenlinkContexts, PipeRecordsReachOnlyOurWindows) {
    const uint32_t h = openRaw();
    rig.lib->info(WTI_INTERFACE, 0, nullptr, false);
    ASSERT_TRUE(rig.pipe->callback);
    rig.windows->take();
    auto record = [](uint64_t window, uint64_t message, uint64_t w, uint64_t l) {
        std::vector<uint8_t> r(32);
        wintab::PipeMessage{window, message, w, l}.store(r.data());
        return r;
    };
    const std::vector<std::vector<uint8_t>> records = {
        record(kWindow, WT_PACKET, 7, h),               // ours
        record(0x999, WT_PACKET, 7, h),                 // another process's window
        record(kWindow, 1224, 0, 0),                    // ignored number
        record(kWindow, 0x10, 0, 0),                    // outside the Wintab range
        record(0, WT_PACKET, 0, 0),                     // no window
        record(kWindow, 0xFFFF00007FF5ull, h, 0x10001), // only the low 32 bits count
    };
    for (const auto& r : records)
        rig.pipe->callback(r.data(), r.size());
    auto shortRecord = record(kWindow, WT_PACKET, 1, 1);
    rig.pipe->callback(shortRecord.data(), 31);
    const std::vector<TLPostedMessage> expected = {{kWindow, WT_PACKET, 7, h, false},
                                                   {kWindow, WT_PROXIMITY, h, 0x10001, false}};
    const auto posted = rig.windows->take();
    EXPECT_EQ(posted, expected);
}

TEST_F(PenlinkContexts, NoPostUnderTheLock) {
    const uint32_t h = openRaw();
    rig.lib->overlap(h, true);
    LOGCONTEXTA c = tlRawXContext();
    rig.lib->setA(h, &c);
    rig.lib->close(h);
    const auto posted = rig.windows->take();
    EXPECT_EQ(posted.size(), 5u);
    for (const TLPostedMessage& m : posted)
        EXPECT_FALSE(m.blockLocked) << std::hex << m.message;
}

// Unloading frees this process's slots, leaves other processes' slots, posts nothing and stops
// the pipe; a failed lock leaves the slots for a later reclaim.
TEST_F(PenlinkContexts, ShutdownFreesOwnSlotsQuietly) {
    openRaw();
    openRaw();
    wintab::WintabSharedBlock b(rig.view());
    b.claimSlot(3, 777, 1, 0x900000, 0, 0, nullptr);
    rig.lib->info(0, 0, nullptr, false);
    rig.windows->take();
    rig.lib->shutdown();
    EXPECT_EQ(b.slot(1).handle(), 0u);
    EXPECT_EQ(b.slot(2).handle(), 0u);
    EXPECT_EQ(b.slot(3).handle(), 3u);
    EXPECT_TRUE(rig.windows->take().empty());
    EXPECT_EQ(rig.pipe->stops, 1);

    TLPenlinkRig other;
    LOGCONTEXTA c = tlRawXContext();
    other.lib->openA(kWindow, &c, true);
    other.block->failLocks = true;
    other.lib->shutdown();
    EXPECT_EQ(wintab::WintabSharedBlock(other.view()).slot(1).handle(), 1u);
}

// A forked child that exits runs the unload with a copy of the parent's state: it must neither
// stop the parent's pipe nor free the parent's slots.
TEST_F(PenlinkContexts, ShutdownInAForkedChildLeavesEverything) {
    openRaw();
    rig.lib->info(0, 0, nullptr, false);
    EXPECT_TRUE(rig.lib->inOwnerProcess());
    const uint32_t parent = rig.process->ownPid;
    rig.process->ownPid = parent + 1; // as the child sees it
    EXPECT_FALSE(rig.lib->inOwnerProcess());
    rig.lib->shutdown();
    EXPECT_EQ(rig.pipe->stops, 0);
    EXPECT_EQ(wintab::WintabSharedBlock(rig.view()).slot(1).handle(), 1u);
    EXPECT_EQ(wintab::WintabSharedBlock(rig.view()).slot(1).ownerPid(), parent);
}

// Several application threads on several contexts while the driver writes: each call takes and
// releases the lock itself, on its own thread.
TEST_F(PenlinkContexts, ThreadsShareTheLibrary) {
    const uint32_t a = openRaw(), b = openRaw(0x400002);
    std::atomic<bool> stop{false};
    std::thread driver([&] {
        for (int i = 0; i < 2000; ++i) {
            if (!rig.block->lock(1000)) {
                ADD_FAILURE() << "the driver could not lock the block";
                break;
            }
            wintab::WintabSharedBlock blk(rig.view());
            blk.queue(a).append(wintab::SampleEntry{});
            blk.queue(b).append(wintab::SampleEntry{});
            rig.block->unlock();
        }
        stop = true;
    });
    auto reader = [&](uint32_t h, int* total) {
        std::vector<uint32_t> out(32);
        while (!stop) {
            *total += rig.lib->packetsGet(h, 32, out.data(), false);
            rig.lib->enable(h, true);
        }
    };
    int ta = 0, tb = 0;
    std::thread r1(reader, a, &ta), r2(reader, b, &tb);
    driver.join();
    r1.join();
    r2.join();
    EXPECT_EQ(rig.block->foreignUnlocks, 0);
    EXPECT_LE(ta, 2000);
    EXPECT_LE(tb, 2000);
}

} // namespace
