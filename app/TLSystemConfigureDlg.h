#pragma once

#include "ui/BarBtnFlag.h"

#include <QDialog>
#include <QPoint>
#include <memory>

class ITLSettingsPrompt;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TLSwitchButton;
class TLTitleBar;

// What the software settings dialog needs from the program around it.
class ITLSettingsHost {
public:
    virtual ~ITLSettingsHost() = default;
    // The model of the current tablet; empty when none is connected.
    virtual QString currentModel() const = 0;
    // Hand the current device configuration to the pipeline and repaint.
    virtual void applyConfiguration() = 0;
    // The settings files changed on disk (import, reset): load them again everywhere.
    virtual void reloadSettings() = 0;
    virtual void showTip(const QString& text, bool force) = 0;
    // The Diagnose button.
    virtual void openDiagnose(QWidget* parent) = 0;
    // Whether a compositor draws translucent windows (else the margin is painted).
    virtual bool compositing() const = 0;
};

// "Software Settings": the program-wide switches and the language, export and import of all
// settings, reset to the shipped defaults, and the way to the diagnose dialog.
class TLSystemConfigureDlg : public QDialog {
    Q_OBJECT

public:
    // The language list: entry texts (translated in this class's context) and their language codes.
    static const int LanguageCount = 9;
    static const char* const LanguageTexts[LanguageCount];
    static const qint32 LanguageTypes[LanguageCount];

    TLSystemConfigureDlg(ITLSettingsHost& host, std::shared_ptr<ITLSettingsPrompt> prompt,
                         QWidget* parent = nullptr);
    ~TLSystemConfigureDlg() override;

    // Shows the common settings of the current device configuration.
    void showCurrentValues();

    TLSwitchButton* switchButton(int index) const { return m_switches[index]; }
    QComboBox* languageList() const { return m_language; }
    QTabWidget* tabs() const { return m_tabs; }
    TLTitleBar* titleBar() const { return m_titleBar; }

public slots:
    void slot_title_buttonClick(BarBtnFlag flag, QPoint pt);
    void on_btnCancel_clicked();
    void on_btnOK_clicked();
    void on_btnImport_clicked();
    void on_btnExport_clicked();
    void on_btnReset_clicked();
    void on_comboLanguage_currentIndexChanged(int index);
    void on_btnDiagnose_clicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildUi();
    void retranslateUi();

    ITLSettingsHost& m_host;
    std::shared_ptr<ITLSettingsPrompt> m_prompt;
    bool m_translucent = false;
    TLTitleBar* m_titleBar = nullptr;
    QTabWidget* m_tabs = nullptr;
    TLSwitchButton* m_switches[5] = {};
    QLabel* m_switchLabels[5] = {};
    QComboBox* m_language = nullptr;
    QLabel* m_labLanguage = nullptr;
    QLabel* m_labBackup = nullptr;
    QLabel* m_labMaintenance = nullptr;
    QPushButton* m_btnExport = nullptr;
    QPushButton* m_btnImport = nullptr;
    QPushButton* m_btnReset = nullptr;
    QPushButton* m_btnDiagnose = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;
    // The stored language, kept when the list has no entry for it.
    qint32 m_storedLanguage = 0;
};
