#include "platform/TLUserHidProtocol.h"
#include "platform/linux/TLLinuxHidService.h"
#include "platform/linux/TLRuntimeDir.h"
#include "platform/linux/TLUserHidClient.h"
#include "platform/linux/TLUserHidDevice.h"
#include "platform/linux/TLUserHidSocket.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <mutex>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using Bytes = std::vector<uint8_t>;
// The user-space device layer serves any vendor; a vendor other than the family's keeps that honest.
const uint16_t kVendor = 0x1D5F;

TLUserHidDescription tabletDescription() {
    TLUserHidDescription d;
    d.vendorId = kVendor;
    d.productId = 0x0001;
    d.interfaceNumber = 2;
    d.usagePage = 0xFF00;
    d.inputReportLength = 13;
    d.outputReportLength = 65;
    d.name = "test tablet";
    return d;
}

// Each test gets its own device directory, a device served in-process and a service pointed at
// that directory only.
class UserHid : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.path().toStdString();
        TLHidServiceOptions o;
        o.includeHidraw = false;
        o.userDeviceDirectory = path;
        o.userDeviceTimeoutMs = 300;
        service = tlCreateHidService(o);
        device.setStringHandler([](int index, Bytes& out) {
            if (index == 2)
                out = {'T', 0, 'L', 0};
            else if (index == 20)
                out = {0x00, 0x7D, 0x20, 0x4E, 0x00, 0x00}; // binary record with zero bytes
            else
                return false;
            return true;
        });
        device.setOutputHandler([this](const Bytes& report) {
            std::lock_guard<std::mutex> lock(mutex);
            outputs.push_back(report);
            cv.notify_all();
        });
    }

    bool waitForOutputs(size_t n) {
        std::unique_lock<std::mutex> lock(mutex);
        return cv.wait_for(lock, std::chrono::seconds(5), [&] { return outputs.size() >= n; });
    }

    QTemporaryDir dir;
    std::string path;
    std::shared_ptr<ITLHidService> service;
    TLUserHidDevice device;
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<Bytes> outputs;
};

TEST_F(UserHid, EnumeratedAndOpenedLikeHardware) {
    ASSERT_TRUE(device.start(path, "dev1", tabletDescription()));
    const std::vector<TLHidDeviceInfo> list = service->enumerate();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].path, "\\\\?\\HID#VID_1D5F&PID_0001&MI_02#hid-1D5F-0001-02-dev1");
    EXPECT_EQ(list[0].path, device.interfacePath());
    EXPECT_EQ(list[0].vendorId, kVendor);
    EXPECT_EQ(list[0].interfaceNumber, 2);
    EXPECT_EQ(list[0].usagePage, 0xFF00);
    EXPECT_EQ(list[0].inputReportLength, 13);
    EXPECT_EQ(list[0].outputReportLength, 65);

    std::unique_ptr<ITLHidDevice> h = service->open(list[0].path);
    ASSERT_TRUE(h);
    Bytes s;
    ASSERT_TRUE(h->indexedString(2, s));
    EXPECT_EQ(s, (Bytes{'T', 0, 'L', 0}));
    ASSERT_TRUE(h->indexedString(20, s));
    EXPECT_EQ(s, (Bytes{0x00, 0x7D, 0x20, 0x4E, 0x00, 0x00}));
    EXPECT_FALSE(h->indexedString(23, s));

    Bytes cmd(65, 0);
    cmd[0] = 9;
    cmd[1] = 1;
    cmd[2] = 4;
    ASSERT_TRUE(h->writeReport(cmd.data(), cmd.size(), 500));
    EXPECT_FALSE(h->writeReport(cmd.data(), 66, 500)); // longer than the output report
    ASSERT_TRUE(waitForOutputs(1));
    EXPECT_EQ(outputs[0], cmd);

    const uint8_t pen[13] = {9, 0x41, 0xA1, 0x10, 0x20, 0x30, 0x40, 0x00, 0x10, 0, 0, 5, 0xFB};
    EXPECT_EQ(device.sendInputReport(pen, sizeof pen), 1u);
    uint8_t buf[13] = {};
    ASSERT_TRUE(h->readReport(buf, sizeof buf, 2000));
    EXPECT_EQ(Bytes(buf, buf + 13), Bytes(pen, pen + 13));
    EXPECT_FALSE(h->readReport(buf, sizeof buf, 20)); // nothing more: times out
}

