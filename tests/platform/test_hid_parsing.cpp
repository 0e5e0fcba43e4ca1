/*
 * Checks the HID layer's pure parsers and path helpers, then the Linux hidraw service working
 * against a fake sysfs tree and FIFOs. tlParseReportDescriptor turns a report descriptor into a
 * usage page, a usage, a report-id flag and a byte length for each report kind. Interface paths
 * are built and then mapped back to node names, and the user-space HID wire protocol is encoded,
 * decoded and checked for refusals. FakeSysfs plants the directories the service reads. The
 * service is then pointed at them through sysfsRoot and devRoot with user devices switched off, so
 * enumerate and open see only the planted nodes.
 */
#include "platform/TLHidPath.h"
#include "platform/TLReportDescriptor.h"
#include "platform/TLUserHidProtocol.h"
#include "platform/linux/TLHidraw.h"
#include "platform/linux/TLLinuxHidService.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<uint8_t>;

// A vendor-defined interface of the family: report 9, 12 data bytes in, 64 out.
const Bytes kVendorDescriptor = {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x09, 0x15,
                                 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08, 0x95, 0x0C, 0x09, 0x01,
                                 0x81, 0x02, 0x95, 0x40, 0x09, 0x01, 0x91, 0x02, 0xC0};
// The boot mouse: no report ids.
const Bytes kMouseDescriptor = {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x09, 0x01, 0xA1, 0x00, 0x05, 0x09, 0x19,
                                0x01, 0x29, 0x03, 0x15, 0x00, 0x25, 0x01, 0x95, 0x03, 0x75, 0x01, 0x81, 0x02,
                                0x95, 0x01, 0x75, 0x05, 0x81, 0x03, 0x05, 0x01, 0x09, 0x30, 0x09, 0x31, 0x15,
                                0x81, 0x25, 0x7F, 0x75, 0x08, 0x95, 0x02, 0x81, 0x06, 0xC0, 0xC0};
// A digitizer with a pen report (2), a vendor report (3), a feature (4) and an output report (5).
const Bytes kDigitizerDescriptor = {
    0x05, 0x0D, 0x09, 0x02, 0xA1, 0x01, 0x85, 0x02, 0x09, 0x20, 0xA1, 0x00, 0x09, 0x42, 0x09, 0x44,
    0x09, 0x45, 0x15, 0x00, 0x25, 0x01, 0x75, 0x01, 0x95, 0x03, 0x81, 0x02, 0x95, 0x05, 0x81, 0x03,
    0x05, 0x01, 0x09, 0x30, 0x09, 0x31, 0x26, 0xFF, 0x7F, 0x75, 0x10, 0x95, 0x02, 0x81, 0x02, 0x05,
    0x0D, 0x09, 0x30, 0x26, 0xFF, 0x1F, 0x75, 0x10, 0x95, 0x01, 0x81, 0x02, 0xC0, 0x85, 0x03, 0x06,
    0x00, 0xFF, 0x09, 0x01, 0x75, 0x08, 0x95, 0x10, 0x81, 0x02, 0x85, 0x04, 0x09, 0x02, 0x95, 0x07,
    0xB1, 0x02, 0x85, 0x05, 0x09, 0x03, 0x95, 0x02, 0x91, 0x02, 0xC0};
// Long item, push/pop (the second input uses the pushed count again), a 4-byte extended usage.
const Bytes kPushPopDescriptor = {0x05, 0x01, 0x0B, 0x01, 0x00, 0x0D, 0x00, 0xA1, 0x01, 0xFE,
                                  0x03, 0x10, 0xAA, 0xBB, 0xCC, 0x75, 0x08, 0x95, 0x04, 0xA4,
                                  0x95, 0x10, 0x81, 0x02, 0xB4, 0x81, 0x02, 0x75, 0x01, 0x95,
                                  0x05, 0x91, 0x02, 0x95, 0x03, 0x91, 0x03, 0xC0};

