/*
 * Wraps one ITLHidDevice opened through an ITLHidService. The service comes from a process-wide
 * slot guarded by a mutex, or from the constructor. Each call checks for an open device before it
 * forwards to it. openPath and close keep the cached attributes and path in step with the device
 * pointer.
 */
#include "core/HidHandle.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace {
// Guards g_service, which tlSetHidService may replace while handles on other threads read it.
std::mutex g_serviceMutex;
std::shared_ptr<ITLHidService> g_service;
} // namespace

void tlSetHidService(std::shared_ptr<ITLHidService> service) {
    std::lock_guard<std::mutex> lock(g_serviceMutex);
    g_service = std::move(service);
}

std::shared_ptr<ITLHidService> tlHidService() {
    std::lock_guard<std::mutex> lock(g_serviceMutex);
    // Returns a copy of the shared pointer, so the service stays alive for the caller even if it
    // is replaced meanwhile.
    return g_service;
}

// The service is taken once, here: a later tlSetHidService does not change handles that already
// exist.
HidHandle::HidHandle() : m_service(tlHidService()) {}

HidHandle::HidHandle(std::shared_ptr<ITLHidService> service) : m_service(std::move(service)) {}

HidHandle::~HidHandle() {
    close();
}

bool HidHandle::openPath(const std::string& path) {
    // Closing first means a failed open leaves the handle closed, with all attributes zero and the
    // path empty.
    close();
    if (!m_service || path.empty())
        return false;
    std::unique_ptr<ITLHidDevice> device = m_service->open(path);
    if (!device)
        return false;
    const TLHidDeviceInfo& info = device->info();
    m_vendorId = info.vendorId;
    m_productId = info.productId;
    m_inputReportLength = info.inputReportLength;
    m_outputReportLength = info.outputReportLength;
    m_path = path;
    // The attributes and path are set only after the device opened, so they always describe
    // m_device.
    m_device = std::move(device);
    return true;
}

bool HidHandle::readReport(uint8_t* buf, size_t len, int timeoutMs) {
    if (!m_device || !buf || len == 0)
        return false;
    return m_device->readReport(buf, len, timeoutMs);
}

bool HidHandle::canInterruptReads() const {
    return m_device && m_device->canInterruptReads();
}

void HidHandle::interruptReads() {
    if (m_device)
        m_device->interruptReads();
}

bool HidHandle::writeReport(const uint8_t* buf, size_t len, int timeoutMs) {
    if (!m_device || !buf || len == 0)
        return false;
    return m_device->writeReport(buf, len, timeoutMs);
}

bool HidHandle::indexedString(int index, uint8_t* buf, size_t len) {
    if (!m_device || !buf)
        return false;
    // buf is zeroed before the device is asked, so it is also all zeros when this returns false. A
    // string as long as len or longer fills buf with no zero byte after it; for example, len 4 and
    // 6 bytes copies the first 4.
    std::memset(buf, 0, len);
    std::vector<uint8_t> bytes;
    if (!m_device->indexedString(index, bytes))
        return false;
    const size_t n = std::min(len, bytes.size());
    if (n > 0)
        std::memcpy(buf, bytes.data(), n);
    return true;
}

void HidHandle::close() {
    m_device.reset();
    m_vendorId = 0;
    m_productId = 0;
    m_path.clear();
    m_inputReportLength = 0;
    m_outputReportLength = 0;
}
