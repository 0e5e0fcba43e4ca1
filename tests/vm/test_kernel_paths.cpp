// The device paths of real hardware on a real kernel: run inside the machine tools/vm/tlvm boots
// (through tools/vm/kernel-session.sh, which loads the drivers and starts udev). The emulated tablet
// is a USB device (USB/IP), so the driver meets a hidraw node, its sysfs, its report descriptor and
// its USB strings; tlvinputd's devices are real uinput devices read by libinput and libevdev.
#include "core/TLEventInvoker.h"
#include "core/TLTablet.h"
#include "core/TLTabletSearch.h"
#include "core/TLUsbListener.h"
#include "core/WinServiceKeyboard.h"
#include "platform/TLVirtualInput.h"
#include "platform/linux/TLHidraw.h"
#include "platform/linux/TLLinuxDeviceWatcher.h"
#include "platform/linux/TLLinuxHidService.h"
#include "platform/linux/TLXkbKeyCodeMap.h"
#include "tests/support/TLEmulatorProcess.h"
#include "tests/support/TLHotplugRecorder.h"
#include "tests/support/TLStrokeScript.h"
#include "tests/support/TLTestEvents.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <libevdev/libevdev.h>
#include <mutex>
#include <poll.h>
#include <set>
#include <unistd.h>

namespace {

bool inMachine() {
    return qEnvironmentVariableIsSet("TL_IN_VM") && ::getuid() == 0;
}

#define REQUIRE_MACHINE()                                                                                    \
    if (!inMachine())                                                                                        \
    GTEST_SKIP() << "runs only inside the test machine (tools/vm/tlvm)"

std::shared_ptr<ITLHidService> kernelService() {
    TLHidServiceOptions options;
    options.includeHidraw = true;
    options.includeUserDevices = false;
    return tlCreateHidService(options);
}

std::shared_ptr<ITLHidService> userService(const QString& dir) {
    TLHidServiceOptions options;
    options.includeHidraw = false;
    options.userDeviceDirectory = dir.toStdString();
    return tlCreateHidService(options);
}

bool eventually(const std::function<bool()>& condition, int timeoutMs = 15000) {
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAll());
}

// The hidraw node name at the end of an interface path.
QString nodeOf(const QString& path) {
    return path.mid(path.lastIndexOf(QLatin1Char('#')) + 1);
}

// Runs tlvinputd with a backend in a private device directory until destroyed.
class VinputService {
public:
    explicit VinputService(const QString& backend) {
        m_process.setProgram(QStringLiteral(TL_TEST_BIN_DIR "/tlvinputd"));
        m_process.setArguments({"--dir", m_dir.path(), "--backend", backend});
        m_process.start();
        if (m_process.waitForStarted(10000) && m_process.waitForReadyRead(15000))
            m_banner = QString::fromUtf8(m_process.readAllStandardOutput());
    }
    ~VinputService() {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }
    bool serving() const { return m_banner.startsWith(QStringLiteral("tlvinputd: serving")); }
    QString errors() { return m_banner + QString::fromUtf8(m_process.readAllStandardError()); }
    QString dir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_banner;
};

// The event node of the input device with this name, "" when there is none.
QString eventNode(const QString& name) {
    for (const QString& e : QDir(QStringLiteral("/sys/class/input")).entryList({"event*"}, QDir::Dirs)) {
        QFile f(QStringLiteral("/sys/class/input/%1/device/name").arg(e));
        if (f.open(QIODevice::ReadOnly) && QString::fromUtf8(f.readAll()).trimmed() == name)
            return QStringLiteral("/dev/input/") + e;
    }
    return QString();
}

} // namespace

