/*
 * Drives the USB listener against a fake HID service and watchers fed by the test, recording
 * callbacks with a hotplug recorder. The test pushes batches of watcher changes under the shared
 * mutex and notifies. The listener's thread picks them up through waitForChanges, opens and
 * queries matching tablets through the service, and reports arrivals and removals to its callback.
 * The service's trace and open-device count then show which devices were opened, written to and
 * closed. The tests also cover stopping in any state, a watcher with nothing to watch, and the
 * callback taking over the tablet the listener opened.
 */
#include "core/TLUsbListener.h"
#include "platform/TLHidPath.h"
#include "tests/support/TLFakeHidService.h"
#include "tests/support/TLHotplugRecorder.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

// Family vendor id; a device with any other vendor id is the foreign one.
const uint16_t kVendor = TL_FAMILY_VENDOR_ID;
// Upper bound for the recorder and condition-variable waits, so a hung listener fails a test
// instead of blocking it forever.
const std::chrono::seconds kWait(10);

// Watcher fed by the test: changes queued with post() come out of waitForChanges one batch each.
class FakeWatcher : public ITLDeviceWatcher {
public:
    // Shared between the test and every watcher the factory makes, because the listener creates
    // its watcher itself; push batches only while holding mutex, then notify wake.
    struct Shared {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::vector<TLDeviceChange>> batches;
        bool woken = false;
        int created = 0;
    };
    explicit FakeWatcher(std::shared_ptr<Shared> s) : m_s(std::move(s)) {}
    bool waitForChanges(std::vector<TLDeviceChange>& changes) override {
        std::unique_lock<std::mutex> lock(m_s->mutex);
        // Blocks until wake() was called or a batch is queued; a pending wake-up is handled before
        // any queued batch.
        m_s->wake.wait(lock, [this] { return m_s->woken || !m_s->batches.empty(); });
        // Clearing the flag makes the next call block again; the call returns true without taking
        // a batch.
        if (m_s->woken) {
            m_s->woken = false;
            return true;
        }
        // Exactly one batch per call, in the order the test pushed them.
        changes = m_s->batches.front();
        m_s->batches.pop_front();
        return true;
    }
    void wake() override {
        std::lock_guard<std::mutex> lock(m_s->mutex);
        // The flag is set under the lock, so a waiter cannot miss it between its predicate check
        // and going to sleep.
        m_s->woken = true;
        m_s->wake.notify_all();
    }

private:
    std::shared_ptr<Shared> m_s;
};

// Watcher that has nothing it can watch: every call returns false at once. Counts the calls.
class BlindWatcher : public ITLDeviceWatcher {
public:
    struct Shared {
        std::mutex mutex;
        std::condition_variable called;
        int calls = 0;
    };
    explicit BlindWatcher(std::shared_ptr<Shared> s) : m_s(std::move(s)) {}
    // Counts and notifies under the lock so the test can wait for the first call and then check
    // that no second one came.
    bool waitForChanges(std::vector<TLDeviceChange>&) override {
        std::lock_guard<std::mutex> lock(m_s->mutex);
        ++m_s->calls;
        m_s->called.notify_all();
        return false;
    }
    void wake() override {}

private:
    std::shared_ptr<Shared> m_s;
};

// The path encodes vendor, product 3, interface 2 and the node. The arrival test expects string 2
// to become the model ("Pad"). The 13-byte input length matches the reports pushed in the takeover
// test.
FakeHidDevice tablet(uint16_t vendor, const std::string& node) {
    FakeHidDevice d;
    d.info.path = tlHidInterfacePath(vendor, 3, 2, node);
    d.info.vendorId = vendor;
    d.info.productId = 3;
    d.info.interfaceNumber = 2;
    d.info.inputReportLength = 13;
    d.info.outputReportLength = 12;
    d.strings[2] = fakeUtf16("Pad");
    d.strings[3] = fakeUtf16("x");
    d.strings[22] = {0, 0, 0};
    d.strings[20] = std::vector<uint8_t>(16, 0);
    return d;
}

} // namespace

