#pragma once

#include "platform/ITLWintabPlatform.h"
#include "platform/TLPenlinkPlatform.h"
#include "wintab/InterprocessCommunication.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// The library's connection to the driver's pipe: a worker that connects, and while the
// connection is down tries again every interval. Records arrive on the connection's reader thread.
class IPCClient : public ITLPenlinkPipe {
public:
    static constexpr uint32_t kReconnectIntervalMs = 2000;
    // A connection attempt never holds the worker longer than this.
    static constexpr uint32_t kConnectTimeoutMs = 500;

    explicit IPCClient(std::shared_ptr<wintab::ITLWintabPlatform> platform,
                       uint32_t intervalMs = kReconnectIntervalMs);
    ~IPCClient() override;
    IPCClient(const IPCClient&) = delete;
    IPCClient& operator=(const IPCClient&) = delete;

    void start(RecordCallback onRecord) override;
    // Ends the worker and the connection (its reader is woken and joined). Not from onRecord.
    void stop() override;
    bool connected();

private:
    void run(uint32_t intervalMs);

    std::shared_ptr<wintab::ITLWintabPlatform> m_platform;
    uint32_t m_intervalMs;
    RecordCallback m_onRecord;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_worker;
    std::shared_ptr<wintab::InterprocessCommunication> m_endpoint; // guarded by m_mutex
};
