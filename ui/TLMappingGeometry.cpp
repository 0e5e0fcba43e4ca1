/*
 * Implements widget-free geometry for the mapping page. It converts between desktop, panel and
 * real rectangles, clamps spin-box areas, rotates the tablet work rectangle and fits proportional
 * parts. It also computes calibration factors and places helper windows. Everything is stateless
 * except TLTouchGate, whose sample must receive pen samples in time order.
 */
#include "ui/TLMappingGeometry.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

int truncInt(double v) {
    if (!std::isfinite(v))
        return 0;
    // Non-finite values become 0 and the rest are clamped to ±1e9, so the conversion to int is
    // always defined.
    return int(std::clamp(std::trunc(v), -1.0e9, 1.0e9));
}

int roundInt(double v) {
    // Adding 0.5 before truncating rounds halves up for positive values: 2.5 gives 3, 2.4 gives 2.
    return truncInt(v + 0.5);
}

} // namespace

QRect tlFitDesktop(const QSize& desktop, const QSize& panel) {
    if (desktop.isEmpty() || panel.isEmpty())
        return QRect();
    const double a = double(desktop.width()) / double(desktop.height());
    const double W = panel.width();
    const double H = panel.height();
    // Example: a 3840×1080 desktop (a ≈ 3.56) in a 420×210 panel is wider than the panel's 2.0, so
    // h = trunc(118.1 + 0.5) = 118 and y = trunc(46 + 0.5) = 46.
    if (a < W / H) {
        const int w = truncInt(H * a);
        return QRect(truncInt((W - w) / 2.0 + 0.5), 0, w, panel.height());
    }
    const int h = truncInt(W / a + 0.5);
    return QRect(0, truncInt((H - h) / 2.0 + 0.5), panel.width(), h);
}

QRect tlMiniatureRect(const QRect& physical, const QSize& desktop, const QRect& drawnDesktop) {
    if (desktop.isEmpty() || drawnDesktop.isEmpty())
        return QRect();
    const double sx = double(drawnDesktop.width()) / desktop.width();
    const double sy = double(drawnDesktop.height()) / desktop.height();
    return QRect(truncInt(physical.x() * sx) + drawnDesktop.x(),
                 truncInt(physical.y() * sy) + drawnDesktop.y(), roundInt(physical.width() * sx),
                 roundInt(physical.height() * sy));
}

QRect tlDrawnToReal(const QPoint& start, const QPoint& end, const QRect& drawnTarget, const QSize& realSize) {
    if (drawnTarget.isEmpty() || realSize.isEmpty())
        return QRect();
    // QRect(start, end) includes both end points and normalized() accepts a drag in any direction.
    const QRect spanned = QRect(start, end).normalized();
    const QRect d = spanned.intersected(drawnTarget);
    if (d.isEmpty())
        return QRect();
    const double bw = drawnTarget.width();
    const double bh = drawnTarget.height();
    // Example: target (100, 50, 200, 100), real 1920×1080, drag from (150, 75) to (249, 124) gives
    // (480, 270, 960, 540).
    return QRect(roundInt((d.x() - drawnTarget.x()) / bw * realSize.width()),
                 roundInt((d.y() - drawnTarget.y()) / bh * realSize.height()),
                 roundInt(d.width() / bw * realSize.width()), roundInt(d.height() / bh * realSize.height()));
}

QRectF tlRealToDrawn(const QRect& real, const QRect& drawnTarget, const QSize& realSize) {
    if (realSize.isEmpty() || drawnTarget.isEmpty())
        return QRectF();
    const double gw = realSize.width();
    const double gh = realSize.height();
    const QRectF drawn(drawnTarget.x() + drawnTarget.width() * real.x() / gw,
                       drawnTarget.y() + drawnTarget.height() * real.y() / gh,
                       drawnTarget.width() * real.width() / gw, drawnTarget.height() * real.height() / gh);
    if (truncInt(drawn.width()) <= 0 || truncInt(drawn.height()) <= 0)
        return QRectF();
    return drawn;
}

