// The single-instance guard with real processes (tl_instance_probe runs the program's guard), each
// test in a private runtime directory.
#include "app/TLInstanceProtocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kMessage = QStringLiteral("TALVO Tablet Driver");

// True when a process of user uid (switched to the way the probe does it) can read path.
bool readableAs(uid_t uid, const QString& path) {
    const QByteArray file = QFile::encodeName(path);
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(::setuid(uid) == 0 && ::access(file.constData(), R_OK) == 0 ? 0 : 1);
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// What a probe started as another user needs from this run, where that user can reach it: the
// files named in the sanitizer options (a leak check reads its suppressions at exit, long after
// the switch of user, and this checkout may sit in a directory nobody else can enter) and a home
// of its own. Without such a place, skipReason() says why.
class OtherUserStage {
public:
    explicit OtherUserStage(uid_t uid) : m_uid(uid) {
        for (const QString& parent : {QDir::tempPath(), QStringLiteral("/tmp"), QStringLiteral("/var/tmp")}) {
            if (stageIn(parent))
                return;
            clear();
        }
        m_skipReason = QStringLiteral("no directory that user %1 can read to stage its files in").arg(uid);
    }
    ~OtherUserStage() { clear(); }

    const QString& skipReason() const { return m_skipReason; }
    const QString& home() const { return m_home; }
    // The environment for that user's processes: sanitizer files and home directories staged.
    const QProcessEnvironment& environment() const { return m_env; }

private:
    bool stageIn(const QString& parent) {
        QByteArray pattern = QFile::encodeName(parent + QStringLiteral("/tlstage-XXXXXX"));
        if (::mkdtemp(pattern.data()) == nullptr || ::chmod(pattern.constData(), 0755) != 0)
            return false;
        m_dir = QFile::decodeName(pattern);
        m_home = m_dir + QStringLiteral("/home");
        const QByteArray home = QFile::encodeName(m_home);
        if (::mkdir(home.constData(), 0700) != 0 || ::chown(home.constData(), m_uid, gid_t(-1)) != 0)
            return false;
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("HOME"), m_home);
        for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            m_env.insert(QLatin1String(name),
                         m_home + QLatin1Char('/') + QString::fromLatin1(name).toLower());
        QStringList staged{m_home};
        for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"}) {
            QString options = m_env.value(QLatin1String(name));
            // name=value pairs separated by ':' or spaces; only suppressions= names a file to read.
            const QRegularExpression file(QStringLiteral("(^|[: ])suppressions=([^: ]+)"));
            const QRegularExpressionMatch m = file.match(options);
            if (!m.hasMatch())
                continue;
            const QString copy =
                m_dir + QLatin1Char('/') + QString::fromLatin1(name).toLower() + QStringLiteral(".supp");
            if (!QFile::copy(m.captured(2), copy) ||
                !QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                 QFile::ReadOther))
                return false;
            options.replace(m.capturedStart(2), m.capturedLength(2), copy);
            m_env.insert(QLatin1String(name), options);
            staged << copy;
        }
        for (const QString& path : staged)
            if (!readableAs(m_uid, path))
                return false;
        return true;
    }
    void clear() {
        if (!m_dir.isEmpty())
            QDir(m_dir).removeRecursively();
        m_dir.clear();
    }

    uid_t m_uid;
    QString m_dir;
    QString m_home;
    QString m_skipReason;
    QProcessEnvironment m_env;
};

class Probe {
public:
    explicit Probe(const QString& runtimeDir, QStringList args = {}, const OtherUserStage* stage = nullptr) {
        // A name of this test run's own: a user without a private runtime directory shares the
        // one below its cache folder with every other run on the machine.
        args << QStringLiteral("--app") << QStringLiteral("TLInstanceProbe-%1").arg(::getpid());
        QProcessEnvironment env = stage ? stage->environment() : QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(env);
        if (stage)
            m_process.setWorkingDirectory(stage->home());
        m_process.start(QStringLiteral(TL_TEST_BIN_DIR "/tl_instance_probe"), args);
    }
    ~Probe() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    // Waits for an output line starting with prefix; returns the rest of it.
    bool waitLine(const QString& prefix, QString* rest = nullptr, int timeoutMs = 10000) {
        QElapsedTimer t;
        t.start();
        for (;;) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                m_lines << line;
                if (line.startsWith(prefix)) {
                    if (rest)
                        *rest = line.mid(prefix.size()).trimmed();
                    return true;
                }
            }
            if (t.elapsed() > timeoutMs || m_process.state() == QProcess::NotRunning)
                return false;
            m_process.waitForReadyRead(100);
        }
    }
    int waitExit(int timeoutMs = 10000) {
        if (!m_process.waitForFinished(timeoutMs))
            return -1000;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }
    QString errors() { return QString::fromLocal8Bit(m_process.readAllStandardError()); }
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
    QStringList m_lines;
};

