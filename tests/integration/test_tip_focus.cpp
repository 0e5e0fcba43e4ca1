// On a real X server: a key typed (injected) right after a tip appeared still reaches the program
// that had the focus, because the tip box never takes it.
#include "platform/linux/TLXTestKeyboard.h"
#include "tests/support/TLXvfb.h"

#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Checks on an Xvfb server that a tip never takes the keyboard focus. One tl_tip_probe process
// runs as an editor and reports the text it receives, and a second shows the tip. A key injected
// through XTest must then reach the editor. Probe starts the helper on the given display with the
// xcb platform and reads its output line by line.
class Probe {
public:
    Probe(const std::string& display, const QStringList& args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_p.setProcessEnvironment(env);
        m_p.start(QStringLiteral(TL_TEST_BIN_DIR "/tl_tip_probe"), args);
    }
    // Kills the helper and waits up to 3 seconds so it does not outlive the test.
    ~Probe() {
        m_p.kill();
        m_p.waitForFinished(3000);
    }
    // Skips lines that lack the prefix and polls in 100 ms steps. It returns false on timeout, or
    // as soon as the process has exited with no matching line left. For example, with prefix
    // "shown ", the line "shown 1" puts "1" in rest.
    bool waitLine(const QString& prefix, QString* rest = nullptr, int timeoutMs = 10000) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            while (m_p.canReadLine()) {
                const QString line = QString::fromUtf8(m_p.readLine()).trimmed();
                if (line.startsWith(prefix)) {
                    if (rest)
                        *rest = line.mid(prefix.size()).trimmed();
                    return true;
                }
            }
            if (m_p.state() == QProcess::NotRunning)
                return false;
            m_p.waitForReadyRead(100);
        }
        return false;
    }

private:
    QProcess m_p;
};

} // namespace

TEST(TipFocus, AKeyRightAfterATipReachesTheFocusedProgram) {
    if (!TLXvfb::available())
        GTEST_SKIP() << "Xvfb not installed";
    TLXvfb xvfb;
    ASSERT_TRUE(xvfb.start()) << xvfb.lastError();
    Probe editor(xvfb.displayName(), {QStringLiteral("edit")});
    ASSERT_TRUE(editor.waitLine("ready"));
    Probe tip(xvfb.displayName(), {QStringLiteral("tip"), QStringLiteral("Configuration saved")});
    QString shown;
    ASSERT_TRUE(tip.waitLine("shown ", &shown));
    ASSERT_EQ(shown, QStringLiteral("1"));

    auto keyboard = TLXTestKeyboard::open(xvfb.displayName());
    ASSERT_TRUE(keyboard);
    // The press comes first and the release second; the editor's text is compared in lower case,
    // so either case of the letter passes.
    ASSERT_TRUE(keyboard->injectKey(0x41, false, true)); // A
    ASSERT_TRUE(keyboard->injectKey(0x41, false, false));
    QString text;
    ASSERT_TRUE(editor.waitLine("text ", &text, 5000));
    EXPECT_EQ(text.toLower(), QStringLiteral("a"));
}
