#pragma once

#include <QPixmap>
#include <QWidget>

// The picture of the connected tablet's pen, stretched over the widget.
class TLPenWidget : public QWidget {
    Q_OBJECT

public:
    explicit TLPenWidget(QWidget* parent = nullptr);
    // A null pixmap leaves the current picture.
    void setPixmap(const QPixmap& pixmap);
    QPixmap pixmap() const { return m_pixmap; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
};