// Each case pairs a descriptor with the summary expected from it. For the vendor interface, the
// expected lengths are one more than the data bytes named in its comment, 12 in becoming 13 and 64
// out becoming 65, because it uses numbered reports.
TEST(ReportDescriptor, RealWorldShapes) {
    struct Case {
        const char* name;
        Bytes bytes;
        uint16_t page, usage;
        bool ids;
        uint16_t in, out, feature;
    };
    const Case cases[] = {
        {"vendor", kVendorDescriptor, 0xFF00, 1, true, 13, 65, 0},
        {"mouse", kMouseDescriptor, 0x01, 2, false, 4, 0, 0},
        {"digitizer", kDigitizerDescriptor, 0x0D, 2, true, 17, 3, 8},
        {"push-pop", kPushPopDescriptor, 0x0D, 1, false, 21, 2, 0},
    };
    // A parse failure is an ASSERT and ends the whole test, since the fields after it would mean
    // nothing. Field mismatches are EXPECTs, so the remaining fields and cases still run, and each
    // message carries the case name.
    for (const Case& c : cases) {
        TLReportDescriptorInfo info;
        ASSERT_TRUE(tlParseReportDescriptor(c.bytes.data(), c.bytes.size(), info)) << c.name;
        EXPECT_EQ(info.usagePage, c.page) << c.name;
        EXPECT_EQ(info.usage, c.usage) << c.name;
        EXPECT_EQ(info.usesReportIds, c.ids) << c.name;
        EXPECT_EQ(info.inputReportLength, c.in) << c.name;
        EXPECT_EQ(info.outputReportLength, c.out) << c.name;
        EXPECT_EQ(info.featureReportLength, c.feature) << c.name;
    }
}

TEST(ReportDescriptor, RejectsBrokenDescriptors) {
    // deepPush repeats one item 33 times inside an open collection before closing it; the "push
    // depth" case expects that many to be refused.
    Bytes deepPush = {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01};
    for (int i = 0; i < 33; ++i)
        deepPush.push_back(0xA4);
    deepPush.push_back(0xC0);
    // Despite its name, the vendor case drops only the vendor descriptor's final byte; the loop
    // below covers the other prefixes of the digitizer.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"truncated short item", {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0xC0, 0x06, 0x00}},
        {"truncated long item", {0x05, 0x01, 0xA1, 0x01, 0xC0, 0xFE, 0x05, 0x10, 0xAA}},
        {"long item header cut", {0x05, 0x01, 0xA1, 0x01, 0xC0, 0xFE}},
        {"every prefix of the vendor descriptor",
         Bytes(kVendorDescriptor.begin(), kVendorDescriptor.end() - 1)},
        {"pop without push", {0x05, 0x01, 0xA1, 0x01, 0xB4, 0xC0}},
        {"end without collection", {0x05, 0x01, 0xC0}},
        {"unclosed collection", {0x05, 0x01, 0xA1, 0x01, 0x75, 0x08, 0x95, 0x01, 0x81, 0x02}},
        {"report id 0", {0x05, 0x01, 0xA1, 0x01, 0x85, 0x00, 0x75, 0x08, 0x95, 0x01, 0x81, 0x02, 0xC0}},
        {"report id above 255", {0x05, 0x01, 0xA1, 0x01, 0x86, 0x00, 0x01, 0xC0}},
        {"main item outside collections", {0x75, 0x08, 0x95, 0x01, 0x81, 0x02, 0xA1, 0x01, 0xC0}},
        {"no collection", {0x05, 0x01, 0x09, 0x02}},
        {"reserved item type", {0x05, 0x01, 0xA1, 0x01, 0x0C, 0xC0}},
        {"unknown main item", {0x05, 0x01, 0xA1, 0x01, 0xD0, 0xC0}},
        {"report too long", {0x05, 0x01, 0xA1, 0x01, 0x75, 0x20, 0x96, 0xFF, 0xFF, 0x81, 0x02, 0xC0}},
        {"push depth", deepPush},
    };
    for (const auto& c : cases) {
        TLReportDescriptorInfo info;
        EXPECT_FALSE(tlParseReportDescriptor(c.second.data(), c.second.size(), info)) << c.first;
    }
    // No prefix of a valid descriptor that cuts an item or a collection is accepted.
    for (size_t n = 1; n < kDigitizerDescriptor.size(); ++n) {
        TLReportDescriptorInfo info;
        // n runs from 1 to size minus 1, so every non-empty proper prefix is tried (the empty one
        // is already a case above), and a failure prints the length that was wrongly accepted.
        EXPECT_FALSE(tlParseReportDescriptor(kDigitizerDescriptor.data(), n, info)) << n;
    }
}

