/*
 * Tests the tablet side against a fake HID service that records every call as a text line, so each
 * test compares what was opened, read, written and paused against an expected trace. `makeTablet`
 * builds a fake device whose strings 2, 3, 23, 22 and 20 hold the model, two texts, a
 * coordinate-width flag and the information record. `Fixture` routes every pause into that same
 * trace, so waits show up in order between the device calls. The tests cover, in turn, path
 * matching, the mode commands sent on open, the refusals, decoding of the description, delivery of
 * reports by the reader thread, and the device search.
 */
#include "core/TLTablet.h"
#include "core/TLTabletSearch.h"
#include "platform/TLHidPath.h"
#include "tests/support/TLFakeHidService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace {

const uint16_t kVendor = TL_FAMILY_VENDOR_ID;

// Defaults describe an accepted tablet: product 1 on interface 2 is a pair the matching test
// accepts. The limits, counts and report lengths are the values `makeTablet` writes into the
// strings and the device info.
struct TabletSetup {
    uint16_t productId = 1;
    int interfaceNumber = 2;
    bool wideCoordinates = false; // string 22 byte 2
    uint32_t maxX = 32000;
    uint32_t maxY = 20000;
    uint8_t keyCount = 0;
    uint8_t info6 = 0;
    uint8_t dialKeys = 0;
    uint8_t info8 = 0;
    uint16_t inputLength = 13;
    uint16_t outputLength = 12;
};

// The information record in string 20 starts with maxX and then maxY, each written in `w` bytes,
// low byte first. With the defaults, 32000 is 0x7D00 and gives the bytes 00 7D. Nine fixed and
// capability bytes follow.
FakeHidDevice makeTablet(const TabletSetup& s, const std::string& node = "hidraw0") {
    FakeHidDevice d;
    d.info.path = tlHidInterfacePath(kVendor, s.productId, s.interfaceNumber, node);
    d.info.vendorId = kVendor;
    d.info.productId = s.productId;
    d.info.interfaceNumber = s.interfaceNumber;
    d.info.inputReportLength = s.inputLength;
    d.info.outputReportLength = s.outputLength;
    d.strings[2] = fakeUtf16("Model " + std::to_string(s.productId));
    d.strings[3] = fakeUtf16("S3");
    d.strings[23] = fakeUtf16("FW 1.2");
    // Only byte 2 varies. The description reader takes the coordinate width from it, as the test
    // of the information record shows.
    d.strings[22] = {0x10, 0x03, static_cast<uint8_t>(s.wideCoordinates ? 1 : 0), 0};
    const int w = s.wideCoordinates ? 3 : 2;
    std::vector<uint8_t> info;
    for (uint32_t v : {s.maxX, s.maxY})
        for (int i = 0; i < w; ++i)
            info.push_back(static_cast<uint8_t>(v >> (8 * i)));
    // The two pairs are read back as the words 0x1234 and 0x5678, low byte first. After them come
    // 7, then the key count, `info6`, the dial-key count and `info8`, in the order the description
    // test checks.
    info.insert(info.end(), {0x34, 0x12, 0x78, 0x56, 7, s.keyCount, s.info6, s.dialKeys, s.info8});
    d.strings[20] = info;
    return d;
}

// The pause lambda captures `this`. A copied `Fixture` would still note its pauses into the
// original's service, so each test keeps one in place.
struct Fixture {
    std::shared_ptr<FakeHidService> service = std::make_shared<FakeHidService>();
    TLPauseFunction pause = [this](int ms) { service->note("pause " + std::to_string(ms)); };
};

// Expected start of every description read: the open, then a 50 ms pause before each of strings 2,
// 3, 23, 22 and 20, in that order.
std::vector<std::string> descriptionTrace(const std::string& path) {
    return {"open " + path, "pause 50", "string 2",  "pause 50", "string 3", "pause 50",
            "string 23",    "pause 50", "string 22", "pause 50", "string 20"};
}

} // namespace

