#pragma once

#include <QObject>
#include <functional>

// Listens for logind's PrepareForSleep signal on the system bus; PrepareForSleep(false) means the
// machine has just woken up.
class TLLogindSleepWatcher : public QObject {
    Q_OBJECT

public:
    TLLogindSleepWatcher();
    // False when there is no system bus or logind is not on it.
    bool start(std::function<void()> onResume);

private slots:
    void prepareForSleep(bool start);

private:
    std::function<void()> m_onResume;
    bool m_connected = false;
};