QRect tlApplyAreaRule(QRect area, TLAreaField field, int value, const QSize& domain) {
    const int W = std::max(1, domain.width());
    const int H = std::max(1, domain.height());
    int x = std::clamp(area.x(), 0, W - 1);
    int y = std::clamp(area.y(), 0, H - 1);
    int w = std::clamp(area.width(), 1, W);
    int h = std::clamp(area.height(), 1, H);
    // Example with width 1920: area x 1000, w 800 and a new X of 1500 shrinks w to 420; a new W of
    // 1200 instead moves x back to 720.
    switch (field) {
    case TLAreaField::X:
        x = std::clamp(value, 0, W - 1);
        if (x + w > W)
            w = W - x;
        break;
    case TLAreaField::Y:
        y = std::clamp(value, 0, H - 1);
        if (y + h > H)
            h = H - y;
        break;
    case TLAreaField::W:
        w = std::clamp(value, 1, W);
        if (x + w > W)
            x = W - w;
        break;
    case TLAreaField::H:
        h = std::clamp(value, 1, H);
        if (y + h > H)
            y = H - h;
        break;
    }
    return QRect(x, y, w, h);
}

QRect tlDeviceWorkRect(const QSize& panel, const QSize& picture, const QRect& work, int rotation) {
    if (picture.isEmpty() || panel.isEmpty())
        return QRect();
    const int W = panel.width();
    const int H = panel.height();
    const int ph = truncInt(double(W) * picture.height() / picture.width());
    const double sx = double(W) / picture.width();
    const double sy = double(ph) / picture.height();
    const int y0 = (H - ph) / 2;
    const int x = truncInt(work.x() * sx);
    const int y = truncInt(work.y() * sy);
    const int w = truncInt(work.width() * sx);
    const int h = truncInt(work.height() * sy);
    // Example: a 200×200 panel, a 400×300 picture and work (40, 30, 320, 240) give ph 150, y0 25
    // and scaled work (20, 15, 160, 120). The result is (20, 40, 160, 120) at 0°, (40, 20, 120,
    // 160) at 90° and (20, 40, 160, 120) at 180°. Negative angles are normalised first; an angle
    // that is not a multiple of 90 takes the unrotated case.
    switch (((rotation % 360) + 360) % 360) {
    case 90:
        return QRect(W - (y0 + y) - h, x, h, w);
    case 180:
        return QRect(W - w - x, y0 + ph - h - y, w, h);
    case 270:
        return QRect(y0 + y, W - w - x, h, w);
    default:
        return QRect(x, y0 + y, w, h);
    }
}

QRect tlProportionalWorkRect(const QRect& work, const QSize& screen, const QSize& extent) {
    if (work.isEmpty() || screen.isEmpty() || extent.isEmpty())
        return work;
    const double ratio = double(screen.width()) / screen.height();
    const double wu = work.width() / 100.0 * extent.width();
    const double hu = work.height() / 100.0 * extent.height();
    int w = work.width();
    int h = work.height();
    // wu and hu are the work size in tablet units, and the side too long for the screen ratio
    // shrinks. Example: work 100×100, screen 1920×1080 (ratio 1.78), extent 10000×6000: 1.67 is
    // below the ratio, so h = round(93.75) = 94, giving (0, 3, 100, 94).
    if (wu / hu > ratio)
        w = std::clamp(roundInt(hu * ratio / extent.width() * 100.0), 1, work.width());
    else
        h = std::clamp(roundInt(wu / ratio / extent.height() * 100.0), 1, work.height());
    return QRect(work.x() + (work.width() - w) / 2, work.y() + (work.height() - h) / 2, w, h);
}

std::array<QPoint, 5> tlCalibrationTargets(const QSize& dialog) {
    const double W = dialog.width();
    const double H = dialog.height();
    const int x10 = truncInt(0.1 * W), x50 = truncInt(0.5 * W), x90 = truncInt(0.9 * W);
    const int y10 = truncInt(0.1 * H), y50 = truncInt(0.5 * H), y90 = truncInt(0.9 * H);
    // Order: top-left, bottom-left, top-right, bottom-right, centre; the factors below index them
    // this way.
    return {QPoint(x10, y10), QPoint(x10, y90), QPoint(x90, y10), QPoint(x90, y90), QPoint(x50, y50)};
}

