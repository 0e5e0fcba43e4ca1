/*
 * Serves scripted HID devices from memory and writes every call into one trace, all under a single
 * mutex. add() registers a record by path, enumerate() lists the records in path order, and open()
 * copies a record into a Device that keeps a shared_ptr back to the service, so the service must
 * itself be owned by a shared_ptr. All devices read from one shared report queue: push() appends
 * and wakes waiters, a read pops the front, and waitUntilReportsTaken() waits on the same
 * condition variable for the queue to drain. Destroying a device lowers the open count and traces
 * "close".
 */
#pragma once

#include "platform/TLHidService.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// In-process stand-in for the HID service. Devices are described by FakeHidDevice records; every
// call the code under test makes is appended to a shared trace ("open <path>", "string 23",
// "write 9 1 4 | 500", "read 13 | 200", "close") so tests can check exact sequences. Reads block
// until a report is queued with push() or the time-out passes.
struct FakeHidDevice {
    TLHidDeviceInfo info;
    std::map<int, std::vector<uint8_t>> strings; // missing index = the query fails
    bool refuseWrites = false;                   // every write fails
    bool refuseFirstWrite = false;               // only the first write fails
    int stringDelayMs = 0;                       // every string query takes this long
};

class FakeHidService : public ITLHidService, public std::enable_shared_from_this<FakeHidService> {
public:
    void add(const FakeHidDevice& device) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A second record with the same path replaces the first; devices already open keep the
        // copy they were given.
        m_devices[device.info.path] = device;
    }

    std::vector<TLHidDeviceInfo> enumerate() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<TLHidDeviceInfo> list;
        for (const auto& entry : m_devices)
            list.push_back(entry.second.info);
        return list;
    }

    std::unique_ptr<ITLHidDevice> open(const std::string& path) override;

    // Queues one input report for every open device.
    void push(const std::vector<uint8_t>& report) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_reports.push_back(report);
        }
        // Notified after the lock is released; this wakes both blocked readers and
        // waitUntilReportsTaken().
        m_wake.notify_all();
    }

    // Waits until readers have taken every queued report.
    bool waitUntilReportsTaken(std::chrono::milliseconds timeout) {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Returns true at once when the queue is already empty, and false when a report is still
        // queued as the time-out passes.
        return m_wake.wait_for(lock, timeout, [this] { return m_reports.empty(); });
    }

    void note(const std::string& line) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_trace.push_back(line);
    }
    std::vector<std::string> trace() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_trace;
    }
    void clearTrace() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_trace.clear();
    }
    int openDevices() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_open;
    }

private:
    class Device;
    friend class Device;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::map<std::string, FakeHidDevice> m_devices;
    std::deque<std::vector<uint8_t>> m_reports;
    std::vector<std::string> m_trace;
    int m_open = 0;
};

class FakeHidService::Device : public ITLHidDevice {
public:
    Device(std::shared_ptr<FakeHidService> service, FakeHidDevice device)
        : m_service(std::move(service)), m_device(std::move(device)) {}
    ~Device() override {
        std::lock_guard<std::mutex> lock(m_service->m_mutex);
        --m_service->m_open;
        m_service->m_trace.push_back("close");
    }
    const TLHidDeviceInfo& info() const override { return m_device.info; }

    bool readReport(uint8_t* buf, size_t len, int timeoutMs) override {
        std::unique_lock<std::mutex> lock(m_service->m_mutex);
        // A read identical to the last trace line is not traced again, so a caller polling with
        // the same length and time-out leaves a single "read 13 | 200" line however many times in
        // a row it reads.
        if (m_service->m_trace.empty() || m_service->m_trace.back() != readLine(len, timeoutMs))
            m_service->m_trace.push_back(readLine(len, timeoutMs));
        if (!m_service->m_wake.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                        [this] { return !m_service->m_reports.empty(); }))
            return false;
        // Whichever device reads first takes the report and removes it from the shared queue, so
        // no other device sees it; the notify below lets waitUntilReportsTaken() see the queue
        // shrink.
        const std::vector<uint8_t> report = m_service->m_reports.front();
        m_service->m_reports.pop_front();
        m_service->m_wake.notify_all();
        // Copies at most len bytes; when the report is shorter, the rest of buf is left as it was.
        for (size_t i = 0; i < len && i < report.size(); ++i)
            buf[i] = report[i];
        return true;
    }

    bool writeReport(const uint8_t* buf, size_t len, int timeoutMs) override {
        std::string line = "write";
        for (size_t i = 0; i < len; ++i)
            line += " " + std::to_string(buf[i]);
        m_service->note(line + " | " + std::to_string(timeoutMs));
        // Counted per opened device, so refuseFirstWrite fails the first write after each open; a
        // refused write is still traced.
        const bool first = m_writes++ == 0;
        return !(m_device.refuseWrites || (first && m_device.refuseFirstWrite));
    }

    bool indexedString(int index, std::vector<uint8_t>& out) override {
        m_service->note("string " + std::to_string(index));
        // Sleeps without holding the service mutex, so other devices and the test are not blocked
        // meanwhile.
        if (m_device.stringDelayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(m_device.stringDelayMs));
        const auto it = m_device.strings.find(index);
        if (it == m_device.strings.end())
            return false;
        out = it->second;
        return true;
    }

private:
    static std::string readLine(size_t len, int timeoutMs) {
        return "read " + std::to_string(len) + " | " + std::to_string(timeoutMs);
    }

    std::shared_ptr<FakeHidService> m_service;
    FakeHidDevice m_device;
    int m_writes = 0;
};

// The open is traced even for an unknown path, which returns null and is not counted as open.
inline std::unique_ptr<ITLHidDevice> FakeHidService::open(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_trace.push_back("open " + path);
    const auto it = m_devices.find(path);
    if (it == m_devices.end())
        return nullptr;
    ++m_open;
    // shared_from_this() needs the service to be owned by a shared_ptr; the record is copied, so a
    // later add() does not reach this device.
    return std::make_unique<Device>(shared_from_this(), it->second);
}

// UTF-16LE bytes of an ASCII text, as a device sends its strings.
inline std::vector<uint8_t> fakeUtf16(const std::string& text) {
    // Each character becomes its byte followed by a zero: "Hi" gives 0x48 0x00 0x69 0x00.
    std::vector<uint8_t> bytes;
    for (char c : text) {
        bytes.push_back(static_cast<uint8_t>(c));
        bytes.push_back(0);
    }
    return bytes;
}
