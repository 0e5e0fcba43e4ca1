/*
 * Turns the mouse action of a pen event into relative-mouse reports on the virtual input device
 * link. It keeps a press count per button, so every report carries all buttons held, not only the
 * acting one. A wheel step with a position first writes an absolute-pointer report to move there,
 * then pauses before the wheel report.
 */
#include "core/WinRelativeMouse.h"

#include "platform/TLHidService.h"
#include "platform/TLVirtualInput.h"

namespace {

// Clamps into 0..tlvi::MaxCoordinate before narrowing, e.g. -5 becomes 0 and anything above the
// maximum becomes the maximum.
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

uint8_t WinRelativeMouse::heldButtons() const {
    const uint8_t bits[3] = {tlvi::ButtonLeft, tlvi::ButtonRight, tlvi::ButtonMiddle};
    uint8_t held = 0;
    for (int i = 0; i < 3; ++i)
        held |= m_presses[i] > 0 ? bits[i] : 0;
    return held;
}

bool WinRelativeMouse::send(const TLPenEvent& event) {
    int8_t wheel = 0;
    int button = -1; // index into m_presses
    switch (event.mouseAction) {
    case TLPenMouseNone:
        return false;
    case TLPenMouseLeft:
        button = 0;
        break;
    case TLPenMouseRight:
        button = 1;
        break;
    case TLPenMouseMiddle:
        button = 2;
        break;
    case TLPenMouseWheelUp:
    case TLPenMouseWheelDown:
        wheel = event.mouseAction == TLPenMouseWheelUp ? 1 : -1;
        // Move the pointer to where the wheel should act first, unless no position was given.
        if (event.x != 0 || event.y != 0) {
            const tlvi::Report move =
                tlvi::absolutePointerReport(toCoordinate(event.x), toCoordinate(event.y), 0);
            // The move's write result is not kept: send returns only the wheel report's result.
            // The pause after it spaces the two reports apart.
            write(move.data());
            if (m_sleep)
                m_sleep(WheelPauseMs);
        }
        break;
    default: // 4 (no button) and unknown codes release every button
        for (int& n : m_presses)
            n = 0;
        break;
    }
    if (button >= 0) {
        int& n = m_presses[button];
        // A press adds one and a release takes one away, never below 0. For example, two presses
        // and then one release leave 1, so the button is still reported held; a release with
        // nothing held stays at 0.
        n = event.pressed ? n + 1 : (n > 0 ? n - 1 : 0);
    }
    // Button actions carry wheel 0, and wheel actions carry the buttons held now, so a scroll
    // never lets go of a held button.
    const tlvi::Report report = tlvi::relativeMouseReport(heldButtons(), wheel);
    return write(report.data());
}
