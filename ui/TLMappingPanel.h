#pragma once

#include "config/TLDesignLayout.h"
#include "config/TLScreenList.h"
#include "ui/TLMappingGeometry.h"
#include "ui/TLPanel.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QSharedPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TLScreenCalibrateDlg;
class TLScreenDetectDlg;

// The miniature of the desktop: every monitor's thumbnail in its drawn rectangle.
class TLScreenPanel : public QWidget {
    Q_OBJECT

public:
    // One monitor of the miniature: the screen list entry and where it is drawn.
    struct Entry {
        TLScreenInfo info;
        QRect drawnMonitor; // in panel coordinates
        QRect drawnDesktop;
    };
    using ListSource = std::function<QList<TLScreenInfo>(bool withThumbnails)>;

    explicit TLScreenPanel(QWidget* parent = nullptr);
    void setListSource(ListSource source) { m_source = std::move(source); }

    // Takes a fresh list (with thumbnails), lays it out, repaints and emits screenUpdated().
    void rebuild();
    // Replaces only the thumbnails when the number of monitors is unchanged.
    void refreshThumbnails();
    // The display changed: wait (1 s steps, at most 10) until every monitor shows a picture, then
    // rebuild.
    void displayChanged();
    bool waiting() const { return m_timer.isActive(); }

    const QList<Entry>& entries() const { return m_entries; }
    QRect drawnDesktop() const { return m_drawnDesktop; }

signals:
    void screenUpdated();

public slots:
    // One step of the wait (the timer's; tests call it directly).
    void slot_timeout();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void layOut(const QList<TLScreenInfo>& list);

    ListSource m_source;
    QList<Entry> m_entries;
    QRect m_drawnDesktop;
    QTimer m_timer;
    int m_attempts = 0;
};

// The tablet picture, turned by the rotation, with its work area outlined.
class TLDevicePanel : public QWidget {
    Q_OBJECT

public:
    explicit TLDevicePanel(QWidget* parent = nullptr);
    void setLayout(const QSharedPointer<const TLDesignLayout>& layout);
    void setRotation(int degrees);
    int rotation() const { return m_rotation; }
    QRect workRect() const { return m_work; }

signals:
    void deviceUpdated();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void recompute();

    QSharedPointer<const TLDesignLayout> m_layout;
    QImage m_picture;
    int m_rotation = 0;
    QRect m_work;
};

// The layer over the miniature and the tablet picture: drags out the screen part and the tablet
// part and joins them with dashed lines.
class TLMappingConnector : public QWidget {
    Q_OBJECT

public:
    static constexpr int AllScreens = 99;

    TLMappingConnector(TLScreenPanel* screens, TLDevicePanel* device, QWidget* parent = nullptr);

    void selectScreen(int index);
    void setScreenPart(const QRect& r);
    void setDevicePart(const QRect& r);
    void setRotation(int degrees);
    // The chosen monitor's real size and drawn rectangle (in connector coordinates).
    QSize screenSize() const;
    QRect screenDrawnRect() const;
    QRect deviceDrawnRect() const;
    QRectF drawnScreenPart() const { return m_screenPart; }
    QRectF drawnDevicePart() const { return m_devicePart; }

signals:
    void screenPartChanged(int num, QRect r);
    void devicePartChanged(QRect r);

public slots:
    void slot_screenUpdated();
    void slot_deviceUpdated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect screensRect() const;
    QRect grownTarget() const;

    TLScreenPanel* m_screens;
    TLDevicePanel* m_device;
    QList<TLScreenPanel::Entry> m_list;
    int m_chosen = -1;
    int m_mode = 0; // 0 none, 1 screen, 2 tablet
    QPoint m_start, m_current;
    bool m_pressed = false;
    bool m_moved = false;
    QRectF m_screenPart;
    QRectF m_devicePart;
};

// The drawing area of the page (460 × 460): miniature, tablet picture and connector.
class TLScreenMappingPanel : public QWidget {
    Q_OBJECT

public:
    explicit TLScreenMappingPanel(QWidget* parent = nullptr);
    TLScreenPanel* screens() const { return m_screens; }
    TLDevicePanel* device() const { return m_device; }
    TLMappingConnector* connector() const { return m_connector; }

private:
    TLScreenPanel* m_screens;
    TLDevicePanel* m_device;
    TLMappingConnector* m_connector;
};