TEST_F(UserHid, ServesSeveralClientsAndStringsWhileReading) {
    ASSERT_TRUE(device.start(path, "dev1", tabletDescription()));
    auto longOpen = service->open(device.interfacePath());
    auto briefOpen = service->open(device.interfacePath());
    ASSERT_TRUE(longOpen && briefOpen);
    EXPECT_EQ(device.clientCount(), 2u);

    // A reader waits on one thread while another thread asks for a string on the same handle.
    auto reader = std::async(std::launch::async, [&] {
        uint8_t buf[13] = {};
        return longOpen->readReport(buf, sizeof buf, 5000) ? buf[1] : 0;
    });
    Bytes s;
    EXPECT_TRUE(longOpen->indexedString(2, s));
    const uint8_t key[8] = {9, 0x42, 1, 1, 4, 0, 0, 0};
    EXPECT_EQ(device.sendInputReport(key, sizeof key), 2u);
    EXPECT_EQ(reader.get(), 0x42);
    uint8_t other[13] = {};
    ASSERT_TRUE(briefOpen->readReport(other, sizeof other, 2000));
    EXPECT_EQ(other[4], 4);
    briefOpen.reset();
    for (int i = 0; i < 200 && device.clientCount() != 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(device.clientCount(), 1u);
}

TEST_F(UserHid, VanishingDeviceFailsReadsAndWrites) {
    ASSERT_TRUE(device.start(path, "dev1", tabletDescription()));
    auto h = service->open(device.interfacePath());
    ASSERT_TRUE(h);
    const auto t0 = std::chrono::steady_clock::now();
    auto reader = std::async(std::launch::async, [&] {
        uint8_t buf[13];
        return h->readReport(buf, sizeof buf, 30000);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    device.stop();
    EXPECT_FALSE(reader.get());
    // Failed on the hang-up, not after the 30 s time-out.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(10));
    const uint8_t cmd[3] = {9, 1, 4};
    EXPECT_FALSE(h->writeReport(cmd, sizeof cmd, 100)); // no SIGPIPE either
    Bytes s;
    EXPECT_FALSE(h->indexedString(2, s));
    EXPECT_TRUE(service->enumerate().empty());
    EXPECT_FALSE(service->open(device.interfacePath()));

    // The device re-arrives under the same path.
    ASSERT_TRUE(device.start(path, "dev1", tabletDescription()));
    ASSERT_EQ(service->enumerate().size(), 1u);
    EXPECT_TRUE(service->open(device.interfacePath()));
}

TEST_F(UserHid, UntimedReadWaitsForAReportOrAnInterruption) {
    ASSERT_TRUE(device.start(path, "dev1", tabletDescription()));
    auto h = service->open(device.interfacePath());
    ASSERT_TRUE(h && h->canInterruptReads());
    // A read without a time-out takes the next report, however long it takes to come.
    auto reader = std::async(std::launch::async, [&] {
        uint8_t buf[13] = {};
        return h->readReport(buf, sizeof buf, -1) ? buf[1] : 0;
    });
    EXPECT_EQ(reader.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    const uint8_t key[8] = {9, 0x42, 1, 1, 4, 0, 0, 0};
    EXPECT_EQ(device.sendInputReport(key, sizeof key), 1u);
    EXPECT_EQ(reader.get(), 0x42);
    // Another thread ends the wait, and later reads fail at once.
    auto waiting = std::async(std::launch::async, [&] {
        uint8_t buf[13] = {};
        return h->readReport(buf, sizeof buf, -1);
    });
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    h->interruptReads();
    ASSERT_EQ(waiting.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_FALSE(waiting.get());
    uint8_t buf[13] = {};
    EXPECT_FALSE(h->readReport(buf, sizeof buf, -1));
    // A device that has gone: after the hang-up a reader idles until it is interrupted.
    auto gone = service->open(device.interfacePath());
    ASSERT_TRUE(gone);
    device.stop();
    EXPECT_FALSE(gone->readReport(buf, sizeof buf, -1)); // the hang-up itself fails the read at once
    auto idle = std::async(std::launch::async, [&] {
        uint8_t b[13] = {};
        return gone->readReport(b, sizeof b, -1);
    });
    EXPECT_EQ(idle.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    gone->interruptReads();
    ASSERT_EQ(idle.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_FALSE(idle.get());
}

TEST_F(UserHid, OneLiveDevicePerName) {
    ASSERT_TRUE(device.start(path, "dev1", tabletDescription()));
    TLUserHidDevice second;
    EXPECT_FALSE(second.start(path, "dev1", tabletDescription()));
    EXPECT_TRUE(second.start(path, "dev2", tabletDescription()));
    EXPECT_EQ(service->enumerate().size(), 2u);
    TLUserHidDescription bad = tabletDescription();
    bad.inputReportLength = 0;
    bad.outputReportLength = 0;
    EXPECT_FALSE(second.start(path, "dev3", bad));
    EXPECT_FALSE(second.start(path, "bad/tag", tabletDescription()));
}

int listenAt(const std::string& path, bool listening) {
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, path.c_str(), sizeof a.sun_path - 1);
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    EXPECT_EQ(::chmod(path.c_str(), 0600), 0);
    if (listening) {
        EXPECT_EQ(::listen(fd, 4), 0);
    }
    return fd;
}

// Sockets that do not behave like devices are left out of the enumeration; a stale one is removed.
TEST_F(UserHid, MisbehavingSocketsAreNotListed) {
    ASSERT_TRUE(device.start(path, "good", tabletDescription()));
    const std::string stale = path + "/hid-1D5F-0001-02-stale";
    ::close(listenAt(stale, false));
    const int silent = listenAt(path + "/hid-1D5F-0001-02-silent", true); // never accepts
    const int liar = listenAt(path + "/hid-1D5F-0001-02-liar", true);     // ids differ from its name
    const int junk = listenAt(path + "/hid-1D5F-0001-02-junk", true);     // nonsense description
    std::atomic<bool> done{false};
    std::thread server([&] {
        TLUserHidDescription other = tabletDescription();
        other.productId = 2;
        const Bytes lie = tlUserHidEncodeDescription(other);
        const Bytes nonsense = {1, 'T', 'L', 'U', 'H', 1, 0};
        while (!done) {
            for (int fd : {liar, junk}) {
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, 10) == 1) {
                    const int c = ::accept(fd, nullptr, nullptr);
                    const Bytes& b = fd == liar ? lie : nonsense;
                    ::send(c, b.data(), b.size(), MSG_NOSIGNAL);
                    ::close(c);
                }
            }
        }
    });
    ::mkdir((path + "/hid-1D5F-0001-02-adir").c_str(), 0700);
    FILE* f = std::fopen((path + "/not-a-device").c_str(), "w");
    std::fclose(f);

    const std::vector<TLHidDeviceInfo> list = service->enumerate();
    done = true;
    server.join();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].path, device.interfacePath());
    EXPECT_NE(::access(stale.c_str(), F_OK), 0); // removed
    ::close(silent);
    ::close(liar);
    ::close(junk);
}

// Looking for devices of given ids connects only to the sockets whose names carry those ids: a
// device of another kind that never answers is not even asked.
TEST_F(UserHid, SearchByIdsSkipsSocketsNamedForOtherIds) {
    ASSERT_TRUE(device.start(path, "good", tabletDescription()));
    const int silent = listenAt(path + "/hid-1D5F-0002-02-silent", true); // never accepts
    const std::vector<TLHidDeviceInfo> list = service->enumerateMatching(kVendor, 0x0001);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].path, device.interfacePath());
    pollfd p{silent, POLLIN, 0};
    EXPECT_EQ(::poll(&p, 1, 0), 0); // nobody knocked
    EXPECT_TRUE(service->enumerateMatching(kVendor, 0x0002).empty());
    EXPECT_EQ(::poll(&p, 1, 0), 1); // asked for its ids: knocked, and gave up on its silence
    ::close(silent);
}

