/*
 * Declares the popup row menu: its item record, row geometry queries for callers, and the hover
 * and press state that the mouse handlers share.
 */
#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

// A small popup menu of rows (picture and text); choosing a row hides it and emits selectItem.
class TLMenuAction : public QWidget {
    Q_OBJECT

public:
    // One row; an empty secondText or a null pixmap leaves that part out.
    struct Item {
        QString text;
        QString secondText;
        QPixmap pixmap;
    };

    explicit TLMenuAction(QWidget* parent = nullptr);
    void setItems(const QVector<Item>& items);
    const QVector<Item>& items() const { return m_items; }
    // Ignores the item count, so any index gives a rectangle.
    QRect rowRect(int row) const;
    int hoveredRow() const { return m_hover; }

signals:
    void selectItem(int sel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int rowAt(const QPoint& pos) const;

    QVector<Item> m_items;
    int m_hover = -1;
    // Set only by a left press on the hovered row; a release without it does nothing.
    bool m_pressed = false;
};
