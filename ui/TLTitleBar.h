#pragma once

#include "ui/BarBtnFlag.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

// The title bar of the frameless windows: a title and the buttons close, max, min and set, laid out
// from the right edge. Dragging the bar moves its window: through the window manager's move when
// there is one, else by following the mouse.
class TLTitleBar : public QWidget {
    Q_OBJECT

public:
    explicit TLTitleBar(QWidget* parent = nullptr);

    // Which buttons are shown (BarBtnFlag bits); lays the bar out again.
    void setButtonMask(int mask);
    int buttonMask() const { return m_mask; }
    void setTitle(const QString& title);
    QString title() const;
    // The window that dragging moves; its top-level window when none is set.
    void setDragTarget(QWidget* window) { m_target = window; }
    QWidget* dragTarget() const;
    // Tests use it to exercise the manual move where a window manager would take over.
    void setSystemMoveEnabled(bool enabled) { m_systemMove = enabled; }

    QPushButton* button(BarBtnFlag flag) const;
    QLabel* titleLabel() const { return m_text; }

    void retranslate();

signals:
    void titleBarClicked(BarBtnFlag flag, QPoint pt);

public slots:
    void on_set_clicked();
    void on_min_clicked();
    void on_close_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutButtons();
    void emitClicked(BarBtnFlag flag, QPushButton* button);

    QPushButton* m_close;
    QPushButton* m_set;
    QPushButton* m_min;
    QPushButton* m_max;
    QLabel* m_text;
    int m_mask = BarBtnClose | BarBtnMin | BarBtnSet;
    QPointer<QWidget> m_target;
    bool m_pressed = false;
    bool m_systemMove = true;
    QPoint m_last;
};