// Nonsense from a client is dropped; the device keeps serving it and the others.
TEST_F(UserHid, DeviceDropsBadClientMessages) {
    ASSERT_TRUE(device.start(path, "dev1", tabletDescription()));
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, device.socketPath().c_str(), sizeof a.sun_path - 1);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    const Bytes bad[] = {{0x77},
                         {4},
                         {2, 1, 2},
                         Bytes(70, 4) /* longer than the output report */,
                         Bytes(kTLUserHidMaxMessage + 100, 4)};
    for (const Bytes& b : bad)
        ::send(fd, b.data(), b.size(), MSG_NOSIGNAL);
    const Bytes ok = {4, 9, 1, 4};
    ::send(fd, ok.data(), ok.size(), MSG_NOSIGNAL);
    ASSERT_TRUE(waitForOutputs(1));
    EXPECT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0], (Bytes{9, 1, 4}));
    ::close(fd);
    auto h = service->open(device.interfacePath());
    ASSERT_TRUE(h);
    Bytes s;
    EXPECT_TRUE(h->indexedString(2, s));
}

// A listener whose backlog is full makes a connect wait for room (within its time-out) instead of
// handing out a socket that never got connected.
TEST_F(UserHid, ConnectWaitsWhileTheBacklogIsFull) {
    const std::string sock = path + "/hid-1D5F-0001-02-busy";
    const int listener = listenAt(sock, false);
    ASSERT_EQ(::listen(listener, 0), 0);
    std::vector<int> queued;
    for (int i = 0; i < 16; ++i) {
        const int c = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_un a;
        socklen_t len;
        ASSERT_TRUE(tlUserHidAddress(sock, a, len));
        const int r = ::connect(c, reinterpret_cast<sockaddr*>(&a), len);
        queued.push_back(c);
        if (r != 0) {
            ASSERT_EQ(errno, EAGAIN);
            break;
        }
    }
    ASSERT_LT(queued.size(), 16u) << "the backlog never filled up";

    // Nobody makes room: the connect gives up when its time is over.
    EXPECT_EQ(tlUserHidConnect(sock, 200), -1);
    EXPECT_EQ(errno, ETIMEDOUT);

    // The listener makes room after a while: the waiting connect gets through.
    std::thread acceptor([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const int c = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (c >= 0)
            ::close(c);
    });
    const int fd = tlUserHidConnect(sock, 5000);
    acceptor.join();
    ASSERT_GE(fd, 0) << std::strerror(errno);
    EXPECT_EQ(::send(fd, "x", 1, MSG_NOSIGNAL), 1) << std::strerror(errno); // really connected
    EXPECT_TRUE(::fcntl(fd, F_GETFL) & O_NONBLOCK);
    ::close(fd);
    for (int c : queued)
        ::close(c);
    ::close(listener);
}

