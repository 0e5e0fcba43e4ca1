// The Wintab bridge between real processes: the driver's manager in this test, the library's side
// played by tlwintabpeer.
#include "tests/wintab/TLWintabTestEnv.h"
#include "wintab_server/WintabManager.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include <chrono>
#include <csignal>
#include <mutex>
#include <thread>

using namespace wintab;

namespace {

class Peer {
public:
    Peer(const TLWintabTestEnv& env, const QStringList& args) {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(TL_TEST_BIN_DIR "/tlwintabpeer"),
                        QStringList{"--suffix", QString::fromStdString(env.suffix), "--runtime",
                                    QString::fromStdString(env.runtimeDir)} +
                            args);
        m_process.waitForStarted(5000);
    }
    ~Peer() {
        if (m_process.state() != QProcess::NotRunning) {
            ::kill(pid_t(m_process.processId()), SIGCONT);
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    pid_t pid() const { return pid_t(m_process.processId()); }
    // The next output line that starts with prefix (earlier lines are skipped; all are kept).
    bool waitLine(const QString& prefix, QString* line = nullptr, int timeoutMs = 15000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            while (m_process.canReadLine()) {
                const QString l = QString::fromUtf8(m_process.readLine()).trimmed();
                lines << l;
                if (l.startsWith(prefix)) {
                    if (line)
                        *line = l;
                    return true;
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  deadline - std::chrono::steady_clock::now())
                                  .count();
            if (left <= 0 || (!m_process.waitForReadyRead(int(left)) && !m_process.canReadLine()))
                return false;
        }
    }
    bool finish(int timeoutMs = 15000) { return m_process.waitForFinished(timeoutMs); }
    QStringList lines;

private:
    QProcess m_process;
};

struct LogLines {
    std::mutex m;
    std::vector<std::string> lines;
    TLWintabLogFn fn() {
        return [this](const std::string& l) {
            std::lock_guard<std::mutex> g(m);
            lines.push_back(l);
        };
    }
    size_t count(const std::string& prefix) {
        std::lock_guard<std::mutex> g(m);
        size_t n = 0;
        for (const auto& l : lines)
            n += l.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
};

TLPenEvent penEvent(int32_t status) {
    TLPenEventData d;
    d.status = status;
    d.x = d.screenX = 100;
    d.y = d.screenY = 200;
    d.pressure = 300;
    return TLPenEvent(d);
}

const auto noForeground = std::shared_ptr<ITLWintabWindowSystem>();

bool waitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 1000; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace

// The library may run before the driver or after it: whoever comes first creates the objects.
TEST(WintabProcesses, EitherSideCreatesTheObjects) {
    {
        TLWintabTestEnv env;
        Peer claim(env, {"claim", "3", "77", "0"});
        ASSERT_TRUE(claim.waitLine("claimed 3"));
        ASSERT_TRUE(claim.finish());
        SharedBlockAccess probe(env.platform());
        ASSERT_TRUE(probe.openBlock());
        EXPECT_FALSE(probe.blockCreated());
        WintabManager manager(env.platform(), noForeground, {});
        manager.publishSample(penEvent(0xA1));
        EXPECT_TRUE(manager.lastPublished());
        Peer look(env, {"slot", "3"});
        EXPECT_TRUE(look.waitLine("slot 3 handle 3 window 77 writeCount 1"))
            << look.lines.join('|').toStdString();
    }
    {
        TLWintabTestEnv env;
        WintabManager manager(env.platform(), noForeground, {});
        Peer open(env, {"open"});
        EXPECT_TRUE(open.waitLine("opened")) << open.lines.join('|').toStdString();
    }
}

// A library killed while it holds the block lock does not lock the driver out.
TEST(WintabProcesses, KilledLockHolderIsRecovered) {
    TLWintabTestEnv env;
    WintabManager manager(env.platform(), noForeground, {});
    Peer holder(env, {"hold"});
    ASSERT_TRUE(holder.waitLine("locked"));
    ASSERT_EQ(::kill(holder.pid(), SIGKILL), 0);
    ASSERT_TRUE(holder.finish());
    manager.publishSample(penEvent(0xA1));
    EXPECT_TRUE(manager.lastPublished());
    EXPECT_EQ(manager.lockRecoveries(), 1u);
    Peer look(env, {"slot", "1"});
    EXPECT_TRUE(look.waitLine("slot 1 handle 0")) << "the library side takes the lock again too";
}

// A stopped lock holder costs each sample no more than the driver's short wait.
TEST(WintabProcesses, StoppedLockHolderCostsOnlyTheShortWait) {
    TLWintabTestEnv env;
    LogLines log;
    WintabManager manager(env.platform(), noForeground, log.fn());
    Peer holder(env, {"hold"});
    ASSERT_TRUE(holder.waitLine("locked"));
    ASSERT_EQ(::kill(holder.pid(), SIGSTOP), 0);
    double worstMs = 0;
    for (int i = 0; i < 20; ++i) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(manager.publishSample(penEvent(0xA1)));
        worstMs = std::max(
            worstMs,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        EXPECT_FALSE(manager.lastPublished());
    }
    // The bound is a few milliseconds; the margin is for loaded and sanitizer builds.
    EXPECT_LT(worstMs, 250.0);
    std::printf("worst publish with a stopped holder: %.2f ms\n", worstMs);
    EXPECT_EQ(log.count("lock fail, dwWait:"), 1u);
}

// A library that connects and never reads is dropped; one that reads misses nothing.
TEST(WintabProcesses, IdleClientIsDroppedHealthyOneMissesNothing) {
    TLWintabTestEnv env;
    LogLines log;
    WintabManager manager(env.platform(), noForeground, log.fn());
    ASSERT_TRUE(manager.start());
    Peer idle(env, {"idle"});
    ASSERT_TRUE(idle.waitLine("connected"));
    ASSERT_TRUE(waitFor([&] { return manager.clientCount() == 1; }));
    const int samples = 1500;
    Peer reader(env, {"read", QString::number(samples + 1)});
    ASSERT_TRUE(reader.waitLine("connected"));
    ASSERT_TRUE(waitFor([&] { return manager.clientCount() == 2; }));

    SharedBlockAccess library(env.platform());
    ASSERT_TRUE(library.openMutex() && library.openBlock() && library.lock(1000));
    library.block().claimSlot(1, 1002, 1, 77, 0, 0, nullptr);
    library.block().slot(1).setContextU32(kCtxOptions, kCxoMessages);
    library.unlock();

    for (int i = 0; i < samples; ++i) {
        manager.publishSample(penEvent(0xA1));
        // An idle client's socket is full after a few hundred records; the reader gets about
        // 70 ms of slack at this pace, plenty for a loaded machine.
        if (i % 4 == 3)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(reader.waitLine("end"));
    QStringList expected{"msg 77 32757 1 65537"}; // proximity first
    for (int i = 0; i < samples; ++i)
        expected << QStringLiteral("msg 77 32752 %1 1").arg(i);
    QStringList got;
    for (const QString& l : reader.lines)
        if (l.startsWith("msg "))
            got << l;
    EXPECT_EQ(got, expected);
    // The idle one was dropped when a record could not go out (by the next broadcast's cleanup,
    // or earlier, when the accept loop saw its shut-down connection); the reader, done, hung up.
    EXPECT_GE(log.count("BroadcastData, send data fail"), 1u);
    EXPECT_LE(log.count("CleanInvalidConn:"), 1u);
    EXPECT_EQ(log.count("CleanInvalidConn:2"), 0u);
    EXPECT_TRUE(waitFor([&] { return manager.clientCount() == 0; }));
    EXPECT_EQ(log.count("new client idd:"), 2u);
}
