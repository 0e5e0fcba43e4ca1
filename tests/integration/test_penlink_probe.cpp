// The Wintab library in real processes: the C probe loads libpenlink.so.1 on a private X server and
// the driver's Wintab server (tlwintabfeeder) publishes pen samples to it.
#include "platform/linux/wintab/TLLinuxWintabPlatform.h"
#include "tests/penlink/TLLineProcess.h"
#include "tests/support/TLXvfb.h"
#include "wintab/WintabFormat.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <sys/mman.h>
#include <sys/stat.h>

namespace {

const QString kBin = QStringLiteral(TL_TEST_BIN_DIR);

struct Packet {
    unsigned serial = 0, status = 0, cursor = 0, buttons = 0, pressure = 0;
    int x = 0, y = 0;
};

bool parsePacket(const QString& line, Packet& p) {
    static const QRegularExpression re(
        QStringLiteral("^packet serial=(\\d+) status=(\\d+) cursor=(\\d+) buttons=(\\d+) x=(-?\\d+) "
                       "y=(-?\\d+) pressure=(\\d+)$"));
    const QRegularExpressionMatch m = re.match(line);
    if (!m.hasMatch())
        return false;
    p.serial = m.captured(1).toUInt();
    p.status = m.captured(2).toUInt();
    p.cursor = m.captured(3).toUInt();
    p.buttons = m.captured(4).toUInt();
    p.x = m.captured(5).toInt();
    p.y = m.captured(6).toInt();
    p.pressure = m.captured(7).toUInt();
    return true;
}

class PenlinkProbe : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TLXvfb::available())
            GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(QFile::exists(kBin + "/wintab-probe")) << "build wintab-probe";
        ASSERT_TRUE(QFile::exists(kBin + "/tlwintabfeeder")) << "build tlwintabfeeder";
        TLXvfb::Options options;
        options.screen = "1280x1024x24";
        ASSERT_TRUE(m_xvfb.start(options)) << m_xvfb.lastError();
        ASSERT_TRUE(m_runtime.isValid());
        ::chmod(m_runtime.path().toUtf8().constData(), 0700);
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert("DISPLAY", QString::fromStdString(m_xvfb.displayName()));
        m_env.insert("XDG_RUNTIME_DIR", m_runtime.path());
    }

    void TearDown() override {
        if (m_xvfb.displayNumber() < 0)
            return;
        // The shared objects of this display (in the probes' runtime directory): gone with the test.
        const TLLinuxWintabPlatform p(std::to_string(m_xvfb.displayNumber()),
                                      m_runtime.path().toStdString() + "/tltablet");
        ::unlink(p.objectPath(wintab::kBlockBaseName).c_str());
        ::unlink(p.objectPath(wintab::kMutexBaseName).c_str());
    }

    // A probe, optionally a copy of it under another name, with the library beside the build.
    std::unique_ptr<TLLineProcess> startProbe(const QString& name = QString()) {
        QString program = kBin + "/wintab-probe";
        if (!name.isEmpty()) {
            const QString copy = m_runtime.path() + "/" + name;
            if (!QFile::exists(copy)) {
                EXPECT_TRUE(QFile::copy(program, copy));
                QFile::setPermissions(copy, QFile::permissions(program));
            }
            program = copy;
        }
        auto probe = std::make_unique<TLLineProcess>();
        EXPECT_TRUE(probe->start(program, {"--lib", kBin + "/libpenlink.so.1"}, m_env))
            << probe->output().join('|').toStdString();
        return probe;
    }

    // Opens the probe's context and returns the "open" line.
    std::string openContext(TLLineProcess& probe) {
        probe.send("info 0 0");
        probe.send("open 1");
        QString line;
        EXPECT_TRUE(probe.waitForLine("open ", &line));
        return line.toStdString();
    }

    std::unique_ptr<TLLineProcess> startFeeder() {
        auto feeder = std::make_unique<TLLineProcess>();
        EXPECT_TRUE(feeder->start(kBin + "/tlwintabfeeder", {}, m_env));
        return feeder;
    }

    // Waits until the feeder has n library connections; the time it took.
    qint64 waitForClients(TLLineProcess& feeder, int n, int timeoutMs = 6000) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            feeder.send("clients");
            QString line;
            if (feeder.waitForLine("clients ", &line) && line == QStringLiteral("clients %1").arg(n))
                return t.elapsed();
            QThread::msleep(50);
        }
        return -1;
    }

    std::string publish(TLLineProcess& feeder, const QString& pen) {
        feeder.send(pen);
        QString line;
        EXPECT_TRUE(feeder.waitForLine("published ", &line));
        return line.toStdString();
    }

    TLXvfb m_xvfb;
    QTemporaryDir m_runtime;
    QProcessEnvironment m_env;
};

