#include "core/WinRelativeMouse.h"

#include "platform/TLHidService.h"
#include "platform/TLVirtualInput.h"

namespace {

uint16_t toCoordinate(int32_t v) {
    return static_cast<uint16_t>(v < 0 ? 0 : (v > tlvi::MaxCoordinate ? tlvi::MaxCoordinate : v));
}

bool isVirtualInputDevice(const TLHidDeviceInfo& info) {
    return info.vendorId == TL_FAMILY_VENDOR_ID && info.productId == tlvi::ProductId &&
           info.usagePage == tlvi::UsagePage;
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

WinRelativeMouse::WinRelativeMouse(std::shared_ptr<ITLHidService> service, TLSleepFunction sleep)
    : m_service(service ? std::move(service) : tlHidService()), m_handle(m_service),
      m_sleep(std::move(sleep)) {}

WinRelativeMouse::~WinRelativeMouse() = default;

bool WinRelativeMouse::open() {
    close();
    if (!m_service)
        return false;
    const std::string path = tlFindVirtualInputDevice(*m_service);
    if (path.empty())
        return false;
    return m_handle.openPath(path);
}

bool WinRelativeMouse::isOpen() const {
    return m_handle.isOpen();
}

void WinRelativeMouse::close() {
    m_handle.close();
}

bool WinRelativeMouse::write(const uint8_t* report) {
    return m_handle.writeReport(report, tlvi::ReportLength, tlvi::WriteTimeoutMs);
}

bool WinRelativeMouse::send(const TLPenEvent& event) {
    uint8_t buttons = 0;
    int8_t wheel = 0;
    switch (event.mouseAction) {
    case TLPenMouseNone:
        return false;
    case TLPenMouseLeft:
        buttons = event.pressed ? tlvi::ButtonLeft : 0;
        break;
    case TLPenMouseMiddle:
        buttons = event.pressed ? tlvi::ButtonMiddle : 0;
        break;
    case TLPenMouseRight:
        buttons = event.pressed ? tlvi::ButtonRight : 0;
        break;
    case TLPenMouseWheelUp:
    case TLPenMouseWheelDown:
        wheel = event.mouseAction == TLPenMouseWheelUp ? 1 : -1;
        // Move the pointer to where the wheel should act first, unless no position was given.
        if (event.x != 0 || event.y != 0) {
            const tlvi::Report move =
                tlvi::absolutePointerReport(toCoordinate(event.x), toCoordinate(event.y), 0);
            write(move.data());
            if (m_sleep)
                m_sleep(WheelPauseMs);
        }
        break;
    default: // 4 (no button) and unknown codes release every button
        break;
    }
    const tlvi::Report report = tlvi::relativeMouseReport(buttons, wheel);
    return write(report.data());
}
