#pragma once

// Client side of a user-space HID device (protocol: platform/TLUserHidProtocol.h): what the HID
// service hands out when a user-space device is opened. Safe to use from several threads at once
// (a reader thread in readReport while another thread writes or asks for a string): whichever
// thread is waiting receives the packets and hands them to the others.
//
// A device that goes away makes the pending and every later operation fail. A read on a device
// already known to be gone waits out its time-out before it fails, so a reader that retries in a
// loop idles instead of spinning until it is closed.

#include "platform/TLHidService.h"
#include "platform/TLUserHidProtocol.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class TLUserHidClient : public ITLHidDevice {
public:
    // Connects to the socket and waits for the description (both within timeoutMs). nullptr when
    // nobody listens there, no valid description arrives in time, or it does not match the ids
    // that the socket's name carries.
    static std::unique_ptr<TLUserHidClient> connect(const std::string& socketPath, int timeoutMs);
    ~TLUserHidClient() override;

    const TLHidDeviceInfo& info() const override { return m_info; }
    const TLUserHidDescription& description() const { return m_description; }
    bool readReport(uint8_t* buf, size_t len, int timeoutMs) override;
    bool writeReport(const uint8_t* buf, size_t len, int timeoutMs) override;
    bool indexedString(int index, std::vector<uint8_t>& out) override;
    // indexedString with an explicit time-out (the interface's default is 1000 ms).
    bool indexedString(int index, std::vector<uint8_t>& out, int timeoutMs);
    // False once the device has gone.
    bool connected() const;
    // A negative read time-out waits until a report arrives; interruptReads ends that wait.
    bool canInterruptReads() const override { return m_wakeFd >= 0; }
    void interruptReads() override;

private:
    TLUserHidClient(int fd, const TLUserHidDescription& d, const std::string& node);
    template <typename Pred>
    bool waitFor(Pred pred, long long deadlineMs, std::unique_lock<std::mutex>& lock);
    void dispatch(const uint8_t* data, size_t size);

    int m_fd = -1;
    int m_wakeFd = -1; // eventfd, readable once reads are interrupted
    TLHidDeviceInfo m_info;
    TLUserHidDescription m_description;
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_receiving = false; // one thread at a time polls the socket
    bool m_gone = false;
    bool m_interrupted = false;
    std::deque<std::vector<uint8_t>> m_inputReports;
    std::map<uint32_t, TLUserHidMessage> m_answers;
    uint32_t m_nextSequence = 1;
    std::vector<uint32_t> m_waitingSequences;
};