// The mapping page: which monitor and which part of it the tablet drives, which part of the
// tablet, the rotation; monitor identification and the calibration of pen displays.
class TLMappingPanel : public TLPanel {
    Q_OBJECT

public:
    explicit TLMappingPanel(ITLPageHost* host, QWidget* parent = nullptr);
    ~TLMappingPanel() override;

    void loadConfig(const TLDeviceConfig& config) override;
    void retranslate() override;
    void penSample(int x, int y, int pressure) override;
    void screensRebuilt() override;
    void setConnected(bool connected) override;
    void switchScreen() override;

    // Fills the page from a mapping; wholeMonitor asks for the whole chosen monitor.
    void loadMapping(const TLMappingConfig& mapping, bool wholeMonitor);

    TLScreenMappingPanel* mapArea() const { return m_mapArea; }
    TLScreenCalibrateDlg* calibrationDialog() const { return m_calibrate; }
    const QList<TLScreenDetectDlg*>& detectDialogs() const { return m_detect; }

public slots:
    void slot_screenUpdated();
    void slot_map_currentIndexChanged(int index);
    void slot_connector_screenPartChanged(int num, QRect r);
    void slot_connector_devicePartChanged(QRect r);
    void slot_device_currentIndexChanged(int index);
    void slot_ScreenX_valueChanged(int i);
    void slot_ScreenY_valueChanged(int i);
    void slot_ScreenW_valueChanged(int i);
    void slot_ScreenH_valueChanged(int i);
    void slot_DeviceX_valueChanged(int i);
    void slot_DeviceY_valueChanged(int i);
    void slot_DeviceW_valueChanged(int i);
    void slot_DeviceH_valueChanged(int i);
    void slot_switchScreen();
    void slot_CalibrateFinish(double Kx, double Ky, double Kcx, double Kcy);
    void slot_CalibrateCancelled();
    void on_btnFullScreen_clicked();
    void on_btnFullWork_clicked();
    void on_btnMonitorDetect_clicked();
    void on_btnMonitorCalibration_clicked();
    void on_btnMonitorColor_clicked();
    void on_btnRatio_toggled(bool on);

private:
    void buildUi();
    void fillMonitorList();
    void screenRule(TLAreaField field, int value);
    void deviceRule(TLAreaField field, int value);
    void setSpins(QSpinBox* const spins[4], const QRect& r);
    QRect spinRect(QSpinBox* const spins[4]) const;
    void resetScreenSpins();
    void applyScreenArea();
    void applyWorkArea();
    void updatePenDisplayButtons();
    void apply();
    QSize tabletExtent() const;
    const TLScreenInfo* chosenEntry() const;
    bool connectedDisplay() const;

    TLScreenMappingPanel* m_mapArea = nullptr;
    QPushButton* m_btnDetect = nullptr;
    QPushButton* m_btnColor = nullptr;
    QPushButton* m_btnFullScreen = nullptr;
    QPushButton* m_btnCalibrate = nullptr;
    QPushButton* m_btnFullWork = nullptr;
    QPushButton* m_btnRatio = nullptr;
    QComboBox* m_comboScreen = nullptr;
    QComboBox* m_comboRotate = nullptr;
    QSpinBox* m_screenSpins[4] = {};
    QSpinBox* m_deviceSpins[4] = {};
    QLabel* m_labels[13] = {};

    QList<TLScreenInfo> m_list;
    QSize m_monitorSize;
    QSize m_workDomain{100, 100};
    QRect m_chosenWork{0, 0, 100, 100}; // the tablet part as the user chose it (before proportions)
    bool m_loading = false;
    bool m_connected = false;
    QList<TLScreenDetectDlg*> m_detect;
    TLScreenCalibrateDlg* m_calibrate = nullptr;
    TLCalibrationFactors m_factorsBefore;
    bool m_calibrating = false;
};
