#pragma once

#include <QPointF>
#include <QVector>
#include <QWidget>

// The pressure curve editor: three handles on a square (start on the bottom edge = activation
// threshold, the control point, end on the right edge = output at full pressure) and the curve the
// pen gets with them. Every handle stays inside the square.
class TLCurvePanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int Size = 172;
    static const QColor CurveColour;

    explicit TLCurvePanel(QWidget* parent = nullptr);

    // The three points on the unit square: (threshold, 1), (control x, control y downward),
    // (1, end y upward). Each number lies in 0..1.
    QVector<QPointF> param() const;
    // Ignored unless there are three points; numbers outside 0..1 are brought into it.
    void setParam(const QVector<QPointF>& points);

    // Handle positions in pixels (tests).
    QPointF p0() const { return m_p0; }
    QPointF p1() const { return m_p1; }
    QPointF p2() const { return m_p2; }
    // The row at which the curve crosses pixel column x.
    double curveRowAt(double x) const;

signals:
    void paramChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF m_p0, m_p1, m_p2;
    bool m_dragging = false;
    int m_grabbed = 2;
};
