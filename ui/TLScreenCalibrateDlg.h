#pragma once

#include "ui/TLMappingGeometry.h"

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>

class QFrame;
class QLabel;

// The calibration of a pen display: five targets shown one after another over the whole monitor;
// the user touches each with the pen, and from where the cursor landed the four correction factors
// are computed. Esc, or cancel() (the tablet left), ends it without a result; so do touches from
// which no sound factors follow.
class TLScreenCalibrateDlg : public QDialog {
    Q_OBJECT

public:
    explicit TLScreenCalibrateDlg(QWidget* parent = nullptr);

    // Covers the monitor (an override-redirect window on its rectangle), takes the keyboard and
    // shows the first target. maxX, maxY: the tablet's logical size; rotationIndex 0..3.
    void startCalibration(const QRect& geometry, int maxX, int maxY, int rotationIndex);
    // One pen sample (pressure after the curve); ignored while hidden.
    void penSample(int pressure);
    // Ends a running calibration without a result (emits CalibrateCancelled).
    void cancel();

    int currentIndex() const { return m_index; }
    bool running() const { return isVisible(); }

    // For tests: where the cursor is (global coordinates) and the monotonic clock (milliseconds).
    void setCursorSource(std::function<QPoint()> source) { m_cursor = std::move(source); }
    void setClock(std::function<int64_t()> clock) { m_clock = std::move(clock); }

signals:
    void CalibrateFinish(double Kx, double Ky, double Kcx, double Kcy);
    void CalibrateCancelled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void finish();

    int m_index = 0;
    std::array<QPoint, 5> m_points{};
    TLTouchGate m_gate;
    int m_rotation = 0;
    std::function<QPoint()> m_cursor;
    std::function<int64_t()> m_clock;
};

// A big number over one screen for two seconds, to tell the monitors apart.
class TLScreenDetectDlg : public QDialog {
    Q_OBJECT

public:
    explicit TLScreenDetectDlg(QWidget* parent = nullptr);
    void showNumber(int number, const QRect& screen);
    QLabel* label() const { return m_label; }

private:
    QFrame* m_frame;
    QLabel* m_label;
    QTimer m_timer;
};
