// The settings command line against the real program under Xvfb: an emulated tablet, the virtual
// input device service recording what the driver writes, the program running in the tray, and
// second starts with --import, --export and --reset. An import makes the running program reload, so
// the same pen position lands elsewhere without a restart; an export imported into an empty folder
// gives the same files and the same mapping.
#include "config/TLConfigFiles.h"
#include "config/TLSettingsPackage.h"
#include "tests/support/TLEmulatorProcess.h"
#include "tests/support/TLWait.h"
#include "tests/support/TLXvfb.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kBin = QStringLiteral(TL_TEST_BIN_DIR);

QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeBytes(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// The x of the last pen report (09 0a ...) the service recorded after the first `skip` lines, -1
// when there is none.
int lastPenX(const QString& record, int skip) {
    int x = -1;
    for (const QByteArray& line : readBytes(record).split('\n').mid(skip)) {
        const QList<QByteArray> b = line.split(' ');
        if (b.size() >= 6 && b[0] == "09" && b[1] == "0a")
            x = b[4].toInt(nullptr, 16) | b[5].toInt(nullptr, 16) << 8;
    }
    return x;
}

struct CommandResult {
    int exitCode = -1;
    QString out, err;
};

class SettingsCommand : public ::testing::Test {
protected:
    void SetUp() override {
        settingsRoot = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/conf";
        QDir(settingsRoot).removeRecursively();
        if (!TLXvfb::available())
            GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(xvfb.start()) << xvfb.lastError();
        ASSERT_TRUE(work.isValid());
        env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromStdString(xvfb.displayName()));
        env.remove("QT_QPA_PLATFORM");
        record = work.filePath("record.txt");
        service.setProcessEnvironment(env);
        service.start(kBin + "/tlvinputd", {"--backend", "none", "--record", record});
        ASSERT_TRUE(service.waitForStarted(10000) && service.waitForReadyRead(10000));
        ASSERT_TRUE(emulator.start({"--model", "GD1060", "-v"})) << emulator.lastError().toStdString();
    }
    void TearDown() override {
        stopDriver();
        emulator.quit();
        service.terminate();
        service.waitForFinished(10000);
    }

    CommandResult run(const QStringList& args) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(kBin + "/TLTablet", args);
        CommandResult r;
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            return r;
        }
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        r.err = QString::fromUtf8(p.readAllStandardError()).trimmed();
        return r;
    }

    void startDriver() {
        driver = std::make_unique<QProcess>();
        driver->setProcessEnvironment(env);
        driver->setProcessChannelMode(QProcess::MergedChannels);
        driver->start(kBin + "/TLTablet", QStringList());
        ASSERT_TRUE(driver->waitForStarted(10000));
        // Up once it has opened the tablet; its earlier reports are not looked at any more.
        QByteArray out;
        ASSERT_TRUE(tlEventually([&] {
            driver->waitForReadyRead(100);
            out += driver->readAll();
            return out.contains("ctxs size:1");
        })) << out.toStdString();
        seen = recordLines();
    }
    void stopDriver() {
        if (!driver)
            return;
        driver->terminate();
        if (!driver->waitForFinished(15000))
            driver->kill();
        driver.reset();
    }
    int recordLines() { return readBytes(record).count('\n'); }

    // Hovers over the middle of the tablet until the driver reports a position that satisfies
    // `wanted`; returns the last x seen.
    int hoverUntil(const std::function<bool(int x)>& wanted) {
        int x = -1;
        tlEventually(
            [&] {
                emulator.command("hover 50% 50%");
                QThread::msleep(100);
                x = lastPenX(record, seen);
                return x >= 0 && wanted(x);
            },
            20);
        return x;
    }

    // A package holding the shipped GD1060 settings mapped onto part of the screen, as pen reports.
    QByteArray modelFile(const QRect& screenRect) {
        TLDeviceConfig c;
        EXPECT_TRUE(TLConfigFiles::readModelFile(kBin + "/conf/default/GD1060.xml", c));
        c.pen.deviceMode = TLDeviceModePen | TLDeviceModeInk;
        c.mapping.screenIndex = 0;
        c.mapping.screenRect = screenRect;
        c.mapping.workRect = QRect(0, 0, 100, 100);
        return TLConfigFiles::modelDocument(c);
    }
    QString package(const QString& name, const QByteArray& model, const QByteArray& common) {
        QByteArray bytes;
        EXPECT_TRUE(TLSettingsPackage::encode({{TLSettingsPackage::UserModelFile, "GD1060.xml", model},
                                               {TLSettingsPackage::CommonFile, "comm.xml", common}},
                                              bytes));
        const QString path = work.filePath(name);
        EXPECT_TRUE(writeBytes(path, bytes));
        return path;
    }

    TLXvfb xvfb;
    QTemporaryDir work;
    QProcessEnvironment env;
    QString settingsRoot, record;
    QProcess service;
    TLEmulatorProcess emulator;
    std::unique_ptr<QProcess> driver;
    int seen = 0; // record lines before the driver started
};

