/*
 * Shows a tablet picture with its layout's components and selects them by click. Every mapping
 * between view and picture goes through pictureTransform, which painting applies and selectAt
 * inverts. The selection is rebuilt on both press and release. The press reports only a lost
 * selection, and the release reports a non-empty one.
 */
#include "ui/TLKeyLayoutPanel.h"

#include "config/TLResourceTables.h"
#include "ui/TLKeyLayoutGeometry.h"

#include <QMouseEvent>
#include <QPainter>

TLKeyLayoutPanel::TLKeyLayoutPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("keyLayout"));
    setMouseTracking(true);
}

void TLKeyLayoutPanel::setLayout(const QSharedPointer<const TLDesignLayout>& layout) {
    if (layout != m_layout)
        m_selected.clear();
    m_layout = layout;
    m_picture = layout ? tabletPicture(layout->model) : QImage();
    update();
}

void TLKeyLayoutPanel::clearLayout() {
    m_layout.reset();
    m_picture = QImage();
    m_selected.clear();
    update();
}

bool TLKeyLayoutPanel::holds(const TLLayoutComponentPtr& component) const {
    if (!m_layout || !component)
        return false;
    for (const TLLayoutComponentPtr& c : m_layout->components) {
        if (c == component)
            return true;
    }
    return false;
}

TLLayoutComponentPtr TLKeyLayoutPanel::selectedComponent() const {
    return m_selected.isEmpty() ? TLLayoutComponentPtr() : m_selected.first();
}

void TLKeyLayoutPanel::setShowOutlines(bool on) {
    if (on == m_outlines)
        return;
    m_outlines = on;
    update();
}

QTransform TLKeyLayoutPanel::pictureTransform() const {
    QSize picture = m_picture.size();
    // Without a picture the layout is shown unscaled: the view size serves as picture size, so the
    // transform has scale 1 and component coordinates are view pixels.
    if (picture.isEmpty() && m_layout)
        picture = size();
    return TLKeyLayoutGeometry::pictureToView(picture, size());
}

void TLKeyLayoutPanel::selectAt(const QPoint& viewPoint) {
    m_selected.clear();
    if (!m_layout)
        return;
    bool invertible = false;
    const QTransform toPicture = pictureTransform().inverted(&invertible);
    // If the transform cannot be inverted the selection stays empty.
    if (invertible)
        m_selected = TLKeyLayoutGeometry::componentsAt(*m_layout, toPicture.map(QPointF(viewPoint)));
}

void TLKeyLayoutPanel::reselect(const QPoint& viewPoint) {
    const bool had = !m_selected.isEmpty();
    selectAt(viewPoint);
    // Repaints only when there was or now is a selection to draw.
    if (had || !m_selected.isEmpty())
        update();
}

void TLKeyLayoutPanel::mousePressEvent(QMouseEvent* event) {
    const bool wasEmpty = m_selected.isEmpty();
    m_pressed = true;
    reselect(event->pos());
    // Only a press that drops an earlier selection reports false; a press on empty space with
    // nothing selected emits nothing.
    if (m_selected.isEmpty() && !wasEmpty)
        emit componentSelected(false);
}

void TLKeyLayoutPanel::mouseReleaseEvent(QMouseEvent* event) {
    m_pressed = false;
    reselect(event->pos());
    if (!m_selected.isEmpty())
        emit componentSelected(true);
}

void TLKeyLayoutPanel::paintEvent(QPaintEvent*) {
    if (!m_layout && m_picture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setTransform(pictureTransform());
    if (!m_picture.isNull())
        p.drawImage(QPointF(0, 0), m_picture);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 123, 168, 128));
    // Selected shapes are filled first so the dotted outlines are drawn over them.
    for (const TLLayoutComponentPtr& c : qAsConst(m_selected))
        p.drawPath(TLKeyLayoutGeometry::componentShape(*c));
    if (m_outlines && m_layout) {
        QPen pen(QColor(72, 130, 200), 1, Qt::DotLine);
        // A cosmetic pen stays 1 pixel wide whatever scale the picture transform applies.
        pen.setCosmetic(true);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        for (const TLLayoutComponentPtr& c : m_layout->components)
            p.drawPath(TLKeyLayoutGeometry::componentShape(*c));
    }
}
