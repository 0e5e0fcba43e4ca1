/*
 * Keeps the three handles in pixel coordinates and converts them to and from unit-square numbers
 * in param() and setParam(). A left press either grabs the start or end handle or moves the
 * control point to the click. Moves then drag the grabbed handle while the start stays left of the
 * control point and the end stays above it. Release emits paramChanged. paintEvent draws the grid
 * and the curve, which curveRowAt samples through tlCurveOutput, and then the three handle
 * markers.
 */
#include "ui/TLCurvePanel.h"
#include "core/TLCurveFunction.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

const QColor TLCurvePanel::CurveColour(59, 133, 254);

namespace {
// NaN and infinities become 0; anything else is clamped, so 1.3 gives 1.0 and -0.2 gives 0.
double unit(double v) {
    return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
}
} // namespace

TLCurvePanel::TLCurvePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("curvePanel"));
    resize(Size, Size);
    // Read after resize so the defaults fit the Size square: start (0,172) bottom-left, control
    // (86,86) centre, end (172,0) top-right.
    const double w = width(), h = height();
    m_p0 = QPointF(0, h);
    m_p1 = QPointF(w / 2, h / 2);
    m_p2 = QPointF(w, 0);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QWidget{border:solid 1px rgb(244,0,0);}"));
}

QVector<QPointF> TLCurvePanel::param() const {
    const double w = width(), h = height();
    // The end's y is flipped so the top edge means 1: the default handles give (0,1), (0.5,0.5),
    // (1,1).
    return {QPointF(unit(m_p0.x() / w), 1.0), QPointF(unit(m_p1.x() / w), unit(m_p1.y() / h)),
            QPointF(1.0, unit(1.0 - m_p2.y() / h))};
}

void TLCurvePanel::setParam(const QVector<QPointF>& points) {
    if (points.size() < 3)
        return;
    const double w = width(), h = height();
    // The inverse of param(): an end y of 0.25 lands at row 172 - 43 = 129, and start and end stay
    // pinned to their edges.
    m_p0 = QPointF(unit(points[0].x()) * w, h);
    m_p1 = QPointF(unit(points[1].x()) * w, unit(points[1].y()) * h);
    m_p2 = QPointF(w, h - unit(points[2].y()) * h);
    update();
}

double TLCurvePanel::curveRowAt(double x) const {
    const QVector<QPointF> p = param();
    const double h = height();
    // Passes the threshold, the control y and the end y with the column as a fraction of the
    // width; the 0..1 output is flipped so 1 is row 0.
    const double out = tlCurveOutput(p[0].x(), p[1].y(), p[2].y(), x / width());
    return h - std::clamp(out, 0.0, 1.0) * h;
}

void TLCurvePanel::mousePressEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton))
        return;
    m_dragging = true;
    const QPointF pos = event->localPos();
    // A handle is hit within a 16-pixel square centred on it.
    auto near = [&](const QPointF& p) { return QRectF(p.x() - 8, p.y() - 8, 16, 16).contains(pos); };
    // The start is tested before the end; a press on neither moves the control point straight to
    // the click, clamped into the square.
    if (near(m_p0))
        m_grabbed = 1;
    else if (near(m_p2))
        m_grabbed = 3;
    else {
        m_grabbed = 2;
        const double w = width(), h = height();
        m_p1 = QPointF(std::clamp(pos.x(), 0.0, w), std::clamp(pos.y(), 0.0, h));
        // The neighbours are pushed back to stay 1 pixel left of and above the control point:
        // control at (40,100) moves a start at x 60 to 39; max(0, …) holds them at 0 when the
        // control sits on an edge.
        m_p0.setX(std::clamp(m_p0.x(), 0.0, std::max(0.0, m_p1.x() - 1)));
        m_p2.setY(std::clamp(m_p2.y(), 0.0, std::max(0.0, m_p1.y() - 1)));
    }
    update();
}

void TLCurvePanel::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging)
        return;
    const double w = width(), h = height();
    // A fast drag past an edge or a neighbour stops the handle there instead of losing the move.
    const double x = std::clamp(double(event->pos().x()), 0.0, w);
    const double y = std::clamp(double(event->pos().y()), 0.0, h);
    switch (m_grabbed) {
    case 1:
        // The start slides along the bottom edge only, never past control x - 1.
        m_p0 = QPointF(std::min(x, std::max(0.0, m_p1.x() - 1)), h);
        break;
    case 3:
        // The end slides along the right edge only, never below control y - 1.
        m_p2 = QPointF(w, std::min(y, std::max(0.0, m_p1.y() - 1)));
        break;
    default:
        // The control point goes anywhere in the square and pushes the start and end ahead of it.
        m_p1 = QPointF(x, y);
        if (m_p0.x() >= m_p1.x())
            m_p0.setX(std::max(0.0, m_p1.x() - 1));
        if (m_p2.y() >= m_p1.y())
            m_p2.setY(std::max(0.0, m_p1.y() - 1));
        break;
    }
    update();
}

void TLCurvePanel::mouseReleaseEvent(QMouseEvent*) {
    m_dragging = false;
    // Emitted once per release rather than on every move, so listeners see one change per drag.
    emit paramChanged();
}

void TLCurvePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width(), h = height();
    p.setPen(QPen(QColor(155, 155, 155), 1));
    p.setBrush(Qt::white);
    // The half-pixel inset puts the 1-pixel border on pixel centres, so antialiasing does not blur
    // it.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setPen(QPen(QColor(215, 215, 215), 1, Qt::DotLine));
    for (int i = 1; i <= 3; ++i) {
        p.drawLine(QPointF(i * w / 4, 0), QPointF(i * w / 4, h));
        p.drawLine(QPointF(0, i * h / 4), QPointF(w, i * h / 4));
    }
    p.setPen(QPen(QColor(215, 215, 215), 1));
    // The diagonal marks the straight-line curve for comparison.
    p.drawLine(QPointF(0, h), QPointF(w, 0));

    // The curve the pen gets, one point per pixel column.
    QPainterPath curve;
    for (int c = 0; c <= int(w); ++c) {
        // Rows are kept 1 pixel inside the border so the curve is not drawn under it.
        const QPointF pt(c, std::clamp(curveRowAt(c), 1.0, h - 1.0));
        if (c == 0)
            curve.moveTo(pt);
        else
            curve.lineTo(pt);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(CurveColour, 1));
    p.drawPath(curve);

    p.setPen(Qt::NoPen);
    // Each marker is an 8×8 square centred on its handle but clamped inside the widget.
    const QPointF h1(std::min(w - 8, std::max(0.0, m_p1.x() - 4)),
                     std::min(h - 8, std::max(0.0, m_p1.y() - 4)));
    p.fillRect(QRectF(h1, QSizeF(8, 8)), Qt::red);
    // The start marker sits on the bottom strip, and its x is capped at the control marker's x.
    p.fillRect(QRectF(std::min(h1.x(), std::max(0.0, m_p0.x() - 4)), h - 8, 8, 8), Qt::blue);
    // The end marker sits on the right strip, and its y is capped at the control marker's y.
    p.fillRect(QRectF(w - 8, std::min(h1.y(), std::max(0.0, m_p2.y() - 8)), 8, 8), Qt::blue);
}
