#include "tests/wintab/TLWintabTestEnv.h"
#include "wintab_server/WintabManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace wintab;

namespace {

class FakeWindowSystem : public ITLWintabWindowSystem {
public:
    uint64_t foregroundProcessId() override {
        ++asked;
        return foreground;
    }
    uint64_t foreground = 0;
    int asked = 0;
};

struct SlotSpec {
    uint32_t n;
    uint64_t owner;
    uint64_t window;
    uint32_t knownApp;
    uint32_t appId;
    uint32_t options;
};

// The manager under test, a library's view of the same block, and a captured log.
struct Bridge {
    TLWintabTestEnv env;
    std::shared_ptr<FakeWindowSystem> windows = std::make_shared<FakeWindowSystem>();
    std::vector<std::string> lines;
    WintabManager manager{env.platform(), windows, [this](const std::string& l) { lines.push_back(l); }};
    SharedBlockAccess library{env.platform()};

    Bridge() { library.openMutex() && library.openBlock(); }

    void claim(const SlotSpec& s) {
        ASSERT_TRUE(library.lock(1000));
        library.block().claimSlot(s.n, s.owner, 1, s.window, s.knownApp, s.appId, nullptr);
        library.block().slot(s.n).setContextU32(kCtxOptions, s.options);
        library.unlock();
    }
    uint32_t written(uint32_t n) {
        EXPECT_TRUE(library.lock(1000));
        const uint32_t count = library.block().queue(n).writeCount();
        library.unlock();
        return count;
    }
    SampleEntry entry(uint32_t n, uint32_t position) {
        EXPECT_TRUE(library.lock(1000));
        const SampleEntry e = library.block().queue(n).entry(position);
        library.unlock();
        return e;
    }
};

TLPenEvent penEvent(int32_t status, uint8_t digitizer = 0) {
    TLPenEventData d;
    d.x = 1000;
    d.y = 2000;
    d.screenX = 3000;
    d.screenY = 4000;
    d.pressure = 512;
    d.status = status;
    d.digitizer = digitizer;
    d.buttons = 0x0A;
    return TLPenEvent(d);
}

} // namespace

TEST(WintabManager, OrientationFromTilt) {
    const struct {
        double a, b;
        int32_t azimuth, altitude;
    } cases[] = {
        {35, 74, 1686, 157}, // the tilt every record carries
        {0, 0, 0, 900},      {0, -30, 0, 600},     {0, 30, 1800, 600},
        {45, 0, 900, 450},   {-45, 0, 2700, 450},  {45, 45, 1350, 352},
        {45, -45, 450, 352}, {-45, 45, 2250, 352}, {-45, -45, 3150, 352},
    };
    for (const auto& c : cases) {
        int32_t az = -1, alt = -1;
        WintabManager::orientation(c.a, c.b, az, alt);
        EXPECT_NEAR(az, c.azimuth, 1) << c.a << "," << c.b;
        EXPECT_NEAR(alt, c.altitude, 1) << c.a << "," << c.b;
    }
}

