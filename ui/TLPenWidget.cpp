/*
 * Shows one pixmap stretched to fill the whole widget, with smoothing. setPixmap ignores a null
 * pixmap and schedules a repaint. paintEvent draws nothing until a picture has been set.
 */
#include "ui/TLPenWidget.h"

#include <QPainter>

TLPenWidget::TLPenWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("penWidget"));
    resize(80, 460);
}

void TLPenWidget::setPixmap(const QPixmap& pixmap) {
    if (pixmap.isNull())
        return;
    m_pixmap = pixmap;
    update();
}

void TLPenWidget::paintEvent(QPaintEvent*) {
    if (m_pixmap.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), m_pixmap);
}
