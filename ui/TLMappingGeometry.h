#pragma once

// The geometry behind the mapping page and its dialogs, free of widgets: the desktop miniature,
// the drawn and real rectangles of the connector, the spin-box rules, the tablet picture, the
// "keep proportions" rectangle, the calibration targets and factors, and the identification
// window's place. Every function copes with empty sizes (it returns an empty result instead of
// dividing by zero).

#include <QList>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <array>
#include <cstdint>

// ---- miniature of the desktop ----

// The drawn desktop: the desktop (vw × vh) fitted into the panel keeping its aspect, centred.
// Empty when either size is empty.
QRect tlFitDesktop(const QSize& desktop, const QSize& panel);

// A monitor's drawn rectangle: its physical rectangle scaled from the desktop onto the drawn
// desktop. Left and top are truncated, width and height rounded to the nearest pixel (so that the
// drawn height of a 1024-line monitor beside a 1080-line one is 135 of 142, not 134). Empty when
// the desktop is empty.
QRect tlMiniatureRect(const QRect& physical, const QSize& desktop, const QRect& drawnDesktop);

// ---- connector: drawn rectangles and real ones ----

// The rectangle spanned by a drag from start to end (inclusive of both points), cut to the target
// B (drawn) and expressed in the real size G of the target: each coordinate rounded. Empty when
// the drag misses B or B or G is empty.
QRect tlDrawnToReal(const QPoint& start, const QPoint& end, const QRect& drawnTarget, const QSize& realSize);

// The inverse: a real rectangle r of a target of real size G drawn inside B. Empty (invalid)
// when G is empty or the truncated drawn width or height is not positive.
QRectF tlRealToDrawn(const QRect& real, const QRect& drawnTarget, const QSize& realSize);

// ---- spin boxes ----

enum class TLAreaField { X, Y, W, H };

// The rule of the area spin boxes within a domain (monitor pixels, or 100 × 100 percent): a new X
// or Y shrinks W or H so that the area ends inside; a new W or H moves X or Y back. The other
// fields are limited to their ranges (X, Y: 0..size − 1; W, H: 1..size). area holds the four
// values before the change; returns them after.
QRect tlApplyAreaRule(QRect area, TLAreaField field, int value, const QSize& domain);

// ---- tablet picture ----

// The work rectangle of the tablet picture as drawn in a W × H panel: the picture (size pic) is
// scaled to the panel width, centred vertically, and turned by rotation degrees about the panel
// centre; work is the layout's work rectangle in picture pixels. Empty when the picture is empty.
QRect tlDeviceWorkRect(const QSize& panel, const QSize& picture, const QRect& work, int rotation);

// ---- keep proportions ----

// The largest rectangle inside `work` (percent of the tablet, whose extent in tablet units after
// rotation is `extent`) that has the aspect ratio of the screen part `screen` and is centred in
// `work`; in whole percent, never outside `work`, at least 1 × 1. work itself when a size is empty.
QRect tlProportionalWorkRect(const QRect& work, const QSize& screen, const QSize& extent);

// ---- calibration ----

struct TLCalibrationFactors {
    double kx = 1.0;
    double ky = 1.0;
    double kcx = 1.0;
    double kcy = 1.0;
};

// The five targets in a W × H dialog: 10 %/10 %, 10 %/90 %, 90 %/10 %, 90 %/90 %, the centre.
std::array<QPoint, 5> tlCalibrationTargets(const QSize& dialog);

// The factors from the five cursor positions measured while the pen touched the targets of a
// dialog of the given size, for a tablet rotated by rotationIndex · 90 degrees. The span factors
// (Kx, Ky) measure a scale, which reads the same in either direction, so a rotation only exchanges
// them; the centre factors measure an offset, which turns with the tablet. False when a factor is
// not finite or not positive (touches that did not move the cursor, a pen mapped elsewhere);
// accepted factors are limited as the configuration limits them (0..1.2).
bool tlCalibrationFactors(const std::array<QPoint, 5>& measured, const QSize& dialog, int rotationIndex,
                          TLCalibrationFactors& out);

// Turns pen samples into accepted touches: pressure above 1500 is the pen down; a touch is the
// first down sample after an up one, and counts only 500 ms or more after the last accepted touch
// (a pen held down counts once that time has passed). Times are milliseconds of a monotonic clock.
class TLTouchGate {
public:
    static constexpr int DownPressure = 1500;
    static constexpr int64_t MinIntervalMs = 500;

    // True when this sample is an accepted touch.
    bool sample(int pressure, int64_t nowMs);
    // Forgets the pen state (the dialog was hidden); the time of the last touch stays.
    void resetState() { m_lastState = 0; }

private:
    int m_lastState = 0; // 160 up, 161 down, 0 none yet
    int64_t m_lastTouchMs = 0;
    bool m_touched = false;
};

// ---- identification window ----

// Top-left corner of an identification window of the given size: centred horizontally, 128
// pixels above the bottom of the screen.
QPoint tlDetectWindowPosition(const QRect& screen, const QSize& window);

// ---- waiting for the display ----

// Whether a monitor's thumbnail shows a picture: larger than 300 × 300 with a non-black pixel on
// the diagonal (j, j) for j = 100..299.
bool tlThumbnailShowsPicture(const class QImage& thumbnail);
