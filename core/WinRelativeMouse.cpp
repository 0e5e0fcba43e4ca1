#include "core/WinRelativeMouse.h"

#include "platform/TLHidService.h"
#include "platform/TLVirtualInput.h"

namespace {

uint16_t toCoordinate(int32_t v) {
    return static_cast<uint16_t>(v < 0 ? 0 : (v > tlvi::MaxCoordinate ? tlvi::MaxCoordinate : v));
}

} // namespace

WinRelativeMouse::WinRelativeMouse(std::shared_ptr<ITLHidService> service, TLSleepFunction sleep,
                                   TLVirtualDeviceLink::Clock clock)
    : m_link(std::move(service), std::move(clock)), m_sleep(std::move(sleep)) {}

WinRelativeMouse::~WinRelativeMouse() = default;

bool WinRelativeMouse::open() {
    return m_link.open();
}

bool WinRelativeMouse::isOpen() const {
    return m_link.isOpen();
}

void WinRelativeMouse::close() {
    m_link.close();
}

bool WinRelativeMouse::write(const uint8_t* report) {
    return m_link.write(report, tlvi::ReportLength);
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