// Which contexts get a sample, with which coordinates, and when the foreground SAI context takes
// it away from the virtual device.
TEST(WintabManager, PublishRules) {
    const uint64_t own = uint64_t(::getpid());
    const uint64_t fg = 1001, other = 1002;
    const struct {
        const char* what;
        SlotSpec slot;
        uint8_t digitizer;
        bool queued;
        bool took;
        int32_t x, y;
    } cases[] = {
        {"plain application", {3, other, 77, 0, 0, 0}, 1, true, false, 3000, 4000},
        {"own process", {3, own, 77, 0, 0, 0}, 1, false, false, 0, 0},
        {"no window", {3, other, 0, 0, 0, 0}, 1, false, false, 0, 0},
        {"SAI in the foreground", {3, fg, 77, 1, kAppIdSai, 0}, 1, true, true, 3000, 4000},
        {"SAI in the background", {3, other, 77, 1, kAppIdSai, 0}, 1, false, false, 0, 0},
        {"sai2, digitizer sample", {3, other, 77, 1, kAppIdSai2, 0}, 1, false, false, 0, 0},
        {"sai2, pointer sample", {3, other, 77, 1, kAppIdSai2, 0}, 0, true, false, 1000, 2000},
        {"known application", {3, other, 77, 1, 7, 0}, 1, true, false, 1000, 2000},
        {"known application 18", {3, other, 77, 1, kAppIdDesktop, 0}, 1, true, false, 3000, 4000},
    };
    for (const auto& c : cases) {
        Bridge bridge;
        bridge.windows->foreground = fg;
        bridge.claim(c.slot);
        const bool took = bridge.manager.publishSample(penEvent(0xA1, c.digitizer));
        EXPECT_TRUE(bridge.manager.lastPublished()) << c.what;
        EXPECT_EQ(took, c.took) << c.what;
        EXPECT_EQ(bridge.written(3), c.queued ? 1u : 0u) << c.what;
        if (c.queued) {
            const SampleEntry e = bridge.entry(3, 0);
            EXPECT_EQ(e.x, c.x) << c.what;
            EXPECT_EQ(e.y, c.y) << c.what;
            EXPECT_EQ(e.serial, 0u) << c.what << ": the serial is the queue position";
            EXPECT_EQ(e.statusWord, 0x000A00A1u) << c.what;
            EXPECT_EQ(e.pressure, 512u) << c.what;
            EXPECT_EQ(e.azimuth, 1686) << c.what;
            EXPECT_EQ(e.altitude, 157) << c.what;
        }
        EXPECT_EQ(bridge.windows->asked, c.slot.appId == kAppIdSai ? 1 : 0)
            << c.what << ": the foreground is asked only for SAI contexts";
    }
}

// Entering proximity: proximity, cursor change and packet, in that order, the last two with the
// sample's serial. Leaving: proximity only, no cursor change.
TEST(WintabManager, ProximityMessages) {
    Bridge bridge;
    bridge.claim({2, 1002, 77, 0, 0, kCxoMessages | kCxoCsrMessages});
    bridge.claim({5, 1003, 88, 0, 0, kCxoMessages});
    bridge.manager.publishSample(penEvent(0xA0));
    EXPECT_EQ(bridge.manager.lastMessages(), (std::vector<PipeMessage>{
                                                 {77, kWtProximity, 2, kProximityEnter},
                                                 {77, kWtCsrChange, 0, 2},
                                                 {77, kWtPacket, 0, 2},
                                                 {88, kWtProximity, 5, kProximityEnter},
                                                 {88, kWtPacket, 0, 5},
                                             }));
    bridge.manager.publishSample(penEvent(0xA1));
    EXPECT_EQ(bridge.manager.lastMessages(),
              (std::vector<PipeMessage>{{77, kWtPacket, 1, 2}, {88, kWtPacket, 1, 5}}));
    bridge.manager.publishSample(penEvent(0xC0));
    EXPECT_EQ(bridge.manager.lastMessages(), (std::vector<PipeMessage>{
                                                 {77, kWtProximity, 2, kProximityLeave},
                                                 {77, kWtPacket, 2, 2},
                                                 {88, kWtProximity, 5, kProximityLeave},
                                                 {88, kWtPacket, 2, 5},
                                             }));
    EXPECT_EQ(bridge.manager.sampleCount(), 3u);
}

// A sample that cannot get the lock is dropped quickly and logged once; the proximity change it
// carried is sent with the next sample that gets through.
TEST(WintabManager, LockFailureKeepsTheProximityChange) {
    Bridge bridge;
    bridge.claim({1, 1002, 77, 0, 0, kCxoMessages});
    std::promise<void> locked, release;
    std::thread holder([&] {
        EXPECT_TRUE(bridge.library.lock(1000));
        locked.set_value();
        release.get_future().wait();
        bridge.library.unlock();
    });
    locked.get_future().wait();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(bridge.manager.publishSample(penEvent(0xA0)));
        EXPECT_FALSE(bridge.manager.lastPublished());
        EXPECT_TRUE(bridge.manager.lastMessages().empty());
    }
    release.set_value();
    holder.join();
    EXPECT_EQ(bridge.lines, std::vector<std::string>{"lock fail, dwWait:" + std::to_string(ETIMEDOUT)})
        << "one line, not one per sample";
    bridge.manager.publishSample(penEvent(0xA0));
    EXPECT_EQ(bridge.manager.lastMessages(),
              (std::vector<PipeMessage>{{77, kWtProximity, 1, kProximityEnter}, {77, kWtPacket, 0, 1}}));
}

