#include "platform/TLUserHidProtocol.h"
#include "platform/linux/TLLinuxHidService.h"
#include "platform/linux/TLUserHidClient.h"
#include "platform/linux/TLUserHidDevice.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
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

} // namespace