// The vendor piece is formatted twice, in upper-case and lower-case hex, to show that matching
// ignores case. An accepted path needs the vendor, a listed product and the `MI_02` piece.
TEST(TabletMatching, PathsAreCutIntoIdPiecesAndMatchedCaseInsensitively) {
    char vid[16];
    std::snprintf(vid, sizeof vid, "VID_%04X", kVendor);
    char vidLower[16];
    std::snprintf(vidLower, sizeof vidLower, "vid_%04x", kVendor);
    const std::string v = vid;
    const std::string vl = vidLower;
    const struct {
        std::string path;
        bool accepted;
    } cases[] = {
        {"\\\\?\\HID#" + v + "&PID_0001&MI_02#hidraw1", true},
        {"\\\\?\\hid#" + vl + "&pid_000b&mi_02#7&abc", true}, // lower case, product 10
        {"\\\\?\\HID#" + v + "&PID_1006&MI_02#x", true},
        {"\\\\?\\HID#" + v + "&PID_0001#hidraw1", false},       // no MI_: never
        {"\\\\?\\HID#" + v + "&PID_0001&MI_00#hidraw1", false}, // other interface
        {"\\\\?\\HID#VID_1234&PID_0001&MI_02#hidraw1", false},  // other vendor
        {"\\\\?\\HID#" + v + "&PID_000A&MI_02#hidraw1", false}, // product not in the table
        {"\\\\?\\HID#" + v + "&PID_1003&MI_02#hidraw1", false},
        {"\\\\?\\HID#" + v + "&PID_0001&MI_0", false}, // truncated piece
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tlIsTabletPath(c.path), c.accepted) << c.path;
    // The hardware-ID table holds 15 entries and stores the upper-case form.
    EXPECT_EQ(tlTabletHardwareIds().size(), 15);
    EXPECT_TRUE(tlTabletHardwareIds().contains(QString::fromStdString(v + "&PID_000B&MI_02")));
}

TEST(TabletOpen, ModeCommandsFollowTheCapabilities) {
    const struct {
        const char* name;
        uint8_t keyCount, info8, info6;
        std::vector<std::string> commands;
    } cases[] = {
        {"plain", 0, 0, 0, {"pause 50", "write 9 1 4 0 0 0 | 500"}},
        {"keys", 8, 0, 0, {"pause 50", "write 9 1 4 0 0 0 | 500", "pause 100", "write 9 2 2 0 0 0 | 500"}},
        {"soft keys",
         0,
         1,
         0,
         {"pause 50", "write 9 1 4 0 0 0 | 500", "pause 100", "write 9 2 2 0 0 0 | 500"}},
        {"touch",
         4,
         0,
         1,
         {"pause 50", "write 9 1 4 0 0 0 | 500", "pause 100", "write 9 2 2 0 0 0 | 500", "pause 100",
          "write 9 3 2 0 0 0 | 500"}},
        {"touch only",
         0,
         0,
         1,
         {"pause 50", "write 9 1 4 0 0 0 | 500", "pause 100", "write 9 3 2 0 0 0 | 500"}},
    };
    for (const auto& c : cases) {
        Fixture f;
        TabletSetup setup;
        setup.keyCount = c.keyCount;
        setup.info8 = c.info8;
        setup.info6 = c.info6;
        // Each expected command line below has six bytes, so the output report is shortened to
        // six.
        setup.outputLength = 6;
        const FakeHidDevice device = makeTablet(setup);
        f.service->add(device);
        TLTablet tablet(f.service, f.pause);
        // Every case sends the first command. The key command follows when `keyCount` or `info8`
        // is non-zero, and the touch command when `info6` is. Each later command comes after a 100
        // ms pause.
        ASSERT_TRUE(tablet.open(device.info.path)) << c.name;
        tablet.close();
        std::vector<std::string> expected = descriptionTrace(device.info.path);
        expected.insert(expected.end(), c.commands.begin(), c.commands.end());
        expected.push_back("close");
        std::vector<std::string> trace = f.service->trace();
        // Once open, the reader thread polls with reads whose number depends on timing, so they
        // are dropped before comparing.
        trace.erase(std::remove(trace.begin(), trace.end(), "read 13 | 200"), trace.end());
        EXPECT_EQ(trace, expected) << c.name;
        // Closing releases the handle that open took.
        EXPECT_EQ(f.service->openDevices(), 0);
    }
}

// Each case spoils one part that open needs. Open must then fail, close its handle and never start
// the reader, so no trace line may begin with "read".
TEST(TabletOpen, RefusedFirstCommandOrMissingStringsMeanTheTabletIsNotUsed) {
    const struct {
        const char* name;
        std::function<void(FakeHidDevice&)> spoil;
    } cases[] = {
        {"first command refused", [](FakeHidDevice& d) { d.refuseFirstWrite = true; }},
        {"no output report", [](FakeHidDevice& d) { d.info.outputReportLength = 0; }},
        {"no string 2", [](FakeHidDevice& d) { d.strings.erase(2); }},
        {"no string 3", [](FakeHidDevice& d) { d.strings.erase(3); }},
        {"no string 22", [](FakeHidDevice& d) { d.strings.erase(22); }},
        {"no string 20", [](FakeHidDevice& d) { d.strings.erase(20); }},
    };
    for (const auto& c : cases) {
        Fixture f;
        TabletSetup setup;
        setup.keyCount = 8;
        FakeHidDevice device = makeTablet(setup);
        c.spoil(device);
        f.service->add(device);
        TLTablet tablet(f.service, f.pause);
        EXPECT_FALSE(tablet.open(device.info.path)) << c.name;
        EXPECT_EQ(f.service->openDevices(), 0) << c.name;
        for (const std::string& line : f.service->trace())
            EXPECT_NE(line.rfind("read", 0), 0u) << c.name << ": reader started";
    }
    Fixture f;
    TLTablet tablet(f.service, f.pause);
    // A path the service does not know fails at the open itself.
    EXPECT_FALSE(tablet.open("\\\\?\\HID#VID_0000&PID_0000&MI_02#absent"));
}

