/*
 * Runs a child program through QProcess, sends it newline-terminated commands and collects its
 * standard output as complete lines. Output bytes gather in m_partial until a newline moves them
 * into m_lines; m_read is a cursor that waitForLine and linesUntil advance, so each line is
 * consumed by at most one such call while output() still keeps every line. start returns only once
 * a ready line has arrived, and the destructor kills a child that is still running.
 */
#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A child program driven by line commands on its standard input and watched line by line on its
// standard output. Killed when destroyed.
class TLLineProcess {
public:
    // A child still running here is killed and waited for up to 5 seconds, so no test leaves it
    // behind.
    ~TLLineProcess() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    bool start(const QString& program, const QStringList& args, const QProcessEnvironment& env,
               const QString& readyPrefix = QStringLiteral("ready"), int timeoutMs = 15000) {
        m_process.setProgram(program);
        m_process.setArguments(args);
        m_process.setProcessEnvironment(env);
        // The child's standard error goes straight to this process's standard error, so only
        // standard output is split into lines.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        // The start wait and the ready-line wait each get timeoutMs, so start can take up to twice
        // timeoutMs.
        return m_process.waitForStarted(timeoutMs) && waitForLine(readyPrefix, nullptr, timeoutMs);
    }

    void send(const QString& line) {
        // The command gets a trailing newline and is sent as UTF-8; the write is then waited for,
        // at most 5 seconds.
        m_process.write((line + QLatin1Char('\n')).toUtf8());
        m_process.waitForBytesWritten(5000);
    }

    // Waits for the next line that starts with prefix; earlier lines are passed over (and stay in
    // output()).
    bool waitForLine(const QString& prefix, QString* line = nullptr, int timeoutMs = 10000) {
        QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            // Lines already received are checked first; m_read moves past every line examined,
            // matched or not, so no later call sees them again.
            while (m_read < m_lines.size()) {
                const QString& l = m_lines[m_read++];
                if (l.startsWith(prefix)) {
                    if (line)
                        *line = l;
                    return true;
                }
            }
            // readLine blocks until at least one new complete line arrives; it gives false on
            // timeout, or once the child has ended with no new line.
            if (!readLine(deadline))
                return false;
        }
    }

    // Every line that arrives within timeoutMs (or until a line starting with stopPrefix, which
    // is included).
    QStringList linesUntil(const QString& stopPrefix, int timeoutMs) {
        QStringList out;
        QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            while (m_read < m_lines.size()) {
                out << m_lines[m_read++];
                // An empty stopPrefix never stops early, so every line within timeoutMs is
                // collected.
                if (!stopPrefix.isEmpty() && out.last().startsWith(stopPrefix))
                    return out;
            }
            if (!readLine(deadline))
                return out;
        }
    }

    bool waitForExit(int timeoutMs = 10000) {
        if (m_process.state() == QProcess::NotRunning)
            return true;
        const bool done = m_process.waitForFinished(timeoutMs);
        // Output left over after exit is drained; a final fragment without a newline stays in
        // m_partial and never becomes a line.
        m_partial += m_process.readAllStandardOutput();
        splitLines();
        return done;
    }

    qint64 pid() const { return m_process.processId(); }
    const QStringList& output() const { return m_lines; }
    QProcess& process() { return m_process; }

private:
    void splitLines() {
        int nl;
        // For example, m_partial "ab\ncd" yields the line "ab" and keeps "cd" until its newline
        // comes.
        while ((nl = m_partial.indexOf('\n')) >= 0) {
            m_lines << QString::fromUtf8(m_partial.left(nl));
            m_partial.remove(0, nl + 1);
        }
    }
    bool readLine(QDeadlineTimer& deadline) {
        const int before = m_lines.size();
        while (m_lines.size() == before) {
            m_partial += m_process.readAllStandardOutput();
            splitLines();
            if (m_lines.size() != before)
                return true;
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                return false;
            // The wait is at least 1 ms, so it is never 0, nor the -1 that QProcess reads as
            // waiting forever.
            m_process.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
        }
        return true;
    }

    QProcess m_process;
    QStringList m_lines;
    QByteArray m_partial;
    // Index in m_lines of the first line not yet consumed by waitForLine or linesUntil.
    int m_read = 0;
};
