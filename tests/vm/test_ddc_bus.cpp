// Display control on a real I2C bus: the emulated monitor behind a USB-to-I2C bridge (tlmonitor,
// USB/IP), the kernel's i2c-tiny-usb and i2c-dev, libddcutil through our plugin and the DDC worker.
// Runs inside the kernel tests' machine (tools/vm/tlvm through tools/vm/kernel-session.sh).
#include "TLEmulatedMonitor.h"
#include "display/ITLDDCControl.h"
#include "display/TLDDCControlDlg.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

bool inDdcMachine() {
    return qEnvironmentVariableIsSet("TL_IN_VM") && ::getuid() == 0;
}

#define REQUIRE_DDC_MACHINE()                                                                                \
    if (!inDdcMachine())                                                                                     \
    GTEST_SKIP() << "runs only inside the test machine (tools/vm/tlvm)"

// tlmonitor as a child process; stopped when destroyed.
class MonitorProcess {
public:
    ~MonitorProcess() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.write("quit\n");
            if (!m_process.waitForFinished(10000))
                m_process.kill();
        }
    }
    // Starts it and waits for "attached: /dev/i2c-N"; the node, or "" with the output in error.
    QString start(const QStringList& args) {
        m_process.start(QStringLiteral(TL_TEST_BIN_DIR "/tlmonitor"), args);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 60000) {
            m_process.waitForReadyRead(1000);
            m_output += QString::fromUtf8(m_process.readAllStandardOutput());
            const int at = m_output.indexOf(QStringLiteral("attached: "));
            if (at >= 0 && m_output.indexOf(QLatin1Char('\n'), at) > 0)
                return m_output.mid(at + 10, m_output.indexOf(QLatin1Char('\n'), at) - at - 10);
            if (m_process.state() == QProcess::NotRunning)
                break;
        }
        m_output += QString::fromUtf8(m_process.readAllStandardError());
        return QString();
    }
    QString output() const { return m_output; }

private:
    QProcess m_process;
    QString m_output;
};

QString runProgram(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAll());
}

} // namespace

// The monitor is found by its EDID on the bridge's bus; brightness is read and written through the
// worker, the plugin and libddcutil, and the monitor's log shows the writes. Then, as an ordinary
// user the nodes are out of reach, and a monitor with DDC/CI switched off is told apart in bounded time.
TEST(KernelDdc, EmulatedMonitorOnAnI2cBus) {
    REQUIRE_DDC_MACHINE();
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("writes.txt"));
    MonitorProcess monitor;
    const QString node = monitor.start({"--log", log});
    ASSERT_FALSE(node.isEmpty()) << monitor.output().toStdString();
    EXPECT_TRUE(QFile::exists(node));

    const std::vector<uint8_t> edid = TLEmulatedMonitor::makeEdid("TLV1560");
    auto control = createDDCControl();
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(control->selectMonitor(edid)) << int(control->status());
    std::printf("DDC select on the bus: %lld ms\n", static_cast<long long>(t.elapsed()));
    int min = -1, current = -1, max = -1;
    ASSERT_TRUE(control->getBrightness(min, current, max));
    EXPECT_EQ(current, 75);
    EXPECT_EQ(max, 100);
    t.restart();
    EXPECT_TRUE(control->setBrightness(42));
    std::printf("DDC write: %lld ms\n", static_cast<long long>(t.elapsed()));
    ASSERT_TRUE(control->getBrightness(min, current, max));
    EXPECT_EQ(current, 42);
    EXPECT_TRUE(control->saveSettings());
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(written.contains(QStringLiteral(" set 0x10 42\n"))) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral(" set 0xB0 1\n"))) << written.toStdString();

    // An ordinary user without the uaccess rule (the rule matches display adapters only). That user
    // may not be able to enter this checkout (a private build folder), so it runs a copy of the probe
    // with the plugin beside it from a folder it can read.
    QTemporaryDir stage(QStringLiteral("/tmp/tlddc-XXXXXX"));
    ASSERT_TRUE(stage.isValid());
    const QFileDevice::Permissions readable =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
        QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(stage.path(), readable));
    for (const char* name : {"tl_ddc_probe", "libtlddc.so"}) {
        const QString copy = stage.filePath(QLatin1String(name));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TL_TEST_BIN_DIR "/") + QLatin1String(name), copy)) << name;
        ASSERT_TRUE(QFile::setPermissions(copy, readable)) << name;
    }
    const QString probe =
        runProgram(QStringLiteral("setpriv"), {"--reuid=65534", "--regid=65534", "--clear-groups", "--",
                                               stage.filePath(QStringLiteral("tl_ddc_probe"))});
    EXPECT_TRUE(probe.contains(QStringLiteral("status: no-permission"))) << probe.toStdString();
    // ... and as root the same probe reaches the monitor, printing nothing but its own lines.
    const QString rootProbe = runProgram(QStringLiteral(TL_TEST_BIN_DIR "/tl_ddc_probe"), {});
    EXPECT_EQ(rootProbe, QStringLiteral("status: ok\nbrightness: 42 100\n"));

    // The rule parses, and leaves the bridge's bus alone: it hangs off USB, not a display adapter.
    const QString rule = QStringLiteral(TL_TEST_BIN_DIR "/70-tltablet.rules");
    QDir().mkpath(QStringLiteral("/run/udev/rules.d"));
    QFile::remove(QStringLiteral("/run/udev/rules.d/70-tltablet.rules"));
    ASSERT_TRUE(QFile::copy(rule, QStringLiteral("/run/udev/rules.d/70-tltablet.rules")));
    const QString sysname = node.mid(node.lastIndexOf(QLatin1Char('/')) + 1);
    const QString test = runProgram(
        QStringLiteral("udevadm"), {"test", "--action=add", QStringLiteral("/sys/class/i2c-dev/") + sysname});
    EXPECT_FALSE(test.contains(QRegExp(QStringLiteral("70-tltablet.rules:\\d+ [^\\n]*(nvalid|rror)"))))
        << test.toStdString();
    EXPECT_FALSE(test.contains(QRegExp(QStringLiteral("TAGS=[^\\n]*uaccess")))) << test.toStdString();
}

TEST(KernelDdc, SilentMonitorSaysNoReplyInBoundedTime) {
    REQUIRE_DDC_MACHINE();
    MonitorProcess monitor;
    const QString node = monitor.start({"--mode", "silent"});
    ASSERT_FALSE(node.isEmpty()) << monitor.output().toStdString();
    tlDdcMonitorsChanged(); // the previous check's bus is gone
    QElapsedTimer t;
    t.start();
    TLDDCControlDlg dlg(nullptr, TLEmulatedMonitor::makeEdid("TLV1560"));
    EXPECT_FALSE(dlg.initialise());
    const qint64 ms = t.elapsed();
    std::printf("DDC silent monitor recognised in %lld ms\n", static_cast<long long>(ms));
    EXPECT_LT(ms, 45000); // about 14 s under emulation: libddcutil retries a bus that does not answer
    EXPECT_TRUE(dlg.reason().contains(QStringLiteral("does not answer over DDC/CI")))
        << dlg.reason().toStdString();
    dlg.reject();
}