// A disabled context gets neither samples nor messages until it is enabled again.
TEST(WintabManager, DisabledContextGetsNothing) {
    Bridge bridge;
    bridge.claim({2, 1002, 77, 0, 0, kCxoMessages | kCxoCsrMessages});
    ASSERT_TRUE(bridge.library.lock(1000));
    bridge.library.block().slot(2).setEnabled(0);
    bridge.library.unlock();
    bridge.manager.publishSample(penEvent(0xA1));
    EXPECT_TRUE(bridge.manager.lastPublished());
    EXPECT_EQ(bridge.written(2), 0u);
    EXPECT_TRUE(bridge.manager.lastMessages().empty());
    ASSERT_TRUE(bridge.library.lock(1000));
    bridge.library.block().slot(2).setEnabled(1);
    bridge.library.unlock();
    bridge.manager.publishSample(penEvent(0xA1));
    EXPECT_EQ(bridge.written(2), 1u);
    EXPECT_EQ(bridge.manager.lastMessages(), (std::vector<PipeMessage>{{77, kWtPacket, 0, 2}}));
}

namespace {

// The real mutex, recording how long each lock was allowed to wait.
class RecordingMutex : public ITLWintabMutex {
public:
    RecordingMutex(std::unique_ptr<ITLWintabMutex> real, std::vector<uint32_t>* waits)
        : m_real(std::move(real)), m_waits(waits) {}
    TLWintabLockResult lock(uint32_t timeoutMs, int* errorCode) override {
        m_waits->push_back(timeoutMs);
        return m_real->lock(timeoutMs, errorCode);
    }
    bool markConsistent() override { return m_real->markConsistent(); }
    bool unlock(int* errorCode) override { return m_real->unlock(errorCode); }

private:
    std::unique_ptr<ITLWintabMutex> m_real;
    std::vector<uint32_t>* m_waits;
};

class RecordingLockPlatform : public TLLinuxWintabPlatform {
public:
    using TLLinuxWintabPlatform::TLLinuxWintabPlatform;
    std::unique_ptr<ITLWintabMutex> openMutex(const std::string& baseName) override {
        auto real = TLLinuxWintabPlatform::openMutex(baseName);
        return real ? std::make_unique<RecordingMutex>(std::move(real), &waits) : nullptr;
    }
    std::vector<uint32_t> waits;
};

} // namespace

// A holder that does not let go (a stopped program) costs one wait, not one per sample: after a
// time-out the worker only tries the lock, until it gets it again.
TEST(WintabManager, StoppedHolderCostsOneWaitOnly) {
    TLWintabTestEnv env;
    auto platform = std::make_shared<RecordingLockPlatform>(env.suffix, env.runtimeDir);
    WintabManager manager(platform, nullptr, {});
    SharedBlockAccess holder(env.platform());
    ASSERT_TRUE(holder.openMutex() && holder.openBlock());
    std::promise<void> locked, release;
    std::thread stopped([&] {
        EXPECT_TRUE(holder.lock(1000));
        locked.set_value();
        release.get_future().wait();
        holder.unlock();
    });
    locked.get_future().wait();
    for (int i = 0; i < 5; ++i)
        manager.publishSample(penEvent(0xA0));
    release.set_value();
    stopped.join();
    manager.publishSample(penEvent(0xA0)); // tried, and taken
    EXPECT_TRUE(manager.lastPublished());
    manager.publishSample(penEvent(0xA0)); // the full wait again
    EXPECT_EQ(platform->waits,
              (std::vector<uint32_t>{kDriverLockTimeoutMs, 0, 0, 0, 0, 0, kDriverLockTimeoutMs}));
}

