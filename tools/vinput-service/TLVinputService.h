#pragma once

#include "platform/TLVirtualInput.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The report path of the service: record, decode, hand to the backend, count.
class TLVinputService {
public:
    struct Counters {
        uint64_t received = 0;
        uint64_t applied = 0;
        uint64_t wrongLength = 0;
        uint64_t unknownKind = 0;
        uint64_t backendFailures = 0;
    };

    // backend may be null: reports are then only recorded and counted.
    explicit TLVinputService(std::unique_ptr<ITLVirtualInputBackend> backend);
    ~TLVinputService();

    // Appends every received report as one hex line to the file (created or truncated).
    bool openRecord(const std::string& path);

    void handleReport(const uint8_t* data, size_t length);
    Counters counters() const;

private:
    std::unique_ptr<ITLVirtualInputBackend> m_backend;
    mutable std::mutex m_mutex;
    tlvi::State m_state;
    Counters m_counters;
    std::FILE* m_record = nullptr;
};