// A stroke arrives as window messages in the driver's order, and each WT_PACKET's packet carries
// the sample's pressure and its position scaled to the default context's output (the screen).
TEST_F(PenlinkProbe, StrokeArrivesAsMessagesAndPackets) {
    auto probe = startProbe();
    EXPECT_EQ(openContext(*probe), "open ctx=1 out=0,0,1280,1024");
    probe->send("auto");
    auto feeder = startFeeder();
    ASSERT_GE(waitForClients(*feeder, 1), 0);

    feeder->send("stroke");
    const QStringList lines = probe->linesUntil("packet serial=10 ", 10000);
    // The driver's messages (the library's own context messages came before).
    std::vector<std::string> messages;
    std::vector<Packet> packets;
    for (const QString& l : lines) {
        if (l.startsWith("msg 0x7ff0 ") || l.startsWith("msg 0x7ff5 ") || l.startsWith("msg 0x7ff7 "))
            messages.push_back(l.toStdString());
        Packet p;
        if (parsePacket(l, p))
            packets.push_back(p);
    }
    ASSERT_EQ(messages.size(), 14u);
    EXPECT_EQ(messages[0], "msg 0x7ff5 w=1 l=65537"); // WT_PROXIMITY, entering
    EXPECT_EQ(messages[1], "msg 0x7ff7 w=0 l=1");     // WT_CSRCHANGE with the serial
    EXPECT_EQ(messages[2], "msg 0x7ff0 w=0 l=1");     // WT_PACKET with the serial
    EXPECT_EQ(messages.back(), "msg 0x7ff0 w=10 l=1");
    EXPECT_EQ(messages[messages.size() - 2], "msg 0x7ff5 w=1 l=65536"); // leaving

    ASSERT_EQ(packets.size(), 11u) << lines.join('|').toStdString();
    for (unsigned i = 0; i < packets.size(); ++i) {
        SCOPED_TRACE(i);
        // The feeder's stroke: hover in, eight points with rising pressure, hover, out of range.
        int x = 8000, y = 8000;
        unsigned pressure = 0;
        if (i >= 1 && i <= 8) {
            x = 8000 + int(i - 1) * 1000;
            y = 8000 + int(i - 1) * 500;
            pressure = 1000 + (i - 1) * 900;
        } else if (i >= 9) {
            x = 16000;
            y = 12000;
        }
        EXPECT_EQ(packets[i].serial, i);
        EXPECT_EQ(packets[i].pressure, pressure);
        EXPECT_EQ(packets[i].x, int(std::trunc(x / 32767.0 * 1280 + 0.5)));
        EXPECT_EQ(packets[i].y, int(std::trunc((32767.0 - y) / 32767.0 * 1024 + 0.5)));
        EXPECT_EQ(packets[i].buttons, pressure > 0 ? 1u : 0u);
        EXPECT_EQ(packets[i].cursor, 1u);
    }
    probe->send("queue");
    QString queue;
    ASSERT_TRUE(probe->waitForLine("queue ", &queue));
    EXPECT_EQ(queue.toStdString(), "queue ok=0 old=0 new=0")
        << "each WTPacket took its packet and the older ones";
}

