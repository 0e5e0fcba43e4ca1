/*
 * Draws a fixed-width popup list of rows, each with an optional 18-pixel picture, a left-aligned
 * text and an optional right-aligned second text. Mouse tracking keeps m_hover on the row under
 * the pointer. A left press on that row arms m_pressed, and the release hides the popup before
 * emitting the row. Leaving the widget disarms the press, and losing focus hides the popup.
 */
#include "ui/TLMenuAction.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

TLMenuAction::TLMenuAction(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Sizes the widget even when it has no items: 284 × 7.
    setItems({});
}

void TLMenuAction::setItems(const QVector<Item>& items) {
    m_items = items;
    m_hover = -1;
    m_pressed = false;
    // 4 pixels above the first row, 38 per row (36 tall plus a 2-pixel gap for the separator) and
    // 3 below the last, so three rows give a height of 121.
    resize(284, 4 + 38 * m_items.size() + 3);
    update();
}

QRect TLMenuAction::rowRect(int row) const {
    return QRect(4, 4 + 38 * row, 276, 36);
}

int TLMenuAction::rowAt(const QPoint& pos) const {
    for (int i = 0; i < m_items.size(); ++i)
        if (rowRect(i).contains(pos))
            return i;
    return -1;
}

void TLMenuAction::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(185, 196, 210, 200));
    p.drawRoundedRect(rect(), 3, 3);
    for (int i = 0; i < m_items.size(); ++i) {
        const QRect r = rowRect(i);
        if (i == m_hover)
            p.fillRect(r, QColor(60, 80, 113, 130));
        p.setPen(QColor(255, 255, 255, 150));
        // The separator sits one pixel above the row, in the gap left by the 38-pixel step.
        p.drawLine(r.left(), r.top() - 1, r.right(), r.top() - 1);
        if (!m_items[i].pixmap.isNull())
            p.drawPixmap(QRect(r.left(), r.top() + (r.height() - 18) / 2, 18, 18), m_items[i].pixmap);
        p.setPen(QColor(50, 50, 50));
        // Starts at 26, past the 18-pixel picture, whether or not the row has one.
        p.drawText(QRect(26, r.top(), r.width() - 26, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
                   m_items[i].text);
        if (!m_items[i].secondText.isEmpty()) {
            // The second text takes the room the first leaves, cut at its start (a path keeps its
            // end), so the two never overlap.
            const int room = r.width() - 30 - p.fontMetrics().horizontalAdvance(m_items[i].text) - 12;
            const QString second =
                p.fontMetrics().elidedText(m_items[i].secondText, Qt::ElideLeft, std::max(0, room));
            p.drawText(QRect(26, r.top(), r.width() - 30, r.height()), Qt::AlignVCenter | Qt::AlignRight,
                       second);
        }
    }
    if (!m_items.isEmpty()) {
        const QRect last = rowRect(m_items.size() - 1);
        p.setPen(QColor(255, 255, 255, 200));
        // A closing line two pixels under the last row, inside the 3-pixel bottom margin.
        p.drawLine(last.left(), last.bottom() + 2, last.right(), last.bottom() + 2);
    }
}

void TLMenuAction::mouseMoveEvent(QMouseEvent* event) {
    const int row = rowAt(event->pos());
    if (row != m_hover) {
        m_hover = row;
        update();
    }
}

void TLMenuAction::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_hover >= 0 && rowRect(m_hover).contains(event->pos()))
        m_pressed = true;
}

void TLMenuAction::mouseReleaseEvent(QMouseEvent*) {
    if (!m_pressed)
        return;
    m_pressed = false;
    // The row emitted is the one hovered at release, read before hide().
    const int row = m_hover;
    hide();
    emit selectItem(row);
}

void TLMenuAction::leaveEvent(QEvent*) {
    m_hover = -1;
    m_pressed = false;
    update();
}

void TLMenuAction::focusOutEvent(QFocusEvent*) {
    // With StrongFocus set in the constructor, a focused popup closes as soon as focus moves
    // elsewhere.
    hide();
}