// A block that cannot be opened at start (here: a directory stands in its place) is logged once
// and opened by a later sample once the obstacle is gone.
TEST(WintabManager, BlockThatCannotBeOpenedIsRetried) {
    TLWintabTestEnv env;
    auto platform = env.platform();
    const std::string path = platform->objectPath(kBlockBaseName);
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    std::vector<std::string> lines;
    WintabManager manager(platform, nullptr, [&](const std::string& l) { lines.push_back(l); });
    EXPECT_FALSE(manager.publishSample(penEvent(0xA0)));
    EXPECT_FALSE(manager.lastPublished());
    ASSERT_EQ(::rmdir(path.c_str()), 0);
    bool published = false;
    for (int i = 0; i < 300 && !published; ++i) { // at most one try a second
        manager.publishSample(penEvent(0xA0));
        published = manager.lastPublished();
        if (!published)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(published);
    EXPECT_EQ(lines, std::vector<std::string>{"Wintab block unavailable, retrying"});
}

// Clients that connect and hang up without a word, with nothing ever broadcast: the server drops
// each one, so its client count and its open descriptors stay flat.
TEST(WintabManager, QuietHangUpsAreDropped) {
    TLWintabTestEnv env;
    auto platform = env.platform();
    WintabManager manager(platform, nullptr, {});
    ASSERT_TRUE(manager.start());
    auto openDescriptors = [] {
        int n = 0;
        for (int fd = 0; fd < 4096; ++fd)
            n += ::fcntl(fd, F_GETFD) != -1 ? 1 : 0;
        return n;
    };
    auto waitForNoClients = [&] {
        for (int i = 0; i < 1000 && manager.clientCount() != 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return manager.clientCount();
    };
    // One round first, so that whatever the server keeps open for good is counted before.
    platform->connect(kPipeBaseName, 1000).reset();
    ASSERT_EQ(waitForNoClients(), 0u);
    const int before = openDescriptors();
    for (int i = 0; i < 2000; ++i) {
        auto client = platform->connect(kPipeBaseName, 1000);
        ASSERT_TRUE(client) << i;
    }
    // A second driver's check for a running server connects and leaves the same way.
    for (int i = 0; i < 50; ++i)
        ASSERT_FALSE(platform->listen(kPipeBaseName));
    EXPECT_EQ(waitForNoClients(), 0u);
    // A dropped client's descriptor is closed just after it leaves the registry.
    for (int i = 0; i < 500 && openDescriptors() > before; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_LE(openDescriptors(), before);
    // A client that stays is kept.
    auto staying = platform->connect(kPipeBaseName, 1000);
    for (int i = 0; i < 1000 && manager.clientCount() != 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(manager.clientCount(), 1u);
    manager.stop();
}

// Clients that went away are dropped one per broadcast; the list of failed ids stays bounded.
TEST(WintabManager, DeadClientsAreRemovedOnePerBroadcast) {
    Bridge bridge;
    auto platform = bridge.env.platform();
    auto listener = std::shared_ptr<ITLWintabListener>(platform->listen(kPipeBaseName));
    ASSERT_TRUE(listener);
    std::unique_ptr<ITLWintabStream> idle;
    for (uint32_t id = 1; id <= 3; ++id) {
        auto peer = platform->connect(kPipeBaseName, 1000);
        ASSERT_TRUE(peer);
        auto endpoint = std::make_shared<InterprocessCommunication>(listener);
        ASSERT_TRUE(endpoint->open(nullptr, nullptr, id));
        bridge.manager.onConnection(endpoint, id, 1);
        if (id == 2)
            idle = std::move(peer); // kept open, never read
        else
            peer.reset(); // gone without a word
    }
    bridge.claim({1, 1002, 77, 0, 0, kCxoMessages});
    ASSERT_EQ(bridge.manager.clientCount(), 3u);
    bridge.manager.publishSample(penEvent(0xA1)); // proximity + packet: the first cleanup runs
    EXPECT_EQ(bridge.manager.clientCount(), 2u);
    bridge.manager.publishSample(penEvent(0xA1));
    EXPECT_EQ(bridge.manager.clientCount(), 1u);
    for (int i = 0; i < 50; ++i)
        bridge.manager.publishSample(penEvent(0xA1));
    EXPECT_EQ(bridge.manager.clientCount(), 1u) << "the client that is open but idle is still in step";
    EXPECT_LE(bridge.manager.failedCount(), bridge.manager.clientCount());
    std::vector<std::string> cleaned;
    for (const auto& l : bridge.lines)
        if (l.rfind("CleanInvalidConn:", 0) == 0)
            cleaned.push_back(l);
    EXPECT_EQ(cleaned, (std::vector<std::string>{"CleanInvalidConn:1", "CleanInvalidConn:3"}));
}

namespace {

class FakeStream : public ITLWintabStream {
public:
    TLWintabSendResult sendNow(const uint8_t*, size_t) override { return send; }
    long receive(uint8_t*, size_t) override { return received; }
    void shutdown() override { ++shutdowns; }
    TLWintabSendResult send = TLWintabSendResult::Complete;
    long received = -1;
    std::atomic<int> shutdowns{0};
};

class FakeListener : public ITLWintabListener {
public:
    TLWintabAcceptResult accept(std::unique_ptr<ITLWintabStream>& stream, uint32_t, uint32_t&) override {
        ++accepts;
        if (next) {
            stream = std::move(next);
            return TLWintabAcceptResult::Accepted;
        }
        return stopped ? TLWintabAcceptResult::Stopped : TLWintabAcceptResult::Failed;
    }
    void stop() override { stopped = true; }
    std::unique_ptr<ITLWintabStream> next;
    std::atomic<int> accepts{0};
    std::atomic<bool> stopped{false};
};

// A platform whose pipe is the fake listener and whose client connections are fake streams.
class FakePipePlatform : public TLLinuxWintabPlatform {
public:
    using TLLinuxWintabPlatform::TLLinuxWintabPlatform;
    std::unique_ptr<ITLWintabListener> listen(const std::string&) override {
        auto l = std::make_unique<FakeListener>();
        listener = l.get();
        return l;
    }
    std::unique_ptr<ITLWintabStream> connect(const std::string&, uint32_t) override {
        auto s = std::make_unique<FakeStream>();
        stream = s.get();
        return s;
    }
    FakeListener* listener = nullptr;
    FakeStream* stream = nullptr;
};

} // namespace

// Only a write that goes out whole at once succeeds; any other ends the connection, so a peer
// that was left behind or got half a record never sees a stream out of step.
TEST(WintabPipe, WriteThatIsNotCompleteClosesTheConnection) {
    const struct {
        TLWintabSendResult send;
        bool ok;
    } cases[] = {{TLWintabSendResult::Complete, true},
                 {TLWintabSendResult::WouldBlock, false},
                 {TLWintabSendResult::Partial, false},
                 {TLWintabSendResult::Failed, false}};
    for (const auto& c : cases) {
        auto listener = std::make_shared<FakeListener>();
        auto stream = std::make_unique<FakeStream>();
        FakeStream* s = stream.get();
        s->send = c.send;
        listener->next = std::move(stream);
        InterprocessCommunication endpoint(listener);
        ASSERT_TRUE(endpoint.open(nullptr, nullptr, 4));
        const uint8_t record[kPipeMessageSize] = {};
        EXPECT_EQ(endpoint.write(record, sizeof record), c.ok) << int(c.send);
        EXPECT_EQ(endpoint.connected(), c.ok) << int(c.send);
        EXPECT_EQ(s->shutdowns.load() > 0, !c.ok) << int(c.send);
        EXPECT_FALSE(endpoint.write(record, 0));
    }
}

// A client whose wait for data fails leaves its read loop (and says so) instead of spinning.
TEST(WintabPipe, ReaderLeavesWhenItsWaitFails) {
    TLWintabTestEnv env;
    auto platform = std::make_shared<FakePipePlatform>(env.suffix, env.runtimeDir);
    std::promise<int32_t> ended;
    InterprocessCommunication client(platform, kPipeBaseName);
    int connects = 0;
    ASSERT_TRUE(client.open(
        [&](std::shared_ptr<InterprocessCommunication>, uint32_t, int32_t connected) {
            if (connected)
                ++connects;
            else
                ended.set_value(connected);
        },
        nullptr));
    auto done = ended.get_future();
    ASSERT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(connects, 1);
    client.close();
    EXPECT_FALSE(client.connected());
}

// An accept that keeps failing is retried with growing pauses, and stop() still ends it at once.
TEST(WintabPipe, FailingAcceptBacksOff) {
    TLWintabTestEnv env;
    auto platform = std::make_shared<FakePipePlatform>(env.suffix, env.runtimeDir);
    PipeServer server(platform, {});
    ASSERT_TRUE(server.start(nullptr, nullptr));
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const auto start = std::chrono::steady_clock::now();
    const int accepts = platform->listener->accepts.load();
    server.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_GE(accepts, 2);
    EXPECT_LE(accepts, 8) << "50, 100, 200 ms pauses: a handful of tries, not a busy loop";
}