TEST(UsbListener, ArrivalsAreDescribedRemovalsNamedAndOtherDevicesIgnored) {
    auto service = std::make_shared<FakeHidService>();
    auto shared = std::make_shared<FakeWatcher::Shared>();
    const FakeHidDevice ours = tablet(kVendor, "hidraw5");
    const FakeHidDevice foreign = tablet(0x1234, "hidraw6");
    // Never added to the service, so its arrival cannot be opened and must produce no event.
    FakeHidDevice unopenable = tablet(kVendor, "hidraw7");
    service->add(ours);
    service->add(foreign);
    TLUsbListener listener(service, [shared] { return std::make_unique<FakeWatcher>(shared); });
    TLHotplugRecorder recorder(kWait);
    int user = 0;
    ASSERT_TRUE(listener.start(recorder.callback(), &user));

    // Same vendor and product, but interface 0: it is expected to be skipped without being opened.
    const std::string otherInterface = tlHidInterfacePath(kVendor, 3, 0, "hidraw8");
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        // The first batch must yield nothing, the second one arrival, and the third only the
        // removal of ours, so exactly two events are expected in all.
        shared->batches.push_back(
            {{foreign.info.path, true}, {otherInterface, true}, {unopenable.info.path, true}});
        shared->batches.push_back({{ours.info.path, true}});
        shared->batches.push_back({{foreign.info.path, false}, {ours.info.path, false}});
        shared->wake.notify_all();
    }
    ASSERT_TRUE(recorder.waitFor(2));
    listener.stop();

    const std::vector<TLHotplugEvent> events = recorder.snapshot();
    ASSERT_EQ(events.size(), 2u);
    const TLHotplugEvent& arrival = events[0];
    EXPECT_TRUE(arrival.arrived);
    EXPECT_EQ(arrival.user, &user);
    EXPECT_EQ(arrival.context.model, QStringLiteral("Pad"));
    EXPECT_EQ(arrival.context.devicePath, QString::fromStdString(ours.info.path));
    const TLHotplugEvent& removal = events[1];
    EXPECT_FALSE(removal.arrived);
    EXPECT_EQ(removal.context.devicePath, QString::fromStdString(ours.info.path));
    // A removal carries only the path: model and product id stay at their defaults.
    EXPECT_TRUE(removal.context.model.isEmpty());
    EXPECT_EQ(removal.context.productId, 0);

    // The arriving tablet was switched to report mode and closed again; foreign devices were never
    // opened.
    const std::vector<std::string> trace = service->trace();
    // The same write line the takeover test expects exactly once.
    EXPECT_NE(std::find(trace.begin(), trace.end(), "write 9 1 4 0 0 0 0 0 0 0 0 0 | 500"), trace.end());
    EXPECT_EQ(std::find(trace.begin(), trace.end(), "open " + foreign.info.path), trace.end());
    EXPECT_EQ(std::find(trace.begin(), trace.end(), "open " + otherInterface), trace.end());
    // No device opened while describing an arrival was left open, since the callback took none of
    // them.
    EXPECT_EQ(service->openDevices(), 0);
}

TEST(UsbListener, StopIsHarmlessWithoutStartAndRepeatable) {
    auto shared = std::make_shared<FakeWatcher::Shared>();
    {
        TLUsbListener listener(std::make_shared<FakeHidService>(),
                               [shared] { return std::make_unique<FakeWatcher>(shared); });
        // Stop before any start, and twice in a row.
        listener.stop();
        listener.stop();
    } // destructor stops again
    {
        // No watcher available: start still succeeds and the listener stays silent.
        TLUsbListener listener(std::make_shared<FakeHidService>(), nullptr);
        TLHotplugRecorder recorder(kWait);
        // Without a watcher factory, start still reports success.
        EXPECT_TRUE(listener.start(recorder.callback(), nullptr));
        listener.stop();
        EXPECT_TRUE(recorder.snapshot().empty());
    }
    {
        // A started listener stops although its watcher never reports anything, and can restart.
        TLUsbListener listener(std::make_shared<FakeHidService>(),
                               [shared] { return std::make_unique<FakeWatcher>(shared); });
        TLHotplugRecorder recorder(kWait);
        EXPECT_TRUE(listener.start(recorder.callback(), nullptr));
        // A second start on a running listener is also expected to return true.
        EXPECT_TRUE(listener.start(recorder.callback(), nullptr));
        listener.stop();
    }
    {
        // A watcher that can watch nothing is asked once; the listener then waits for stop instead
        // of asking again in a tight loop.
        auto blind = std::make_shared<BlindWatcher::Shared>();
        TLUsbListener listener(std::make_shared<FakeHidService>(),
                               [blind] { return std::make_unique<BlindWatcher>(blind); });
        TLHotplugRecorder recorder(kWait);
        EXPECT_TRUE(listener.start(recorder.callback(), nullptr));
        {
            std::unique_lock<std::mutex> lock(blind->mutex);
            // Stop only after the watcher has returned false once, so the count below shows
            // whether the listener asked again.
            ASSERT_TRUE(blind->called.wait_for(lock, kWait, [&] { return blind->calls > 0; }));
        }
        listener.stop();
        // One call: after the failure the listener waited for stop rather than calling again.
        EXPECT_EQ(blind->calls, 1);
    }
    // In this trio only the family vendor with interface 2 is accepted; interface -1 or a foreign
    // vendor is rejected.
    EXPECT_TRUE(tlIsFamilyTabletInterface(tlHidInterfacePath(kVendor, 0x1001, 2, "n")));
    EXPECT_FALSE(tlIsFamilyTabletInterface(tlHidInterfacePath(kVendor, 0x1001, -1, "n")));
    EXPECT_FALSE(tlIsFamilyTabletInterface(tlHidInterfacePath(0x1234, 0x1001, 2, "n")));
}

