#pragma once

#include <QDialog>
#include <QImage>
#include <QList>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;

// One row of the device list: the model name at the left, the tablet's picture in the right 70 %.
class TLDeviceItem : public QWidget {
    Q_OBJECT

public:
    TLDeviceItem(const QString& model, const QImage& picture, QWidget* parent = nullptr);
    QString modelText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_name;
    QImage m_picture;
};

// The popup list of connected tablets under the main window's logo. It closes when a row is
// clicked, on Escape, when it loses the focus, and never grows taller than the screen it is on.
class TLDeviceSelector : public QDialog {
    Q_OBJECT

public:
    struct Device {
        QString model;
        QImage picture;
    };
    static constexpr int RowHeight = 128;

    explicit TLDeviceSelector(QWidget* parent = nullptr);
    void setDevices(const QList<Device>& devices);
    // Shows the list with its top-left corner at globalPos, kept on the screen, and focuses it.
    void popup(const QPoint& globalPos);
    QListWidget* list() const { return m_list; }

signals:
    void itemClick(int index);

public slots:
    void slot_devList_itemClicked(QListWidgetItem* item);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitToScreen(const QRect& available);

    QListWidget* m_list;
};