// The driver's search and tablet code on the hidraw node of a USB tablet: the same checks as with
// the user-space device, through the kernel's USB and HID stacks.
TEST(KernelUsbTablet, FoundOpenedSwitchedAndDeliversAStrokeByteForByte) {
    REQUIRE_MACHINE();
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("modes.txt"));
    TLEmulatorProcess emu;
    ASSERT_TRUE(emu.start({"--usb", "--model", "KL1260", "--record", record, "-v"}, 30000))
        << emu.lastError().toStdString();
    ASSERT_TRUE(emu.interfacePath().contains(QStringLiteral("#hidraw"))) << emu.interfacePath().toStdString();
    auto service = kernelService();

    testing::internal::CaptureStdout();
    const QList<TLTabletContext> found = searchTablets(service);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "SearchDevicePaths size:1\n");
    ASSERT_EQ(found.size(), 1);
    const TLTabletContext& c = found[0];
    EXPECT_EQ(c.devicePath, emu.interfacePath());
    EXPECT_EQ(c.vendorId, TL_FAMILY_VENDOR_ID);
    EXPECT_EQ(c.productId, 4);
    EXPECT_EQ(c.model, QStringLiteral("KL1260"));
    EXPECT_EQ(c.coordBytes, 3);
    EXPECT_EQ(c.keyCount, 8);
    EXPECT_TRUE(c.hasKeys);
    EXPECT_FALSE(c.hasInfo6);
    EXPECT_FALSE(c.string23.isEmpty());
    EXPECT_GT(c.maxX, 0x01ABCDu);
    EXPECT_TRUE(tlFileLines(record).isEmpty()) << "the search must not switch the tablet";

    std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::vector<uint8_t>> reports;
    TLTablet tablet(service);
    ASSERT_TRUE(tablet.setDataCallback([&](std::vector<uint8_t>& r) {
        std::lock_guard<std::mutex> lock(mutex);
        reports.push_back(r);
        cv.notify_all();
    }));
    ASSERT_TRUE(tablet.open(c.devicePath.toStdString()));
    EXPECT_EQ(tablet.context().maxX, c.maxX);
    // A hidraw write returns once the device has taken the report: both commands are in.
    EXPECT_EQ(tlFileLines(record), QStringList({tlModeCommandHex(1, 4, 8), tlModeCommandHex(2, 2, 8)}));

    const QString script = dir.filePath(QStringLiteral("stroke.txt"));
    const std::vector<std::vector<uint8_t>> expected = tlWriteStrokeScript(script);
    ASSERT_FALSE(expected.empty());
    emu.command(QStringLiteral("play ") + script);
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(
            cv.wait_for(lock, std::chrono::seconds(20), [&] { return reports.size() >= expected.size(); }));
    }
    // Unplugged while it is being read: the reader takes the node's hang-up and close returns at once.
    emu.command(QStringLiteral("leave"));
    ASSERT_TRUE(emu.waitForLine(QStringLiteral("left: ")));
    QElapsedTimer t;
    t.start();
    tablet.close();
    EXPECT_LT(t.elapsed(), 3000);
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(reports, expected);
}

// Mode commands by capability and a missing string 23, over USB: short (9-byte) input reports and
// an output report longer than one full-speed packet.
TEST(KernelUsbTablet, ModeCommandsFollowTheModelsCapabilities) {
    REQUIRE_MACHINE();
    const struct {
        const char* model;
        QStringList extra;
        std::vector<std::pair<int, int>> commands;
    } cases[] = {
        {"IP420", {}, {{1, 4}}},                        // no keys, soft keys or touch
        {"GL860", {}, {{1, 4}, {2, 2}}},                // soft keys only
        {"GD860", {}, {{1, 4}, {2, 2}, {3, 2}}},        // keys and touch
        {"CV116", {"--output-length", "65"}, {{1, 4}}}, // a pen display, long output reports
        {"OB640", {"--no-string23"}, {{1, 4}, {2, 2}}}, // string 23 stalls
    };
    auto service = kernelService();
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString record = dir.filePath(QStringLiteral("modes.txt"));
        TLEmulatorProcess emu;
        ASSERT_TRUE(emu.start(QStringList{"--usb", "--model", c.model, "--record", record} + c.extra, 30000))
            << c.model << ": " << emu.lastError().toStdString();
        TLTablet tablet(service);
        ASSERT_TRUE(tablet.open(emu.interfacePath().toStdString())) << c.model;
        EXPECT_EQ(tablet.context().model, QString::fromLatin1(c.model));
        EXPECT_EQ(tablet.context().string23.isEmpty(), c.extra.contains("--no-string23")) << c.model;
        const int length = c.extra.contains("65") ? 65 : 8;
        QStringList expected;
        for (const auto& cmd : c.commands)
            expected << tlModeCommandHex(cmd.first, cmd.second, length);
        EXPECT_EQ(tlFileLines(record), expected) << c.model;
    }
}

