#pragma once

#include "display/ITLDDCControl.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class TLTitleBar;

// The display adjustment dialog: brightness, contrast, colour preset and RGB gains of one monitor,
// chosen by its EDID base block. Changes reach the monitor at once; Confirm stores them in the
// monitor, every other way out (Cancel, Esc, the title bar's close) puts back what was read at opening.
class TLDDCControlDlg : public QDialog {
    Q_OBJECT

public:
    using ControlFactory = std::function<std::shared_ptr<ITLDDCControl>()>;

    TLDDCControlDlg(QWidget* parent, std::vector<uint8_t> edid, ControlFactory factory = createDDCControl);
    ~TLDDCControlDlg() override;

    // Reads the monitor, then runs the dialog modally.
    int showMonitor();
    // Reads the monitor and fills the form; false when the monitor cannot be adjusted.
    bool initialise();
    bool supported() const { return m_supported; }
    // Why the monitor cannot be adjusted; empty when it can.
    QString reason() const;

public slots:
    void slot_color_temp_buttonClicked(int id);
    void on_sliderBrightness_valueChanged(int value);
    void on_sliderContrast_valueChanged(int value);
    void on_sliderR_valueChanged(int value);
    void on_sliderG_valueChanged(int value);
    void on_sliderB_valueChanged(int value);
    void on_sliderBrightness_sliderMoved(int position);
    void on_sliderContrast_sliderMoved(int position);
    void on_sliderR_sliderMoved(int position);
    void on_sliderG_sliderMoved(int position);
    void on_sliderB_sliderMoved(int position);
    void on_sliderBrightness_sliderReleased();
    void on_sliderContrast_sliderReleased();
    void on_sliderR_sliderReleased();
    void on_sliderG_sliderReleased();
    void on_sliderB_sliderReleased();
    void on_btnDefault_clicked();
    void on_btnCancel_clicked();
    void on_btnConfirm_clicked();
    // Every way out without Confirm ends here.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum Feature { Brightness, Contrast, Red, Green, Blue, FeatureCount };
    struct Initial {
        bool read = false;
        int value = 0;
    };

    void buildForm();
    void retranslate();
    void readFeatures(bool remember);
    void readPreset(bool remember);
    void showPreset(int code);
    void sliderChanged(Feature feature, int value, bool fromUser);
    void setRgbEnabled(bool enabled);
    void restore();

    std::vector<uint8_t> m_edid;
    ControlFactory m_factory;
    std::shared_ptr<ITLDDCControl> m_ddc;
    uint32_t m_flags = 0;
    Initial m_initial[FeatureCount];
    Initial m_initialPreset;
    bool m_initialised = false;
    bool m_loading = false;
    bool m_supported = false;
    bool m_finished = false;
    TLDdcStatus m_status = TLDdcStatus::NoDisplay;

    QFrame* m_frame = nullptr;
    TLTitleBar* m_titleBar = nullptr;
    QWidget* m_adjust = nullptr;
    QLabel* m_reason = nullptr;
    QSlider* m_sliders[FeatureCount] = {};
    QLabel* m_values[FeatureCount] = {};
    QLabel* m_labels[FeatureCount] = {};
    QLabel* m_colourLabel = nullptr;
    QLabel* m_gainLabel = nullptr;
    QButtonGroup* m_presets = nullptr;
    QPushButton* m_btnDefault = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QPushButton* m_btnConfirm = nullptr;
};
