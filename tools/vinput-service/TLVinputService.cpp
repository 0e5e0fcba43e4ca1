/*
 * Runs every HID output report through one mutex-guarded path: write it as a hex line, decode it
 * against decoder state kept across reports, count the outcome and pass the actions to the
 * backend. counters() returns a copy taken under the same lock.
 */
#include "tools/vinput-service/TLVinputService.h"
#include "platform/TLHidService.h"

TLVinputService::TLVinputService(std::unique_ptr<ITLVirtualInputBackend> backend)
    : m_backend(std::move(backend)) {}

TLVinputService::~TLVinputService() {
    if (m_record)
        std::fclose(m_record);
}

bool TLVinputService::openRecord(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Reopening first closes any earlier record file.
    if (m_record)
        std::fclose(m_record);
    m_record = std::fopen(path.c_str(), "w");
    return m_record != nullptr;
}

void TLVinputService::handleReport(const uint8_t* data, size_t length) {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_counters.received;
    if (m_record) {
        const std::string line = tlReportToHex(data, length) + "\n";
        std::fwrite(line.data(), 1, line.size(), m_record);
        // Flushing after each line keeps the record complete even if the process is killed.
        std::fflush(m_record);
    }
    std::vector<tlvi::Action> actions;
    switch (tlvi::decodeReport(data, length, m_state, actions)) {
    case tlvi::DecodeResult::WrongLength:
        ++m_counters.wrongLength;
        // Reports that fail to decode still count as received, but never reach the backend.
        return;
    case tlvi::DecodeResult::UnknownKind:
        ++m_counters.unknownKind;
        return;
    case tlvi::DecodeResult::Ok:
        break;
    }
    ++m_counters.applied;
    // A decoded report without actions counts as applied without calling the backend.
    if (m_backend && !actions.empty() && !m_backend->apply(actions))
        ++m_counters.backendFailures;
}

TLVinputService::Counters TLVinputService::counters() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_counters;
}