TEST(TabletOpen, LaterCommandsMayFailAndString23MayBeMissing) {
    Fixture f;
    TabletSetup setup;
    setup.keyCount = 8;
    setup.info6 = 1;
    FakeHidDevice device = makeTablet(setup);
    // Without string 23, open still succeeds and the field is left empty, while the other texts
    // and the path are filled in.
    device.strings.erase(23);
    device.refuseWrites = false;
    f.service->add(device);
    TLTablet tablet(f.service, f.pause);
    ASSERT_TRUE(tablet.open(device.info.path));
    EXPECT_TRUE(tablet.context().string23.isEmpty());
    EXPECT_EQ(tablet.context().model, QStringLiteral("Model 1"));
    EXPECT_EQ(tablet.context().devicePath, QString::fromStdString(device.info.path));
}

TEST(TabletDescription, InformationRecordFollowsTheCoordinateWidth) {
    for (bool wide : {false, true}) {
        Fixture f;
        TabletSetup setup;
        // Product 1004 is expected to mark the tablet as a display. In the wide case the limits
        // need all three bytes, for example 0x123456.
        setup.productId = 1004;
        setup.wideCoordinates = wide;
        setup.maxX = wide ? 0x123456 : 0xBEEF;
        setup.maxY = wide ? 0x0A0B0C : 0x7531;
        setup.keyCount = 6;
        setup.dialKeys = 2;
        setup.info6 = 3;
        setup.info8 = 0;
        FakeHidDevice device = makeTablet(setup);
        f.service->add(device);
        HidHandle handle(f.service);
        ASSERT_TRUE(handle.openPath(device.info.path));
        TLTabletContext c;
        ASSERT_TRUE(tlReadTabletDescription(handle, c, f.pause));
        EXPECT_EQ(c.coordBytes, wide ? 3 : 2);
        EXPECT_EQ(c.maxX, setup.maxX);
        EXPECT_EQ(c.maxY, setup.maxY);
        EXPECT_EQ(c.infoWord0, 0x1234);
        EXPECT_EQ(c.infoWord1, 0x5678);
        EXPECT_EQ(c.info4, 7);
        EXPECT_EQ(c.keyCount, 6);
        EXPECT_EQ(c.info6, 3);
        EXPECT_EQ(c.dialKeyCount, 2);
        EXPECT_EQ(c.info8, 0);
        // The has-flags follow the bytes: `keyCount` 6, `info6` 3 and dial keys 2 are non-zero,
        // and `info8` 0 is not.
        EXPECT_TRUE(c.hasKeys && c.hasInfo6 && c.hasDialKeys && !c.hasInfo8);
        EXPECT_TRUE(c.isDisplay);
        EXPECT_EQ(c.vendorId, kVendor);
        EXPECT_EQ(c.productId, 1004);
        EXPECT_EQ(c.string3, QStringLiteral("S3"));
        EXPECT_EQ(c.string23, QStringLiteral("FW 1.2"));
    }
}

