// The tablet emulator as a real process: found by the HID service, described and opened by the
// tablet code, recording the mode commands it receives, and playing a stroke that reaches the
// reader's callback byte for byte.

#include "core/TLTablet.h"
#include "core/TLTabletSearch.h"
#include "platform/TLHidService.h"
#include "platform/linux/TLLinuxHidService.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

// Runs the emulator program and turns its standard output into lines the test can wait for in
// order.
class Emulator {
public:
    Emulator(const QString& dir, const QStringList& args) {
        m_process.setProgram(QStringLiteral(TL_TEST_BIN_DIR "/tlemulator"));
        // The fixed arguments come before the caller's. The "it" tag shows up at the end of the
        // device path checked in the first test.
        m_process.setArguments(QStringList{"--dir", dir, "--tag", "it", "-v"} + args);
        // The start is not awaited. Later waits for output lines are what show the process is up.
        m_process.start();
    }
    ~Emulator() {
        // Asks the process to end, and kills it if it has not finished within 5 s.
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    // Waits until a line of standard output satisfies pred; returns that line ("" on time-out).
    QString waitForLine(const std::function<bool(const QString&)>& pred, int timeoutMs = 10000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            // m_seen marks the lines already handed out. Each line is looked at once, so a line
            // that fails pred is consumed and later calls never see it.
            while (m_lines.size() > m_seen) {
                const QString line = m_lines[m_seen++];
                if (pred(line))
                    return line;
            }
            // Waits at most 50 ms for output, so the deadline is checked often.
            m_process.waitForReadyRead(50);
            m_buffer += QString::fromUtf8(m_process.readAllStandardOutput());
            int nl;
            // Only complete lines are moved to m_lines. A trailing part without a newline stays in
            // m_buffer until the rest arrives.
            while ((nl = m_buffer.indexOf('\n')) >= 0) {
                m_lines << m_buffer.left(nl);
                m_buffer.remove(0, nl + 1);
            }
        }
        return QString();
    }
    QString waitForPrefix(const QString& prefix) {
        return waitForLine([&](const QString& l) { return l.startsWith(prefix); });
    }
    // Success means the emulator ended on the terminate signal with exit code 0.
    bool stop() {
        m_process.terminate();
        return m_process.waitForFinished(5000) && m_process.exitCode() == 0;
    }

private:
    QProcess m_process;
    QString m_buffer;
    QStringList m_lines;
    int m_seen = 0;
};

// Reports are formatted with tlReportToHex so they compare directly with the text after "sent to
// ... : " in the emulator's output.
QString hex(const std::vector<uint8_t>& bytes) {
    return QString::fromStdString(tlReportToHex(bytes.data(), bytes.size()));
}

std::shared_ptr<ITLHidService> serviceFor(const QTemporaryDir& dir) {
    TLHidServiceOptions o;
    // Leaving out hidraw limits enumeration to the emulator's devices in the temporary folder, not
    // the machine's own.
    o.includeHidraw = false;
    o.userDeviceDirectory = dir.path().toStdString();
    return tlCreateHidService(o);
}

TEST(Emulator, FoundOpenedAndPlaysAStrokeByteForByte) {
    QTemporaryDir dir;
    const QString record = dir.filePath("record");
    Emulator emu(dir.path(), {"--model", "CV156", "--record", record, "--script", "stroke"});
    const QString arrived = emu.waitForPrefix("arrived: ");
    ASSERT_FALSE(arrived.isEmpty());
    // mid(9) drops the nine characters of "arrived: ", leaving the device path.
    const std::string path = arrived.mid(9).toStdString();
    EXPECT_EQ(path, "\\\\?\\HID#VID_3A7C&PID_1004&MI_02#hid-3A7C-1004-02-it");

    auto service = serviceFor(dir);
    const std::vector<TLHidDeviceInfo> list = service->enumerate();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].path, path);
    EXPECT_EQ(list[0].inputReportLength, 13);

    const QList<TLTabletContext> found = searchTablets(service);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].model, QStringLiteral("CV156"));
    EXPECT_EQ(found[0].coordBytes, 3);
    EXPECT_TRUE(found[0].isDisplay);

    std::mutex m;
    QStringList received;
    TLTablet tablet(service);
    // The callback runs on the reader's thread, so `received` is guarded by the mutex.
    tablet.setDataCallback([&](std::vector<uint8_t>& r) {
        std::lock_guard<std::mutex> lock(m);
        received << hex(r);
    });
    ASSERT_TRUE(tablet.open(found[0].devicePath.toStdString()));

    ASSERT_FALSE(emu.waitForPrefix("script: stroke").isEmpty());
    QStringList sent;
    // Collects every report the emulator says it sent until the script ends. A time-out gives an
    // empty line and fails the test.
    for (;;) {
        const QString line =
            emu.waitForLine([](const QString& l) { return l.startsWith("sent to ") || l == "script done"; });
        ASSERT_FALSE(line.isEmpty());
        if (line == "script done")
            break;
        sent << line.mid(line.indexOf(": ") + 2);
    }
    ASSERT_GT(sent.size(), 40);
    // Polls for up to 200 × 20 ms = 4 s until as many reports have arrived as were sent.
    for (int i = 0; i < 200; ++i) {
        {
            std::lock_guard<std::mutex> lock(m);
            if (received.size() >= sent.size())
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The tablet is closed before comparing so the callback can no longer add reports.
    tablet.close();
    EXPECT_EQ(received, sent);
    // A pen display with keys and no touch pad: the first two mode commands.
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts),
              (QStringList{"09 01 04 00 00 00 00 00", "09 02 02 00 00 00 00 00"}));

    EXPECT_TRUE(emu.stop());
    EXPECT_TRUE(service->enumerate().empty()); // the socket left with the process
}

// The mode commands by capability, and a failing string 23, as the emulator records them.
TEST(Emulator, ModeCommandsByCapability) {
    struct Case {
        const char* model;
        QStringList extra;
        QStringList commands;
    };
    // The first mode command is the same for every model.
    const QString first = "09 01 04 00 00 00 00 00";
    const Case cases[] = {
        {"IP1060", {}, {first}},
        {"GL860", {"--no-string23"}, {first, "09 02 02 00 00 00 00 00"}},
        {"GD1060", {}, {first, "09 02 02 00 00 00 00 00", "09 03 02 00 00 00 00 00"}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        // Each case gets a fresh folder, so its service finds only that case's emulator.
        Emulator emu(dir.path(), QStringList{"--model", c.model} + c.extra);
        const QString arrived = emu.waitForPrefix("arrived: ");
        ASSERT_FALSE(arrived.isEmpty()) << c.model;
        auto service = serviceFor(dir);
        TLTablet tablet(service);
        ASSERT_TRUE(tablet.open(arrived.mid(9).toStdString())) << c.model;
        // Only the case started with --no-string23 opens with an empty string 23.
        EXPECT_EQ(tablet.context().string23.isEmpty(), c.extra.contains("--no-string23")) << c.model;
        tablet.close();
        QStringList got;
        // An empty line means a time-out and ends the loop, so a missing command fails the
        // comparison instead of hanging.
        while (got.size() < c.commands.size()) {
            const QString line = emu.waitForPrefix("mode command: ");
            if (line.isEmpty())
                break;
            // mid(14) drops the fourteen characters of "mode command: ".
            got << line.mid(14);
        }
        EXPECT_EQ(got, c.commands) << c.model;
    }
}

} // namespace
