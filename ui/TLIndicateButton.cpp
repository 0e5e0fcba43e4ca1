/*
 * Draws a button as the union of two overlapping rounded rectangles, each with its own radius,
 * plus a text label and an arrow image in the right tenth. It emits click for a left press that is
 * released inside it.
 */
#include "ui/TLIndicateButton.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

TLIndicateButton::TLIndicateButton(QWidget* parent) : QWidget(parent) {
    resize(170, 36);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setGeometry(30, 10, 111, 16);
    m_text->setStyleSheet(QStringLiteral(
        "QLabel{font-size:14px;font-family:'Microsoft YaHei';font-weight:600;color:rgb(60,60,60)};"));
    // Lets presses on the label reach the button.
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    updateGeometries();
}

void TLIndicateButton::setText(const QString& text) {
    // Unchanged text skips the relabel and the repaint.
    if (text == m_current)
        return;
    m_current = text;
    m_text->setText(text);
    update();
}

QString TLIndicateButton::text() const {
    return m_current;
}

void TLIndicateButton::setDirection(bool right) {
    m_right = right;
    updateGeometries();
}

void TLIndicateButton::setRadius(int first, int second) {
    m_radius1 = first;
    m_radius2 = second;
    updateGeometries();
}

void TLIndicateButton::updateGeometries() {
    // With a width of 170, the arrow area is x 153..169 and the label spans x 16 to 153.
    m_arrow = QRect(static_cast<int>(0.9 * width()), 0, static_cast<int>(0.1 * width()), height());
    m_text->setGeometry(16, 0, qMax(0, m_arrow.left() - 16), height());
    update();
}

void TLIndicateButton::resizeEvent(QResizeEvent*) {
    updateGeometries();
}

void TLIndicateButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = 0.8 * width();
    // m_right decides which radius the left rectangle gets; the right one takes the other.
    const int r1 = m_right ? m_radius1 : m_radius2;
    const int r2 = m_right ? m_radius2 : m_radius1;
    QPainterPath left;
    left.addRoundedRect(QRectF(0, 0, w, height()).adjusted(0.5, 0.5, -0.5, -0.5), r1, r1);
    QPainterPath right;
    // Each rectangle covers 80% of the width, one from 0 and one from 20%, so together they fill
    // it; the half-pixel inset keeps the pen inside the widget.
    right.addRoundedRect(QRectF(0.2 * width(), 0, w, height()).adjusted(0.5, 0.5, -0.5, -0.5), r2, r2);
    p.setPen(QColor(198, 198, 198));
    p.setBrush(m_pressed ? QColor(233, 233, 233) : QColor(Qt::white));
    p.drawPath(left.united(right));
    // Below 10 pixels of width the arrow area has zero width, and no arrow is drawn.
    if (m_arrow.isValid()) {
        const QPixmap arrow(m_right ? QStringLiteral(":/img/res/img/arrow_right_16x16.png")
                                    : QStringLiteral(":/img/res/img/arrow_left_16x16.png"));
        if (!arrow.isNull()) {
            QRect r(QPoint(0, 0), arrow.size());
            r.moveCenter(m_arrow.center());
            p.drawPixmap(r, arrow);
        }
    }
}

void TLIndicateButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        update();
    }
}

void TLIndicateButton::mouseReleaseEvent(QMouseEvent* event) {
    // A release without an earlier left press here is ignored.
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    update();
    // Dragging off the button before letting go takes the press back.
    if (rect().contains(event->pos()))
        emit click();
}