TEST_F(SettingsCommand, ImportReloadsTheRunningProgramAndAnExportReproducesIt) {
    const QByteArray common = TLConfigFiles::commonSettingsDocument({});
    const QByteArray whole = modelFile(QRect(0, 0, 1280, 1024));
    const QByteArray left = modelFile(QRect(0, 0, 640, 1024));
    ASSERT_NE(whole, left);

    // No program running yet: the files are written, nobody is told.
    CommandResult r = run({"--import", package("whole.tlpkg", whole, common)});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("Settings import completed: ")) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains("reloaded"));
    EXPECT_EQ(readBytes(settingsRoot + "/usr/GD1060.xml"), whole);

    startDriver();
    const int middle = hoverUntil([](int x) { return x > 12000 && x < 20000; });
    ASSERT_GT(middle, 12000) << "the pen did not reach the middle of the screen";

    // A refused package changes nothing and says why.
    ASSERT_TRUE(writeBytes(work.filePath("junk.tlpkg"), QByteArray(200, 'j')));
    r = run({"--import", work.filePath("junk.tlpkg")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.startsWith("Invalid package file: ")) << r.err.toStdString();
    EXPECT_EQ(readBytes(settingsRoot + "/usr/GD1060.xml"), whole);

    // The running program reloads: the same pen position now lands on the left half.
    r = run({"--import", package("left.tlpkg", left, common)});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.endsWith("; the running program reloaded them")) << r.out.toStdString();
    const int quarter = hoverUntil([&](int x) { return x < middle * 3 / 4; });
    EXPECT_NEAR(quarter, middle / 2, 400) << "the mapping did not change without a restart";

    const QString exported = work.filePath("exported.tlpkg");
    r = run({"--export", exported});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("Settings export completed: ")) << r.out.toStdString();
    const QByteArray before = readBytes(settingsRoot + "/usr/GD1060.xml");

    // Into an empty settings folder, with a fresh start of the program.
    stopDriver();
    ASSERT_TRUE(QDir(settingsRoot).removeRecursively());
    r = run({"--import", exported});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(readBytes(settingsRoot + "/usr/GD1060.xml"), before);
    EXPECT_EQ(readBytes(settingsRoot + "/comm.xml"), common);
    startDriver();
    EXPECT_NEAR(hoverUntil([&](int x) { return std::abs(x - quarter) < 400; }), quarter, 400);
}

TEST_F(SettingsCommand, ResetHelpAndMistakes) {
    CommandResult r = run({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* option : {"--export FILE", "--import FILE", "--reset MODEL"})
        EXPECT_TRUE(r.out.contains(option)) << option;
    r = run({"--import"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.startsWith("--import needs an argument")) << r.err.toStdString();
    r = run({"--export", work.filePath("none.tlpkg")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, QStringLiteral("No Settings are exported, please save them first"));
    r = run({"--reset", "NOSUCH1"});
    EXPECT_EQ(r.exitCode, 2);
    r = run({"--reset", "GD1060"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(readBytes(settingsRoot + "/usr/GD1060.xml").isEmpty(), false);
    TLDeviceConfig reset;
    EXPECT_TRUE(TLConfigFiles::readModelFile(settingsRoot + "/usr/GD1060.xml", reset));
    EXPECT_EQ(reset.tabletModel, QStringLiteral("GD1060"));
}

} // namespace
