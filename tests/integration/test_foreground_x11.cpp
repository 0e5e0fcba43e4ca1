// Foreground tracking, presets and tool shortcuts against a real X server and real processes: the
// test plays the window manager (active window, client list) for windows that name child processes
// started from copied programs.

#include "app/TLActionWiring.h"
#include "config/TLConfigHolders.h"
#include "core/TLAppTracking.h"
#include "core/TLEventInvoker.h"
#include "platform/linux/TLX11DeskProbe.h"
#include "platform/linux/TLX11WindowSystem.h"
#include "platform/linux/TLXTestKeyboard.h"
#include "platform/linux/TLXTestProbe.h"
#include "tests/support/TLFakeHidService.h"
#include "tests/support/TLKeyLog.h"
#include "tests/support/TLXvfb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using Key = TLXTestProbe::KeyEvent;

// A child process running a copy of `sleep` under another name, with the given argv[0].
class NamedChild {
public:
    NamedChild(const QString& program, const std::string& argv0) {
        std::string path = QFile::encodeName(program).toStdString();
        std::string a0 = argv0, seconds = "60";
        char* argv[] = {a0.data(), seconds.data(), nullptr};
        if (::posix_spawn(&m_pid, path.c_str(), nullptr, nullptr, argv, environ) != 0)
            m_pid = -1;
    }
    ~NamedChild() { stop(); }
    void stop() {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
};

QString copyProgram(const QTemporaryDir& dir, const QString& name) {
    const QString target = dir.filePath(name);
    if (!QFile::copy(QStringLiteral("/bin/sleep"), target))
        return {};
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QFileInfo(target).canonicalFilePath();
}

TLAction key(const char* text) {
    return TLAction(TLActionKey, QString::fromUtf8(text), 0);
}

} // namespace

