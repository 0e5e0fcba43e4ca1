/*
 * Exercises the Linux platform layer on real files, sockets and processes, each test inside its
 * own TLWintabTestEnv runtime directory. SharedBlockAccess must call openMutex before openBlock,
 * and block() is touched only between lock and unlock. The tests cover deriving the name suffix
 * from the display, creating versus opening the block, refusing tampered or half-made objects,
 * bounded locking, recovery after a holder dies, and records carried whole over the Unix socket
 * between InterprocessCommunication endpoints.
 */
#include "tests/wintab/TLWintabTestEnv.h"
#include "wintab/InterprocessCommunication.h"
#include "wintab/SharedBlockAccess.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <fcntl.h>
#include <future>
#include <mutex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>

using namespace wintab;

// Only the display number survives: the host prefix and the ".screen" part are dropped. An empty,
// missing or non-numeric display falls back to "_".
TEST(WintabLinux, DisplaySuffixIsTheDisplayNumber) {
    const struct {
        const char* display;
        const char* suffix;
    } cases[] = {{":1", "1"}, {":0.0", "0"},  {"localhost:10.0", "10"},
                 {"", "_"},   {nullptr, "_"}, {":x", "_"}};
    for (const auto& c : cases)
        EXPECT_EQ(TLLinuxWintabPlatform::displaySuffix(c.display), c.suffix)
            << (c.display ? c.display : "(none)");
}

// The first opener creates the block zero-filled; the second sees the same memory.
TEST(WintabLinux, FirstOpenerCreatesTheOtherOpens) {
    // Both accessors come from the same environment, so they name the same mutex and block
    // objects.
    TLWintabTestEnv env;
    SharedBlockAccess first(env.platform()), second(env.platform());
    ASSERT_TRUE(first.openMutex() && first.openBlock());
    ASSERT_TRUE(second.openMutex() && second.openBlock());
    EXPECT_TRUE(first.blockCreated());
    EXPECT_FALSE(second.blockCreated());
    ASSERT_TRUE(first.lock(100));
    // A freshly created block is all zero, so even slot 16 starts free.
    EXPECT_EQ(first.block().slot(16).handle(), 0u);
    first.block().claimSlot(16, 1, 1, 99, 0, 0, nullptr);
    EXPECT_TRUE(first.unlock());
    ASSERT_TRUE(second.lock(100));
    // The window written through first is read through second, so both map one region.
    EXPECT_EQ(second.block().slot(16).window(), 99u);
    EXPECT_TRUE(second.unlock());
}

