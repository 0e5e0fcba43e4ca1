// The pen sink's device half: absolute-pointer and pen reports byte for byte, the eraser's proximity
// sequence, the Wintab hand-off, and finding the virtual input device again after a failed write.

#include "core/WinRelativeMouse.h"
#include "tests/support/TLRecordingHid.h"
#include "tests/support/TLTestEvents.h"
#include "tests/support/TLWait.h"
#include "wintab_server/WinPenDevice.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

TLEventPtr sample(int32_t status, int32_t x, int32_t y, uint16_t pressure = 0, bool digitizer = false,
                  bool eraser = false, int32_t tiltX = 0, int32_t tiltY = 0) {
    TLPenEventData d;
    d.status = status;
    d.x = x;
    d.y = y;
    d.pressure = pressure;
    d.digitizer = digitizer ? 1 : 0;
    d.eraserProximity = eraser ? 1 : 0;
    d.eraser = eraser ? 1 : 0;
    d.tiltX = tiltX;
    d.tiltY = tiltY;
    return std::make_shared<TLPenEvent>(d);
}

class FakePublisher : public ITLWintabPublisher {
public:
    bool takes = false;
    int calls = 0;
    bool publishSample(const TLPenEvent&) override {
        ++calls;
        return takes;
    }
};

struct Rig {
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
    std::shared_ptr<RecordingHid> hid =
        std::make_shared<RecordingHid>(trace, std::vector<TLHidDeviceInfo>{VirtualDevice});
    std::shared_ptr<FakePublisher> publisher = std::make_shared<FakePublisher>();
    int64_t now = 10000;
    WinPenDevice device{hid, publisher, [this] { return now; }};
    Rig() {
        EXPECT_TRUE(device.initialize());
        trace->clear();
    }
};

TEST(PenDevice, ReportsByteForByte) {
    struct Case {
        TLEventPtr event;
        std::string expected;
    } cases[] = {
        // Absolute pointer: the button is down while any of the status's low four bits is set.
        {sample(0xA1, 0x1234, 0x0102), "write 09 07 01 01 34 12 02 01"},
        {sample(0xA0, 100, 200), "write 09 07 01 00 64 00 c8"},
        {sample(0xC0, 100, 200), "write 09 07 01 00 64 00 c8"},
        // Positions outside the range are limited, never wrapped.
        {sample(0xA0, -1, 40000), "write 09 07 01 00 00 00 ff 7f"},
        // Digitizer: pen body with status, position, pressure and tilt.
        {sample(0xA1, 0x1234, 0x5678, 0x0abc, true, false, -5, 7),
         "write 09 0a 02 a1 34 12 78 56 bc 0a fb 07"},
        // A tilt turned to 128 by rotation is limited to 127, not wrapped to -128.
        {sample(0xA0, 1, 1, 0, true, false, 128, -128), "write 09 0a 02 a0 01 00 01 00 00 00 7f 80"},
    };
    for (const Case& c : cases) {
        Rig rig;
        EXPECT_TRUE(rig.device.publish(c.event));
        EXPECT_EQ(*rig.trace, Trace{c.expected});
    }
}

TEST(PenDevice, EraserProximitySequenceLetsTheSystemSeeEachToolLeave) {
    Rig rig;
    const struct Step {
        int32_t status;
        uint16_t pressure;
        bool eraser;
        const char* body; // status byte and pressure of the written pen report
    } steps[] = {
        {0xA0, 0, false, "a0 0a 00 0a 00 00 00"},  // plain pen
        {0xA0, 0, true, "c0 0a 00 0a 00 00 00"},   // eraser mode: the pen leaves first
        {0xA1, 300, true, "2c 0a 00 0a 00 2c 01"}, // eraser touching
        {0xA0, 0, true, "24 0a 00 0a 00 00 00"},   // eraser hovering
        {0xC0, 0, true, "c0 0a 00 0a 00 00 00"},   // the eraser goes out of range and is seen to go
        {0xA0, 0, true, "c0 0a 00 0a 00 00 00"},   // back in range: announced again
        {0xA0, 0, true, "24 0a 00 0a 00 00 00"},
        {0xA0, 0, false, "c0 0a 00 0a 00 00 00"}, // eraser mode off: the eraser leaves
        {0xA0, 0, false, "a0 0a 00 0a 00 00 00"},
    };
    Trace expected;
    for (const Step& s : steps) {
        EXPECT_TRUE(rig.device.publish(sample(s.status, 10, 10, s.pressure, true, s.eraser)));
        std::string line = std::string("write 09 0a 02 ") + s.body;
        while (line.size() > 3 && line.compare(line.size() - 3, 3, " 00") == 0)
            line.resize(line.size() - 3);
        expected.push_back(line);
    }
    EXPECT_EQ(*rig.trace, expected);
}