// Vendor and product become four upper-case hex digits. "&MI_" and two digits appear only for an
// interface number of 0 or more, while -1 leaves that part out. The node name follows the last
// '#'. Mapping back returns that tail, or "" when there is no '#', the tail is empty, "." or "..",
// or it contains '/'. A node name counts only as "hidraw" followed by one or more decimal digits.
TEST(HidPath, BuildsAndMapsBack) {
    EXPECT_EQ(tlHidInterfacePath(0x1d5f, 0xb, 2, "hidraw3"), "\\\\?\\HID#VID_1D5F&PID_000B&MI_02#hidraw3");
    EXPECT_EQ(tlHidInterfacePath(0x1d5f, 0xfffe, -1, "x"), "\\\\?\\HID#VID_1D5F&PID_FFFE#x");
    EXPECT_EQ(tlHidNodeFromPath("\\\\?\\HID#VID_1D5F&PID_000B&MI_02#hidraw3"), "hidraw3");
    for (const char* bad : {"hidraw3", "\\\\?\\HID#VID_1#", "a#..", "a#.", "a#../x", "a#b/c"})
        EXPECT_EQ(tlHidNodeFromPath(bad), "") << bad;
    EXPECT_TRUE(tlIsHidrawNode("hidraw12"));
    for (const char* bad : {"hidraw", "hidraw1a", "HIDRAW1", "xhidraw1", "hidraw-1"})
        EXPECT_FALSE(tlIsHidrawNode(bad)) << bad;
}

// Each encoder's output is decoded into m and compared field by field. The interface number -1
// must survive as well as 2, so the encoding keeps "no interface" apart from real numbers.
TEST(UserHidProtocol, RoundTrips) {
    TLUserHidDescription d;
    d.vendorId = 0x1D5F;
    d.productId = 0x1004;
    d.interfaceNumber = 2;
    d.usagePage = 0xFF00;
    d.inputReportLength = 13;
    d.outputReportLength = 65;
    d.name = "emulated tablet";
    TLUserHidMessage m;
    Bytes p = tlUserHidEncodeDescription(d);
    ASSERT_TRUE(tlUserHidDecode(p.data(), p.size(), m));
    EXPECT_EQ(m.type, TLUserHidMessageType::Description);
    EXPECT_EQ(m.description.vendorId, 0x1D5F);
    EXPECT_EQ(m.description.productId, 0x1004);
    EXPECT_EQ(m.description.interfaceNumber, 2);
    EXPECT_EQ(m.description.usagePage, 0xFF00);
    EXPECT_EQ(m.description.inputReportLength, 13);
    EXPECT_EQ(m.description.outputReportLength, 65);
    EXPECT_EQ(m.description.name, d.name);
    d.interfaceNumber = -1;
    p = tlUserHidEncodeDescription(d);
    ASSERT_TRUE(tlUserHidDecode(p.data(), p.size(), m));
    EXPECT_EQ(m.description.interfaceNumber, -1);

    // Every byte of 0xA1B2C3D4 differs, so getting the value back shows that all four bytes of the
    // sequence came through, in order.
    p = tlUserHidEncodeStringRequest(0xA1B2C3D4, 20);
    ASSERT_TRUE(tlUserHidDecode(p.data(), p.size(), m));
    EXPECT_EQ(m.type, TLUserHidMessageType::StringRequest);
    EXPECT_EQ(m.sequence, 0xA1B2C3D4u);
    EXPECT_EQ(m.stringIndex, 20);

    // The record holds zero bytes, so answer data must travel by length and not stop at the first
    // zero.
    const Bytes record = {0x20, 0x03, 0x00, 0xFF, 0x7F};
    p = tlUserHidEncodeStringAnswer(7, 20, true, record);
    ASSERT_TRUE(tlUserHidDecode(p.data(), p.size(), m));
    EXPECT_EQ(m.type, TLUserHidMessageType::StringAnswer);
    EXPECT_EQ(m.sequence, 7u);
    EXPECT_TRUE(m.stringOk);
    EXPECT_EQ(m.data, record);
    // A failed answer carries no data; encoding a failed answer with bytes is refused, as the next
    // test shows.
    p = tlUserHidEncodeStringAnswer(8, 23, false, {});
    ASSERT_TRUE(tlUserHidDecode(p.data(), p.size(), m));
    EXPECT_FALSE(m.stringOk);

    // Reports of exactly kTLUserHidMaxReport bytes, the largest allowed, pass in both directions.
    const Bytes report(kTLUserHidMaxReport, 9);
    for (auto type : {TLUserHidMessageType::InputReport, TLUserHidMessageType::OutputReport}) {
        p = tlUserHidEncodeReport(type, report.data(), report.size());
        ASSERT_TRUE(tlUserHidDecode(p.data(), p.size(), m));
        EXPECT_EQ(m.type, type);
        EXPECT_EQ(m.data, report);
    }
}

