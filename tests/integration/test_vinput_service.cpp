// The virtual input device service as a separate process, found by the driver's injector through the
// HID layer like any device.

#include "core/TLEventInvoker.h"
#include "platform/TLHidService.h"
#include "platform/TLVirtualInput.h"
#include "platform/linux/TLLinuxHidService.h"
#include "platform/linux/TLXTestPointer.h"
#include "platform/linux/TLXTestProbe.h"
#include "tests/support/TLTestEvents.h"
#include "tests/support/TLWait.h"
#include "tests/support/TLXvfb.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString ServicePath = QStringLiteral(TL_TEST_BIN_DIR "/tlvinputd");

// Runs tlvinputd with the given options in a private device directory.
class Service {
public:
    explicit Service(const QStringList& options) {
        if (!m_dir.isValid())
            return;
        m_process.setProgram(ServicePath);
        m_process.setArguments(QStringList{"--dir", m_dir.path()} + options);
        m_process.start();
        // The service prints its "serving" line once its device accepts connections.
        if (!m_process.waitForStarted(10000) || !m_process.waitForReadyRead(10000))
            return;
        m_banner = QString::fromUtf8(m_process.readAllStandardOutput());
    }
    ~Service() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    bool serving() const { return m_banner.startsWith("tlvinputd: serving"); }
    QString dir() const { return m_dir.path(); }
    QString errors() { return m_banner + QString::fromUtf8(m_process.readAllStandardError()); }
    // Stops the service with SIGTERM and returns what it printed.
    QString stop() {
        m_process.terminate();
        m_process.waitForFinished(10000);
        return QString::fromUtf8(m_process.readAllStandardOutput());
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_banner;
};

std::shared_ptr<ITLHidService> hidServiceFor(const QString& dir) {
    TLHidServiceOptions options;
    options.userDeviceDirectory = dir.toStdString();
    options.includeHidraw = false;
    return tlCreateHidService(options);
}

QStringList recordLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

QString hex(const tlvi::Report& r) {
    return QString::fromStdString(tlReportToHex(r.data(), r.size()));
}

} // namespace

TEST(VinputService, RecordsTheReportsOfMouseActionsAndCountsBadOnes) {
    ASSERT_TRUE(QFile::exists(ServicePath)) << "build tlvinputd first";
    QTemporaryDir recordDir;
    const QString record = recordDir.filePath("record.txt");
    Service service({"--backend", "none", "--record", record});
    ASSERT_TRUE(service.serving()) << service.errors().toStdString();

    const auto hid = hidServiceFor(service.dir());
    TLEventInvokerServices services;
    services.hid = hid;
    TLEventInvoker invoker(services);
    ASSERT_TRUE(invoker.initialize()); // found and opened the service's device

    EXPECT_TRUE(invoker.sendEvent(mouseAction(3, true)));
    EXPECT_TRUE(invoker.sendEvent(mouseAction(3, false)));
    EXPECT_TRUE(invoker.sendEvent(mouseAction(6, true, 0, 0)));
    // Reports the service must drop: too short, and of an unknown kind.
    auto device = hid->open(hid->enumerate().at(0).path);
    ASSERT_TRUE(device);
    const uint8_t shortReport[10] = {9, 5, 3, 1};
    EXPECT_TRUE(device->writeReport(shortReport, sizeof shortReport, 1000));
    tlvi::Report unknown = tlvi::relativeMouseReport(1, 0);
    unknown[1] = 0x33;
    EXPECT_TRUE(device->writeReport(unknown.data(), unknown.size(), 1000));

    ASSERT_TRUE(tlEventually([&] { return recordLines(record).size() >= 5; }, 10));
    const QStringList lines = recordLines(record);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], hex(tlvi::relativeMouseReport(2, 0)));
    EXPECT_EQ(lines[1], hex(tlvi::relativeMouseReport(0, 0)));
    EXPECT_EQ(lines[2], hex(tlvi::relativeMouseReport(0, -1))); // only the wheel report at (0, 0)
    EXPECT_EQ(lines[3], "09 05 03 01 00 00 00 00 00 00");
    EXPECT_EQ(lines[4], hex(unknown));
    EXPECT_TRUE(service.stop().contains("received 5, applied 3, wrong length 1, unknown kind 1"));
}