TEST(PenDevice, WintabOnlyApplicationTakesTheSample) {
    Rig rig;
    rig.publisher->takes = true;
    EXPECT_TRUE(rig.device.publish(sample(0xA1, 1, 1)));
    EXPECT_TRUE(rig.trace->empty());
    rig.publisher->takes = false;
    EXPECT_TRUE(rig.device.publish(sample(0xA1, 1, 1)));
    EXPECT_EQ(rig.trace->size(), 1u);
    EXPECT_EQ(rig.publisher->calls, 2);
    // Keyboard events are not pen samples.
    EXPECT_FALSE(rig.device.publish(std::make_shared<TLKeyboardEvent>(0, 65, true)));
    EXPECT_EQ(rig.publisher->calls, 2);
    // Without a publisher every sample goes to the device.
    WinPenDevice plain(rig.hid);
    EXPECT_TRUE(plain.initialize());
    EXPECT_TRUE(plain.publish(sample(0xA1, 1, 1)));
}

// The route of the pen changes while it is in range (the Ink option flips, a Wintab-only program
// comes to the front, a stroke the digitizer exception kept on the pointer ends): the device that
// carried the pen sees it lifted and out of range where it was, before the other one is used, and a
// pen that leaves is taken out of range only where it was.
TEST(PenDevice, ARouteChangeEndsThePenOnTheDeviceThatCarriedIt) {
    const std::string pointer = "write 09 07 01";
    const std::string pen = "write 09 0a 02";
    struct Step {
        int32_t status;
        int32_t x;
        bool digitizer;
        bool wintabOnly;
        Trace expected;
    };
    const struct Case {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"pen to pointer while touching",
         {{0xA1, 1, true, false, {pen + " a1 01 00 01 00 64"}},
          {0xA1, 2, false, false, {pen + " c0 01 00 01", pointer + " 01 02 00 01"}},
          {0xC0, 2, false, false, {pointer + " 00 02 00 01"}}}},
        {"pointer to pen while touching",
         {{0xA1, 1, false, false, {pointer + " 01 01 00 01"}},
          {0xA1, 2, true, false, {pointer + " 00 01 00 01", pen + " a1 02 00 01 00 64"}}}},
        {"a stroke on the pointer leaves with the pen flag",
         {{0xA1, 1, false, false, {pointer + " 01 01 00 01"}},
          {0xC0, 1, true, false, {pointer + " 00 01 00 01"}},
          {0xA0, 3, true, false, {pen + " a0 03 00 01"}}}},
        {"a Wintab-only program takes over",
         {{0xA1, 1, true, false, {pen + " a1 01 00 01 00 64"}},
          {0xA1, 2, true, true, {pen + " c0 01 00 01"}},
          {0xA1, 3, true, true, {}},
          {0xC0, 3, false, false, {pointer + " 00 03 00 01"}}}},
    };
    for (const Case& c : cases) {
        Rig rig;
        int i = 0;
        for (const Step& st : c.steps) {
            rig.trace->clear();
            rig.publisher->takes = st.wintabOnly;
            EXPECT_TRUE(
                rig.device.publish(sample(st.status, st.x, 1, st.status & 1 ? 100 : 0, st.digitizer)));
            EXPECT_EQ(*rig.trace, st.expected) << c.what << " " << i;
            ++i;
        }
    }
}

