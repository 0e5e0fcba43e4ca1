#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// A private Xvfb server for one test. start() picks a free display number (trying upwards from
// firstDisplay, skipping numbers whose socket or lock file exists and moving on when another
// server wins the race), waits until the server says it accepts connections, and gives up after
// timeoutMs. The server is stopped (SIGTERM, then SIGKILL) when the object is destroyed, and it
// also dies with the test process because it is started with a parent-death signal (which fires
// when the thread that called start() ends: call it from a thread that outlives the server, such
// as the test's own).
//
//   TLXvfb x;
//   if (!x.start()) GTEST_SKIP() << x.lastError();
//   Display* d = XOpenDisplay(x.displayName().c_str());
class TLXvfb {
public:
    struct Options {
        std::string screen = "1280x1024x24"; // -screen 0 <screen>
        int firstDisplay = 90;
        int lastDisplay = 199;
        int timeoutMs = 15000; // total time allowed for finding a display and the server to start
        std::vector<std::string> extraArgs; // appended to the command line
    };

    TLXvfb() = default;
    ~TLXvfb();
    TLXvfb(const TLXvfb&) = delete;
    TLXvfb& operator=(const TLXvfb&) = delete;

    // True when an Xvfb executable is on the PATH.
    static bool available();

    bool start() { return start(Options()); }
    bool start(const Options& options);
    void stop();

    bool isRunning() const;
    int displayNumber() const { return m_display; }
    std::string displayName() const; // ":N", empty when not running
    pid_t pid() const { return m_pid; }
    const std::string& lastError() const { return m_error; }

private:
    // 1 = ready, 0 = this display is taken (try the next), -1 = fatal (time-out, no executable).
    int tryDisplay(const std::string& exe, const Options& options, int display, long long deadlineMs);

    pid_t m_pid = -1;
    int m_display = -1;
    std::string m_error;
};
