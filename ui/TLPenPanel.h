#pragma once

#include "config/TLAction.h"
#include "ui/TLPanel.h"

#include <QElapsedTimer>
#include <QList>
#include <QTimer>
#include <functional>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QSlider;
class TLCurvePanel;
class TLIndicateButton;
class TLPenWidget;
class TLSelectorButton;

// The pen page: pressure curve (handles or the Soft/Hard slider), the two barrel buttons, relative
// mode with its speed, the system pen option, live pressure and the pen's picture. Every change goes
// into the current device configuration (the buttons into the selected preset, when there is one)
// and to the pipeline at once.
class TLPenPanel : public TLPanel {
    Q_OBJECT

public:
    explicit TLPenPanel(ITLPageHost* host, QWidget* parent = nullptr);

    void loadConfig(const TLDeviceConfig& config) override;
    void retranslate() override;
    void refreshPresets(int index) override;
    void setPressure(int pressure, int maximum) override;
    void updateButtonText();
    void updatePressure(quint16 pressure, quint16 maxPressure);

    // The slider position of a control point (x1, y1) and the control point of a slider position.
    static int sliderValueForControl(double x1, double y1);
    static double controlForSliderValue(int value);

    // How the barrel button's action is edited: true and the new action when accepted. The default
    // opens the action selector; tests replace it.
    using ActionEditor = std::function<bool(const QString& title, const TLAction& current, TLAction& result)>;
    void setActionEditor(ActionEditor editor) { m_editor = std::move(editor); }

    // The monotonic milliseconds the pressure display is throttled by (tests replace it).
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

    TLCurvePanel* curvePanel() const { return m_curve; }
    QSlider* curveSlider() const { return m_sliderCurve; }
    TLIndicateButton* penButton(int id) const { return id == 1 ? m_penButton1 : m_penButton2; }
    TLSelectorButton* presetSelector() const { return m_preset; }
    QProgressBar* pressureBar() const { return m_progress; }
    QLabel* pressureLabel() const { return m_labelPressure; }

public slots:
    void slot_btn1_click();
    void slot_btn2_click();
    void slot_curve_paramChanged();
    void slot_timeout();
    void on_checkRelative_stateChanged(int arg1);
    void on_sliderRelative_valueChanged(int value);
    void on_sliderCurve_sliderMoved(int position);
    void on_sliderCurve_sliderReleased();
    void on_checkInk_stateChanged(int arg1);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void editButton(quint16 id, const QString& word);
    void applySlider(int value);
    void apply();
    TLAction buttonAction(quint16 id, bool* found = nullptr) const;

    TLPenWidget* m_penWidget;
    QLabel *m_labelHotKey, *m_label4, *m_labelPressure, *m_label9, *m_labelOutput, *m_labelInput,
        *m_labelSoft, *m_labelHard, *m_label6, *m_label8, *m_label7;
    TLIndicateButton *m_penButton1, *m_penButton2;
    QFrame* m_line;
    QProgressBar* m_progress;
    TLCurvePanel* m_curve;
    QSlider* m_sliderCurve;
    QSlider* m_sliderRelative;
    TLSelectorButton* m_preset;
    QGroupBox* m_group;
    QCheckBox* m_checkRelative;
    QCheckBox* m_checkInk;
    QTimer m_timer;
    QList<quint16> m_samples;
    bool m_loading = false; // filling the form from a record: no edits
    bool m_settingSlider = false;
    quint16 m_lastPressure = 0;
    std::function<qint64()> m_clock;
    qint64 m_lastShownMs = 0;
    ActionEditor m_editor;
};
