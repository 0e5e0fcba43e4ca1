/*
 * Runs a callback after the machine wakes from sleep. start() stores the callback and, at most
 * once per object, connects the prepareForSleep slot to logind's PrepareForSleep signal on the
 * system bus. The slot ignores the going-to-sleep half of that signal.
 */
#include "platform/linux/TLLogindSleepWatcher.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace {
const QString kService = QStringLiteral("org.freedesktop.login1");
}

TLLogindSleepWatcher::TLLogindSleepWatcher() = default;

bool TLLogindSleepWatcher::start(std::function<void()> onResume) {
    m_onResume = std::move(onResume);
    // A repeated start only replaces the callback, so the signal is never connected twice.
    if (m_connected)
        return true;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(kService).value())
        return false;
    m_connected = bus.connect(kService, QStringLiteral("/org/freedesktop/login1"),
                              QStringLiteral("org.freedesktop.login1.Manager"),
                              QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
    return m_connected;
}

void TLLogindSleepWatcher::prepareForSleep(bool start) {
    if (!start && m_onResume)
        m_onResume();
}