// A tablet that takes output reports but never completes them: a hidraw write then blocks in the
// kernel for its own time-out (5 s), whatever the driver's time-out. The driver pays that once per
// tablet: a tablet that refuses the first command is not used; one that wedges later is opened
// without waiting for the remaining commands again.
TEST(KernelUsbTablet, WedgedTabletCostsOneKernelWriteTimeout) {
    REQUIRE_MACHINE();
    const struct {
        const char* model;
        const char* wedge;
        bool opens;
        int commands;
    } cases[] = {
        {"IP420", "wedge on", false, 0},  // the first command never completes
        {"GD860", "wedge on 1", true, 1}, // the second one does not, the third is not tried
    };
    auto service = kernelService();
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString record = dir.filePath(QStringLiteral("modes.txt"));
        TLEmulatorProcess emu;
        ASSERT_TRUE(emu.start({"--usb", "--model", c.model, "--record", record}, 30000))
            << emu.lastError().toStdString();
        emu.command(QString::fromLatin1(c.wedge));
        QElapsedTimer t;
        t.start();
        {
            TLTablet tablet(service);
            EXPECT_EQ(tablet.open(emu.interfacePath().toStdString()), c.opens) << c.model;
        }
        std::printf("open of %s with '%s': %lld ms\n", c.model, c.wedge, static_cast<long long>(t.elapsed()));
        EXPECT_LT(t.elapsed(), 8000) << c.model;
        EXPECT_EQ(tlFileLines(record).size(), c.commands) << c.model;

        // Once it answers again it opens as usual.
        emu.command(QStringLiteral("wedge off"));
        TLTablet tablet(service);
        t.restart();
        EXPECT_TRUE(tablet.open(emu.interfacePath().toStdString())) << c.model;
        std::printf("open of %s answering: %lld ms\n", c.model, static_cast<long long>(t.elapsed()));
    }
}

// Hot-plug through the udev monitor: arrival (with the description read from the device), removal,
// and arrival again.
TEST(KernelHotplug, ListenerSeesArrivalRemovalAndReArrival) {
    REQUIRE_MACHINE();
    TLHidServiceOptions options;
    options.includeUserDevices = false;
    auto watcherFactory = tlLinuxDeviceWatcherFactory(options);
    TLUsbListener listener(kernelService(), watcherFactory);
    TLHotplugRecorder recorder(std::chrono::seconds(30));
    int user = 0;
    ASSERT_TRUE(listener.start(recorder.callback(), &user));

    TLEmulatorProcess emu;
    ASSERT_TRUE(emu.start({"--usb", "--model", "GD860"}, 30000)) << emu.lastError().toStdString();
    const QString first = emu.interfacePath();
    ASSERT_TRUE(recorder.waitFor(1));
    emu.command(QStringLiteral("leave"));
    ASSERT_TRUE(recorder.waitFor(2));
    emu.command(QStringLiteral("arrive"));
    QString again;
    ASSERT_TRUE(emu.waitForLine(QStringLiteral("arrived: "), &again, 30000));
    ASSERT_TRUE(recorder.waitFor(3));
    listener.stop();

    const std::vector<TLHotplugEvent> events = recorder.snapshot();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_TRUE(events[0].arrived);
    EXPECT_EQ(events[0].context.devicePath, first);
    EXPECT_EQ(events[0].context.model, QStringLiteral("GD860"));
    EXPECT_FALSE(events[1].arrived);
    EXPECT_EQ(events[1].context.devicePath, first);
    EXPECT_TRUE(events[2].arrived);
    EXPECT_EQ(events[2].context.devicePath, again.mid(int(strlen("arrived: "))));
    EXPECT_EQ(events[2].context.model, QStringLiteral("GD860"));
    for (const TLHotplugEvent& e : events)
        EXPECT_EQ(e.user, &user);
}

