#pragma once

#include <QPainterPath>
#include <QPixmap>
#include <QString>
#include <QWidget>

class TLMenuAction;

// The application preset selector: a program picture with a small mark in its bottom-right corner.
// A click on the picture opens a menu of "All Applications", the presets and "Edit Options..."; a
// click on the mark (or the last menu entry) asks for the preset dialog.
class TLSelectorButton : public QWidget {
    Q_OBJECT

public:
    static constexpr int MaxListed = 12;

    explicit TLSelectorButton(QWidget* parent = nullptr);

    // Selects "All Applications" and emits selectChanged(0).
    void resetToAll();
    // Shows entry index (0 = all, k = preset k - 1) without emitting; an index that is not in the
    // list shows "All Applications".
    void showEntry(int index);
    void retranslate();

    int currentIndex() const { return m_index; }
    QString currentText() const { return m_text; }
    QString currentToolTip() const { return m_itemTip; }
    QPixmap currentPixmap() const { return m_pixmap; }
    TLMenuAction* menu() const { return m_menu; }
    QPainterPath markArea() const { return m_mark; }
    QPainterPath mainArea() const { return m_main; }
    int hoverState() const { return m_hover; }
    // Rebuilds the menu from the preset list (done before every opening).
    void rebuildMenu();

signals:
    void selectChanged(int index);
    void markClicked();

public slots:
    void slot_selectItem(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void computeAreas();
    void takeItem(int index);

    QString m_text;
    QString m_itemTip;
    QPixmap m_pixmap;
    QPainterPath m_mark;
    QPainterPath m_main;
    int m_hover = 0;
    int m_index = 0;
    TLMenuAction* m_menu;
};