bool tlCalibrationFactors(const std::array<QPoint, 5>& m, const QSize& dialog, int rotationIndex,
                          TLCalibrationFactors& out) {
    const std::array<QPoint, 5> t = tlCalibrationTargets(dialog);
    const double spanX = t[2].x() - t[0].x();
    const double spanY = t[1].y() - t[0].y();
    // A dialog too small to spread its targets gives no factor (and no division by zero).
    if (spanX <= 0.0 || spanY <= 0.0 || t[4].x() <= 0 || t[4].y() <= 0)
        return false;
    // kx averages the measured horizontal spans of the bottom pair (3−1) and the top pair (2−0)
    // over the target span; ky does the same with the right and left pairs. For a 1000×800 dialog
    // spanX is 800, so two measured spans of 760 give 0.95.
    const double kx = ((m[3].x() - m[1].x()) + (m[2].x() - m[0].x())) * 0.5 / spanX;
    const double ky = ((m[3].y() - m[2].y()) + (m[1].y() - m[0].y())) * 0.5 / spanY;
    // The measured centre against the target centre: 510 against 500 gives kcx 1.02.
    const double kcx = m[4].x() / double(t[4].x());
    const double kcy = m[4].y() / double(t[4].y());
    TLCalibrationFactors f;
    // rotationIndex & 3 maps 4 to 0 and −1 to 3; an offset on a reversed axis is mirrored about 1,
    // so 1.02 becomes 0.98.
    switch (rotationIndex & 3) {
    case 1:
        f = {ky, kx, kcy, 2.0 - kcx};
        break;
    case 2:
        f = {kx, ky, 2.0 - kcx, 2.0 - kcy};
        break;
    case 3:
        f = {ky, kx, 2.0 - kcy, kcx};
        break;
    default:
        f = {kx, ky, kcx, kcy};
        break;
    }
    // Only an upper bound is applied here; a non-positive or non-finite factor rejects the whole
    // result and leaves out unchanged.
    for (double* k : {&f.kx, &f.ky, &f.kcx, &f.kcy}) {
        if (!std::isfinite(*k) || *k <= 0.0)
            return false;
        *k = std::min(*k, 1.2);
    }
    out = f;
    return true;
}

bool TLTouchGate::sample(int pressure, int64_t nowMs) {
    const int state = pressure > DownPressure ? 161 : 160;
    // Only an up-to-down transition counts: from state 0, at start or after resetState, a pen
    // already down is no touch until it has been seen up. A clock that runs backwards counts as
    // too soon.
    if (m_lastState == 160 && state == 161) {
        if (m_touched && (nowMs < m_lastTouchMs || nowMs - m_lastTouchMs < MinIntervalMs))
            return false; // the state stays "up": a pen held down counts once the time has passed
        // Example: after a touch accepted at 1000 ms, a down at 1300 ms is refused and the state
        // stays up, so a down sample at 1500 ms is accepted.
        m_touched = true;
        m_lastTouchMs = nowMs;
        m_lastState = state;
        return true;
    }
    m_lastState = state;
    return false;
}

QPoint tlDetectWindowPosition(const QRect& screen, const QSize& window) {
    return QPoint(truncInt(screen.left() + (screen.width() - window.width()) * 0.5),
                  screen.top() + screen.height() - window.height() - 128);
}

bool tlThumbnailShowsPicture(const QImage& thumbnail) {
    if (thumbnail.width() <= 300 || thumbnail.height() <= 300)
        return false;
    // Both sides above 300 keep pixel (299, 299) in range; the mask drops alpha so only colour
    // counts.
    for (int j = 100; j < 300; ++j)
        if ((thumbnail.pixel(j, j) & 0xFFFFFF) != 0)
            return true;
    return false;
}
