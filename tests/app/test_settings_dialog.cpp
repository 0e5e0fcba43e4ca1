// The software settings dialog with scripted file choosers and message boxes, on a real settings
// folder: the language list, OK, export, import and reset, and what each tells the user.
#include "app/TLLanguage.h"
#include "app/TLSettingsPrompt.h"
#include "app/TLSystemConfigureDlg.h"
#include "config/TLConfigFiles.h"
#include "config/TLConfigHolders.h"
#include "config/TLSettingsPackage.h"
#include "ui/TLSwitchButton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Counts the calls the dialog makes to its host and records each tip with its force flag;
// currentModel always answers "GD1060".
struct FakeHost : ITLSettingsHost {
    QString model = QStringLiteral("GD1060");
    int applied = 0, reloads = 0, diagnose = 0;
    QList<QPair<QString, bool>> tips;
    QString currentModel() const override { return model; }
    void applyConfiguration() override { ++applied; }
    void reloadSettings() override { ++reloads; }
    void showTip(const QString& text, bool force) override { tips.append({text, force}); }
    void openDiagnose(QWidget*) override { ++diagnose; }
    bool compositing() const override { return false; }
};

struct ScriptedPrompt : ITLSettingsPrompt {
    QStringList files;   // answers of the file choosers, in order
    bool answer = false; // answer of the question
    QStringList shown;   // "info|warning: title / text" and the choosers' titles
    QString saveFileName(QWidget*, const QString& title, const QString& proposed,
                         const QString& filter) override {
        shown << "save: " + title + " / " + proposed + " " + filter;
        // Each chooser takes the next scripted answer; when the list is used up it returns an
        // empty string, which reads as a cancelled chooser.
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    QString openFileName(QWidget*, const QString& title, const QString& filter) override {
        shown << "open: " + title + " " + filter;
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    void information(QWidget*, const QString& title, const QString& text) override {
        shown << "info: " + title + " / " + text;
    }
    void warning(QWidget*, const QString& title, const QString& text) override {
        shown << "warning: " + title + " / " + text;
    }
    bool confirm(QWidget*, const QString& title, const QString& text, const QString& yes,
                 const QString& no) override {
        // Records the question with its button texts and returns the scripted answer.
        shown << "question: " + title + " / " + text + " [" + yes + "|" + no + "]";
        return answer;
    }
};

bool writeBytes(const QString& path, const QByteArray& data) {
    QFile f(path);
    // True only when the whole buffer was written.
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

class SettingsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // User settings live under conf in the temporary folder; comm.xml is written there.
        root = dir.filePath("conf");
        TLConfigFiles::setUserConfigRootOverride(root);
        // The default folder does not exist until a test creates it, so at first no model has a
        // shipped file.
        TLConfigFiles::setDefaultConfigDirOverride(dir.filePath("default"));
        setCurrentDeviceConfig(TLDeviceConfig());
        // A fresh prompt per test, so scripted answers and the recorded list never carry over.
        prompt = std::make_shared<ScriptedPrompt>();
        language.setLanguage(TLLanguageEnglish);
    }
    void TearDown() override {
        // Back to English so a language chosen in a test does not outlive it.
        language.setLanguage(TLLanguageEnglish);
        TLConfigFiles::setUserConfigRootOverride(QString());
        TLConfigFiles::setDefaultConfigDirOverride(QString());
    }
    std::unique_ptr<TLSystemConfigureDlg> open() {
        // The window is shown so that the result checks below follow the dialog's own accept and
        // reject.
        auto dlg = std::make_unique<TLSystemConfigureDlg>(host, prompt);
        dlg->show();
        return dlg;
    }

    TLLanguage language;
    QTemporaryDir dir;
    QString root;
    FakeHost host;
    std::shared_ptr<ScriptedPrompt> prompt;
};

// Translated with whatever translator is installed at the time of the call, so expectations follow
// the language the test switched to.
QString translated(const char* text) {
    return QCoreApplication::translate("TLSystemConfigureDlg", text);
}

TEST_F(SettingsDialog, LanguageListSwitchesAtOnceAndKeepsALanguageWithoutAnEntry) {
    // Russian has no entry: none is selected, and OK keeps it rather than storing "none chosen".
    editCurrentDeviceConfig([](TLDeviceConfig& c) { c.common.language = TLLanguageRussian; });
    auto dlg = open();
    // No entry matches Russian, so the list shows no selection.
    EXPECT_EQ(dlg->languageList()->currentIndex(), -1);
    dlg->on_btnOK_clicked();
    TLCommonSettings stored;
    ASSERT_TRUE(TLConfigFiles::readCommonSettings(stored));
    EXPECT_EQ(stored.language, TLLanguageRussian);
    EXPECT_EQ(currentDeviceConfig().common.language, TLLanguageRussian);

    // Choosing an entry switches once, retranslates the list in place and stores nothing on disk.
    editCurrentDeviceConfig([](TLDeviceConfig& c) { c.common.language = TLLanguageEnglish; });
    dlg = open();
    // English is the fifth entry, index 4.
    ASSERT_EQ(dlg->languageList()->currentIndex(), 4);
    QSignalSpy switched(&language, &TLLanguage::languageChanged);
    // Index 0 is Simplified Chinese; selecting it switches the language at once.
    dlg->languageList()->setCurrentIndex(0);
    EXPECT_EQ(switched.count(), 1);
    EXPECT_EQ(language.currentLanguage(), TLLanguageSimplifiedChinese);
    // Still nine entries after the switch: the list is retranslated in place rather than rebuilt
    // with a different set.
    EXPECT_EQ(dlg->languageList()->count(), 9);
    EXPECT_EQ(dlg->languageList()->currentIndex(), 0);
    EXPECT_NE(dlg->windowTitle(), QStringLiteral("Software Settings"));
    EXPECT_EQ(dlg->windowTitle(), translated("Software Settings"));
    EXPECT_EQ(dlg->languageList()->itemText(4), translated("English"));
    // The choice is in the current configuration right away, before OK.
    EXPECT_EQ(currentDeviceConfig().common.language, TLLanguageSimplifiedChinese);
    dlg->on_btnCancel_clicked();
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    // Cancel neither reverts the language in the current configuration nor writes the common file.
    EXPECT_EQ(currentDeviceConfig().common.language, TLLanguageSimplifiedChinese);
    ASSERT_TRUE(TLConfigFiles::readCommonSettings(stored));
    EXPECT_EQ(stored.language, TLLanguageRussian) << "Cancel wrote the common file";
}

TEST_F(SettingsDialog, OkStoresTheSwitchesAndShowsAFailedWrite) {
    auto dlg = open();
    // The switches in the dialog's order: hot key message, screen orientation, layout, tilt, pressure.
    const bool states[5] = {false, true, false, true, true};
    for (int i = 0; i < 5; ++i)
        dlg->switchButton(i)->setState(states[i]);
    dlg->on_btnOK_clicked();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    TLCommonSettings stored;
    ASSERT_TRUE(TLConfigFiles::readCommonSettings(stored));
    TLCommonSettings expected;
    expected.showHotkeyMessage = false;
    expected.useSysScreenOrientation = true;
    expected.showComponentLayout = false;
    expected.disablePenTilt = true;
    expected.disablePenPressure = true;
    expected.language = TLLanguageEnglish;
    // Whatever the switches held, the language field must keep English, the language in force when
    // the dialog opened.
    EXPECT_TRUE(stored == expected);
    EXPECT_TRUE(currentDeviceConfig().common == expected);
    // A successful save applies the configuration once and shows no tip.
    EXPECT_EQ(host.applied, 1);
    EXPECT_TRUE(host.tips.isEmpty());

    // comm.xml cannot be written: the choice still applies, and the user is told.
    ASSERT_TRUE(QFile::remove(root + "/comm.xml") && QDir().mkpath(root + "/comm.xml"));
    dlg = open();
    dlg->switchButton(0)->setState(true);
    dlg->on_btnOK_clicked();
    EXPECT_TRUE(currentDeviceConfig().common.showHotkeyMessage);
    ASSERT_EQ(host.tips.size(), 1);
    // The failure tip is forced, so it is shown even when hot-key messages are off.
    EXPECT_EQ(host.tips[0], qMakePair(translated("Failed to save the configuration"), true));
}

TEST_F(SettingsDialog, ExportImportAndResetTellTheUserWhatHappened) {
    auto dlg = open();
    const QString pkg = dir.filePath("backup");
    prompt->files = QStringList{
        pkg, pkg, dir.filePath("missing/x.tlpkg"), QString(), dir.filePath("junk.tlpkg"), pkg + ".tlpkg"};
    dlg->on_btnExport_clicked(); // nothing saved yet
    TLDeviceConfig c;
    c.tabletModel = QStringLiteral("GD1060");
    ASSERT_TRUE(writeBytes(TLConfigFiles::userModelDir() + "/GD1060.xml", TLConfigFiles::modelDocument(c)));
    dlg->on_btnExport_clicked();
    dlg->on_btnExport_clicked(); // into a folder that does not exist
    dlg->on_btnImport_clicked(); // nothing chosen
    ASSERT_TRUE(writeBytes(dir.filePath("junk.tlpkg"), QByteArray(100, 'j')));
    dlg->on_btnImport_clicked();
    // The junk file is rejected and nothing is reloaded.
    EXPECT_EQ(host.reloads, 0);
    dlg->on_btnImport_clicked();
    EXPECT_EQ(host.reloads, 1);
    // The export stored the package under the chosen name with ".tlpkg" added.
    EXPECT_TRUE(QFile::exists(pkg + ".tlpkg"));

    dlg->on_btnReset_clicked(); // answered "No"
    EXPECT_TRUE(QFile::exists(TLConfigFiles::userModelDir() + "/GD1060.xml"));
    prompt->answer = true;
    // Answered "Yes", but the model has no shipped file, so no reload follows.
    dlg->on_btnReset_clicked(); // no shipped file for the model: nothing changes, silently
    EXPECT_EQ(host.reloads, 1);
    ASSERT_TRUE(QDir().mkpath(dir.filePath("default")));
    ASSERT_TRUE(writeBytes(dir.filePath("default/GD1060.xml"), TLConfigFiles::modelDocument(c)));
    // A common file is written so its removal by the reset can be seen.
    ASSERT_TRUE(writeBytes(root + "/comm.xml", TLConfigFiles::commonSettingsDocument({})));
    // Now a shipped file exists: the reset reloads, which is the second reload in all, and deletes
    // comm.xml.
    dlg->on_btnReset_clicked();
    EXPECT_EQ(host.reloads, 2);
    EXPECT_FALSE(QFile::exists(root + "/comm.xml"));

    const QString ex = translated("Export Settings"), im = translated("Import Settings");
    const QString question = "question: " + translated("Software Settings") + " / " +
                             translated("This will reset all Settings to default, are you sure?") + " [" +
                             translated("Yes") + "|" + translated("No") + "]";
    // Every prompt in order: each chooser, each outcome message, and the same question for all
    // three resets, since neither the cancelled import nor the silent reset adds a message.
    EXPECT_EQ(
        prompt->shown,
        QStringList(
            {"save: " + ex + " / tltablet *.tlpkg",
             "warning: " + ex + " / " + translated("No Settings are exported, please save them first"),
             "save: " + ex + " / tltablet *.tlpkg",
             "info: " + ex + " / " + translated("Settings export completed"),
             "save: " + ex + " / tltablet *.tlpkg",
             "warning: " + ex + " / " + translated("Settings export abort"), "open: " + im + " *.tlpkg",
             "open: " + im + " *.tlpkg", "warning: " + im + " / " + translated("Invalid package file"),
             "open: " + im + " *.tlpkg", "info: " + im + " / " + translated("Settings import completed"),
             question, question, question}));
    // Diagnose is handed to the host, which counts the call.
    dlg->on_btnDiagnose_clicked();
    EXPECT_EQ(host.diagnose, 1);
}

} // namespace
