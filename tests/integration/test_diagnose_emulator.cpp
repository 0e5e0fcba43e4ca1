// The diagnose dialog on the driver's real pipeline with an emulated tablet: a recording replayed by
// the emulator records the same reports again, and a flood of reports wakes the GUI thread about once
// per display frame and not at all while the tablet is idle.

#include "app/TLDriverSetup.h"
#include "core/TLApplicationManager.h"
#include "tests/support/TLEmulatorProcess.h"
#include "tests/support/TLWait.h"
#include "ui/TLDiagnoseDlg.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Runs the event loop for ms without polling: the thread sleeps unless an event comes.
void runEvents(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// How often this thread went to sleep and was woken since it started.
long long wakeups() {
    QFile f(QStringLiteral("/proc/self/task/%1/status").arg(long(::syscall(SYS_gettid))));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(24).trimmed().toLongLong();
    }
    return -1;
}

QStringList rawLines(const QString& path) {
    QFile f(path);
    QStringList out;
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("raw ")))
            out << line;
    }
    return out;
}

struct Driver {
    QTemporaryDir devices;
    std::unique_ptr<TLDriverSetup> setup;
    std::unique_ptr<TLApplicationManager> manager;

    Driver() {
        TLDriverOptions options;
        options.hidDeviceDirectory = devices.path().toStdString();
        options.includeHidraw = false;
        options.makeActionRunner = [](const TLActionHost&) { return std::shared_ptr<ITLActionRunner>(); };
        options.cursorPosition = [](int32_t&, int32_t&) { return false; };
        setup = std::make_unique<TLDriverSetup>(options);
        manager = std::make_unique<TLApplicationManager>(setup->managerServices());
        manager->initialize();
        manager->startWorker();
        TLDeviceConfig config;
        config.tablet.enableFlags = TLEnableHardKeys | TLEnableSoftKeys | TLEnableDials | TLEnableTouch;
        config.mapping.desktopSize = QSize(1000, 1000);
        config.mapping.monitorRect = config.mapping.screenRect = QRect(0, 0, 1000, 1000);
        config.mapping.workRect = QRect(0, 0, 100, 100);
        manager->setConfiguration(config);
    }
    bool startEmulator(TLEmulatorProcess& emulator) {
        if (!emulator.start({"--model", "GD1260", "--dir", devices.path()}))
            return false;
        return tlEventually([&] { return manager->tabletCount() == 1; });
    }
};

// Plays a script on the emulator and keeps the event loop running until it is done (the emulator
// runs typed commands one after the other, so its answer to "status" marks the end).
bool play(TLEmulatorProcess& emulator, const QString& script) {
    emulator.command(QStringLiteral("play ") + script);
    emulator.command(QStringLiteral("status"));
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 120000) {
        if (emulator.waitForLine(QStringLiteral("model GD1260,"), nullptr, 20))
            return true;
        runEvents(50);
    }
    return false;
}

// Records while the emulator plays a script; returns when the script is done and recorded.
void record(TLDiagnoseDlg& dlg, TLEmulatorProcess& emulator, const QString& script) {
    QPushButton* button = dlg.findChild<QPushButton*>(QStringLiteral("btnRecord"));
    button->click();
    ASSERT_TRUE(dlg.isRecording());
    ASSERT_TRUE(play(emulator, script));
    // Until the count stays put for a while: everything sent has come through.
    qint64 last = -1;
    while (dlg.recordedReports() != last) {
        last = dlg.recordedReports();
        runEvents(300);
    }
    button->click();
}

TEST(DiagnoseEmulator, ARecordingReplayedByTheEmulatorRecordsTheSameReports) {
    Driver driver;
    TLEmulatorProcess first;
    ASSERT_TRUE(driver.startEmulator(first)) << first.lastError().toStdString();
    QTemporaryDir dir;
    const QString one = dir.filePath(QStringLiteral("one.txt")),
                  two = dir.filePath(QStringLiteral("two.txt"));

    TLDiagnoseDlg dlg(driver.manager.get());
    dlg.setRecordFileChooser([&](QWidget*) { return one; });
    record(dlg, first, QStringLiteral("demo"));
    const QStringList recorded = rawLines(one);
    ASSERT_GT(recorded.size(), 100);
    std::printf("recorded %d reports of the demo\n", int(recorded.size()));
    // The readouts show the last report that came.
    EXPECT_EQ(QStringLiteral("raw ") + dlg.valueLabel("labelRaw")->text(), recorded.last());
    EXPECT_EQ(dlg.valueLabel("labelModel")->text(), QStringLiteral("GD1260"));
    EXPECT_EQ(dlg.valueLabel("labelDropped")->text(), QStringLiteral("0"));

    ASSERT_TRUE(first.quit());
    ASSERT_TRUE(tlEventually([&] { return driver.manager->tabletCount() == 0; }));
    TLEmulatorProcess second;
    ASSERT_TRUE(driver.startEmulator(second)) << second.lastError().toStdString();
    dlg.setRecordFileChooser([&](QWidget*) { return two; });
    record(dlg, second, one);
    EXPECT_EQ(rawLines(two), recorded);
}

TEST(DiagnoseEmulator, AFloodWakesTheGuiThreadAboutOncePerFrameAndAnIdleTabletNever) {
    Driver driver;
    TLEmulatorProcess emulator;
    ASSERT_TRUE(driver.startEmulator(emulator)) << emulator.lastError().toStdString();
    // About 2000 pen reports a second for some seconds: three reports per millisecond pause (a pause
    // takes longer than asked).
    QTemporaryDir dir;
    const QString flood = dir.filePath(QStringLiteral("flood.txt"));
    {
        QFile f(flood);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        for (int i = 0; i < 3000; ++i)
            f.write(QStringLiteral("hover %1 %2\nhover %2 %1\nhover %1 %1\nwait 1\n")
                        .arg(1000 + i)
                        .arg(2000 + i)
                        .toUtf8());
    }
    TLDiagnoseDlg dlg(driver.manager.get());
    int deliveries = 0;
    QObject::connect(driver.manager.get(), &TLApplicationManager::diagnoseDataChanged, [&] { ++deliveries; });
    runEvents(500);
    const long long idleStart = wakeups();
    runEvents(2000);
    const long long idle = wakeups() - idleStart;

    emulator.command(QStringLiteral("play ") + flood);
    emulator.command(QStringLiteral("status"));
    runEvents(1000);
    const long long floodStart = wakeups();
    const int deliveriesStart = deliveries;
    runEvents(2000);
    const long long during = wakeups() - floodStart;
    const int delivered = deliveries - deliveriesStart;
    const QString rate = dlg.valueLabel("labelRate")->text();
    ASSERT_TRUE(play(emulator, QStringLiteral("/dev/null")));
    runEvents(1500); // the rate falls back to 0 once
    const long long afterStart = wakeups();
    runEvents(2000);
    const long long after = wakeups() - afterStart;

    std::printf(
        "GUI thread wake-ups: idle %lld in 2 s, flood %lld in 2 s (%s, %d deliveries), idle after %lld\n",
        idle, during, qPrintable(rate), delivered, after);
    EXPECT_LE(idle, 2);
    EXPECT_LE(after, 2);
    // About 60 deliveries a second, plus the odd wait for a lock the worker holds; one wake-up per
    // report would be thousands.
    EXPECT_LE(during, 2 * 150);
    EXPECT_GT(rate.section(QLatin1Char(' '), 0, 0).toInt(), 500);
    EXPECT_EQ(dlg.valueLabel("labelDropped")->text(), QStringLiteral("0"));
}

} // namespace
