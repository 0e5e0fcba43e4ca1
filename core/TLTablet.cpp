#include "core/TLTablet.h"

#include <chrono>
#include <vector>

ITLTablet::~ITLTablet() = default;

namespace {
constexpr int kCommandTimeoutMs = 500;
constexpr int kReadTimeoutMs = 200;
constexpr int kDefaultReportLength = 13;
} // namespace

TLTablet::TLTablet() : TLTablet(tlHidService()) {}

TLTablet::TLTablet(std::shared_ptr<ITLHidService> service, TLPauseFunction pause)
    : m_handle(std::move(service)), m_pause(pause ? std::move(pause) : TLPauseFunction(tlSleepMs)) {}

TLTablet::~TLTablet() {
    close();
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    m_callback = nullptr;
}

bool TLTablet::open(const std::string& path) {
    close();
    m_context = TLTabletContext();
    if (!m_handle.openPath(path))
        return false;
    if (!tlReadTabletDescription(m_handle, m_context, m_pause)) {
        m_handle.close();
        return false;
    }

    // Mode commands: the first one must be accepted, the other two depend on the tablet's
    // capabilities and may fail. A device without room for a command refuses the first one.
    m_pause(50);
    std::vector<uint8_t> command(m_handle.outputReportLength(), 0);
    if (command.size() < 3) {
        m_handle.close();
        return false;
    }
    command[0] = 9;
    command[1] = 1;
    command[2] = 4;
    if (!m_handle.writeReport(command.data(), command.size(), kCommandTimeoutMs)) {
        m_handle.close();
        return false;
    }
    if (m_context.hasKeys || m_context.hasInfo8) {
        m_pause(100);
        command[1] = 2;
        command[2] = 2;
        m_handle.writeReport(command.data(), command.size(), kCommandTimeoutMs);
    }
    if (m_context.hasInfo6) {
        m_pause(100);
        command[1] = 3;
        command[2] = 2;
        m_handle.writeReport(command.data(), command.size(), kCommandTimeoutMs);
    }

    m_context.devicePath = QString::fromStdString(path);
    m_stop = false;
    m_reader = std::thread(&TLTablet::readLoop, this);
    return true;
}

void TLTablet::readLoop() {
    const size_t length =
        m_handle.inputReportLength() != 0 ? m_handle.inputReportLength() : kDefaultReportLength;
    // A device whose reads close() can interrupt is waited on until a report comes, so an idle
    // tablet costs no wake-ups; others are read with the time-out.
    const int timeoutMs = m_handle.canInterruptReads() ? -1 : kReadTimeoutMs;
    while (!m_stop) {
        std::vector<uint8_t> report(length, 0);
        const auto started = std::chrono::steady_clock::now();
        if (!m_handle.readReport(report.data(), report.size(), timeoutMs)) {
            // A device that fails at once (unplugged, broken) is retried at the pace of the read
            // time-out rather than in a tight loop; close() cuts the wait short.
            const auto due = started + std::chrono::milliseconds(kReadTimeoutMs);
            if (std::chrono::steady_clock::now() < due) {
                std::unique_lock<std::mutex> lock(m_stopMutex);
                m_stopWake.wait_until(lock, due, [this] { return m_stop.load(); });
            }
            continue;
        }
        std::lock_guard<std::mutex> lock(m_callbackMutex);
        if (m_callback)
            m_callback(report);
    }
}

void TLTablet::close() {
    {
        std::lock_guard<std::mutex> lock(m_stopMutex);
        m_stop = true;
    }
    m_stopWake.notify_all();
    m_handle.interruptReads();
    if (m_reader.joinable())
        m_reader.join();
    m_handle.close();
}

bool TLTablet::setDataCallback(TLTabletDataCallback callback) {
    if (!callback)
        return false;
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    m_callback = std::move(callback);
    return true;
}

void TLTablet::clearDataCallback() {
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    m_callback = nullptr;
}