// tlvinputd's uinput devices as the desktop's input stack sees them: the driver's reports make a
// tablet tool with pressure and tilt, the eraser, an absolute pointer with a button and wheel steps.
TEST(KernelVirtualInput, LibinputSeesPenEraserPointerAndWheel) {
    REQUIRE_MACHINE();
    VinputService service(QStringLiteral("uinput"));
    ASSERT_TRUE(service.serving()) << service.errors().toStdString();
    ASSERT_TRUE(eventually([] { return !eventNode(QStringLiteral("TLTablet virtual mouse")).isEmpty(); }));
    run(QStringLiteral("udevadm"), {"settle", "--timeout=20"});

    QProcess libinput;
    libinput.setProcessChannelMode(QProcess::MergedChannels);
    libinput.start(QStringLiteral("stdbuf"), {"-oL", "libinput", "debug-events"});
    ASSERT_TRUE(libinput.waitForStarted(10000));
    QString out;
    auto sawAll = [&](const QStringList& needles) {
        return eventually(
            [&] {
                libinput.waitForReadyRead(50);
                out += QString::fromUtf8(libinput.readAll());
                return std::all_of(needles.begin(), needles.end(),
                                   [&](const QString& n) { return out.contains(n); });
            },
            40000); // libinput starts slowly without hardware acceleration
    };
    ASSERT_TRUE(sawAll({"TLTablet virtual pen", "TLTablet virtual pointer", "TLTablet virtual mouse"}))
        << out.toStdString();

    auto hid = userService(service.dir());
    const std::vector<TLHidDeviceInfo> devices = hid->enumerate();
    ASSERT_EQ(devices.size(), 1u);
    auto device = hid->open(devices[0].path);
    ASSERT_TRUE(device);
    auto write = [&](const tlvi::Report& r) {
        EXPECT_TRUE(device->writeReport(r.data(), r.size(), 1000));
        QThread::msleep(30);
    };
    using namespace tlvi;
    write(digitizerReport(PenInRange, 16384, 16384, 0, 0, 0));
    write(digitizerReport(PenInRange | PenTip, 16500, 16400, 4000, 30, -20));
    write(digitizerReport(PenInRange | PenTip, 16600, 16500, 6000, 35, -25));
    write(digitizerReport(PenInRange, 16600, 16500, 0, 0, 0));
    write(digitizerReport(0xC0, 0, 0, 0, 0, 0));
    write(digitizerReport(PenInRange | PenInvert, 8000, 8000, 0, 0, 0));
    write(digitizerReport(PenInRange | PenInvert | PenEraser, 8100, 8000, 3000, 0, 0));
    write(digitizerReport(PenInRange | PenInvert, 8100, 8000, 0, 0, 0));
    write(digitizerReport(0xC0, 0, 0, 0, 0, 0));
    write(absolutePointerReport(1000, 2000, 0));
    write(absolutePointerReport(1000, 2000, ButtonLeft));
    write(absolutePointerReport(1000, 2000, 0));
    // The driver's wheel steps: the mouse action that first places the pointer.
    TLEventInvokerServices services;
    services.hid = hid;
    TLEventInvoker invoker(services);
    ASSERT_TRUE(invoker.initialize());
    EXPECT_TRUE(invoker.sendEvent(mouseAction(5, true, 20000, 10000)));
    EXPECT_TRUE(invoker.sendEvent(mouseAction(6, true, 20000, 10000)));

    const bool all = sawAll({"TABLET_TOOL_PROXIMITY", "proximity-in", "proximity-out", "TABLET_TOOL_TIP",
                             "pressure:", "tilt:", "eraser", "POINTER_MOTION_ABSOLUTE", "POINTER_BUTTON",
                             "POINTER_SCROLL_WHEEL"});
    ::kill(static_cast<pid_t>(libinput.processId()), SIGINT);
    libinput.waitForFinished(5000);
    out += QString::fromUtf8(libinput.readAll());
    EXPECT_TRUE(all) << out.toStdString();
    if (qEnvironmentVariableIsSet("TL_VM_SHOW"))
        std::printf("%s\n", out.toUtf8().constData());
    // The pen's proximity names the pen tool, and the eraser's names the eraser.
    EXPECT_TRUE(out.contains(QRegExp("TABLET_TOOL_PROXIMITY[^\\n]*pen[^\\n]*proximity-in")))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QRegExp("TABLET_TOOL_PROXIMITY[^\\n]*eraser[^\\n]*proximity-in")))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QRegExp("POINTER_SCROLL_WHEEL[^\\n]*vert"))) << out.toStdString();
}