// Most cases start from one valid description and break one thing in it. d has an input length of
// 13 and an output length of 0. So zeroing byte 13 leaves "no report at all", and 0x20 in byte 14
// pushes the input length over the limit. The case names put the magic at byte 1 and the version
// at byte 5. Message types 0 and 6 are unknown, and the cases use 1 for a description, 2 for a
// string request, 3 for a string answer, 4 for an output report and 5 for an input report.
TEST(UserHidProtocol, RejectsBadMessages) {
    TLUserHidDescription d;
    d.vendorId = 1;
    d.inputReportLength = 13;
    d.name = "n";
    const Bytes good = tlUserHidEncodeDescription(d);
    // Copies the good message and overwrites a single byte, so each such case differs from a valid
    // message at one offset only.
    auto with = [&](size_t at, uint8_t v) {
        Bytes b = good;
        b[at] = v;
        return b;
    };
    // One trailing byte after the name is enough for refusal: the message must end exactly where
    // the description does.
    Bytes longName = good;
    longName.push_back('x');
    Bytes tooLong(kTLUserHidMaxMessage + 1, 5);
    Bytes nul = good;
    // Turns the name's last character into a zero byte, which the decoder must refuse.
    nul.back() = 0;
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"unknown type 0", {0, 1, 2}},
        {"unknown type 6", {6, 1, 2}},
        {"description cut", Bytes(good.begin(), good.end() - 1)},
        {"description too long", longName},
        {"bad magic", with(1, 'X')},
        {"bad version", with(5, 2)},
        {"input length above the limit", with(14, 0x20)},
        {"no report at all", with(13, 0)},
        {"name with NUL", nul},
        {"string request short", {2, 1, 0, 0, 0}},
        {"string request long", {2, 1, 0, 0, 0, 20, 0}},
        {"string answer bad status", {3, 1, 0, 0, 0, 20, 2}},
        {"failed string answer with bytes", {3, 1, 0, 0, 0, 20, 0, 65}},
        {"string answer cut", {3, 1, 0, 0, 0, 20}},
        {"string answer too long",
         [] {
             // A successful answer (status 1) with kTLUserHidMaxString + 1 data bytes after the
             // 7-byte header, one byte over the limit. The shorter cases above fix a string
             // request at exactly 6 bytes and allow a status of only 0 or 1.
             Bytes b = {3, 1, 0, 0, 0, 20, 1};
             b.resize(7 + kTLUserHidMaxString + 1, 'a');
             return b;
         }()},
        {"report without bytes", {5}},
        {"output report without bytes", {4}},
        {"packet above the largest message", tooLong},
    };
    for (const auto& c : cases) {
        TLUserHidMessage m;
        EXPECT_FALSE(tlUserHidDecode(c.second.data(), c.second.size(), m)) << c.first;
    }
    // Encoders refuse what decoders would refuse.
    TLUserHidDescription bad = d;
    // An interface number of 255 cannot be carried in a description, so encoding it yields an
    // empty vector.
    bad.interfaceNumber = 255;
    EXPECT_TRUE(tlUserHidEncodeDescription(bad).empty());
    // A failed answer with one data byte, the encoder's counterpart of the "failed string answer
    // with bytes" case.
    EXPECT_TRUE(tlUserHidEncodeStringAnswer(1, 2, false, {1}).empty());
    EXPECT_TRUE(
        tlUserHidEncodeReport(TLUserHidMessageType::InputReport, tooLong.data(), tooLong.size()).empty());
    // Only the input and output report types are accepted for reports; a string request type
    // yields nothing, whatever the bytes.
    EXPECT_TRUE(tlUserHidEncodeReport(TLUserHidMessageType::StringRequest, good.data(), 3).empty());
}