TEST(VinputService, XTestBackendMovesThePointerAndPressesButtons) {
    if (!TLXvfb::available())
        GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(QFile::exists(ServicePath)) << "build tlvinputd first";
    TLXvfb xvfb;
    TLXvfb::Options xopts;
    xopts.screen = "1001x501x24";
    ASSERT_TRUE(xvfb.start(xopts)) << xvfb.lastError();
    TLXTestProbe probe(xvfb.displayName());
    ASSERT_TRUE(probe.isOpen());

    Service service({"--backend", "xtest", "--display", QString::fromStdString(xvfb.displayName())});
    ASSERT_TRUE(service.serving()) << service.errors().toStdString();
    ASSERT_TRUE(service.errors().contains("backend xtest"));
    const auto hid = hidServiceFor(service.dir());
    TLEventInvokerServices services;
    services.hid = hid;
    TLEventInvoker invoker(services);
    ASSERT_TRUE(invoker.initialize());
    auto device = hid->open(hid->enumerate().at(0).path);
    ASSERT_TRUE(device);

    int x = -1, y = -1;
    unsigned int buttons = 0;
    auto pointerIs = [&](int wantX, int wantY, unsigned int wantButtons) {
        return tlEventually(
            [&] {
                return probe.pointer(x, y, buttons) && x == wantX && y == wantY &&
                       (buttons & (TLXTestProbe::Button1 | TLXTestProbe::Button2 | TLXTestProbe::Button3)) ==
                           wantButtons;
            },
            10);
    };
    auto write = [&](const tlvi::Report& r) { return device->writeReport(r.data(), r.size(), 1000); };

    // Absolute positions span the whole root window: 32767 is its last pixel.
    ASSERT_TRUE(write(tlvi::absolutePointerReport(16384, 16384, 0)));
    EXPECT_TRUE(pointerIs(500, 250, 0)) << x << "," << y << " " << buttons;
    ASSERT_TRUE(write(tlvi::absolutePointerReport(32767, 32767, 1)));
    EXPECT_TRUE(pointerIs(1000, 500, TLXTestProbe::Button1)) << x << "," << y << " " << buttons;
    ASSERT_TRUE(write(tlvi::absolutePointerReport(0, 0, 0)));
    EXPECT_TRUE(pointerIs(0, 0, 0)) << x << "," << y << " " << buttons;

    // The driver's mouse actions: right button, and a wheel step that first moves the pointer.
    EXPECT_TRUE(invoker.sendEvent(mouseAction(3, true)));
    EXPECT_TRUE(pointerIs(0, 0, TLXTestProbe::Button3)) << buttons;
    EXPECT_TRUE(invoker.sendEvent(mouseAction(3, false)));
    EXPECT_TRUE(pointerIs(0, 0, 0)) << buttons;
    EXPECT_TRUE(invoker.sendEvent(mouseAction(5, true, 32767, 0)));
    EXPECT_TRUE(pointerIs(1000, 0, 0)) << x << "," << y;

    // A pen stroke: tip down presses button 1, leaving releases it.
    ASSERT_TRUE(write(tlvi::digitizerReport(0xA1, 16384, 0, 4000, 0, 0)));
    EXPECT_TRUE(pointerIs(500, 0, TLXTestProbe::Button1)) << x << "," << y << " " << buttons;
    ASSERT_TRUE(write(tlvi::digitizerReport(0xC0, 0, 0, 0, 0, 0)));
    EXPECT_TRUE(pointerIs(500, 0, 0)) << x << "," << y << " " << buttons;
    EXPECT_TRUE(service.stop().contains("unknown kind 0"));
}

// Absolute positions follow the screen when its size changes (a monitor added, removed or rotated):
// the XTest backend takes the server's RandR notification, as tlvinputd's does while it runs.
TEST(VinputService, XTestBackendFollowsScreenSizeChanges) {
    if (!TLXvfb::available())
        GTEST_SKIP() << "Xvfb is not installed";
    TLXvfb xvfb;
    TLXvfb::Options xopts;
    xopts.screen = "1001x501x24";
    ASSERT_TRUE(xvfb.start(xopts)) << xvfb.lastError();
    TLXTestProbe probe(xvfb.displayName());
    ASSERT_TRUE(probe.isOpen());
    std::unique_ptr<TLXTestPointer> pointer = TLXTestPointer::open(xvfb.displayName());
    ASSERT_TRUE(pointer);

    tlvi::Action move;
    move.type = tlvi::Action::PointerMove;
    move.x = 16384;
    move.y = 16384;
    int x = -1, y = -1;
    unsigned int buttons = 0;
    ASSERT_TRUE(pointer->apply({move}));
    ASSERT_TRUE(probe.pointer(x, y, buttons));
    EXPECT_EQ(x, 500);
    EXPECT_EQ(y, 250);

    // The server reports a smaller screen: the middle of the range is now the middle of that one.
    TLXTestProbe::postScreenChange(pointer->display(), 601, 401);
    ASSERT_TRUE(pointer->apply({move}));
    ASSERT_TRUE(probe.pointer(x, y, buttons));
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 200);
}
