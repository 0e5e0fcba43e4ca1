/*
 * Turns tablet positions into pen events on a 0..32767 scale. The free functions cover pressure
 * curves, edge calibration of pen displays and conversion from the physical to the system desktop;
 * process chains rotation, the work-area check, button transitions, absolute or relative mapping,
 * the eraser bit and the digitizer exception, and stores each event in m_lastEvent so resetPen can
 * build a lift from it. In relative mode a stroke needs two in-range packets, since the first only
 * sets the anchor. The two atomics belong to the owner and are read and changed here on every
 * event.
 */
#include "core/TLPenProcessor.h"
#include "core/TLCurveFunction.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int32_t kMaxPosition = 32767;
constexpr uint32_t kMaxPressure = 8191;
constexpr uint32_t kStatusOut = 0xC0;
constexpr uint32_t kStatusEnter = 0xA0;

// A calibration factor that is not positive means no correction.
double factor(double k) {
    // NaN, infinities, zero and negatives all give 1.0, so the factor is always safe to divide by.
    return (k > 0.0 && std::isfinite(k)) ? k : 1.0;
}

int32_t clampPosition(int32_t v) {
    return std::clamp(v, 0, kMaxPosition);
}

} // namespace

int32_t tlTruncToInt32(double value) {
    if (std::isnan(value))
        return 0;
    // Values outside the int32 range saturate, since converting them directly would be undefined
    // behaviour.
    if (value >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return int32_t(value);
}

uint16_t tlApplyPressureCurve(double threshold, double cy, double ey, uint32_t p) {
    if (p == 0)
        return 0;
    // Pressure is normalised against 8191; raw values above 8191 are capped at 1.0.
    const double x = std::min(double(p) / double(kMaxPressure), 1.0);
    const double y = tlCurveOutput(threshold, cy, ey, x) * kMaxPressure;
    const int32_t v = tlTruncToInt32(y);
    // The curve's output is truncated and clamped, so even an overshooting curve yields at most
    // 8191.
    return uint16_t(std::clamp<int32_t>(v, 0, int32_t(kMaxPressure)));
}

uint16_t tlCurvePressure(uint32_t rawPressure, const TLDeviceConfig& config) {
    uint32_t p = rawPressure;
    // In Ink mode the fixed curve runs first and its output feeds the user's curve.
    if (config.pen.deviceMode & TLDeviceModeInk)
        p = tlApplyPressureCurve(0.0, 0.945, 1.0, p);
    const TLPressureCurve& c = config.pen.curve;
    return tlApplyPressureCurve(c.start.x(), c.control.y(), c.end.y(), p);
}

int32_t tlCalibrateAxis(int32_t value, uint32_t max, double k, double kc, double lowBand, double highBand) {
    const double m = double(max);
    const double v = double(std::clamp<int64_t>(value, 0, int64_t(max)));
    k = factor(k);
    kc = factor(kc);
    // Band edges in device units, e.g. max 32767 with 0.05 and 0.95 gives 1638 and 31128.
    const double low = std::trunc(lowBand * m);
    const double high = std::trunc(highBand * m);
    double d = k;
    double c = kc;
    // Above the high edge (only when kc > 1) t falls from 1 at the edge to 0 at max, so both
    // divisors blend from k and kc to 1. Below the low edge (only when kc < 1) r rises from 0 to
    // 1, blending from 1 at 0 to k and kc at the edge. Elsewhere k and kc apply unchanged.
    if (v > high && kc > 1.0 && m > high) {
        const double t = (m - v) / (m - high);
        d = t * (k - 1.0) + 1.0;
        c = t * (kc - 1.0) + 1.0;
    } else if (v < low && kc < 1.0 && low > 0.0) {
        const double r = v / low;
        c = 1.0 - (1.0 - kc) * r;
        d = 1.0 - (1.0 - k) * r;
    }
    // max / 2 is integer division. Example: max 1000, v 250, k 1, kc 1 gives -250 + 500 = 250;
    // with k 2 it gives -125 + 500 = 375.
    const double result = std::trunc((v - 0.5 * m) / d + double(max / 2) / c);
    return int32_t(std::clamp(result, 0.0, m));
}

void tlApplyPenSwitches(TLPenSample& s, const TLTabletContext& tablet, const TLDeviceConfig& config) {
    if (config.common.disablePenTilt) {
        s.tiltX = 0;
        s.tiltY = 0;
    }
    if (config.common.disablePenPressure) {
        // Clearing the low nibble drops those status bits along with the pressure.
        s.status &= 0xF0;
        s.pressure = 0;
    }
    // Only pen displays get calibration: x with 5% edge bands, y with 10%.
    if (!tablet.isDisplay)
        return;
    const TLMappingConfig& m = config.mapping;
    s.x = tlCalibrateAxis(s.x, tablet.maxX, m.kx, m.kcx, 0.05, 0.95);
    s.y = tlCalibrateAxis(s.y, tablet.maxY, m.ky, m.kcy, 0.1, 0.9);
}

void tlSystemSpacePosition(const QList<TLScreenInfo>& screens, int32_t x, int32_t y, int32_t& outX,
                           int32_t& outY) {
    outX = x;
    outY = y;
    if (screens.isEmpty())
        return;
    // The first screen's desktops are the reference for every screen.
    const QRect p = screens.first().physicalDesktop;
    const QRect q = screens.first().systemDesktop;
    if (p.width() <= 0 || p.height() <= 0 || q.width() <= 0 || q.height() <= 0)
        return;
    const double px = double(x) / kMaxPosition * p.width();
    const double py = double(y) / kMaxPosition * p.height();
    const QPoint point(tlTruncToInt32(px), tlTruncToInt32(py));
    // The first screen whose physical rectangle holds the point wins. Example: physical
    // (1920,0,1920,1080) with px 2880 gives u 0.5; system (1280,0,1280,720) on a 2560-wide system
    // desktop gives (1280 + 640) / 2560 * 32767, about 24575.
    for (const TLScreenInfo& s : screens) {
        const QRect r = s.physicalRect;
        if (!r.contains(point) || r.width() <= 0 || r.height() <= 0)
            continue;
        const double u = (px - r.left()) / r.width();
        const double v = (py - r.top()) / r.height();
        const QRect g = s.systemRect;
        outX = clampPosition(tlTruncToInt32((g.left() + u * g.width()) / q.width() * kMaxPosition));
        outY = clampPosition(tlTruncToInt32((g.top() + v * g.height()) / q.height() * kMaxPosition));
        return;
    }
}

TLPenProcessor::TLPenProcessor(Hooks hooks, std::atomic<bool>* eraserMode, std::atomic<int32_t>* buttonState)
    : m_hooks(std::move(hooks)), m_eraserMode(eraserMode), m_buttonState(buttonState) {
    // Starting out of range makes resetPen before any event return false.
    m_lastEvent.status = int32_t(kStatusOut);
}

bool TLPenProcessor::isExceptionLocale(const QLocale& locale) {
    return locale.language() == QLocale::Chinese && locale.country() == QLocale::China;
}

bool TLPenProcessor::resetPen(TLPenEventData& lift) {
    m_latch1 = false;
    m_latch2 = false;
    // Buttons are released without calling penButton; a relative stroke in progress ends at the
    // last position, which becomes the next stroke's base.
    if (m_anchored) {
        m_anchored = false;
        m_baseX = m_lastX;
        m_baseY = m_lastY;
    }
    m_lastStatus = kStatusOut;
    m_suppressed = false;
    // A lift is made only when the last event had the pen in range; marking m_lastEvent out of
    // range makes a second reset return false.
    if (uint32_t(m_lastEvent.status) == kStatusOut)
        return false;
    lift = m_lastEvent;
    lift.status = int32_t(kStatusOut);
    lift.pressure = 0;
    m_lastEvent.status = int32_t(kStatusOut);
    return true;
}

bool TLPenProcessor::process(const TLPenDataPacket& packet, const TLTabletContext& tablet,
                             const TLDeviceConfig& config, const QList<TLScreenInfo>& screens,
                             TLPenEventData& event) {
    const TLMappingConfig& map = config.mapping;
    const int32_t w = map.desktopSize.width();
    const int32_t h = map.desktopSize.height();
    const int64_t maxX = tablet.maxX;
    const int64_t maxY = tablet.maxY;
    double extX = double(maxX);
    double extY = double(maxY);

    // Rotation works on copies: the packet is shared with the diagnose queue.
    int64_t x = packet.x;
    int64_t y = packet.y;
    int32_t tiltX = packet.tiltX;
    int32_t tiltY = packet.tiltY;
    switch (map.rotation) {
    case 90:
        // For 90 degrees the axes and extents swap, so work-area percentages apply to the rotated
        // tablet. Example: maxY 600, packet (100,50) becomes (550,100).
        x = maxY - packet.y;
        y = packet.x;
        tiltX = -int32_t(packet.tiltY);
        tiltY = packet.tiltX;
        std::swap(extX, extY);
        break;
    case 180:
        x = maxX - packet.x;
        y = maxY - packet.y;
        tiltX = -int32_t(packet.tiltX);
        tiltY = -int32_t(packet.tiltY);
        break;
    case 270:
        x = packet.y;
        y = maxX - packet.x;
        tiltX = packet.tiltY;
        tiltY = -int32_t(packet.tiltX);
        std::swap(extX, extY);
        break;
    default:
        break;
    }

    const QRect& wr = map.workRect;
    // The work rectangle is in percent of the extents: x 10 and width 80 on 32767 give left 3276
    // and width 26213.
    const double ax = wr.x() / 100.0 * extX;
    const double ay = wr.y() / 100.0 * extY;
    const double aw = wr.width() / 100.0 * extX;
    const double ah = wr.height() / 100.0 * extY;
    const int64_t left = int64_t(ax), top = int64_t(ay), areaW = int64_t(aw), areaH = int64_t(ah);
    // Bounds are inclusive: the last inside unit is left + areaW - 1.
    const bool inside = x >= left && y >= top && x <= left + areaW - 1 && y <= top + areaH - 1;

    const QRect& s = map.screenRect;
    const QRect& r = map.monitorRect;
    // Leaving the work area drops the packet only in absolute mode; degenerate sizes drop it in
    // both modes.
    if ((!inside && !config.pen.relative) || w <= 0 || h <= 0 || !(aw > 0.0) || !(ah > 0.0) ||
        r.width() <= 0 || r.height() <= 0 || s.width() <= 0 || s.height() <= 0)
        return false;

    // Button changes are reported only after the checks above, so a dropped packet leaves the
    // latches as they were.
    if (packet.button1 != m_latch1) {
        m_latch1 = packet.button1;
        if (m_hooks.penButton)
            m_hooks.penButton(1, m_latch1);
    }
    if (packet.button2 != m_latch2) {
        m_latch2 = packet.button2;
        if (m_hooks.penButton)
            m_hooks.penButton(2, m_latch2);
    }

    int32_t outX, outY;
    if (!config.pen.relative) {
        const double fx = (double(x) - ax) / aw * s.width() + s.x();
        const double fy = (double(y) - ay) / ah * s.height() + s.y();
        double px, py;
        // When monitorRect has the desktop's size, screen coordinates count as desktop
        // coordinates; otherwise monitorRect's origin is added. Example: desktop 3840 wide,
        // monitor at x 1920, fx 960 gives 32767 * 2880 / 3840, about 24575.
        if (r.width() == w && r.height() == h) {
            px = kMaxPosition * fx / w;
            py = kMaxPosition * fy / h;
        } else {
            px = kMaxPosition * (r.x() + fx) / w;
            py = kMaxPosition * (r.y() + fy) / h;
        }
        outX = clampPosition(tlTruncToInt32(px));
        outY = clampPosition(tlTruncToInt32(py));
    } else {
        const int32_t step = config.pen.step;
        // The step selects the divisor: step 2 gives 5080 / 192, about 26.46; a step outside 1..9
        // gives 10.16.
        const double k = (step >= 1 && step <= 9) ? 5080.0 / (96.0 * step) : 5080.0 / 500.0;
        const double pw = w > 0 ? w : 1920;
        const double ph = h > 0 ? h : 1080;
        // The first in-range packet records the tablet anchor and, when the hook supplies one,
        // takes the cursor as base; otherwise the previous stroke's end stays the base. No event
        // is made.
        if (!m_anchored) {
            // Pen out of range never starts a stroke.
            if (packet.status == kStatusOut)
                return false;
            m_anchored = true;
            m_anchorX = int32_t(x);
            m_anchorY = int32_t(y);
            int32_t cx = 0, cy = 0;
            if (m_hooks.cursorPosition && m_hooks.cursorPosition(cx, cy)) {
                m_baseX = clampPosition(tlTruncToInt32(cx / pw * kMaxPosition));
                m_baseY = clampPosition(tlTruncToInt32(cy / ph * kMaxPosition));
            }
            m_lastX = m_baseX;
            m_lastY = m_baseY;
            return false;
        }
        // Example: a delta of 1016 units with k 10.16 is 100 pixels; on a 1920-wide desktop that
        // adds 100 * 32767 / 1920, about 1706, to the base.
        outX = clampPosition(tlTruncToInt32((double(x) - m_anchorX) / k / (pw / kMaxPosition) + m_baseX));
        outY = clampPosition(tlTruncToInt32((double(y) - m_anchorY) / k / (ph / kMaxPosition) + m_baseY));
        // Leaving range ends the stroke and stores its end as the next base.
        if (packet.status == kStatusOut) {
            m_anchored = false;
            m_baseX = outX;
            m_baseY = outY;
        }
    }
    m_lastX = outX;
    m_lastY = outY;

    event = TLPenEventData();
    event.x = outX;
    event.y = outY;
    event.pressure = packet.pressure;
    event.tiltX = tiltX;
    event.tiltY = tiltY;
    event.status = int32_t(packet.status);
    tlSystemSpacePosition(screens, outX, outY, event.screenX, event.screenY);

    const bool eraser = m_eraserMode && m_eraserMode->load();
    int32_t buttons = 0;
    if (m_buttonState) {
        // fetch_or and fetch_and return the old value, so the new button state is rebuilt from it
        // by the same OR or AND.
        buttons = eraser ? (m_buttonState->fetch_or(8) | 8) : (m_buttonState->fetch_and(~8) & ~8);
    }
    event.buttons = buttons;

    if (config.pen.deviceMode & TLDeviceModeInk) {
        // Suppression starts only on a transition from out of range to entering when the hook
        // reports the exception; leaving range clears it.
        if (m_hooks.exceptionLocale) {
            if (m_lastStatus == kStatusOut && packet.status == kStatusEnter &&
                m_hooks.digitizerExceptionApplies && m_hooks.digitizerExceptionApplies())
                m_suppressed = true;
            if (packet.status == kStatusOut)
                m_suppressed = false;
        }
        if (!m_suppressed) {
            event.digitizer = 1;
            event.eraserProximity = eraser ? 1 : 0;
        }
    }
    // The status is stored even outside Ink mode, so the transition test stays correct when the
    // mode is switched on.
    m_lastStatus = packet.status;
    event.eraser = eraser ? 1 : 0;
    m_lastEvent = event;
    return true;
}
