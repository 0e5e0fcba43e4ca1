#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

// Decides whether the window shows at start: only when there is no tray to reach the program
// from. An autostart entry usually runs before the panel's tray exists, so a missing tray gets a
// grace period: the answer comes as soon as a tray appears (stay hidden), or when the period ends
// without one (show the window).
class TLTrayWait : public QObject {
    Q_OBJECT

public:
    using Probe = std::function<bool()>;
    static constexpr int DefaultGraceMs = 6000;
    static constexpr int DefaultPollMs = 250;

    explicit TLTrayWait(Probe trayAvailable, int graceMs = DefaultGraceMs, int pollMs = DefaultPollMs,
                        QObject* parent = nullptr);

    // Answers at once when a tray is there; otherwise looks again every poll interval until one
    // appears or the grace period is over. decided is emitted exactly once.
    void start();
    bool isDecided() const { return m_decided; }

signals:
    void decided(bool showWindow);

private:
    void check();
    void decide(bool showWindow);

    Probe m_available;
    int m_graceMs;
    QTimer m_poll;
    QElapsedTimer m_since;
    bool m_decided = false;
};