// A stale socket is removed only when it is still dead under the directory's lock: a device that
// came back under the name meanwhile keeps its socket.
TEST_F(UserHid, StaleSocketIsRemovedOnlyWhileNobodyServesIt) {
    const std::string name = tlUserHidSocketName(tabletDescription(), "back");
    const std::string sock = path + "/" + name;
    ::close(listenAt(sock, false));
    ASSERT_EQ(tlUserHidConnect(sock, 100), -1);
    EXPECT_EQ(errno, ECONNREFUSED);

    // Whoever found it dead waits for the lock, held here by a device that is coming back.
    int live = -1;
    std::future<bool> removed;
    {
        TLUserHidDirectoryLock lock(path);
        ASSERT_TRUE(lock.ok());
        removed = std::async(std::launch::async, [&] { return tlUserHidRemoveStaleSocket(path, name); });
        EXPECT_EQ(removed.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
        ::unlink(sock.c_str());
        live = listenAt(sock, true);
    }
    EXPECT_FALSE(removed.get());
    EXPECT_EQ(::access(sock.c_str(), F_OK), 0);
    ::close(live);
    EXPECT_TRUE(tlUserHidRemoveStaleSocket(path, name));
    EXPECT_NE(::access(sock.c_str(), F_OK), 0);

    // A device replaces a stale socket of its name.
    ::close(listenAt(sock, false));
    ASSERT_TRUE(device.start(path, "back", tabletDescription()));
    EXPECT_EQ(service->enumerate().size(), 1u);
}

// accept4 failing again and again (no descriptors left) must not make the device spin; it accepts
// again once descriptors are free.
TEST_F(UserHid, DeviceBacksOffWhileAcceptFails) {
    ASSERT_TRUE(device.start(path, "full", tabletDescription()));
    const int client = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    ASSERT_GE(client, 0);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = 256;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> filler;
    for (int fd; (fd = ::dup(client)) >= 0;)
        filler.push_back(fd);
    sockaddr_un a;
    socklen_t len;
    ASSERT_TRUE(tlUserHidAddress(device.socketPath(), a, len));
    const int connected = ::connect(client, reinterpret_cast<sockaddr*>(&a), len);

    rusage before{}, after{};
    ::getrusage(RUSAGE_SELF, &before);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    ::getrusage(RUSAGE_SELF, &after);
    for (int fd : filler)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &saved);
    ASSERT_EQ(connected, 0) << std::strerror(errno);
    auto ms = [](const rusage& r) {
        return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000.0 +
               (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000.0;
    };
    EXPECT_LT(ms(after) - ms(before), 150.0) << "CPU time while accepting failed";

    pollfd p{client, POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 5000), 1); // the description, once the device could accept
    Bytes packet(kTLUserHidMaxMessage);
    const long n = tlUserHidReceive(client, packet.data(), packet.size());
    TLUserHidMessage msg;
    ASSERT_GT(n, 0);
    ASSERT_TRUE(tlUserHidDecode(packet.data(), size_t(n), msg));
    EXPECT_EQ(msg.type, TLUserHidMessageType::Description);
    ::close(client);
}

