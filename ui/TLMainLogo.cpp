/*
 * Paints a round button whose fill follows hover and pressed flags, with the logo pixmap centred
 * in it and a label for the model name below.
 */
#include "ui/TLMainLogo.h"
#include "config/TLModelTable.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

TLMainLogo::TLMainLogo(QWidget* parent) : QWidget(parent) {
    resize(120, 120);
    setMouseTracking(true);
    m_logo = QPixmap(QStringLiteral(":/res/image/comm/logo.png"));
    m_model = new QLabel(this);
    m_model->setObjectName(QStringLiteral("modelName"));
    m_model->setAlignment(Qt::AlignCenter);
    // The label lies under the circle, which spans y 20 to 84 of the 120×120 widget.
    m_model->setGeometry(0, 88, 120, 24);
}

QString TLMainLogo::displayName(const QString& model) {
    // Where two products share one name string, the user knows both under that name.
    const QString shown = TLModelTable::instance().deviceNameOf(model);
    // Falls back to the model string itself when the table has no name for it.
    return shown.isEmpty() ? model : shown;
}

void TLMainLogo::setModelName(const QString& model) {
    m_model->setText(displayName(model));
}
QString TLMainLogo::modelName() const {
    return m_model->text();
}

bool TLMainLogo::inCircle(const QPoint& pos) const {
    const QPointF d = QPointF(pos) - QRectF(circle()).center();
    // 32 is half the 64-pixel circle, so only points inside the round shape count, not the corners
    // of its square.
    return d.x() * d.x() + d.y() * d.y() <= 32.0 * 32.0;
}

void TLMainLogo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(Qt::NoPen);
    // Pressed takes priority over hover.
    p.setBrush(m_pressed ? QColor(134, 140, 155) : m_hover ? QColor(114, 120, 134) : QColor(74, 80, 94));
    p.drawEllipse(circle());
    if (!m_logo.isNull()) {
        QRect r(0, 0, 44, 44);
        r.moveCenter(circle().center());
        p.drawPixmap(r, m_logo);
    }
}

void TLMainLogo::mouseMoveEvent(QMouseEvent* event) {
    const bool hover = inCircle(event->pos());
    if (hover != m_hover) {
        m_hover = hover;
        update();
    }
}

void TLMainLogo::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && inCircle(event->pos())) {
        m_pressed = true;
        update();
        // Click is emitted on press, not on release.
        emit Click();
    }
}

void TLMainLogo::mouseReleaseEvent(QMouseEvent*) {
    m_pressed = false;
    update();
}

// Leaving clears both flags, so no highlight stays behind after a press dragged out of the widget.
void TLMainLogo::leaveEvent(QEvent*) {
    m_hover = false;
    m_pressed = false;
    update();
}