class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString runtime() const { return m_dir.path(); }
    QString socketPath(const QString& name) const { return m_dir.path() + "/tltablet/" + name; }

    // A raw client of the primary's socket.
    std::unique_ptr<QLocalSocket> rawClient(const QString& name) {
        auto s = std::make_unique<QLocalSocket>();
        s->connectToServer(socketPath(name));
        EXPECT_TRUE(s->waitForConnected(3000));
        return s;
    }

    QTemporaryDir m_dir;
};

// True when the socket is closed by the other side within timeoutMs.
bool closedByPeer(QLocalSocket& s, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (s.state() == QLocalSocket::ConnectedState && t.elapsed() < timeoutMs) {
        s.waitForReadyRead(100);
        s.readAll();
    }
    return s.state() != QLocalSocket::ConnectedState;
}

} // namespace

TEST_F(SingleInstance, SecondStartDeliversItsMessageAndExitsZero) {
    Probe first(runtime());
    QString name;
    ASSERT_TRUE(first.waitLine("primary ", &name)) << first.errors().toStdString();
    EXPECT_TRUE(QFileInfo(socketPath(name)).exists());

    for (int i = 1; i <= 2; ++i) {
        Probe second(runtime());
        EXPECT_EQ(second.waitExit(), 0) << second.errors().toStdString();
        QString rest;
        ASSERT_TRUE(first.waitLine("message ", &rest));
        EXPECT_EQ(rest, QStringLiteral("%1 %2").arg(i).arg(kMessage)); // the secondary counter goes on
    }
    // Only the primary's files, all private.
    for (const QFileInfo& f : QDir(runtime() + "/tltablet").entryInfoList(QDir::Files | QDir::System))
        EXPECT_EQ(f.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup), 0)
            << f.fileName().toStdString();
}

TEST_F(SingleInstance, AKilledPrimaryDoesNotPreventTheNextStart) {
    {
        Probe first(runtime());
        ASSERT_TRUE(first.waitLine("primary "));
        ::kill(static_cast<pid_t>(first.process().processId()), SIGKILL);
        first.waitExit();
    }
    // The block still says a primary runs, and the socket file is left behind.
    Probe next(runtime());
    ASSERT_TRUE(next.waitLine("primary ")) << next.errors().toStdString();
    Probe third(runtime(), {"--message", "hello"});
    EXPECT_EQ(third.waitExit(), 0);
    QString rest;
    EXPECT_TRUE(next.waitLine("message ", &rest));
    EXPECT_TRUE(rest.endsWith(" hello"));
}

// A runtime directory so deep that the socket path passes the system's limit: the program says so
// and runs on as the primary (it only cannot be reached by later copies), instead of ending.
TEST_F(SingleInstance, OverlongSocketPathIsRefusedWithAMessage) {
    const QString deep = runtime() + "/" + QString(100, QLatin1Char('d'));
    ASSERT_TRUE(QDir().mkpath(deep));
    ASSERT_EQ(::chmod(deep.toLocal8Bit().constData(), 0700), 0);
    Probe first(deep);
    ASSERT_TRUE(first.waitLine("primary ")) << first.errors().toStdString();
    first.process().waitForFinished(500);
    EXPECT_EQ(first.process().state(), QProcess::Running) << "still running";
    EXPECT_TRUE(first.errors().contains("bytes long; the system allows at most 107"))
        << first.errors().toStdString();
}

TEST_F(SingleInstance, AnotherUserGetsItsOwnPrimary) {
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to start a process as another user";
    const OtherUserStage stage(65534);
    if (!stage.skipReason().isEmpty())
        GTEST_SKIP() << stage.skipReason().toStdString();
    Probe mine(runtime());
    ASSERT_TRUE(mine.waitLine("primary "));
    // The other user cannot use our private runtime directory and gets one of its own.
    Probe theirs(runtime(), {"--uid", "65534"}, &stage);
    ASSERT_TRUE(theirs.waitLine("primary ")) << theirs.errors().toStdString();
    // It has no /run/user directory here: its runtime directory is below its own cache folder.
    EXPECT_TRUE(QFileInfo(stage.home() + "/xdg_cache_home/tltablet/run").isDir());
    Probe theirSecond(runtime(), {"--uid", "65534", "--message", "theirs"}, &stage);
    EXPECT_EQ(theirSecond.waitExit(), 0) << theirSecond.errors().toStdString();
    EXPECT_TRUE(theirs.waitLine("message "));
    Probe mySecond(runtime(), {"--message", "mine"});
    EXPECT_EQ(mySecond.waitExit(), 0);
    QString rest;
    EXPECT_TRUE(mine.waitLine("message ", &rest));
    EXPECT_TRUE(rest.endsWith(" mine")) << rest.toStdString();
}