// The same devices read at their event nodes: the kernel delivers what tlvinputd emits.
TEST(KernelVirtualInput, EventNodesCarryThePenPointerAndMouseEvents) {
    REQUIRE_MACHINE();
    VinputService service(QStringLiteral("uinput"));
    ASSERT_TRUE(service.serving()) << service.errors().toStdString();
    struct Node {
        const char* name;
        libevdev* dev = nullptr;
        int fd = -1;
    } nodes[] = {{"TLTablet virtual pen"}, {"TLTablet virtual pointer"}, {"TLTablet virtual mouse"}};
    for (Node& n : nodes) {
        QString path;
        ASSERT_TRUE(eventually([&] { return !(path = eventNode(QString::fromLatin1(n.name))).isEmpty(); }))
            << n.name;
        n.fd = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(n.fd, 0) << path.toStdString();
        ASSERT_EQ(libevdev_new_from_fd(n.fd, &n.dev), 0);
    }
    EXPECT_TRUE(libevdev_has_property(nodes[0].dev, INPUT_PROP_POINTER));
    EXPECT_GT(libevdev_get_abs_resolution(nodes[0].dev, ABS_X), 0);

    auto hid = userService(service.dir());
    auto device = hid->open(hid->enumerate().at(0).path);
    ASSERT_TRUE(device);
    // One frame from a node: its events up to SYN_REPORT, as (type, code, value).
    using Frame = std::set<std::tuple<int, int, int>>;
    auto frame = [](Node& n) {
        Frame f;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000) {
            input_event ev;
            const int rc = libevdev_next_event(n.dev, LIBEVDEV_READ_FLAG_NORMAL, &ev);
            if (rc == -EAGAIN) {
                pollfd p{n.fd, POLLIN, 0};
                ::poll(&p, 1, 100);
                continue;
            }
            if (rc != LIBEVDEV_READ_STATUS_SUCCESS)
                break;
            if (ev.type == EV_SYN && ev.code == SYN_REPORT)
                return f;
            f.insert({ev.type, ev.code, ev.value});
        }
        return Frame{{-1, -1, -1}};
    };
    auto write = [&](const tlvi::Report& r) { ASSERT_TRUE(device->writeReport(r.data(), r.size(), 1000)); };
    using namespace tlvi;

    write(digitizerReport(PenInRange | PenTip, 16384, 8192, 4000, 20, -10));
    EXPECT_EQ(frame(nodes[0]), (Frame{{EV_KEY, BTN_TOOL_PEN, 1},
                                      {EV_KEY, BTN_TOUCH, 1},
                                      {EV_ABS, ABS_X, 16384},
                                      {EV_ABS, ABS_Y, 8192},
                                      {EV_ABS, ABS_PRESSURE, 4000},
                                      {EV_ABS, ABS_TILT_X, 20},
                                      {EV_ABS, ABS_TILT_Y, -10}}));
    write(absolutePointerReport(300, 400, ButtonRight));
    EXPECT_EQ(frame(nodes[1]), (Frame{{EV_ABS, ABS_X, 300}, {EV_ABS, ABS_Y, 400}, {EV_KEY, BTN_RIGHT, 1}}));
    write(relativeMouseReport(ButtonMiddle, -1));
    EXPECT_EQ(frame(nodes[2]), (Frame{{EV_KEY, BTN_MIDDLE, 1}, {EV_REL, REL_WHEEL, -1}}));
    for (Node& n : nodes) {
        libevdev_free(n.dev);
        ::close(n.fd);
    }
}

// The repo's udev rule gives the seat's user the tablet's hidraw node, its USB device and /dev/uinput.
TEST(KernelUdevRule, TagsTheTabletsNodesAndUinputForTheSeatUser) {
    REQUIRE_MACHINE();
    const QString rule = QStringLiteral(TL_TEST_BIN_DIR "/70-tltablet.rules");
    ASSERT_TRUE(QFile::exists(rule));
    QDir().mkpath(QStringLiteral("/run/udev/rules.d"));
    QFile::remove(QStringLiteral("/run/udev/rules.d/70-tltablet.rules"));
    ASSERT_TRUE(QFile::copy(rule, QStringLiteral("/run/udev/rules.d/70-tltablet.rules")));
    run(QStringLiteral("udevadm"), {"control", "--reload"});

    TLEmulatorProcess emu;
    ASSERT_TRUE(emu.start({"--usb", "--model", "IP420"}, 30000)) << emu.lastError().toStdString();
    run(QStringLiteral("udevadm"),
        {"trigger", "--action=change", "--subsystem-match=misc", "--sysname-match=uinput"});
    run(QStringLiteral("udevadm"), {"settle", "--timeout=20"});

    const QString hidraw = QStringLiteral("/dev/") + nodeOf(emu.interfacePath());
    // The USB device node, through which libusb reads the tablet's strings.
    TLHidrawNode described;
    ASSERT_TRUE(tlDescribeHidraw("/sys", "/dev", nodeOf(emu.interfacePath()).toStdString(), described));
    const QString usb = QString::asprintf("/dev/bus/usb/%03d/%03d", described.usbBus, described.usbAddress);
    for (const QString& node : {hidraw, usb, QStringLiteral("/dev/uinput")}) {
        const QString info = run(QStringLiteral("udevadm"), {"info", "--query=property", "--name=" + node});
        EXPECT_TRUE(info.contains(QRegExp("\\nCURRENT_TAGS=[^\\n]*:uaccess:"))) << node.toStdString() << "\n"
                                                                                << info.toStdString();
    }
}