// Socket names are "hid-", then upper-case hex vendor and product, then the interface as two
// digits or "NA" when it is -1, then the tag; the interface path wraps that name like a hidraw
// node. Tags that are empty, contain '/', a space or '#', or are 41 characters long are refused.
// Parsing refuses lower-case hex, "FF" as an interface, an empty tag, extra characters after the
// interface, a leading dot, a slash and plain hidraw names.
TEST(UserHidProtocol, SocketNamesCarryTheIds) {
    TLUserHidDescription d;
    d.vendorId = 0x1D5F;
    d.productId = 0x000B;
    d.interfaceNumber = 2;
    const std::string name = tlUserHidSocketName(d, "emu-42");
    EXPECT_EQ(name, "hid-1D5F-000B-02-emu-42");
    EXPECT_EQ(tlUserHidInterfacePath(name), "\\\\?\\HID#VID_1D5F&PID_000B&MI_02#hid-1D5F-000B-02-emu-42");
    d.interfaceNumber = -1;
    d.productId = 0xFFFE;
    EXPECT_EQ(tlUserHidInterfacePath(tlUserHidSocketName(d, "vinput")),
              "\\\\?\\HID#VID_1D5F&PID_FFFE#hid-1D5F-FFFE-NA-vinput");
    for (const char* tag : {"", "a/b", "a b", "..x#", "0123456789012345678901234567890123456789x"})
        EXPECT_EQ(tlUserHidSocketName(d, tag), "") << tag;
    uint16_t v, p;
    int i;
    for (const char* bad : {"hid-1d5f-000B-02-x", "hid-1D5F-000B-FF-x", "hid-1D5F-000B-02-",
                            "hid-1D5F-000B-02x-y", ".hid-1D5F-000B-02-x", "hid-1D5F-000B-02-a/b", "hidraw0"})
        EXPECT_FALSE(tlUserHidParseSocketName(bad, v, p, i)) << bad;
}

// A fake sysfs tree in the kernel's shape: class/hidraw/hidrawN -> devices/.../<hid dev>/hidraw/hidrawN,
// whose "device" link leads back to the HID device directory.
class FakeSysfs {
public:
    // Everything lives under the QTemporaryDir and goes when the object is destroyed. root plays
    // /sys and dev plays /dev, and class/hidraw is made up front, before any node is added.
    FakeSysfs() {
        root = dir.path().toStdString() + "/sys";
        dev = dir.path().toStdString() + "/dev";
        QDir().mkpath(QString::fromStdString(root + "/class/hidraw"));
        QDir().mkpath(QString::fromStdString(dev));
    }
    // usbIface < 0: a non-USB device (no interface directory).
    void addNode(const std::string& node, const std::string& hidId, const Bytes& descriptor, int usbIface) {
        // USB nodes share the device directory 1-1, whose busnum 1 and devnum 7 reappear as usbBus
        // and usbAddress. The HID device sits in the interface directory 1-1:1.<n>, whose
        // bInterfaceNumber is written as two hex digits and a newline, as sysfs shows it.
        std::string hidDir = root + "/devices/pci0000:00/usb1/1-1";
        if (usbIface >= 0) {
            write(hidDir + "/busnum", "1\n");
            write(hidDir + "/devnum", "7\n");
            char iface[32];
            std::snprintf(iface, sizeof iface, "/1-1:1.%d", usbIface);
            hidDir += iface;
            char num[16];
            std::snprintf(num, sizeof num, "%02x\n", usbIface);
            write(hidDir + "/bInterfaceNumber", num);
        } else {
            // A non-USB node gets a directory with no busnum, devnum or bInterfaceNumber anywhere
            // above it.
            hidDir = root + "/devices/virtual/bt";
        }
        hidDir += "/" + node + "-hid";
        const std::string nodeDir = hidDir + "/hidraw/" + node;
        QDir().mkpath(QString::fromStdString(nodeDir));
        write(hidDir + "/uevent", "DRIVER=hid-generic\nHID_ID=" + hidId + "\nHID_NAME=x\n");
        write(hidDir + "/report_descriptor", std::string(descriptor.begin(), descriptor.end()));
        ::symlink("../..", (nodeDir + "/device").c_str());
        ::symlink(nodeDir.c_str(), (root + "/class/hidraw/" + node).c_str());
    }
    // Parent directories are created first. ASSERT_TRUE in a void helper returns only from write,
    // so a failed open records the failure and skips the write, while the calling test keeps
    // running.
    static void write(const std::string& path, const std::string& text) {
        QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), static_cast<qint64>(text.size()));
    }
    QTemporaryDir dir;
    std::string root, dev;
};

