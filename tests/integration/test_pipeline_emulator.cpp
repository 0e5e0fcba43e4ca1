// The whole input pipeline with real processes: an emulated tablet (tlemulator) is found and read by
// the application manager as the program wires it, pen samples and mouse actions go through the real
// injector to the virtual input device service (tlvinputd), which records every report it receives.

#include "app/TLDriverSetup.h"
#include "core/TLApplicationManager.h"
#include "core/TLEvent.h"
#include "tests/support/TLEmulatorProcess.h"
#include "tests/support/TLWait.h"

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

// Recorded reports with their trailing zero bytes cut off, for readable expectations.
QStringList recordLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(f.readAll()).split('\n', Qt::SkipEmptyParts);
    for (QString& line : lines) {
        while (line.endsWith(QLatin1String(" 00")))
            line.chop(3);
    }
    return lines;
}

class PipelineEmulator : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_runtime.isValid() && m_devices.isValid());
        QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Child processes and the in-process services keep to private directories.
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        m_record = m_runtime.filePath("record.txt");
        m_service.setProgram(ServicePath);
        m_service.setArguments({"--dir", m_devices.path(), "--backend", "none", "--record", m_record});
        m_service.start();
        ASSERT_TRUE(m_service.waitForStarted(10000) && m_service.waitForReadyRead(10000));
        ASSERT_TRUE(m_service.readAllStandardOutput().startsWith("tlvinputd: serving"));
    }
    void TearDown() override {
        m_manager.reset();
        m_setup.reset();
        m_service.terminate();
        m_service.waitForFinished(10000);
    }

    // The manager as the program builds it, on the private device directory.
    // runner empty: the program's action executor.
    void startDriver(std::function<std::shared_ptr<ITLActionRunner>(const TLActionHost&)> runner) {
        TLDriverOptions options;
        options.hidDeviceDirectory = m_devices.path().toStdString();
        options.includeHidraw = false;
        options.makeActionRunner = std::move(runner);
        m_setup = std::make_unique<TLDriverSetup>(options);
        m_manager = std::make_unique<TLApplicationManager>(m_setup->managerServices());
        m_manager->initialize();
        m_manager->startWorker();
    }

    QTemporaryDir m_runtime;
    QTemporaryDir m_devices;
    QString m_record;
    QProcess m_service;
    std::unique_ptr<TLDriverSetup> m_setup;
    std::unique_ptr<TLApplicationManager> m_manager;
};

TEST_F(PipelineEmulator, StrokePenButtonAndWheelReachTheVirtualDeviceByteForByte) {
    TLEmulatorProcess emulator;
    ASSERT_TRUE(emulator.start({"--model", "GD1060", "--dir", m_devices.path()}))
        << emulator.lastError().toStdString();
    startDriver({});
    ASSERT_EQ(m_manager->tabletCount(), 1);
    ASSERT_EQ(m_manager->tabletContexts().first().maxX, 50800u);

    // Windows Ink mode (pen reports) and a curve that halves the full pressure; the whole tablet
    // onto a 1000 x 1000 desktop.
    TLDeviceConfig config;
    config.pen.deviceMode = TLDeviceModePen | TLDeviceModeInk;
    config.pen.curve.start = QPointF(0, 0);
    config.pen.curve.control = QPointF(0.5, 0.5);
    config.pen.curve.end = QPointF(0, 0.5);
    config.tablet.enableFlags = TLEnableHardKeys | TLEnableDials;
    // Pen button 1 is a right click, dial 1 turns the wheel.
    config.pen.buttons[1] = TLAction(TLActionMouse, QString(), TLMouseRightClick);
    TLDialSetting dial;
    dial.pairs.append({TLAction(TLActionMouse, QString(), TLMouseWheelUp),
                       TLAction(TLActionMouse, QString(), TLMouseWheelDown)});
    config.tablet.dials[1] = dial;
    config.mapping.desktopSize = QSize(1000, 1000);
    config.mapping.monitorRect = QRect(0, 0, 1000, 1000);
    config.mapping.screenRect = QRect(0, 0, 1000, 1000);
    config.mapping.workRect = QRect(0, 0, 100, 100);
    m_manager->setConfiguration(config);

    for (const char* command : {"hover 25400 15875", "down 25400 15875 4000", "down 38100 23812 8191",
                                "up 38100 23812", "button 1 press", "button 1 release", "dial 1 cw", "out"})
        emulator.command(command);
    const QStringList expected = {
        "09 0a 02 a0 ff 3f ff 3f",       // hovering in the middle
        "09 0a 02 a1 ff 3f ff 3f cf 0b", // 4000 through the curve alone (Ink only routes): 3023
        "09 0a 02 a1 ff 5f fe 5f ff 0f", // full pressure halved: 4095, three quarters across
        "09 0a 02 a0 ff 5f fe 5f",       // tip up
        "09 05 03 02",                   // right button down, then the sample itself
        "09 0a 02 a0 ff 5f fe 5f",       //
        "09 05 03",                      // right button up
        "09 0a 02 a0 ff 5f fe 5f",       //
        "09 07 01 00 ff 5f fe 5f",       // the wheel acts at the last pen position
        "09 05 03 00 00 00 01",          // one step up
        "09 0a 02 c0 ff 5f fe 5f",       // out of range
    };
    EXPECT_TRUE(tlEventually([&] { return recordLines(m_record).size() >= expected.size(); }))
        << recordLines(m_record).join('\n').toStdString();
    EXPECT_EQ(recordLines(m_record).join('\n').toStdString(), expected.join('\n').toStdString());
}

TEST_F(PipelineEmulator, PenDownWhenTheTabletLeavesIsLifted) {
    TLEmulatorProcess emulator;
    ASSERT_TRUE(emulator.start({"--model", "GD1060", "--dir", m_devices.path()}))
        << emulator.lastError().toStdString();
    startDriver({});
    TLDeviceConfig config;
    config.mapping.desktopSize = QSize(1000, 1000);
    config.mapping.monitorRect = QRect(0, 0, 1000, 1000);
    config.mapping.screenRect = QRect(0, 0, 1000, 1000);
    config.mapping.workRect = QRect(0, 0, 100, 100);
    m_manager->setConfiguration(config);
    emulator.command("down 25400 15875 4000");
    ASSERT_TRUE(tlEventually([&] { return recordLines(m_record).size() >= 1; }));
    EXPECT_EQ(recordLines(m_record).first(), "09 07 01 01 ff 3f ff 3f"); // absolute pointer, button down
    ASSERT_TRUE(emulator.quit());
    // The removal reaches the manager through hot-plug; the button is let go where the pen was.
    ASSERT_TRUE(tlEventually([&] { return recordLines(m_record).size() >= 2; }));
    EXPECT_EQ(recordLines(m_record).at(1), "09 07 01 00 ff 3f ff 3f");
    EXPECT_EQ(m_manager->tabletCount(), 0);
}

} // namespace