// Keys on a Wayland session: the service's uinput keyboard as libinput reads it. Ctrl+Z, as an express
// key bound to it sends it, gives KEY_LEFTCTRL and KEY_Z; with a German keymap the action "Z" presses
// the key that types z there (the US layout's Y key).
TEST(KernelVirtualInput, ServiceKeyboardTypesThroughTheSessionKeymap) {
    REQUIRE_MACHINE();
    VinputService service(QStringLiteral("uinput"));
    ASSERT_TRUE(service.serving()) << service.errors().toStdString();
    ASSERT_TRUE(eventually([] { return !eventNode(QStringLiteral("TLTablet virtual keyboard")).isEmpty(); }));
    run(QStringLiteral("udevadm"), {"settle", "--timeout=20"});

    QProcess libinput;
    libinput.setProcessChannelMode(QProcess::MergedChannels);
    libinput.start(QStringLiteral("stdbuf"), {"-oL", "libinput", "debug-events", "--show-keycodes"});
    ASSERT_TRUE(libinput.waitForStarted(10000));
    QString out;
    auto saw = [&](const QStringList& needles) {
        return eventually(
            [&] {
                libinput.waitForReadyRead(50);
                out += QString::fromUtf8(libinput.readAll());
                return std::all_of(needles.begin(), needles.end(),
                                   [&](const QString& n) { return out.contains(n); });
            },
            40000);
    };
    ASSERT_TRUE(saw({"TLTablet virtual keyboard"})) << out.toStdString();

    auto hid = userService(service.dir());
    auto type = [&](const char* layout) {
        TLEventInvokerServices services;
        services.hid = hid;
        services.keyboard = std::make_shared<WinServiceKeyboard>(TLXkbKeyCodeMap::fromLayout(layout), hid);
        services.sleep = [](int) {};
        TLEventInvoker invoker(services);
        ASSERT_TRUE(invoker.initialize());
        EXPECT_TRUE(invoker.sendEvent(std::make_shared<TLKeyboardEvent>(TLKeyboardEvent::Ctrl, 'Z', true)));
        EXPECT_TRUE(invoker.sendEvent(std::make_shared<TLKeyboardEvent>(TLKeyboardEvent::Ctrl, 'Z', false)));
    };
    type("us");
    const bool us = saw({"KEY_LEFTCTRL (29) pressed", "KEY_Z (44) pressed", "KEY_Z (44) released",
                         "KEY_LEFTCTRL (29) released"});
    out.clear();
    type("de");
    const bool de = saw({"KEY_Y (21) pressed", "KEY_Y (21) released"});
    ::kill(static_cast<pid_t>(libinput.processId()), SIGINT);
    libinput.waitForFinished(5000);
    out += QString::fromUtf8(libinput.readAll());
    EXPECT_TRUE(us) << out.toStdString();
    EXPECT_TRUE(de) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("KEY_Z (44)"))) << "the German layout typed the US key";
    // That key types z on the German layout.
    const auto german = TLXkbKeyCodeMap::fromLayout("de");
    ASSERT_TRUE(german);
    EXPECT_EQ(german->keyCodeForKeysym(0x007a /* z */), KEY_Y);
}

