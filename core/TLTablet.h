#pragma once

#include "core/HidHandle.h"
#include "core/ITLTablet.h"
#include "core/TLTabletSearch.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// A tablet of the family: reads its description when opened, switches it to the driver's report
// mode and reads its input reports on a thread of its own, handing each one to the data callback.
class TLTablet : public ITLTablet {
public:
    // Uses the process-wide HID service.
    TLTablet();
    // cancelled, when given, is asked before every device query of open; once it says true, open
    // stops and fails (a listener that is being stopped does not wait for the rest).
    explicit TLTablet(std::shared_ptr<ITLHidService> service, TLPauseFunction pause = tlSleepMs,
                      TLCancelCheck cancelled = {});
    ~TLTablet() override;

    bool open(const std::string& path) override;
    void close() override;
    bool setDataCallback(TLTabletDataCallback callback) override;
    void clearDataCallback() override;
    const TLTabletContext& context() const override { return m_context; }

private:
    void readLoop();

    TLTabletContext m_context;
    TLTabletDataCallback m_callback;
    std::mutex m_callbackMutex;
    HidHandle m_handle;
    std::thread m_reader;
    std::atomic<bool> m_stop{false};
    std::mutex m_stopMutex;
    std::condition_variable m_stopWake;
    TLPauseFunction m_pause;
    TLCancelCheck m_cancelled;
};