// The objects are files in the private runtime directory, mode 0600. Only the caller's own private
// regular file of the exact size is used, never one reached through a symbolic link.
TEST(WintabLinux, ForeignOrOpenObjectsAreRefused) {
    // Each tamper alters one property of an otherwise ready object, so a refusal can be traced to
    // that property alone.
    enum Tamper { None, OtherOwner, GroupBits, OtherBits, WrongSize, SymbolicLink };
    const struct {
        const char* what;
        Tamper tamper;
        bool opens;
    } cases[] = {{"our own", None, true},
                 {"another owner", OtherOwner, false},
                 {"group may read", GroupBits, false},
                 {"others may write", OtherBits, false},
                 {"wrong size", WrongSize, false},
                 {"a symbolic link to our own", SymbolicLink, false}};
    for (const auto& c : cases) {
        // fchown to another user needs root, so that case is skipped for other users.
        if (c.tamper == OtherOwner && ::geteuid() != 0)
            continue; // only root can give a file away
        TLWintabTestEnv env;
        auto platform = env.platform();
        const std::string path = platform->objectPath(kBlockBaseName);
        // The object path must lie directly inside the private runtime directory.
        ASSERT_EQ(path.rfind(env.runtimeDir + "/", 0), 0u) << path;
        std::string made = path;
        // In the link case the real file is created elsewhere, and the object path becomes a
        // symbolic link to it.
        if (c.tamper == SymbolicLink) {
            made = env.runtimeDir + "/elsewhere";
            ASSERT_EQ(::symlink(made.c_str(), path.c_str()), 0);
        }
        // O_EXCL makes the test fail rather than reuse a file left over in the directory.
        const int fd = ::open(made.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0) << c.what;
        // A ready object is the block plus 8 trailing bytes: a word at kBlockSize and, as the next
        // test shows, the creator's pid at kBlockSize + 4. 4096 is simply a wrong size.
        ASSERT_EQ(::ftruncate(fd, c.tamper == WrongSize ? 4096 : kBlockSize + 8), 0);
        if (c.tamper == OtherOwner) {
            ASSERT_EQ(::fchown(fd, 4321, 4321), 0);
        }
        if (c.tamper == GroupBits) {
            // 0640 grants group read and 0602 grants others write; either one should be enough to
            // refuse the object.
            ASSERT_EQ(::fchmod(fd, 0640), 0);
        }
        if (c.tamper == OtherBits) {
            ASSERT_EQ(::fchmod(fd, 0602), 0);
        }
        if (c.tamper != WrongSize) {
            // Ready, so only the checks can refuse it.
            void* p = ::mmap(nullptr, kBlockSize + 8, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            ASSERT_NE(p, MAP_FAILED);
            storeU32(static_cast<uint8_t*>(p) + kBlockSize, 0x59445252); // the word written last
            ::munmap(p, kBlockSize + 8);
        }
        ::close(fd);
        SharedBlockAccess access(platform);
        EXPECT_EQ(access.openBlock(), c.opens) << c.what;
        if (c.opens) {
            // A refused object is never silently recreated: the one accepted case opens the
            // existing file rather than making a new one.
            EXPECT_FALSE(access.blockCreated()) << c.what;
        }
        ::unlink(made.c_str());
    }
}

// A block whose creator stopped before it was ready: replaced when that creator is dead (a driver
// killed while starting), left alone while it still runs (a slow one).
TEST(WintabLinux, HalfMadeObjectIsReplacedOnlyWhenItsCreatorIsDead) {
    // Runs once with a creator that is already dead and once with this live process as creator.
    for (const bool creatorAlive : {false, true}) {
        SCOPED_TRACE(creatorAlive ? "creator alive" : "creator dead");
        TLWintabTestEnv env;
        auto platform = env.platform();
        const std::string path = platform->objectPath(kBlockBaseName);
        pid_t creator = ::getpid();
        if (!creatorAlive) {
            // The child exits at once and is reaped, so its pid names a process that has ended.
            creator = ::fork();
            ASSERT_GE(creator, 0);
            if (creator == 0)
                ::_exit(0);
            ASSERT_EQ(::waitpid(creator, nullptr, 0), creator);
        }
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, kBlockSize + 8), 0);
        void* p = ::mmap(nullptr, kBlockSize + 8, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        ASSERT_NE(p, MAP_FAILED);
        // Only the creator pid is written, and the ready word at kBlockSize stays zero, so the
        // object looks half-made.
        storeU32(static_cast<uint8_t*>(p) + kBlockSize + 4, uint32_t(creator)); // no ready word
        ::munmap(p, kBlockSize + 8);
        // The inode taken before the open shows afterwards whether the file was replaced or kept.
        struct stat before {};
        ASSERT_EQ(::fstat(fd, &before), 0);
        ::close(fd);

        SharedBlockAccess access(platform);
        // openBlock fails while the creator runs, and succeeds by making the block anew once it is
        // dead.
        EXPECT_EQ(access.openBlock(), !creatorAlive);
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        if (creatorAlive) {
            EXPECT_EQ(after.st_ino, before.st_ino) << "a running creator's object stays";
        } else {
            EXPECT_TRUE(access.blockCreated()) << "made again";
            // The replacement gets the same 0600 mode as any object this layer makes.
            EXPECT_EQ(after.st_mode & 0777, 0600u);
        }
    }
}

// A second holder waits at most its bound; after the first lets go it gets the lock.
TEST(WintabLinux, LockWaitIsBounded) {
    // Two accessors on one mutex; the block is never opened, since only locking is tested.
    TLWintabTestEnv env;
    SharedBlockAccess holder(env.platform()), waiter(env.platform());
    ASSERT_TRUE(holder.openMutex() && waiter.openMutex());
    ASSERT_TRUE(holder.lock(100));
    EXPECT_FALSE(holder.lock(1)) << "the lock is not reentrant";
    // The wait runs on another thread and is joined before unlock, so the holder keeps the lock
    // for the whole bound. The error code shows the failure was a time-out.
    std::thread([&] {
        int result = 0;
        EXPECT_FALSE(waiter.lock(kDriverLockTimeoutMs, &result));
        EXPECT_EQ(result, ETIMEDOUT);
    }).join();
    EXPECT_TRUE(holder.unlock());
    // Once released, a short wait on a fresh thread is enough to get the lock.
    std::thread([&] {
        EXPECT_TRUE(waiter.lock(100));
        EXPECT_TRUE(waiter.unlock());
    }).join();
}

// A process that ends while holding the lock: the next taker repairs the block and goes on.
TEST(WintabLinux, DeadHolderIsRecovered) {
    TLWintabTestEnv env;
    SharedBlockAccess dying(env.platform()), next(env.platform());
    ASSERT_TRUE(dying.openMutex() && dying.openBlock() && next.openMutex() && next.openBlock());
    // The forked child inherits both opened accessors and locks through the shared mutex from its
    // own process.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Stops half-way through a release: handle zeroed, the rest not yet.
        if (dying.lock(1000)) {
            dying.block().claimSlot(4, 1, 1, 55, 0, 0, nullptr);
            // Zeroing the handle while the rest of the claim remains leaves the state a release
            // interrupted midway would leave.
            dying.block().slot(4).setHandle(0);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child exited still holding the lock. This lock is expected to notice that, repair the
    // block and count one recovery.
    ASSERT_TRUE(next.lock(100));
    EXPECT_EQ(next.recoveries(), 1u);
    EXPECT_EQ(next.block().slot(4).window(), 0u) << "repaired: a free slot is all zero";
    EXPECT_TRUE(next.unlock());
    // A second lock counts no new recovery, so the first one made the mutex usable again.
    ASSERT_TRUE(next.lock(100));
    EXPECT_EQ(next.recoveries(), 1u) << "the mutex is consistent again";
    EXPECT_TRUE(next.unlock());
}

namespace {

// Collects what the client callbacks deliver on their own thread. messages and ended are read and
// written only under m, and every change notifies cv. Each wait gives up after 10 seconds and
// returns false.
struct Received {
    std::mutex m;
    std::condition_variable cv;
    std::vector<PipeMessage> messages;
    bool ended = false;

    bool waitFor(size_t n) {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, std::chrono::seconds(10), [&] { return messages.size() >= n; });
    }
    bool waitEnded() {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, std::chrono::seconds(10), [&] { return ended; });
    }
};

} // namespace