TEST(Hidraw, DescribesNodesFromSysfs) {
    FakeSysfs fs;
    // hidraw10 is added first yet comes last in the list, so enumeration sorts rather than keeping
    // creation order. hidraw2 and hidraw3 are dropped, leaving 3 of the 5 nodes.
    fs.addNode("hidraw10", "0003:00001D5F:00001004", kVendorDescriptor, 2);
    fs.addNode("hidraw0", "0003:00001D5F:00000001", kVendorDescriptor, 2);
    fs.addNode("hidraw1", "0005:0000046D:0000B00D", kMouseDescriptor, -1);
    fs.addNode("hidraw2", "0003:00001D5F:00000002", Bytes{0x05, 0x01}, 1); // descriptor unusable
    fs.addNode("hidraw3", "0003:1D5F", kVendorDescriptor, 1);              // HID_ID unusable

    TLHidServiceOptions o;
    o.includeUserDevices = false;
    o.sysfsRoot = fs.root;
    o.devRoot = fs.dev;
    const std::vector<TLHidDeviceInfo> list = tlCreateHidService(o)->enumerate();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].path, "\\\\?\\HID#VID_1D5F&PID_0001&MI_02#hidraw0");
    EXPECT_EQ(list[0].usagePage, 0xFF00);
    EXPECT_EQ(list[0].inputReportLength, 13);
    EXPECT_EQ(list[0].outputReportLength, 65);
    // The vendor and product come from HID_ID ("0005:0000046D:0000B00D" gives 046D and B00D), and
    // with no interface directory the path has no MI part.
    EXPECT_EQ(list[1].path, "\\\\?\\HID#VID_046D&PID_B00D#hidraw1");
    EXPECT_EQ(list[1].interfaceNumber, -1);
    EXPECT_EQ(list[2].path, "\\\\?\\HID#VID_1D5F&PID_1004&MI_02#hidraw10");

    TLHidrawNode n;
    // busnum and devnum are read from the USB device directory above the interface, and devicePath
    // joins devRoot with the node name.
    ASSERT_TRUE(tlDescribeHidraw(fs.root, fs.dev, "hidraw0", n));
    EXPECT_EQ(n.usbBus, 1);
    EXPECT_EQ(n.usbAddress, 7);
    EXPECT_EQ(n.devicePath, fs.dev + "/hidraw0");
}

TEST(Hidraw, ParsesHidId) {
    uint16_t b, v, p;
    // The HID_ID line may follow other uevent lines. The three colon-separated hex fields give bus
    // 3, vendor 0x1D5F and product 0x000B. Vendor and product fields must fit 16 bits, so
    // "00011D5F" is refused, and so are a missing field, an empty field, non-hex digits and a
    // sign.
    EXPECT_TRUE(tlParseHidId("A=1\nHID_ID=0003:00001D5F:0000000B\n", b, v, p));
    EXPECT_EQ(b, 3);
    EXPECT_EQ(v, 0x1D5F);
    EXPECT_EQ(p, 0x000B);
    for (const char* bad : {"", "HID_ID=0003:00001D5F", "HID_ID=0003:00011D5F:0001", "HID_ID=0003:zz:0001",
                            "HID_ID=0003::0001", "HID_ID=0003:-1:1"})
        EXPECT_FALSE(tlParseHidId(bad, b, v, p)) << bad;
}

