/*
 * Declares a QWidget that shows its text in a child QLabel and paints itself. It handles press,
 * release and resize events and emits click. It keeps a pressed flag, two radii (defaults 20 and
 * 5) and the arrow's rectangle, which arrowArea returns.
 */
#pragma once

#include <QWidget>

class QLabel;

// A tab-shaped button with a text and an arrow pointing right (direction set) or left.
class TLIndicateButton : public QWidget {
    Q_OBJECT

public:
    explicit TLIndicateButton(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    void setDirection(bool right);
    bool direction() const { return m_right; }
    void setRadius(int first, int second);
    QRect arrowArea() const { return m_arrow; }

signals:
    void click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateGeometries();

    QLabel* m_text;
    QString m_current;
    bool m_right = true;
    int m_radius1 = 20;
    int m_radius2 = 5;
    bool m_pressed = false;
    QRect m_arrow;
};
