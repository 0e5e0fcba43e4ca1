/*
 * Connects the software settings dialog to the main window through a host adapter and reloads
 * settings after the files on disk change. The adapter forwards each host request to MainWindow
 * and lives on the stack only for the duration of the modal dialog. tlReloadSettings serves both
 * the dialog's import and reset and the reload message from another copy of the program.
 */
#include "app/TLSettingsWiring.h"

#include "app/MainWindow.h"
#include "app/TLLanguage.h"
#include "app/TLSettingsPrompt.h"
#include "app/TLSystemConfigureDlg.h"
#include "config/TLConfigFiles.h"
#include "config/TLConfigHolders.h"
#include "ui/TLDiagnoseDlg.h"
#include "ui/TLPanel.h"
#include "ui/TLTipMessageBox.h"

const char* const TLSettingsReloadMessage = "TALVO Tablet Driver: reload settings";

namespace {

QString modelOf(MainWindow& window) {
    const ITLTabletPtr t = window.manager().currentTablet();
    // An empty model means no tablet is current.
    return t ? t->context().model : QString();
}

class MainWindowSettingsHost : public ITLSettingsHost {
public:
    explicit MainWindowSettingsHost(MainWindow& window) : m_window(window) {}

    QString currentModel() const override { return modelOf(m_window); }
    void applyConfiguration() override {
        m_window.notifyConfigChanged(false);
        m_window.update();
    }
    void reloadSettings() override { tlReloadSettings(m_window); }
    void showTip(const QString& text, bool force) override { m_window.showTip(text, force); }
    void openDiagnose(QWidget* parent) override {
        // Modal over the settings dialog; diagnose mode is on for as long as it is open.
        TLDiagnoseDlg dlg(&m_window.manager(), parent);
        dlg.exec();
    }
    bool compositing() const override { return !m_window.opaqueMargin(); }

private:
    MainWindow& m_window;
};

} // namespace

void tlOpenSoftwareSettings(MainWindow& window) {
    // The dialog is not opened without a connected tablet.
    if (window.manager().tabletCount() <= 0)
        return;
    MainWindowSettingsHost host(window);
    TLSystemConfigureDlg dialog(host, tlDialogSettingsPrompt(), &window);
    dialog.exec();
}

void tlReloadSettings(MainWindow& window) {
    // The preset being edited may be gone or be another one now.
    setCurrentAppPresetIndex(-1);
    const QString model = modelOf(window);
    // When there is no model, or its file fails to load, at least the common settings are
    // refreshed. The read starts from the values in memory and replaces them only if it succeeds.
    if (model.isEmpty() || !window.loadDeviceConfig(model, false, false)) {
        TLCommonSettings common = currentDeviceConfig().common;
        if (TLConfigFiles::readCommonSettings(common))
            editCurrentDeviceConfig([&](TLDeviceConfig& c) { c.common = common; });
        TLTipMessageBox::setEnabled(common.showHotkeyMessage);
        window.notifyConfigChanged(false);
    }
    setAppPresets(TLConfigFiles::loadAllPresets());
    // Selected again after the preset list is replaced, so the index refers to the new list.
    setCurrentAppPresetIndex(-1);
    for (int i : {MainWindow::PenPage, MainWindow::HotKeyPage})
        if (TLPanel* p = window.page(i))
            p->refreshPresets(0);
    if (!model.isEmpty())
        window.reloadTablet();

    TLLanguage* language = TLLanguage::instance();
    qint32 wanted = currentDeviceConfig().common.language;
    // A stored code outside English..Spanish, such as TLLanguageNone, falls back to the system
    // language. The switch happens only when the code differs from the installed one, so no
    // languageChanged is emitted needlessly.
    if (wanted < TLLanguageEnglish || wanted > TLLanguageSpanish)
        wanted = TLLanguage::systemDefaultLanguage();
    if (language && language->currentLanguage() != wanted)
        language->setLanguage(wanted);
}
