// Run actions start the named file itself, detached, without a shell and without delaying the
// caller, and the launcher reaps what it started.

#include "core/TLActionExecutor.h"
#include "platform/linux/TLSpawnLauncher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {

// Returns an empty string when the file cannot be opened, so a poll on a file that does not exist
// yet behaves as if the file were empty.
QString readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Checks pred before looking at the clock, so a predicate that is already true succeeds even with
// a zero timeout; otherwise it retries every 10 ms until the deadline.
template <typename Pred>
bool waitFor(Pred pred, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!pred()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Field 6 of /proc/<pid>/stat (the session id), read after the command name's closing parenthesis.
long sessionOf(long pid) {
    const QString stat = readAll(QStringLiteral("/proc/%1/stat").arg(pid));
    // Searches for the last ')' because the command name may itself contain spaces or parentheses;
    // +2 skips ") ". For "123 (a b) S 1 123 123 ...", this leaves "S 1 123 123", and index 3 is
    // 123.
    const QStringList fields = stat.mid(stat.lastIndexOf(QLatin1Char(')')) + 2).split(QLatin1Char(' '));
    // An unreadable stat gives an empty string, which splits into one field, so the result is -1.
    return fields.size() > 3 ? fields.at(3).toLong() : -1;
}

} // namespace

TEST(RunAction, StartsTheFileItselfOnceDetachedAndReaped) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    const QString program =
        dir.filePath(QStringLiteral("my \"draw\" 'app'; $(touch pwned) `touch pwned2` & echo.sh"));
    {
        QFile f(program);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script appends argv[0], its argument count and its own pid, then sleeps 1 s so it is
        // still alive while /proc is inspected.
        f.write(QStringLiteral("#!/bin/sh\necho \"$0|$#|$$\" >> '%1'\nsleep 1\n").arg(out).toUtf8());
    }
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A descriptor without close-on-exec: the program must not get it.
    const QString markerPath = dir.filePath(QStringLiteral("leak-marker"));
    // Opened without O_CLOEXEC, so only the launcher closing descriptors keeps it out of the
    // child.
    const int leak = ::open(QFile::encodeName(markerPath).constData(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(leak, 0);

    auto launcher = std::make_shared<TLSpawnLauncher>();
    TLActionServices services;
    services.launcher = launcher;
    TLActionExecutor executor(TLActionHost{}, services);
    TLDeviceConfig config;
    config.tablet.hardKeys[1] = TLAction(TLActionRun, program, 0);

    const auto before = std::chrono::steady_clock::now();
    // A launcher that waited for the script would take at least the script's 1 s sleep, well past
    // the 500 ms limit below.
    EXPECT_TRUE(executor.onKeyPacket(TLKeyDataPacket(1, true, 0), config));
    const double callMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
    EXPECT_TRUE(executor.onKeyPacket(TLKeyDataPacket(1, false, 0), config));
    std::cout << "run action call: " << callMs << " ms" << std::endl;
    // Recorded in microseconds because RecordProperty here takes an int.
    RecordProperty("run_action_call_us", static_cast<int>(callMs * 1000));
    EXPECT_LT(callMs, 500.0) << "the caller waited for the program";

    // The newline shows the script has run its echo; the session check just below expects a
    // session id equal to the pid, so the child must lead its own session.
    ASSERT_TRUE(waitFor([&] { return readAll(out).contains(QLatin1Char('\n')); }, 5000));
    const QStringList fields = readAll(out).trimmed().split(QLatin1Char('|'));
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields.at(0), program) << "argv[0] is the path, taken literally";
    EXPECT_EQ(fields.at(1), QStringLiteral("0")) << "no arguments";
    const long pid = fields.at(2).toLong();
    ASSERT_GT(pid, 0);

    // While it runs: its own session, standard streams on /dev/null, none of our descriptors.
    EXPECT_EQ(sessionOf(pid), pid);
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    // QDir::System is included so entries whose targets are pipes, sockets or devices are listed
    // as well.
    for (const QString& fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = QFile::symLinkTarget(fds.filePath(fd));
        if (fd.toInt() <= 2) {
            EXPECT_EQ(target, QStringLiteral("/dev/null")) << "fd " << fd.toStdString();
        }
        // canonicalFilePath resolves symlinks in the temporary path, matching the resolved path
        // the kernel shows for the descriptor.
        EXPECT_NE(target, QFileInfo(markerPath).canonicalFilePath()) << "fd " << fd.toStdString();
    }

    // It ends and is reaped: no zombie is left.
    EXPECT_TRUE(waitFor([&] { return launcher->unfinishedStarts() == 0; }, 5000));
    // A zombie would still have a /proc entry, so its absence shows the child was reaped.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
    EXPECT_EQ(readAll(out).count(QLatin1Char('\n')), 1) << "started exactly once";
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("pwned"))));
    // Without a directory prefix, these paths are checked in the test's working directory, where a
    // shell run by the launcher would create them.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("pwned")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("pwned2")));
    ::close(leak);
}

TEST(RunAction, OnlyExecutableFilesAndBareNamesFromTheSystemFolders) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string plain = QFile::encodeName(dir.filePath(QStringLiteral("plain"))).toStdString();
    const std::string exec = QFile::encodeName(dir.filePath(QStringLiteral("exec"))).toStdString();
    for (const std::string& p : {plain, exec}) {
        QFile f(QFile::decodeName(p.c_str()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
    }
    QFile::setPermissions(QFile::decodeName(exec.c_str()),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const std::string dirPath = QFile::encodeName(dir.path()).toStdString();

    // Each pair is an input and the path resolve must return; an empty string means refused.
    const std::pair<std::string, std::string> cases[] = {
        {exec, exec},
        {plain, ""},   // no execute permission
        {dirPath, ""}, // a folder is not a program
        {"", ""},
        {"/no/such/program", ""},
        {"true", QFileInfo::exists(QStringLiteral("/usr/bin/true")) ? "/usr/bin/true" : "/bin/true"},
        {"bin/true", ""}, // the system folders only stand in for bare names
        {"no-such-program-here", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TLSpawnLauncher::resolve(c.first), c.second) << "'" << c.first << "'";

    // A relative name never runs a file of the driver's working directory, not even a bare one that
    // is also a system program.
    const QString before = QDir::currentPath();
    // Switches into the folder holding exec, so a resolve that searched the working directory
    // would find these files.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // A copy named true shadows the system program if the working directory were searched; the
    // expected result stays the system path.
    QFile::copy(QFile::decodeName(exec.c_str()), dir.filePath(QStringLiteral("true")));
    const std::pair<std::string, std::string> relative[] = {
        {"exec", ""},
        {"./exec", ""},
        {"true", QFileInfo::exists(QStringLiteral("/usr/bin/true")) ? "/usr/bin/true" : "/bin/true"},
    };
    for (const auto& c : relative)
        EXPECT_EQ(TLSpawnLauncher::resolve(c.first), c.second) << "'" << c.first << "'";
    QDir::setCurrent(before);

    TLSpawnLauncher launcher;
    // The refused start of plain must not count as a failed start, since failedStarts is still 0
    // at the end.
    EXPECT_FALSE(launcher.start(plain));
    EXPECT_TRUE(launcher.start("true"));
    EXPECT_TRUE(waitFor([&] { return launcher.unfinishedStarts() == 0; }, 5000));
    EXPECT_EQ(launcher.failedStarts(), 0u);
}