TEST_F(SingleInstance, BadClientsLeaveThePrimaryServing) {
    Probe first(runtime());
    QString name;
    ASSERT_TRUE(first.waitLine("primary ", &name));

    // An oversized header, an init shorter than its checksum, another server's name: closed at once.
    const QByteArray badInit = TLInstanceProtocol::initMessage(QStringLiteral("nope"), 3, 1);
    for (const QByteArray& bytes : {TLInstanceProtocol::headerFrame(quint64(1) << 40),
                                    TLInstanceProtocol::headerFrame(1) + QByteArray(1, 'x'),
                                    TLInstanceProtocol::headerFrame(badInit.size()) + badInit}) {
        auto c = rawClient(name);
        c->write(bytes);
        c->flush();
        EXPECT_TRUE(closedByPeer(*c, 3000));
    }
    // A client that connects and says nothing is dropped after a few seconds.
    auto idle = rawClient(name);
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(closedByPeer(*idle, 9000));
    EXPECT_GE(t.elapsed(), 3000);

    // Header and frames in one write: every frame acknowledged, the message delivered.
    const QByteArray init = TLInstanceProtocol::initMessage(name, TLInstanceProtocol::Reconnect, 42);
    auto eager = rawClient(name);
    eager->write(TLInstanceProtocol::headerFrame(init.size()) + init + TLInstanceProtocol::headerFrame(5) +
                 "eager");
    eager->flush();
    QByteArray acks;
    for (int i = 0; i < 50 && acks.size() < 4; ++i) {
        eager->waitForReadyRead(100);
        acks += eager->readAll();
    }
    EXPECT_EQ(acks, QByteArray(4, TLInstanceProtocol::Ack));
    QString rest;
    EXPECT_TRUE(first.waitLine("message ", &rest));
    EXPECT_EQ(rest, QStringLiteral("42 eager"));

    Probe good(runtime());
    EXPECT_EQ(good.waitExit(), 0);
    EXPECT_TRUE(first.waitLine("message ", &rest));
    EXPECT_TRUE(rest.endsWith(kMessage));
}

TEST_F(SingleInstance, UndeliveredMessageIsReportedWithExitCodeOne) {
    Probe first(runtime());
    QString name;
    ASSERT_TRUE(first.waitLine("primary ", &name));
    // Stop the primary (it still holds its lock) so it cannot answer.
    ::kill(static_cast<pid_t>(first.process().processId()), SIGSTOP);
    QElapsedTimer t;
    t.start();
    Probe second(runtime());
    EXPECT_EQ(second.waitExit(), 1);
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_TRUE(second.errors().contains(QStringLiteral("did not answer")));
    ::kill(static_cast<pid_t>(first.process().processId()), SIGCONT);
}

TEST_F(SingleInstance, AWrongAcknowledgementIsNotADelivery) {
    Probe first(runtime());
    QString name;
    ASSERT_TRUE(first.waitLine("primary ", &name));
    ::kill(static_cast<pid_t>(first.process().processId()), SIGSTOP);
    // An impostor answering on the primary's socket path with the wrong byte.
    QLocalServer::removeServer(socketPath(name));
    QLocalServer impostor;
    ASSERT_TRUE(impostor.listen(socketPath(name)));
    QObject::connect(&impostor, &QLocalServer::newConnection, [&] {
        QLocalSocket* s = impostor.nextPendingConnection();
        QObject::connect(s, &QLocalSocket::readyRead, [s] {
            s->readAll();
            s->write("X");
        });
    });
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(TL_TEST_BIN_DIR "/tl_instance_probe"),
                 {QStringLiteral("--app"), QStringLiteral("TLInstanceProbe-%1").arg(::getpid())});
    QElapsedTimer t;
    t.start();
    while (second.state() != QProcess::NotRunning && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(second.exitCode(), 1);
    ::kill(static_cast<pid_t>(first.process().processId()), SIGCONT);
}
