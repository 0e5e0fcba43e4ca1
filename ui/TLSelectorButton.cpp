/*
 * Draws a preset picture split into two clickable regions: a triangular mark in the lower-right
 * corner, and the rest of the rounded rectangle. computeAreas derives both paths from the current
 * size, and resizeEvent keeps them in step. A press in the main area rebuilds the popup menu from
 * the saved presets and shows it beside the button. The menu's choice returns through
 * slot_selectItem: the last entry requests the dialog, and any other valid index becomes the
 * current item. Entry 0 is "All Applications", entry k is preset k-1, and the final entry is "Edit
 * Options...".
 */
#include "ui/TLSelectorButton.h"
#include "config/TLConfigHolders.h"
#include "ui/TLMenuAction.h"
#include "ui/TLUiServices.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
QPixmap presetPixmap() {
    return TLUiServices::fallbackIcon().pixmap(32, 32);
}
} // namespace

TLSelectorButton::TLSelectorButton(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TLSelectorButton"));
    resize(36, 36);
    setMouseTracking(true);
    // A top-level popup with no parent; the destroyed connection below deletes it along with the
    // button.
    m_menu = new TLMenuAction(nullptr);
    m_menu->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_menu->setAttribute(Qt::WA_TranslucentBackground);
    connect(m_menu, &TLMenuAction::selectItem, this, &TLSelectorButton::slot_selectItem);
    connect(this, &QObject::destroyed, m_menu, &QObject::deleteLater);
    m_pixmap = presetPixmap();
    computeAreas();
    retranslate();
}

void TLSelectorButton::retranslate() {
    setToolTip(tr("Application Hotkey Preset"));
    if (m_index == 0) {
        m_text = tr("All Applications");
        m_itemTip = m_text;
    }
    update();
}

void TLSelectorButton::computeAreas() {
    const double w = width(), h = height();
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(rect()), 3, 3);
    QPainterPath triangle;
    // For a 36x36 button the triangle is (16.2,36), (36,16.2), (36,36).
    triangle.moveTo(0.45 * w, h);
    triangle.lineTo(w, 0.45 * h);
    triangle.lineTo(w, h);
    triangle.closeSubpath();
    // Intersect and subtract make the two areas disjoint, so a point is in at most one of them.
    m_mark = rounded.intersected(triangle);
    m_main = rounded.subtracted(triangle);
}

void TLSelectorButton::resizeEvent(QResizeEvent*) {
    computeAreas();
}

void TLSelectorButton::rebuildMenu() {
    QVector<TLMenuAction::Item> items;
    items.append({tr("All Applications"), QString(), presetPixmap()});
    const QList<TLAppPresetPtr> presets = appPresets();
    // At most MaxListed presets are listed: with 20 presets the menu has 14 entries.
    for (int i = 0; i < presets.size() && i < MaxListed; ++i) {
        const TLAppPresetPtr& p = presets.at(i);
        const QIcon icon = p->icon.isNull() ? TLUiServices::programIcon(p->path) : p->icon;
        QPixmap pixmap = icon.pixmap(32, 32);
        if (pixmap.isNull())
            pixmap = presetPixmap();
        items.append({p->name, QStringLiteral("[%1] %2").arg(p->name, p->path), pixmap});
    }
    items.append({tr("Edit Options..."), tr("Edit Options"),
                  QPixmap(QStringLiteral(":/res/image/comm/Add_32x32.png"))});
    m_menu->setItems(items);
}

void TLSelectorButton::takeItem(int index) {
    const auto& items = m_menu->items();
    m_index = index;
    m_text = items.at(index).text;
    // Entry 0's tip is its own text; a preset's tip is its "[name] path" second text.
    m_itemTip = index == 0 ? m_text : items.at(index).secondText;
    m_pixmap = items.at(index).pixmap.isNull() ? presetPixmap() : items.at(index).pixmap;
    update();
}

void TLSelectorButton::slot_selectItem(int index) {
    const int count = m_menu->items().size();
    if (index + 1 == count) {
        emit markClicked();
        return;
    }
    if (index < 0 || index >= count)
        return;
    takeItem(index);
    emit selectChanged(index);
}

void TLSelectorButton::resetToAll() {
    rebuildMenu();
    takeItem(0);
    emit selectChanged(0);
}

void TLSelectorButton::showEntry(int index) {
    rebuildMenu();
    // The last entry is "Edit Options...", never a selection.
    if (index < 0 || index + 1 >= m_menu->items().size())
        index = 0;
    takeItem(index);
}

void TLSelectorButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), m_pixmap);
    p.fillPath(m_mark, QColor(248, 17, 93));
    if (m_hover == 1)
        p.fillPath(m_main, QColor(255, 255, 255, 50));
    else if (m_hover == 2)
        p.fillPath(m_mark, QBrush(QColor(150, 150, 150), Qt::Dense3Pattern));
}

void TLSelectorButton::mouseMoveEvent(QMouseEvent* event) {
    // The mark is tested first and gives 2; the rest of the picture gives 1; outside both gives 0.
    const int hover = m_mark.contains(event->localPos()) ? 2 : m_main.contains(event->localPos()) ? 1 : 0;
    if (hover != m_hover) {
        m_hover = hover;
        update();
    }
}

void TLSelectorButton::leaveEvent(QEvent*) {
    m_hover = 0;
    update();
}

void TLSelectorButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    if (m_mark.contains(event->localPos())) {
        emit markClicked();
        return;
    }
    if (!m_main.contains(event->localPos()))
        return;
    rebuildMenu();
    // Opens 3 px to the right of the button's top-right corner.
    m_menu->move(mapToGlobal(rect().topRight()) + QPoint(3, 0));
    m_menu->show();
    m_menu->activateWindow();
    m_menu->setFocus();
}