// Runs f on a thread of its own whose effective user id is uid (the rest of the process keeps
// its own).
void asUser(uid_t uid, const std::function<void()>& f) {
    std::thread t([&] {
        ASSERT_EQ(::syscall(SYS_setresuid, -1, uid, -1), 0);
        f();
        ASSERT_EQ(::syscall(SYS_setresuid, -1, 0, -1), 0);
    });
    t.join();
}

const uid_t kOtherUser = 65534;

// Sockets and peers of other users are refused on both sides, whatever the directory; so are
// socket files others may open.
TEST_F(UserHid, OtherUsersAreRefused) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    // A directory every user may write to.
    ASSERT_EQ(::chmod(path.c_str(), 0777), 0);

    // A device served by another user: its socket belongs to that user.
    TLUserHidDevice foreign;
    asUser(kOtherUser, [&] { ASSERT_TRUE(foreign.start(path, "foreign", tabletDescription())); });
    EXPECT_EQ(tlUserHidConnect(foreign.socketPath(), 200), -1);
    EXPECT_EQ(errno, EACCES);
    EXPECT_TRUE(service->enumerate().empty());
    EXPECT_EQ(::access(foreign.socketPath().c_str(), F_OK), 0); // not ours to remove
    // Even with a file that looks like ours, the listener's user id gives it away.
    ASSERT_EQ(::chown(foreign.socketPath().c_str(), 0, 0), 0);
    EXPECT_EQ(tlUserHidConnect(foreign.socketPath(), 200), -1);
    EXPECT_EQ(errno, EPERM);
    EXPECT_TRUE(service->enumerate().empty());
    foreign.stop();
    // The directory's lock file that user made is not ours either: no device of ours would start
    // beside it.
    EXPECT_FALSE(device.start(path, "ours", tabletDescription()));
    ASSERT_EQ(::unlink((path + "/.lock").c_str()), 0);

    // Our device and a client of another user: the device never serves it.
    ASSERT_TRUE(device.start(path, "ours", tabletDescription()));
    ASSERT_EQ(::chmod(device.socketPath().c_str(), 0666), 0);
    EXPECT_EQ(tlUserHidConnect(device.socketPath(), 200), -1); // others may open it: refused
    EXPECT_EQ(errno, EACCES);
    long received = -1;
    asUser(kOtherUser, [&] {
        const int c = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        sockaddr_un a;
        socklen_t len;
        ASSERT_TRUE(tlUserHidAddress(device.socketPath(), a, len));
        ASSERT_EQ(::connect(c, reinterpret_cast<sockaddr*>(&a), len), 0);
        pollfd p{c, POLLIN, 0};
        ::poll(&p, 1, 2000);
        Bytes packet(kTLUserHidMaxMessage);
        received = ::recv(c, packet.data(), packet.size(), MSG_DONTWAIT);
        ::close(c);
    });
    EXPECT_EQ(received, 0); // closed at once, without the description
    EXPECT_EQ(device.clientCount(), 0u);
    ASSERT_EQ(::chmod(device.socketPath().c_str(), 0600), 0);
    EXPECT_EQ(service->enumerate().size(), 1u);
}

