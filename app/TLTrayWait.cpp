#include "app/TLTrayWait.h"

TLTrayWait::TLTrayWait(Probe trayAvailable, int graceMs, int pollMs, QObject* parent)
    : QObject(parent), m_available(std::move(trayAvailable)), m_graceMs(graceMs) {
    m_poll.setInterval(pollMs);
    connect(&m_poll, &QTimer::timeout, this, &TLTrayWait::check);
}

void TLTrayWait::start() {
    if (m_decided || m_poll.isActive())
        return;
    m_since.start();
    check();
    if (!m_decided)
        m_poll.start();
}

void TLTrayWait::check() {
    if (m_decided)
        return;
    // The tray is looked at once more when the period is over, right before the window shows.
    if (m_available && m_available())
        decide(false);
    else if (m_since.elapsed() >= m_graceMs)
        decide(true);
}

void TLTrayWait::decide(bool showWindow) {
    m_decided = true;
    m_poll.stop();
    emit decided(showWindow);
}
