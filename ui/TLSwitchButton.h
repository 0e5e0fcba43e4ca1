#pragma once

#include <QWidget>

// An on/off switch. A mouse release toggles it and emits stateChanged; setState changes it quietly.
class TLSwitchButton : public QWidget {
    Q_OBJECT

public:
    explicit TLSwitchButton(QWidget* parent = nullptr);
    bool state() const { return m_state; }
    void setState(bool on);

signals:
    void stateChanged(bool state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_state = false;
};