// The runtime directory and the device directories in it: created private, refused when they are
// another user's or a symbolic link, made private when others could enter.
TEST(RuntimeDirectory, OnlyAPrivateDirectoryOfTheUserIsUsed) {
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const std::string root = base.path().toStdString();
    struct stat st {};

    const std::string fresh = root + "/fresh";
    EXPECT_TRUE(tlEnsurePrivateDirectory(fresh));
    ASSERT_EQ(::lstat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    const std::string open = root + "/open";
    ASSERT_EQ(::mkdir(open.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(open.c_str(), 0755), 0);
    EXPECT_TRUE(tlEnsurePrivateDirectory(open));
    ASSERT_EQ(::lstat(open.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    const std::string link = root + "/link";
    ASSERT_EQ(::symlink(fresh.c_str(), link.c_str()), 0);
    EXPECT_FALSE(tlEnsurePrivateDirectory(link));

    const std::string file = root + "/file";
    ::close(::open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
    EXPECT_FALSE(tlEnsurePrivateDirectory(file));

    if (::geteuid() == 0) {
        const std::string foreign = root + "/foreign";
        ASSERT_EQ(::mkdir(foreign.c_str(), 0700), 0);
        ASSERT_EQ(::chown(foreign.c_str(), kOtherUser, kOtherUser), 0);
        EXPECT_FALSE(tlEnsurePrivateDirectory(foreign));

        // A session runtime directory of another user is passed over.
        const char* saved = ::getenv("XDG_RUNTIME_DIR");
        const std::string savedValue = saved ? saved : "";
        ::setenv("XDG_RUNTIME_DIR", foreign.c_str(), 1);
        const std::string chosen = tlRuntimeDirectory();
        EXPECT_EQ(chosen.rfind(foreign, 0), std::string::npos) << chosen;
        ::setenv("XDG_RUNTIME_DIR", fresh.c_str(), 1);
        EXPECT_EQ(tlRuntimeDirectory(), fresh + "/tltablet");
        if (saved)
            ::setenv("XDG_RUNTIME_DIR", savedValue.c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }
}

// Where the runtime directory goes when the session has none: never a predictable name in a
// world-writable directory (another user could make it first), but the cache folder the user
// owns, made private; the same answer for every component that asks.
TEST(RuntimeDirectory, FallbackIsTheUsersOwnCacheFolder) {
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const std::string root = base.path().toStdString();
    const std::string session = root + "/session", runUser = root + "/run-user", open = root + "/open";
    ASSERT_EQ(::mkdir(session.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(runUser.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(open.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(open.c_str(), 0777), 0);
    const std::string home = root + "/home", cache = root + "/cache", missing = root + "/none";
    ASSERT_EQ(::mkdir(home.c_str(), 0755), 0);
    const struct {
        const char* what;
        const char* xdgRuntime;
        std::string runUserDir;
        const char* xdgCache;
        std::string expected;
    } cases[] = {
        {"the session's directory", session.c_str(), runUser, nullptr, session + "/tltablet"},
        {"session directory open to others", open.c_str(), runUser, nullptr, runUser + "/tltablet"},
        {"no session directory", nullptr, runUser, nullptr, runUser + "/tltablet"},
        {"no /run/user either: the cache folder", nullptr, missing, cache.c_str(), cache + "/tltablet/run"},
        {"relative cache variable: the home's .cache", nullptr, missing, "relative",
         home + "/.cache/tltablet/run"},
        {"/run/user open to others is passed over", nullptr, open, nullptr, home + "/.cache/tltablet/run"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = tlRuntimeDirectoryFrom(c.xdgRuntime, c.runUserDir, c.xdgCache, home);
        EXPECT_EQ(dir, c.expected);
        EXPECT_EQ(tlRuntimeDirectoryFrom(c.xdgRuntime, c.runUserDir, c.xdgCache, home), dir) << "stable";
        struct stat st {};
        ASSERT_EQ(::lstat(dir.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        EXPECT_EQ(st.st_uid, ::getuid());
    }
    EXPECT_EQ(tlRuntimeDirectoryFrom(nullptr, missing, nullptr, std::string()), std::string())
        << "no home, no cache: none rather than a guess";
    if (::geteuid() == 0) {
        // A cache folder made by another user is not used.
        const std::string foreign = root + "/foreign-cache";
        ASSERT_EQ(::mkdir(foreign.c_str(), 0777), 0);
        ASSERT_EQ(::chown(foreign.c_str(), kOtherUser, kOtherUser), 0);
        EXPECT_EQ(tlRuntimeDirectoryFrom(nullptr, missing, foreign.c_str(), home), std::string());
    }
}

// A socket path over the system's limit is refused with a message that says so.
TEST(RuntimeDirectory, OverlongSocketPathIsNamed) {
    EXPECT_EQ(tlSocketPathProblem("/run/user/1000/tltablet/tl_wintab_ipc_0"), "");
    const std::string longest(kTLSocketPathMax, 'a');
    EXPECT_EQ(tlSocketPathProblem(longest), "");
    const std::string problem = tlSocketPathProblem(longest + "b");
    EXPECT_NE(problem.find("108 bytes long"), std::string::npos) << problem;
    EXPECT_NE(problem.find("at most 107"), std::string::npos) << problem;
}

} // namespace
