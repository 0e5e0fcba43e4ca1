#pragma once

#include "TLEmulatedMonitor.h"
#include "platform/TLDdcBackend.h"

#include <memory>

// The in-process twin of the real DDC/CI backend: speaks the DDC/CI framing to emulated monitors
// without a kernel bus. `buses` decides what the bus checks report (Ok, NoBuses, NoPermission).
class TLEmulatedDdcBackend : public ITLDdcBackend {
public:
    struct Setup {
        std::vector<std::shared_ptr<TLEmulatedMonitor>> monitors;
        TLDdcStatus buses = TLDdcStatus::Ok;
        // Waits between a request and its reply; advances a fake clock in tests.
        std::function<void(int ms)> sleep;
        int replyDelayMs = 40;
        int retries = 8; // reads of the null message before giving up
    };

    explicit TLEmulatedDdcBackend(Setup setup);

    TLDdcStatus open(const std::vector<uint8_t>& edid) override;
    void close() override { m_open.reset(); }
    void redetect() override { m_open.reset(); }
    bool getVcp(uint8_t code, TLVcpValue& out) override;
    bool setVcp(uint8_t code, int value) override;
    int lastError() const override { return m_error; }

    // Counts of open calls, for tests of caching.
    int opens() const { return m_opens; }

private:
    bool send(const std::vector<uint8_t>& payload);
    void wait(int ms);

    Setup m_setup;
    std::shared_ptr<TLEmulatedMonitor> m_open;
    int m_error = 0;
    int m_opens = 0;
};