// A FIFO stands in for the device node and the test plays the kernel at its other end: what the
// service writes is what the kernel would receive, what the test writes is what the kernel would
// hand out. Reports through the interface always carry the report id in byte 0; a device without
// numbered reports gets (and hands out) its data without it.
TEST(Hidraw, ReadsAndWritesTheNode) {
    FakeSysfs fs;
    fs.addNode("hidraw0", "0003:00001D5F:00000001", kVendorDescriptor, 2);
    fs.addNode("hidraw1", "0005:0000046D:0000B00D", kMouseDescriptor, -1);
    // A FIFO at the node path lets open succeed with no device behind it. The test and the service
    // share one pipe buffer, so every write is read back by the intended side before the other
    // side reads.
    ASSERT_EQ(::mkfifo((fs.dev + "/hidraw0").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((fs.dev + "/hidraw1").c_str(), 0600), 0);
    TLHidServiceOptions o;
    o.includeUserDevices = false;
    o.sysfsRoot = fs.root;
    o.devRoot = fs.dev;
    auto service = tlCreateHidService(o);
    auto tablet = service->open("\\\\?\\HID#VID_1D5F&PID_0001&MI_02#hidraw0");
    auto mouse = service->open("\\\\?\\HID#VID_046D&PID_B00D#hidraw1");
    ASSERT_TRUE(tablet && mouse);
    EXPECT_EQ(tablet->info().outputReportLength, 65);
    // hidraw9 has no sysfs entry, so no device can be opened for it.
    EXPECT_FALSE(service->open("\\\\?\\HID#VID_1D5F&PID_0001&MI_02#hidraw9"));
    const int tabletNode = ::open((fs.dev + "/hidraw0").c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    const int mouseNode = ::open((fs.dev + "/hidraw1").c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(tabletNode, 0);
    ASSERT_GE(mouseNode, 0);
    // One non-blocking read of up to 80 bytes, enough for the 65-byte output report; an empty pipe
    // gives -1 and so an empty vector.
    auto kernelReceived = [](int node) {
        uint8_t b[80];
        const ssize_t n = ::read(node, b, sizeof b);
        return n > 0 ? Bytes(b, b + n) : Bytes();
    };
    auto kernelSends = [](int node, const Bytes& data) {
        return ::write(node, data.data(), data.size()) == static_cast<ssize_t>(data.size());
    };

    uint8_t buf[13] = {};
    EXPECT_FALSE(tablet->readReport(buf, sizeof buf, 10)); // nothing there: times out

    // Numbered reports go through unchanged in both directions.
    const Bytes cmd = {9, 1, 4};
    // The 3-byte command is shorter than the 65-byte output report and still reaches the node byte
    // for byte.
    ASSERT_TRUE(tablet->writeReport(cmd.data(), cmd.size(), 500));
    EXPECT_EQ(kernelReceived(tabletNode), cmd);
    const Bytes pen = {9, 0x41, 0xA1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    ASSERT_TRUE(kernelSends(tabletNode, pen));
    ASSERT_TRUE(tablet->readReport(buf, sizeof buf, 500));
    EXPECT_EQ(Bytes(buf, buf + sizeof buf), pen);

    // Without numbered reports: written with report id 0 in byte 0, as the kernel expects it; read
    // data is moved behind a 0 in byte 0.
    const Bytes move = {0, 1, 0xFF};
    ASSERT_TRUE(mouse->writeReport(move.data(), move.size(), 500));
    EXPECT_EQ(kernelReceived(mouseNode), move);
    ASSERT_TRUE(kernelSends(mouseNode, {1, 0xFF}));
    // m starts as all 7s so that the leading 0 is seen to be written. The 2 data bytes land at
    // offsets 1 and 2, and byte 3 is not checked.
    uint8_t m[4] = {7, 7, 7, 7};
    ASSERT_TRUE(mouse->readReport(m, sizeof m, 500));
    EXPECT_EQ(Bytes(m, m + 3), move);
    // No USB parent: no strings.
    Bytes s;
    EXPECT_FALSE(mouse->indexedString(2, s));
    ::close(tabletNode);
    ::close(mouseNode);
}

} // namespace
