#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The tablet emulator (tlemulator) as a child process of a test, driven through its standard input
// and watched through its standard output (line-buffered). Stops the emulator when destroyed.
//
//   TLEmulatorProcess emu;
//   ASSERT_TRUE(emu.start({"--model", "KL1260", "--dir", dir.path()}));   // waits for "arrived:"
//   emu.command("play stroke");
//   ASSERT_TRUE(emu.waitForLine("script done"));
class TLEmulatorProcess {
public:
    TLEmulatorProcess() = default;
    ~TLEmulatorProcess();
    TLEmulatorProcess(const TLEmulatorProcess&) = delete;
    TLEmulatorProcess& operator=(const TLEmulatorProcess&) = delete;

    static QString program();

    // Starts the emulator with these arguments and waits until it reports its arrival. False
    // (see lastError) when the program is missing, exits or does not arrive within timeoutMs.
    bool start(const QStringList& arguments, int timeoutMs = 15000);
    // Sends one command line to the emulator.
    void command(const QString& line);
    // Waits for the next output line that starts with prefix (earlier lines are consumed) and
    // returns it through line. False when it does not come within timeoutMs.
    bool waitForLine(const QString& prefix, QString* line = nullptr, int timeoutMs = 15000);
    // Sends "quit" and waits for the process to end (killed after timeoutMs); its remaining output
    // lines are added to output().
    bool quit(int timeoutMs = 10000);

    // The interface path from the emulator's "arrived:" line.
    const QString& interfacePath() const { return m_path; }
    const QString& lastError() const { return m_error; }
    // Every line read so far.
    const QStringList& output() const { return m_lines; }

private:
    bool nextLine(QString& line, int timeoutMs);

    QProcess m_process;
    QString m_path;
    QString m_error;
    QStringList m_lines;
    QByteArray m_partial;
    int m_read = 0; // lines of m_lines already handed out by waitForLine
};
