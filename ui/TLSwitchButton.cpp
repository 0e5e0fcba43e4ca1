/*
 * Draws a rounded track, blue when on and grey when off, with a white knob at the right or left
 * end. A mouse release toggles the switch and emits stateChanged. setState repaints only on a real
 * change and emits nothing.
 */
#include "ui/TLSwitchButton.h"

#include <QPainter>

TLSwitchButton::TLSwitchButton(QWidget* parent) : QWidget(parent) {
    resize(96, 32);
}

void TLSwitchButton::setState(bool on) {
    if (m_state == on)
        return;
    m_state = on;
    update();
}

void TLSwitchButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_state ? QColor(96, 123, 168) : QColor(200, 200, 200));
    p.drawRoundedRect(rect(), 10, 10);
    const int d = height() - 2;
    p.setBrush(Qt::white);
    // At 96x32 the knob is 30 px across and sits at x=65 when on, x=1 when off.
    p.drawEllipse(QRect(m_state ? width() - height() + 1 : 1, 1, d, d));
}

void TLSwitchButton::mouseReleaseEvent(QMouseEvent*) {
    m_state = !m_state;
    update();
    emit stateChanged(m_state);
}
