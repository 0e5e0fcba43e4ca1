#pragma once

#include "config/TLDeviceConfig.h"
#include "config/TLScreenList.h"
#include "core/TLDataPacket.h"
#include "core/TLEvent.h"
#include "core/TLReportDecoder.h"
#include "core/TLTabletContext.h"

#include <QList>
#include <QLocale>
#include <atomic>
#include <cstdint>
#include <functional>

// Pressure curve: p (raw, any 16-bit value) through the curve with the given activation threshold,
// control height and end height. 0 stays 0; the result is 0..8191.
uint16_t tlApplyPressureCurve(double threshold, double cy, double ey, uint32_t p);

// The pressure of a raw sample after the user's curve (the Ink bit does not change it).
uint16_t tlCurvePressure(uint32_t rawPressure, const TLDeviceConfig& config);

// The tilt and pressure switches and the edge calibration of pen displays, applied to a sample whose
// pressure has already gone through the curve.
void tlApplyPenSwitches(TLPenSample& sample, const TLTabletContext& tablet, const TLDeviceConfig& config);

// Edge calibration of pen displays: the divisors of one axis blend towards 1 inside the edge bands.
// value is limited to 0..max first; the result lies in 0..max.
int32_t tlCalibrateAxis(int32_t value, uint32_t max, double k, double kc, double lowBand, double highBand);

// The position (0..32767 over the physical desktop) converted into the system's desktop space
// (0..32767 over the system desktop); unchanged when the screen list is empty or no monitor holds it.
void tlSystemSpacePosition(const QList<TLScreenInfo>& screens, int32_t x, int32_t y, int32_t& outX,
                           int32_t& outY);

// Limits a double to the int32 range (NaN gives 0) and truncates it.
int32_t tlTruncToInt32(double value);

// Turns decoded pen packets into pen events: rotation, work area, pen-button transitions, absolute or
// relative mapping, eraser and digitizer flags. Lives on the worker thread; its state (button
// latches, relative stroke, digitizer exception) lasts as long as the object.
class TLPenProcessor {
public:
    struct Hooks {
        // System cursor position in desktop pixels; empty or false: unknown.
        std::function<bool(int32_t& x, int32_t& y)> cursorPosition;
        // A pen button (1 or 2) was pressed or released.
        std::function<void(int32_t buttonId, bool pressed)> penButton;
        // Whether the foreground program gets no digitizer input on pen entry.
        std::function<bool()> digitizerExceptionApplies;
        // The system locale is the one the digitizer exception is made for.
        bool exceptionLocale = false;
    };

    // eraserMode and buttonState are the manager's; both outlive the processor.
    TLPenProcessor(Hooks hooks, std::atomic<bool>* eraserMode, std::atomic<int32_t>* buttonState);

    // Builds the event for one packet (the packet itself is not changed). False when the packet
    // makes no event: dropped by a degenerate mapping or outside the work area, or the first packet
    // of a relative stroke. A dropped packet still runs the pen-button releases it carries, and the
    // first one dropped after the pen was in range makes the event that takes the pen out of range
    // at its last position (true), so nothing stays pressed while the pen is away.
    bool process(const TLPenDataPacket& packet, const TLTabletContext& tablet, const TLDeviceConfig& config,
                 const QList<TLScreenInfo>& screens, TLPenEventData& event);

    // The last position sent (0..32767 each).
    int32_t lastX() const { return m_lastX; }
    int32_t lastY() const { return m_lastY; }

    // The tablet went away: the pen buttons count as released (without running their actions) and
    // a relative stroke ends where it was. When the last event left the pen in range (hovering or
    // down), lift receives the event that takes it out of range where it was, and true is returned.
    bool resetPen(TLPenEventData& lift);

    // Whether the locale is the one of the digitizer exception (Chinese language, China).
    static bool isExceptionLocale(const QLocale& locale);

private:
    void runButtonReleases(const TLPenDataPacket& packet);
    // The event that takes the pen out of range where the last event left it; false when the last
    // event already had it out of range.
    bool leaveRange(TLPenEventData& event);

    Hooks m_hooks;
    std::atomic<bool>* m_eraserMode;
    std::atomic<int32_t>* m_buttonState;

    bool m_latch1 = false;
    bool m_latch2 = false;
    bool m_anchored = false;
    int32_t m_anchorX = 0;
    int32_t m_anchorY = 0;
    int32_t m_baseX = 0;
    int32_t m_baseY = 0;
    uint32_t m_lastStatus = 0xC0;
    bool m_suppressed = false;
    int32_t m_lastX = 0;
    int32_t m_lastY = 0;
    TLPenEventData m_lastEvent; // the last event made, status 0xC0 when none is in range
};