TEST(VirtualDeviceLink, FoundAgainAfterAFailedWriteAtMostOnceASecond) {
    Rig rig;
    *rig.hid->failWrites = true;
    EXPECT_FALSE(rig.device.publish(sample(0xA0, 1, 1))); // opened at 10000: too early to look again
    rig.now += 1000;
    EXPECT_FALSE(rig.device.publish(sample(0xA0, 1, 1))); // looks again (off this thread), still failing
    TLVirtualDeviceLink link(rig.hid);                    // the device's connection
    ASSERT_TRUE(tlEventually([&] { return !link.searching(); }));
    rig.now += 500;
    EXPECT_FALSE(rig.device.publish(sample(0xA0, 1, 1)));
    EXPECT_FALSE(rig.device.publish(sample(0xA0, 1, 1)));
    *rig.hid->failWrites = false; // the service is back
    rig.now += 500;
    EXPECT_TRUE(rig.device.publish(sample(0xA0, 1, 1))); // the connection found last time works now
    EXPECT_TRUE(rig.device.publish(sample(0xA0, 1, 1)));
    int opens = 0;
    for (const std::string& line : *rig.trace)
        opens += line.rfind("open ", 0) == 0 ? 1 : 0;
    // One search in those two seconds (it opens the device once to check it and once to use it).
    EXPECT_EQ(opens, 2) << ::testing::PrintToString(*rig.trace);

    // The mouse-action sink uses the same link: a service that starts after the driver is found.
    auto trace = std::make_shared<Trace>();
    auto hid = std::make_shared<RecordingHid>(trace, std::vector<TLHidDeviceInfo>{});
    int64_t now = 0;
    WinRelativeMouse mouse(
        hid, [](int) {}, [&now] { return now; });
    EXPECT_FALSE(mouse.open());
    const auto press = std::static_pointer_cast<TLPenEvent>(mouseAction(1, true));
    EXPECT_FALSE(mouse.send(*press));
    hid->setDevices({VirtualDevice});
    EXPECT_FALSE(mouse.send(*press)); // within the second of the last search
    now += 1000;
    EXPECT_FALSE(mouse.send(*press));   // starts the search and does not wait for it
    TLVirtualDeviceLink mouseLink(hid); // the same connection
    ASSERT_TRUE(tlEventually([&] { return !mouseLink.searching(); }));
    trace->clear();
    EXPECT_TRUE(mouse.send(*press));
    EXPECT_EQ(trace->back(), "write 09 05 03 01");
}

// A service that hangs (it takes connections but never answers) is looked for off the writer's
// thread: writes fail at once meanwhile, and the device is used again once found.
TEST(VirtualDeviceLink, ASearchThatHangsNeverHoldsUpTheWriter) {
    struct HangingHid : RecordingHid {
        using RecordingHid::RecordingHid;
        std::mutex mutex;
        std::condition_variable cv;
        bool hung = false;
        bool waiting = false; // a search is stuck in here
        bool releasedBeforeReturn = false;
        std::vector<TLHidDeviceInfo> enumerate() override {
            std::unique_lock<std::mutex> lock(mutex);
            if (hung) {
                waiting = true;
                cv.notify_all();
                releasedBeforeReturn = cv.wait_for(lock, std::chrono::seconds(20), [this] { return !hung; });
            }
            return RecordingHid::enumerate();
        }
    };
    auto trace = std::make_shared<Trace>();
    auto hid = std::make_shared<HangingHid>(trace, std::vector<TLHidDeviceInfo>{VirtualDevice});
    int64_t now = 0;
    TLVirtualDeviceLink link(hid, [&now] { return now; });
    ASSERT_TRUE(link.open());
    const tlvi::Report report = tlvi::relativeMouseReport(1, 0);
    *hid->failWrites = true;
    {
        std::lock_guard<std::mutex> lock(hid->mutex);
        hid->hung = true;
    }
    now += 1000;
    EXPECT_FALSE(link.write(report.data(), report.size())); // fails, starts the search, returns
    EXPECT_TRUE(link.searching());
    {
        std::unique_lock<std::mutex> lock(hid->mutex);
        ASSERT_TRUE(hid->cv.wait_for(lock, std::chrono::seconds(20), [&] { return hid->waiting; }));
    }
    const size_t lines = trace->size();
    EXPECT_FALSE(link.write(report.data(), report.size())); // skipped while the search hangs
    EXPECT_EQ(trace->size(), lines);
    *hid->failWrites = false;
    {
        std::lock_guard<std::mutex> lock(hid->mutex);
        hid->hung = false;
    }
    hid->cv.notify_all();
    ASSERT_TRUE(tlEventually([&] { return !link.searching(); }));
    EXPECT_TRUE(hid->releasedBeforeReturn);
    EXPECT_TRUE(link.write(report.data(), report.size()));
}

TEST(VirtualDeviceLink, PenAndMouseSinksShareOneConnectionSoTheirReportsKeepTheirOrder) {
    auto trace = std::make_shared<Trace>();
    auto hid = std::make_shared<RecordingHid>(trace, std::vector<TLHidDeviceInfo>{VirtualDevice});
    WinRelativeMouse mouse(hid, [](int) {});
    WinPenDevice pen(hid);
    EXPECT_TRUE(mouse.open());
    EXPECT_TRUE(pen.initialize());
    EXPECT_EQ(std::count(trace->begin(), trace->end(), "open vinput"), 2); // one search, one connection
}

} // namespace
