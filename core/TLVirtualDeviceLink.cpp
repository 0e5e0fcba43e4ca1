#include "core/TLVirtualDeviceLink.h"

#include "platform/TLHidService.h"
#include "platform/TLVirtualInput.h"

#include <chrono>

namespace {

bool isVirtualInputDevice(const TLHidDeviceInfo& info) {
    return info.vendorId == TL_FAMILY_VENDOR_ID && info.productId == tlvi::ProductId &&
           info.usagePage == tlvi::UsagePage;
}

int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

std::string tlFindVirtualInputDevice(ITLHidService& service) {
    // The ids count as read from the opened device: an interface that cannot be opened is passed
    // over, so that a later one can still be used.
    for (const TLHidDeviceInfo& listed : service.enumerate()) {
        if (!isVirtualInputDevice(listed))
            continue;
        const std::unique_ptr<ITLHidDevice> device = service.open(listed.path);
        if (device && isVirtualInputDevice(device->info()))
            return listed.path;
    }
    return {};
}

TLVirtualDeviceLink::TLVirtualDeviceLink(std::shared_ptr<ITLHidService> service, Clock clock)
    : m_service(service ? std::move(service) : tlHidService()), m_handle(m_service),
      m_clock(clock ? std::move(clock) : Clock(steadyMs)) {}

bool TLVirtualDeviceLink::open() {
    m_handle.close();
    m_searched = true;
    m_lastSearchMs = m_clock();
    ++m_searches;
    if (!m_service)
        return false;
    const std::string path = tlFindVirtualInputDevice(*m_service);
    return !path.empty() && m_handle.openPath(path);
}

bool TLVirtualDeviceLink::write(const uint8_t* report, size_t length) {
    if (m_handle.isOpen() && m_handle.writeReport(report, length, tlvi::WriteTimeoutMs))
        return true;
    if (m_searched && m_clock() - m_lastSearchMs < ReopenIntervalMs)
        return false;
    if (!open())
        return false;
    return m_handle.writeReport(report, length, tlvi::WriteTimeoutMs);
}