// The block and its mutex are private files in the user's runtime directory (not in the
// world-writable /dev/shm, where another user could squat the names); a driver killed outright leaves them
// behind, and the next driver takes them up and serves the library again.
TEST_F(PenlinkProbe, ObjectsLiveInTheRuntimeDirectoryAndOutliveAKilledDriver) {
    auto probe = startProbe();
    EXPECT_EQ(openContext(*probe), "open ctx=1 out=0,0,1280,1024");
    auto feeder = startFeeder();
    ASSERT_GE(waitForClients(*feeder, 1), 0);
    const std::string dir = m_runtime.path().toStdString() + "/tltablet";
    const std::string display = std::to_string(m_xvfb.displayNumber());
    struct stat st {};
    ASSERT_EQ(::lstat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    for (const char* base : {wintab::kBlockBaseName, wintab::kMutexBaseName}) {
        const std::string file = dir + "/" + base + "_" + display;
        ASSERT_EQ(::lstat(file.c_str(), &st), 0) << file;
        EXPECT_TRUE(S_ISREG(st.st_mode)) << file;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << file;
        EXPECT_EQ(st.st_uid, ::geteuid()) << file;
    }

    feeder->process().kill();
    ASSERT_TRUE(feeder->waitForExit());
    feeder = startFeeder();
    ASSERT_GE(waitForClients(*feeder, 1), 0);
    publish(*feeder, "pen 8000 8000 500 0xA1");
    EXPECT_TRUE(probe->waitForLine("msg 0x7ff0 w=0 l=1"));
}

// The probe's window goes away with its context still open; a context opened on its new window
// gets the old slot back and receives the driver's messages there.
TEST_F(PenlinkProbe, ContextReopenedOnANewWindowReceivesPackets) {
    auto probe = startProbe();
    EXPECT_EQ(openContext(*probe), "open ctx=1 out=0,0,1280,1024");
    auto feeder = startFeeder();
    ASSERT_GE(waitForClients(*feeder, 1), 0);
    probe->send("newwindow");
    QString window;
    ASSERT_TRUE(probe->waitForLine("window ", &window));
    probe->send("open 1");
    QString line;
    ASSERT_TRUE(probe->waitForLine("open ", &line));
    EXPECT_EQ(line.toStdString(), "open ctx=1 out=0,0,1280,1024") << "its own vanished slot reclaimed";
    publish(*feeder, "pen 8000 8000 500 0xA1");
    EXPECT_TRUE(probe->waitForLine("msg 0x7ff0 w=0 l=1")) << probe->output().join('|').toStdString();
}

// A child forked by the host exits (running the library's unload): it neither hangs nor takes the
// parent's connection with it.
TEST_F(PenlinkProbe, ForkedChildThatExitsLeavesTheParentAlone) {
    auto probe = startProbe();
    EXPECT_EQ(openContext(*probe), "open ctx=1 out=0,0,1280,1024");
    auto feeder = startFeeder();
    ASSERT_GE(waitForClients(*feeder, 1), 0);
    probe->send("fork");
    QString line;
    ASSERT_TRUE(probe->waitForLine("child ", &line, 10000));
    EXPECT_EQ(line.toStdString(), "child exited 0");
    // The very first answer counts: a connection that was lost and made again would also read 1.
    feeder->send("clients");
    ASSERT_TRUE(feeder->waitForLine("clients ", &line));
    EXPECT_EQ(line.toStdString(), "clients 1") << "the parent's connection is still there";
    publish(*feeder, "pen 8000 8000 500 0xA1");
    EXPECT_TRUE(probe->waitForLine("msg 0x7ff0 w=0 l=1"));
    probe->send("queue");
    ASSERT_TRUE(probe->waitForLine("queue ", &line));
    EXPECT_EQ(line.toStdString(), "queue ok=1 old=0 new=0") << "the slot is still the parent's";
}

// A copy named sai.exe gets samples only while it owns the foreground, and then the sample is its
// alone; a copy named sai2.exe gets no samples that go to the system as digitizer reports.
TEST_F(PenlinkProbe, SaiRules) {
    auto feeder = startFeeder();
    auto sai = startProbe("sai.exe");
    EXPECT_EQ(openContext(*sai), "open ctx=1 out=0,0,32767,32767"); // sai keeps the full range
    ASSERT_GE(waitForClients(*feeder, 1), 0);
    feeder->send("foreground 1");
    EXPECT_EQ(publish(*feeder, "pen 8000 8000 500 0xA1"), "published 1 took=0 messages=0");
    feeder->send(QStringLiteral("foreground %1").arg(sai->pid()));
    EXPECT_EQ(publish(*feeder, "pen 9000 9000 600 0xA1"), "published 2 took=1 messages=1");
    EXPECT_TRUE(sai->waitForLine("msg 0x7ff0 w=0 l=1")); // the first sample of its queue

    auto sai2 = startProbe("sai2.exe");
    EXPECT_EQ(openContext(*sai2), "open ctx=2 out=0,0,32767,32767");
    ASSERT_GE(waitForClients(*feeder, 2), 0);
    feeder->send("foreground 1"); // sai is out of the way
    EXPECT_EQ(publish(*feeder, "pen 8000 8000 500 0xA1 0 1"), "published 3 took=0 messages=0");
    EXPECT_EQ(publish(*feeder, "pen 8000 8000 500 0xA1 0 0"), "published 4 took=0 messages=1");
    EXPECT_TRUE(sai2->waitForLine("msg 0x7ff0 w=0 l=2")); // its queue's first sample
}

// Unloading the library, or leaving without closing, frees the process's slots; the host program
// lives on after the unload.
TEST_F(PenlinkProbe, UnloadAndExitFreeTheSlots) {
    auto a = startProbe();
    EXPECT_EQ(openContext(*a), "open ctx=1 out=0,0,1280,1024");
    a->send("unload");
    ASSERT_TRUE(a->waitForLine("unloaded"));
    a->send("ping");
    EXPECT_TRUE(a->waitForLine("pong"));

    auto b = startProbe();
    EXPECT_EQ(openContext(*b), "open ctx=1 out=0,0,1280,1024");
    auto c = startProbe();
    EXPECT_EQ(openContext(*c), "open ctx=2 out=0,0,1280,1024");
    c->send("exit-without-close");
    ASSERT_TRUE(c->waitForExit());
    EXPECT_EQ(c->process().exitCode(), 0);

    auto d = startProbe();
    EXPECT_EQ(openContext(*d), "open ctx=2 out=0,0,1280,1024");
}

// A probe killed with SIGKILL leaves its slot behind; the next open of any process reclaims it
// because the window is gone.
TEST_F(PenlinkProbe, KilledProbesSlotIsReclaimed) {
    auto a = startProbe();
    EXPECT_EQ(openContext(*a), "open ctx=1 out=0,0,1280,1024");
    a->send("crash");
    ASSERT_TRUE(a->waitForExit());
    EXPECT_EQ(a->process().exitStatus(), QProcess::CrashExit);

    auto b = startProbe();
    std::string line;
    // The X server closes the dead client's windows as soon as it notices the connection is gone.
    for (int attempt = 0; attempt < 20; ++attempt) {
        line = openContext(*b);
        if (line.rfind("open ctx=1 ", 0) == 0)
            break;
        b->send("close");
        QThread::msleep(100);
    }
    EXPECT_EQ(line, "open ctx=1 out=0,0,1280,1024");
}

// A probe that starts before the driver connects within the reconnect interval (2 s; the bound
// leaves room for a loaded machine) once the driver is there, and then receives its messages.
TEST_F(PenlinkProbe, ProbeStartedFirstConnectsWithinTheInterval) {
    auto probe = startProbe();
    EXPECT_EQ(openContext(*probe), "open ctx=1 out=0,0,1280,1024");
    QThread::msleep(300);
    auto feeder = startFeeder();
    const qint64 ms = waitForClients(*feeder, 1);
    ASSERT_GE(ms, 0);
    EXPECT_LE(ms, 3000) << "connected after " << ms << " ms";
    std::printf("probe connected %lld ms after the driver started\n", static_cast<long long>(ms));
    publish(*feeder, "pen 8000 8000 500 0xA1");
    EXPECT_TRUE(probe->waitForLine("msg 0x7ff5 w=1 l=65537"));

    // The driver goes away and comes back: the probe connects again within the interval.
    feeder->send("quit");
    ASSERT_TRUE(feeder->waitForExit());
    feeder = startFeeder();
    const qint64 again = waitForClients(*feeder, 1);
    ASSERT_GE(again, 0);
    EXPECT_LE(again, 3000) << "connected again after " << again << " ms";
    publish(*feeder, "pen 8000 8000 500 0xA1");
    EXPECT_TRUE(probe->waitForLine("msg 0x7ff0 w=1 l=1")); // the context's second sample
}

// The sketchpad draws the pen's strokes: ink where the strokes ran, thicker where the pressure was
// higher, and white again where the barrel button erased.
TEST_F(PenlinkProbe, SketchpadDrawsThePen) {
    ASSERT_TRUE(QFile::exists(kBin + "/sketchpad")) << "build sketchpad";
    auto feeder = startFeeder();
    const QString shot = m_runtime.path() + "/sketch.png";
    QProcessEnvironment env = m_env;
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("QT_NO_GLIB", "1"); // Qt's own event loop: the sanitizers see all of it
    TLLineProcess pad;
    ASSERT_TRUE(pad.start(kBin + "/sketchpad", {"--screenshot", shot, "--exit-after", "4000"}, env));
    ASSERT_GE(waitForClients(*feeder, 1), 0);
    feeder->send("demo 1280 1024");
    ASSERT_TRUE(feeder->waitForLine("demo done", nullptr, 10000));
    QString line;
    ASSERT_TRUE(pad.waitForLine("screenshot ", &line, 10000));
    EXPECT_EQ(line.toStdString(), "screenshot saved " + shot.toStdString() + " packets=432");

    const QImage image(shot);
    ASSERT_FALSE(image.isNull());
    // Ink height of the first stroke (y around 140..185) at a column: thin at the tapered start,
    // thick in the middle where the pressure peaks.
    auto inkInColumn = [&](int x, int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            n += qGray(image.pixel(x, y)) < 128;
        return n;
    };
    const int start = inkInColumn(70, 80, 230), middle = inkInColumn(330, 80, 230);
    EXPECT_GE(start, 1);
    EXPECT_GT(middle, 3 * start) << "start " << start << ", middle " << middle;
    EXPECT_EQ(inkInColumn(450, 80, 520), 0) << "the eraser pass left ink";
}

} // namespace
