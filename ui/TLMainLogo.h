#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

// The round logo in the corner of the main window with the connected tablet's model under it.
// Clicking the circle opens the device list.
class TLMainLogo : public QWidget {
    Q_OBJECT

public:
    explicit TLMainLogo(QWidget* parent = nullptr);
    // Shows model under the logo (empty: nothing).
    void setModelName(const QString& model);
    QString modelName() const;
    static QString displayName(const QString& model);
    QRect circle() const { return QRect(28, 20, 64, 64); }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool inCircle(const QPoint& pos) const;

    QPixmap m_logo;
    QLabel* m_model;
    bool m_hover = false;
    bool m_pressed = false;
};