TEST(ForegroundX11, KindsPresetsAndToolShortcutsFollowTheActiveWindow) {
    if (!TLXvfb::available())
        GTEST_SKIP() << "Xvfb is not installed";
    TLXvfb xvfb;
    ASSERT_TRUE(xvfb.start()) << xvfb.lastError();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString kritaPath = copyProgram(dir, QStringLiteral("krita"));
    const QString winePath = copyProgram(dir, QStringLiteral("wine64-preloader"));
    ASSERT_FALSE(kritaPath.isEmpty());
    const std::string saiWindowsPath = "C:\\Program Files\\PaintTool SAI2\\sai2.exe";
    NamedChild krita(kritaPath, "krita");
    NamedChild sai(winePath, saiWindowsPath);
    ASSERT_GT(krita.pid(), 0);
    ASSERT_GT(sai.pid(), 0);

    TLX11DeskProbe desk(xvfb.displayName());
    ASSERT_TRUE(desk.isOpen());
    const uint32_t kritaWindow = desk.createClientWindow(krita.pid(), 300, 0);
    const uint32_t saiWindow = desk.createClientWindow(sai.pid(), 600, 0);
    desk.setClientList({kritaWindow, saiWindow});
    desk.setActiveWindow(kritaWindow);

    auto windows = std::make_shared<TLX11WindowSystem>(xvfb.displayName());
    auto tracker = tlDriverAppTracker(xvfb.displayName());

    TLForegroundApp fg;
    ASSERT_TRUE(tracker->foregroundApplication(fg));
    EXPECT_EQ(fg.name, QStringLiteral("KRITA"));
    EXPECT_EQ(fg.kind, 2);
    EXPECT_EQ(fg.path, kritaPath);

    const QMap<QString, QString> running = tracker->runningApplications();
    EXPECT_EQ(running.value(QStringLiteral("krita")), kritaPath);
    EXPECT_EQ(running.value(QStringLiteral("sai2")), QString::fromStdString(saiWindowsPath));
    EXPECT_EQ(running.size(), 2) << "only processes that own a listed window";

    desk.movePointer(610, 20);
    int32_t x = 0, y = 0;
    ASSERT_TRUE(windows->cursorPosition(x, y));
    EXPECT_EQ(x, 610);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(windows->windowUnderCursor(), saiWindow);

    // The executor with the real keyboard injection; a probe window watches what arrives. The Xlib
    // clients (probe, injector) are closed before the server is stopped below.
    {
        TLXTestProbe probe(xvfb.displayName());
        ASSERT_TRUE(probe.isOpen());
        ASSERT_TRUE(probe.watchKeys());
        TLEventInvokerServices injection;
        injection.hid = std::make_shared<FakeHidService>();
        injection.keyboard = TLXTestKeyboard::open(xvfb.displayName());
        ASSERT_TRUE(injection.keyboard);
        auto invoker = std::make_shared<TLEventInvoker>(injection);
        invoker->initialize();

        auto preset = std::make_shared<TLAppPreset>();
        preset->kind = 2;
        preset->config.tablet.hardKeys[1] = key("B");
        preset->config.tablet.hardKeys[2] = TLAction(TLActionMisc, {}, TLMiscPenEraser);
        TLDeviceConfig config;
        config.tablet.hardKeys[1] = key("A");
        config.tablet.hardKeys[2] = TLAction(TLActionMisc, {}, TLMiscPenEraser);
        std::atomic<bool> eraserMode{false};
        TLActionHost host;
        host.injector = invoker;
        host.eraserMode = &eraserMode;
        // The runner exactly as the driver program builds it, with the process-wide preset list.
        setAppPresets({preset});
        const TLActionWiring wiring = tlDriverActionWiring(xvfb.displayName());
        const std::shared_ptr<ITLActionRunner> runner = wiring.makeActionRunner(host);
        ASSERT_TRUE(runner);
        ASSERT_TRUE(wiring.cursorPosition(x, y));
        EXPECT_EQ(x, 610);

        const auto tap = [&](quint16 id) {
            runner->onKeyPacket(TLKeyDataPacket(id, true, 0), config);
            runner->onKeyPacket(TLKeyDataPacket(id, false, 0), config);
        };
        tap(1); // krita's preset: B
        tap(2); // pen -> eraser: E
        tap(2); // eraser -> pen: E
        desk.setActiveWindow(saiWindow);
        tap(1); // no preset for SAI2: A
        tap(2); // pen -> eraser in SAI2: E
        tap(2); // eraser -> pen in SAI2: V
        // The active window vanishes: no program, the base configuration, no shortcut.
        desk.setActiveWindow(kritaWindow);
        desk.destroyWindow(kritaWindow);
        EXPECT_FALSE(tracker->foregroundApplication(fg));
        tap(1);
        tap(2);
        EXPECT_TRUE(eraserMode.load()) << "toggled without a shortcut";
        const std::vector<Key> expected = {
            {"b", true},  {"b", false}, {"e", true},  {"e", false}, {"e", true},  {"e", false}, {"a", true},
            {"a", false}, {"e", true},  {"e", false}, {"v", true},  {"v", false}, {"a", true},  {"a", false},
        };
        // One more than expected: nothing else arrives.
        EXPECT_EQ(tlDescribeKeys(probe.keyEvents(expected.size() + 1, 1500)), tlDescribeKeys(expected));
        clearAppPresets();
    }

    // Without an active window the focus is climbed to the window that carries WM_STATE.
    desk.setActiveWindow(0);
    desk.setInputFocus(saiWindow);
    ASSERT_TRUE(tracker->foregroundApplication(fg));
    EXPECT_EQ(fg.kind, 0x102);

    // The server goes away: questions fail, nothing ends the process.
    xvfb.stop();
    EXPECT_FALSE(tracker->foregroundApplication(fg));
    EXPECT_FALSE(windows->cursorPosition(x, y));
    EXPECT_EQ(windows->windowUnderCursor(), 0u);
    EXPECT_TRUE(tracker->runningApplications().isEmpty());
}