// Stopping while an arriving tablet is being described does not wait for the rest of its slow
// queries, and reports no arrival.
TEST(UsbListener, StopCutsTheBriefOpenShort) {
    auto service = std::make_shared<FakeHidService>();
    auto shared = std::make_shared<FakeWatcher::Shared>();
    FakeHidDevice slow = tablet(kVendor, "hidraw5");
    // Every string query on this device takes 300 ms in the fake.
    slow.stringDelayMs = 300;
    service->add(slow);
    TLUsbListener listener(service, [shared] { return std::make_unique<FakeWatcher>(shared); });
    TLHotplugRecorder recorder(kWait);
    ASSERT_TRUE(listener.start(recorder.callback(), nullptr));
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->batches.push_back({{slow.info.path, true}});
        shared->wake.notify_all();
    }
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    auto queried = [&] {
        const std::vector<std::string> trace = service->trace();
        return std::find(trace.begin(), trace.end(), "string 2") != trace.end();
    };
    // Poll the trace until the first string query appears, so stop lands in the middle of
    // describing the device.
    while (!queried() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(queried());

    const auto stopping = std::chrono::steady_clock::now();
    listener.stop();
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - stopping);
    // At most the query under way; the other four would take 1.2 s more.
    EXPECT_LT(took.count(), 700);
    EXPECT_TRUE(recorder.snapshot().empty());
    const std::vector<std::string> trace = service->trace();
    // Only one string query was ever started.
    EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                            [](const std::string& l) { return l.rfind("string", 0) == 0; }),
              1);
    // The cut-short open was still closed.
    EXPECT_EQ(service->openDevices(), 0);
}

// The callback may take over the tablet the listener opened: it stays open, switched once, and its
// reports reach whoever took it.
TEST(UsbListener, ArrivalCallbackTakesOverTheOpenTablet) {
    auto service = std::make_shared<FakeHidService>();
    auto shared = std::make_shared<FakeWatcher::Shared>();
    const FakeHidDevice ours = tablet(kVendor, "hidraw5");
    service->add(ours);
    TLUsbListener listener(service, [shared] { return std::make_unique<FakeWatcher>(shared); });
    std::mutex mutex;
    std::condition_variable cv;
    ITLTabletPtr taken;
    ASSERT_TRUE(listener.start(
        [&](const TLTabletContext& c, bool arrived, void*) {
            // Only an arrival has a tablet to take; for a removal t stays null.
            ITLTabletPtr t = arrived ? listener.takeOpenedTablet(c.devicePath) : nullptr;
            // Runs on the listener's thread inside the callback: a second take of the same path
            // returns null.
            EXPECT_FALSE(listener.takeOpenedTablet(c.devicePath)); // only once
            std::lock_guard<std::mutex> lock(mutex);
            taken = t;
            cv.notify_all();
        },
        nullptr));
    // Not outside an arrival.
    EXPECT_FALSE(listener.takeOpenedTablet(QString::fromStdString(ours.info.path)));
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->batches.push_back({{ours.info.path, true}});
        shared->wake.notify_all();
    }
    {
        std::unique_lock<std::mutex> lock(mutex);
        // Waits until the callback has stored the tablet it took.
        ASSERT_TRUE(cv.wait_for(lock, kWait, [&] { return taken != nullptr; }));
    }
    listener.stop();
    // After stop the taken tablet is still the one open device: the listener did not close it.
    EXPECT_EQ(service->openDevices(), 1);
    const std::vector<std::string> trace = service->trace();
    // The switch write was sent once, during the arrival, and not again on takeover.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "write 9 1 4 0 0 0 0 0 0 0 0 0 | 500"), 1);

    std::mutex reportMutex;
    std::condition_variable reportCv;
    std::vector<uint8_t> got;
    // Attached after the listener stopped, to show that the taken tablet delivers reports on its
    // own.
    taken->setDataCallback([&](std::vector<uint8_t>& r) {
        std::lock_guard<std::mutex> lock(reportMutex);
        got = r;
        reportCv.notify_all();
    });
    service->push({9, 0x41, 0xA0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0});
    std::unique_lock<std::mutex> lock(reportMutex);
    EXPECT_TRUE(reportCv.wait_for(lock, kWait, [&] { return !got.empty(); }));
    lock.unlock();
    // Closing the taken tablet releases the last open device.
    taken->close();
    EXPECT_EQ(service->openDevices(), 0);
}
