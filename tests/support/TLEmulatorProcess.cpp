/*
 * Runs the tlemulator test binary as a child process, writing commands as lines to its standard
 * input and collecting its standard output as lines. nextLine turns raw bytes into entries of
 * m_lines, using m_partial to hold an unfinished line. waitForLine first scans lines not yet
 * handed out (from m_read onward), then reads new ones, so each line can match at most once. start
 * must succeed before interfacePath is set; quit, or the destructor, ends the process and keeps
 * its last output.
 */
#include "tests/support/TLEmulatorProcess.h"

#include <QDeadlineTimer>
#include <QFileInfo>

TLEmulatorProcess::~TLEmulatorProcess() {
    if (m_process.state() != QProcess::NotRunning)
        quit(5000);
}

QString TLEmulatorProcess::program() {
    return QStringLiteral(TL_TEST_BIN_DIR "/tlemulator");
}

bool TLEmulatorProcess::start(const QStringList& arguments, int timeoutMs) {
    // Checked before starting, so a missing build gives a readable error instead of a bare
    // QProcess failure.
    if (!QFileInfo(program()).isExecutable()) {
        m_error = program() + QStringLiteral(" is missing (build the tlemulator target)");
        return false;
    }
    m_process.setProgram(program());
    m_process.setArguments(arguments);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    if (!m_process.waitForStarted(timeoutMs)) {
        m_error = QStringLiteral("tlemulator did not start: ") + m_process.errorString();
        return false;
    }
    QString line;
    if (!waitForLine(QStringLiteral("arrived: "), &line, timeoutMs)) {
        m_error = QStringLiteral("tlemulator did not arrive; output: ") + m_lines.join(QLatin1Char('|'));
        return false;
    }
    // mid(9) drops the nine characters of "arrived: ", leaving only the path.
    m_path = line.mid(9);
    return true;
}

void TLEmulatorProcess::command(const QString& line) {
    m_process.write((line + QLatin1Char('\n')).toUtf8());
    m_process.waitForBytesWritten(5000);
}

bool TLEmulatorProcess::nextLine(QString& line, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // A complete line already buffered is returned before any more is read; bytes after the
        // last newline stay in m_partial.
        const int newline = m_partial.indexOf('\n');
        if (newline >= 0) {
            line = QString::fromUtf8(m_partial.left(newline));
            m_partial.remove(0, newline + 1);
            m_lines << line;
            return true;
        }
        if (m_process.bytesAvailable() > 0) {
            m_partial += m_process.readAllStandardOutput();
            continue;
        }
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            return false;
        m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
        m_partial += m_process.readAllStandardOutput();
        // Once the process has ended, an unterminated fragment can never complete, so the method
        // stops instead of looping until the deadline.
        if (m_partial.indexOf('\n') < 0 && m_process.state() == QProcess::NotRunning)
            return false;
    }
}

bool TLEmulatorProcess::waitForLine(const QString& prefix, QString* line, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    // Lines already in m_lines but not yet handed out, such as those quit appends, are searched
    // first; lines that do not match are consumed as well.
    while (m_read < m_lines.size()) {
        const QString& l = m_lines[m_read++];
        if (l.startsWith(prefix)) {
            if (line)
                *line = l;
            return true;
        }
    }
    QString l;
    while (nextLine(l, static_cast<int>(deadline.remainingTime()))) {
        // Every newly read line counts as handed out, whether or not it matches.
        m_read = m_lines.size();
        if (l.startsWith(prefix)) {
            if (line)
                *line = l;
            return true;
        }
    }
    return false;
}

bool TLEmulatorProcess::quit(int timeoutMs) {
    if (m_process.state() == QProcess::NotRunning)
        return true;
    command(QStringLiteral("quit"));
    // Closing stdin gives the emulator end of input as well as the quit command.
    m_process.closeWriteChannel();
    const bool ended = m_process.waitForFinished(timeoutMs);
    if (!ended) {
        m_process.kill();
        m_process.waitForFinished(timeoutMs);
    }
    // Keep the last lines for output().
    m_partial += m_process.readAllStandardOutput();
    for (const QByteArray& l : m_partial.split('\n'))
        if (!l.isEmpty())
            m_lines << QString::fromUtf8(l);
    m_partial.clear();
    // The result is false whenever the process had to be killed, even if it then ended.
    return ended;
}