// Server and client endpoints: records arrive whole and in order, and the client sees the end.
TEST(WintabLinux, PipeCarriesRecordsBothModes) {
    TLWintabTestEnv env;
    auto platform = env.platform();
    // Listening creates the socket file, whose mode is checked to be 0600.
    std::shared_ptr<ITLWintabListener> listener = platform->listen(kPipeBaseName);
    ASSERT_TRUE(listener);
    struct stat st {};
    ASSERT_EQ(::stat(platform->socketPath(kPipeBaseName).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    std::vector<std::string> lines;
    auto server = std::make_shared<InterprocessCommunication>(
        listener, [&](const std::string& l) { lines.push_back(l); });
    // open blocks until a client connects, so it runs on another thread while the client below
    // connects. 7 becomes the server endpoint's id.
    auto accepted = std::async(std::launch::async, [&] { return server->open({}, {}, 7); });

    Received got;
    std::vector<int> states;
    auto client = std::make_shared<InterprocessCommunication>(platform, kPipeBaseName);
    ASSERT_TRUE(client->open(
        [&](std::shared_ptr<InterprocessCommunication> endpoint, uint32_t, int32_t connected) {
            EXPECT_FALSE(endpoint);
            std::lock_guard<std::mutex> g(got.m);
            states.push_back(connected);
            got.ended = connected == 0;
            got.cv.notify_all();
        },
        [&](uint32_t, std::shared_ptr<std::vector<uint8_t>> bytes) {
            // Every delivery is exactly one whole record, whatever the socket reads return.
            ASSERT_EQ(bytes->size(), kPipeMessageSize);
            std::lock_guard<std::mutex> g(got.m);
            got.messages.push_back(PipeMessage::load(bytes->data()));
            got.cv.notify_all();
        }));
    ASSERT_TRUE(accepted.get());
    EXPECT_TRUE(server->connected());
    EXPECT_EQ(server->id(), 7u);
    // Accepting a client logs this exact line, id included.
    EXPECT_EQ(lines, std::vector<std::string>{"new client idd:7"});

    std::vector<PipeMessage> sent;
    for (uint64_t i = 0; i < 100; ++i) {
        PipeMessage m{0xABCDEF00 + i, kWtPacket, i, 3};
        uint8_t r[kPipeMessageSize];
        m.store(r);
        ASSERT_TRUE(server->write(r, sizeof r));
        sent.push_back(m);
    }
    // Writing from a null buffer fails instead of sending.
    EXPECT_FALSE(server->write(nullptr, 32));
    ASSERT_TRUE(got.waitFor(sent.size()));
    EXPECT_EQ(got.messages, sent);

    // Closing the server ends the client's read, and the client reports the disconnect.
    server->close();
    ASSERT_TRUE(got.waitEnded());
    EXPECT_FALSE(client->connected());
    EXPECT_EQ(states, (std::vector<int>{1, 0}));
}

// A listener left behind by a dead server is replaced; a live one is not taken over. stop() ends
// a waiting accept at once.
TEST(WintabLinux, ListenerReplacesOnlyAStaleSocket) {
    TLWintabTestEnv env;
    auto platform = env.platform();
    const std::string path = platform->socketPath(kPipeBaseName);
    {
        // A socket bound but never listened on leaves its file behind, and any connection to it is
        // refused, as a dead server's would be.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::close(fd); // bound, never listened: refuses connections
    }
    auto listener = platform->listen(kPipeBaseName);
    ASSERT_TRUE(listener) << "stale socket replaced";

    // accept blocks with no client, so it runs on another thread while stop is called.
    auto waiting = std::async(std::launch::async, [&] {
        std::unique_ptr<ITLWintabStream> s;
        return listener->accept(s);
    });
    listener->stop();
    EXPECT_EQ(waiting.get(), TLWintabAcceptResult::Stopped);
    // While the first listener lives, a second listen on the same name fails instead of taking the
    // socket over.
    EXPECT_FALSE(platform->listen(kPipeBaseName)) << "a live server keeps its socket";
    listener.reset();
    // Destroying the listener removes the socket file.
    EXPECT_NE(::access(path.c_str(), F_OK), 0) << "the server removes its socket";
    EXPECT_FALSE(platform->connect(kPipeBaseName, 100)) << "no pipe, no wait";
}