// The Debian packages of this build, installed on the machine (a throw-away layer): they set up the
// device access, the service for every user and the Wintab library for programs; purging them
// leaves nothing of theirs behind.
TEST(KernelPackage, InstallSetsUpTheDesktopAndPurgeRemovesIt) {
    REQUIRE_MACHINE();
    const QDir debs(QStringLiteral(TL_TEST_DEB_DIR));
    const QStringList packages =
        debs.entryList({"tltablet_*.deb", "libpenlink1_*.deb", "libpenlink-dev_*.deb"});
    if (packages.size() != 3)
        GTEST_SKIP() << "no packages in " TL_TEST_DEB_DIR " (./dev.sh package, or ./dev.sh test, makes them)";
    QStringList paths;
    for (const QString& p : packages)
        paths << debs.filePath(p);
    auto runStatus = [](const QString& program, const QStringList& args, QString* output = nullptr) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        // dpkg runs its triggers (ldconfig, the icon cache) slowly without hardware acceleration.
        const bool finished = p.waitForFinished(400000);
        if (output)
            *output = QString::fromUtf8(p.readAll());
        return finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    // Debian's own tools by their paths: the machine's PATH may find busybox's applets first.
    QString out;
    ASSERT_EQ(runStatus("/usr/bin/dpkg", QStringList{"-i"} + paths, &out), 0) << out.toStdString();

    // The service is enabled for every user's graphical session.
    EXPECT_TRUE(
        QFileInfo(QStringLiteral("/etc/systemd/user/graphical-session.target.wants/tlvinputd.service"))
            .isSymLink());
    // The program runs from the desktop's command path.
    EXPECT_EQ(runStatus("/usr/bin/TLTablet", {"--version"}, &out), 0) << out.toStdString();
    EXPECT_TRUE(out.startsWith(QStringLiteral("TLTablet "))) << out.toStdString();

    // The installed rule tags the tablet's hidraw node and /dev/uinput for the seat's user.
    run(QStringLiteral("udevadm"), {"control", "--reload"});
    TLEmulatorProcess emu;
    ASSERT_TRUE(emu.start({"--usb", "--model", "IP420"}, 30000)) << emu.lastError().toStdString();
    run(QStringLiteral("udevadm"), {"settle", "--timeout=20"});
    for (const QString& sys : {QStringLiteral("/sys/class/hidraw/") + nodeOf(emu.interfacePath()),
                               QStringLiteral("/sys/class/misc/uinput")}) {
        const QString test = run(QStringLiteral("udevadm"), {"test", sys});
        EXPECT_TRUE(test.contains(QRegExp("TAGS=[^\\n]*:uaccess:"))) << sys.toStdString() << "\n"
                                                                     << test.right(2000).toStdString();
    }
    emu.quit();

    // A program built against the installed header and library finds and calls it.
    QTemporaryDir work;
    QFile source(work.filePath("client.c"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write(
        "#include <penlink/wintab.h>\n#include <stdio.h>\n"
        "int main(void) {\n    char id[256] = {0};\n"
        "    UINT n = WTInfoA(WTI_INTERFACE, IFC_WINTABID, id);\n"
        "    printf(\"WTInfoA %u %s\\n\", n, id);\n    return n > 0 && n <= sizeof id ? 0 : 1;\n}\n");
    source.close();
    QString flags;
    ASSERT_EQ(runStatus("/usr/bin/pkg-config", {"--cflags", "--libs", "penlink"}, &flags), 0)
        << flags.toStdString();
    const QString client = work.filePath("client");
    ASSERT_EQ(
        runStatus("sh",
                  {"-c", QStringLiteral("cc -o %1 %2 %3").arg(client, source.fileName(), flags.trimmed())},
                  &out),
        0)
        << out.toStdString();
    EXPECT_EQ(runStatus(client, {}, &out), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("WTInfoA "))) << out.toStdString();

    // Purging leaves no file of the packages behind.
    QString listed;
    ASSERT_EQ(runStatus("/usr/bin/dpkg", {"-L", "tltablet", "libpenlink1", "libpenlink-dev"}, &listed), 0);
    ASSERT_EQ(runStatus("/usr/bin/dpkg", {"--purge", "tltablet", "libpenlink-dev", "libpenlink1"}, &out), 0)
        << out.toStdString();
    for (const QString& path : listed.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QFileInfo f(path);
        if (f.exists() && !f.isDir())
            ADD_FAILURE() << "left behind: " << path.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(
        QStringLiteral("/etc/systemd/user/graphical-session.target.wants/tlvinputd.service")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/usr/share/tltablet")));
}
