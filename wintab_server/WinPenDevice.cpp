/*
 * Sends each pen event first to the Wintab publisher, then, unless that publisher kept it, to the
 * virtual input device. m_inRange records which device route holds the pen. When the route
 * changes, endRoute releases the old device at the last position sent, before the new one gets a
 * report. writeDigitizer keeps the eraser's proximity state and logs each change of it to standard
 * output.
 */
#include "wintab_server/WinPenDevice.h"

#include "platform/TLVirtualInput.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr uint8_t kStatusOut = 0xC0;
constexpr uint8_t kEraserHover = 0x24;
constexpr uint8_t kEraserDown = 0x2C;

// Clamps before the uint16_t cast so that negatives become 0 and large values become
// tlvi::MaxCoordinate instead of wrapping.
uint16_t coordinate(int32_t v) {
    return uint16_t(std::clamp<int32_t>(v, 0, tlvi::MaxCoordinate));
}

// For example, 200 becomes 127 and -300 becomes -128.
int8_t tilt(int32_t v) {
    return int8_t(std::clamp<int32_t>(v, -128, 127));
}

void logLine(const char* text) {
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

WinPenDevice::WinPenDevice(std::shared_ptr<ITLHidService> service,
                           std::shared_ptr<ITLWintabPublisher> publisher, TLVirtualDeviceLink::Clock clock)
    : m_link(std::move(service), std::move(clock)), m_publisher(std::move(publisher)) {}

WinPenDevice::~WinPenDevice() = default;

bool WinPenDevice::initialize() {
    return m_link.open();
}

bool WinPenDevice::publish(const TLEventPtr& event) {
    const auto pen = std::dynamic_pointer_cast<TLPenEvent>(event);
    if (!pen)
        return false;
    // The publisher sees every pen sample, including those that are also written to the device.
    const bool wintabOnly = m_publisher && m_publisher->publishSample(*pen);
    const Route route = wintabOnly ? Route::WintabOnly : pen->digitizer ? Route::Digitizer : Route::Pointer;
    const bool leaving = uint8_t(pen->status) == kStatusOut;
    bool ended = false;
    // Ends the old route only if a device route holds the pen and the new route differs. For
    // example, Pointer held and now Digitizer: the pointer first gets a buttons-0 report.
    if (m_inRange != route && m_inRange != Route::WintabOnly) {
        ended = endRoute();
        // The pen that leaves was only ever in range on the device just ended.
        if (leaving)
            return wintabOnly || ended;
    }
    if (wintabOnly)
        return true;
    // Updated only for samples written to the device, so that endRoute releases at the last
    // position the device saw.
    m_lastX = coordinate(pen->x);
    m_lastY = coordinate(pen->y);
    // After a leaving sample no route holds the pen, so a later route change does not end it a
    // second time.
    m_inRange = leaving ? Route::WintabOnly : route;
    if (route == Route::Digitizer)
        return writeDigitizer(*pen);
    // Any of the low four status bits counts as the single pointer button.
    const uint8_t buttons = (pen->status & 0x0F) != 0 ? 1 : 0;
    const tlvi::Report report = tlvi::absolutePointerReport(m_lastX, m_lastY, buttons);
    return m_link.write(report.data(), report.size());
}

bool WinPenDevice::endRoute() {
    const Route route = m_inRange;
    // Reset before the write, so the route counts as ended even when the write fails.
    m_inRange = Route::WintabOnly;
    if (route == Route::Pointer) {
        const tlvi::Report report = tlvi::absolutePointerReport(m_lastX, m_lastY, 0);
        return m_link.write(report.data(), report.size());
    }
    // Clears the eraser flag, so that the eraser's next entry is announced again.
    if (m_eraserProximitySent)
        logLine("proximity false,0xc0");
    m_eraserProximitySent = false;
    const tlvi::Report report = tlvi::digitizerReport(kStatusOut, m_lastX, m_lastY, 0, 0, 0);
    return m_link.write(report.data(), report.size());
}

bool WinPenDevice::writeDigitizer(const TLPenEvent& e) {
    uint8_t status = uint8_t(e.status);
    // Four cases. On an eraser leaving, the report keeps its status. On the eraser's first sample,
    // an out-of-range report is sent instead. Later eraser samples become hover or down depending
    // on pressure. The first pen-tool sample after the eraser is sent as out of range. Any other
    // sample keeps its status.
    const bool eraser = (e.eraserProximity & 1) != 0;
    if (eraser && status == kStatusOut) {
        // The eraser leaves: the system must see it go out of range, and the next entry announces
        // it again.
        if (m_eraserProximitySent)
            logLine("proximity false,0xc0");
        m_eraserProximitySent = false;
    } else if (!m_eraserProximitySent && eraser) {
        logLine("proximity true,0xc0");
        status = kStatusOut;
        m_eraserProximitySent = true;
    } else if (m_eraserProximitySent && eraser) {
        status = e.pressure != 0 ? kEraserDown : kEraserHover;
    } else if (m_eraserProximitySent && !eraser) {
        logLine("proximity false,0xc0");
        status = kStatusOut;
        m_eraserProximitySent = false;
    }
    const tlvi::Report report = tlvi::digitizerReport(status, coordinate(e.x), coordinate(e.y), e.pressure,
                                                      tilt(e.tiltX), tilt(e.tiltY));
    return m_link.write(report.data(), report.size());
}