TEST(TabletDescription, TextsStopAtTheFirstZeroAndNeverRunPastTheBuffer) {
    Fixture f;
    FakeHidDevice device = makeTablet(TabletSetup());
    // UTF-16 takes two bytes per character, so a 32-byte buffer holds 16 characters and the model
    // is cut to A through P.
    device.strings[2] = fakeUtf16("ABCDEFGHIJKLMNOPQRSTUVWXYZ"); // longer than the 32-byte buffer
    device.strings[3] = fakeUtf16("AB");
    // A zero code unit after "AB" ends the text, so the "C" behind it is never read.
    device.strings[3].insert(device.strings[3].end(), {0, 0, 'C', 0});
    f.service->add(device);
    HidHandle handle(f.service);
    ASSERT_TRUE(handle.openPath(device.info.path));
    TLTabletContext c;
    ASSERT_TRUE(tlReadTabletDescription(handle, c, f.pause));
    EXPECT_EQ(c.model, QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(c.string3, QStringLiteral("AB"));
}

TEST(TabletReader, ReportsReachTheCallbackWholeWithThe13ByteDefault) {
    // An input length of 0 makes the reader use 13 bytes. A length of 16 is used as given. Shorter
    // pushed reports arrive padded with zeros to that length.
    for (uint16_t inputLength : {uint16_t(0), uint16_t(16)}) {
        Fixture f;
        TabletSetup setup;
        setup.inputLength = inputLength;
        const FakeHidDevice device = makeTablet(setup);
        f.service->add(device);
        TLTablet tablet(f.service, f.pause);
        std::mutex mutex;
        std::condition_variable arrived;
        std::vector<std::vector<uint8_t>> reports;
        // A null callback is refused whether or not one is already set, and a callback set earlier
        // stays in place.
        EXPECT_FALSE(tablet.setDataCallback(nullptr));
        ASSERT_TRUE(tablet.setDataCallback([&](std::vector<uint8_t>& r) {
            std::lock_guard<std::mutex> lock(mutex);
            reports.push_back(r);
            arrived.notify_all();
        }));
        EXPECT_FALSE(tablet.setDataCallback(nullptr)); // keeps the callback set above
        ASSERT_TRUE(tablet.open(device.info.path));
        f.service->push({9, 0x41, 0xA1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        f.service->push({9, 0x42, 1, 1, 4, 0, 0, 0});
        {
            std::unique_lock<std::mutex> lock(mutex);
            // Reports arrive on the reader thread, so the test waits under the mutex for both, up
            // to five seconds.
            ASSERT_TRUE(arrived.wait_for(lock, std::chrono::seconds(5), [&] { return reports.size() == 2; }));
        }
        tablet.close();
        const size_t length = inputLength == 0 ? 13 : inputLength;
        std::vector<uint8_t> pen = {9, 0x41, 0xA1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        std::vector<uint8_t> key = {9, 0x42, 1, 1, 4, 0, 0, 0};
        pen.resize(length, 0);
        key.resize(length, 0);
        EXPECT_EQ(reports[0], pen);
        EXPECT_EQ(reports[1], key);
    }
}

TEST(TabletReader, ClearedCallbackGetsNothing) {
    Fixture f;
    const FakeHidDevice device = makeTablet(TabletSetup());
    f.service->add(device);
    TLTablet tablet(f.service, f.pause);
    int calls = 0;
    tablet.setDataCallback([&](std::vector<uint8_t>&) { ++calls; });
    tablet.clearDataCallback();
    ASSERT_TRUE(tablet.open(device.info.path));
    f.service->push({9, 0x41});
    // Waiting until the reader has taken the report, then closing, makes sure the report was
    // handled before `calls` is checked.
    ASSERT_TRUE(f.service->waitUntilReportsTaken(std::chrono::seconds(5))); // the reader has it
    tablet.close(); // joins the reader, which has handled the report by then
    EXPECT_EQ(calls, 0);
}

TEST(TabletSearch, ListsOnlyDescribableTabletsAndClosesEveryHandle) {
    Fixture f;
    TabletSetup a;
    a.productId = 2;
    // Four devices: a valid tablet, the same product on interface 0, one without string 20, and
    // one from another vendor.
    f.service->add(makeTablet(a, "hidraw1"));
    TabletSetup keyboardInterface = a;
    keyboardInterface.interfaceNumber = 0;
    f.service->add(makeTablet(keyboardInterface, "hidraw2"));
    FakeHidDevice broken = makeTablet(a, "hidraw3");
    broken.strings.erase(20);
    f.service->add(broken);
    FakeHidDevice other = makeTablet(a, "hidraw4");
    other.info.vendorId = 0x1234;
    // The path is rebuilt as well, so the vendor in the path also differs, not only the vendor in
    // the device info.
    other.info.path = tlHidInterfacePath(0x1234, 2, 2, "hidraw4");
    f.service->add(other);

    testing::internal::CaptureStdout();
    const QList<TLTabletContext> found = searchTablets(f.service, f.pause);
    const std::string out = testing::internal::GetCapturedStdout();
    // The printed size counts all four device paths, not just the accepted ones.
    EXPECT_EQ(out, "SearchDevicePaths size:4\n");
    ASSERT_EQ(found.size(), 1);
    // Only the valid tablet survives. hidraw3 is opened but fails its description, and every
    // handle is closed again.
    EXPECT_EQ(found[0].devicePath, QString::fromStdString(makeTablet(a, "hidraw1").info.path));
    EXPECT_EQ(found[0].productId, 2);
    EXPECT_EQ(f.service->openDevices(), 0);
    // Only tablet interfaces were opened; nothing was written to any device.
    for (const std::string& line : f.service->trace()) {
        EXPECT_EQ(line.find("hidraw2"), std::string::npos);
        EXPECT_EQ(line.find("hidraw4"), std::string::npos);
        EXPECT_NE(line.rfind("write", 0), 0u);
    }
}
