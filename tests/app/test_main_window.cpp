// The main window with the real manager on fake tablets (no devices, no hot-plug thread): start-up,
// close and exit, messages from a second start, hot-plug and resume, the dial switch tip, the
// buttons OK, Default and Cancel, the device list and retranslation.
#include "app/MainWindow.h"
#include "app/TLLanguage.h"
#include "config/TLConfigFiles.h"
#include "config/TLConfigHolders.h"
#include "ui/TLDeviceSelector.h"
#include "ui/TLMainLogo.h"
#include "ui/TLNavItem.h"
#include "ui/TLPanel.h"
#include "ui/TLTipMessageBox.h"
#include "ui/TLTitleBar.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>
#include <mutex>

// Readable failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The tablets "plugged in": device path -> description.
class FakeBus {
public:
    // Plugging a path that is already plugged replaces its description; only devicePath and model
    // are filled in.
    void plug(const QString& path, const QString& model) {
        // Every member takes m, so a search or open arriving from another thread sees the map
        // either before or after a plug, never halfway.
        std::lock_guard<std::mutex> l(m);
        TLTabletContext c;
        c.devicePath = path;
        c.model = model;
        tablets[path] = c;
    }
    void unplug(const QString& path) {
        std::lock_guard<std::mutex> l(m);
        tablets.erase(path);
    }
    // out is written only when the path is plugged; otherwise it keeps whatever it held.
    bool find(const QString& path, TLTabletContext& out) {
        std::lock_guard<std::mutex> l(m);
        auto it = tablets.find(path);
        if (it == tablets.end())
            return false;
        out = it->second;
        return true;
    }
    // std::map keeps its keys sorted, so the list comes in path order: "/dev/a" before "/dev/b".
    QList<TLTabletContext> all() {
        std::lock_guard<std::mutex> l(m);
        QList<TLTabletContext> out;
        for (const auto& [path, c] : tablets)
            out.append(c);
        return out;
    }

private:
    std::mutex m;
    std::map<QString, TLTabletContext> tablets;
};

class FakeTablet : public ITLTablet {
public:
    explicit FakeTablet(FakeBus* bus) : m_bus(bus) {}
    // Opening succeeds only for a path plugged at that moment, and copies its description into
    // m_context.
    bool open(const std::string& path) override {
        return m_bus->find(QString::fromStdString(path), m_context);
    }
    void close() override {}
    // Any non-empty callback is accepted, but no data is ever sent to it.
    bool setDataCallback(TLTabletDataCallback callback) override { return bool(callback); }
    void clearDataCallback() override {}
    // The copy taken at open stays available after the path is unplugged from the bus.
    const TLTabletContext& context() const override { return m_context; }

private:
    FakeBus* m_bus;
    TLTabletContext m_context;
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test reads and writes user configuration only under its own temporary folder, and
        // the shipped defaults come from the build directory.
        ASSERT_TRUE(userRoot.isValid());
        TLConfigFiles::setUserConfigRootOverride(userRoot.path());
        TLConfigFiles::setDefaultConfigDirOverride(QStringLiteral(TL_TEST_BIN_DIR "/conf/default"));
        // The current device configuration and the presets are process-wide, so they are cleared
        // here or a test would inherit the previous test's state.
        setCurrentDeviceConfig(TLDeviceConfig());
        clearAppPresets();
        // DialSwitchAdvancesThePairAndShowsItsActions and SaveReportsItsOutcomeInTheTip turn the
        // tip box off, so every test starts with it on again.
        TLTipMessageBox::setEnabled(true);
    }
    void TearDown() override {
        // The window goes first, while the overrides still point at the test folders.
        window.reset();
        TLConfigFiles::setUserConfigRootOverride(QString());
        TLConfigFiles::setDefaultConfigDirOverride(QString());
    }

    MainWindow& start() {
        MainWindow::Options o;
        o.useTray = false;
        // The manager finds whatever the test has plugged into bus at the moment it searches.
        o.services.searchTablets = [this] { return bus.all(); };
        o.services.makeTablet = [this] { return std::make_shared<FakeTablet>(&bus); };
        // An empty listener: hot-plug events reach the manager only through hotplug() below.
        o.services.makeListener = [] { return ITLUsbListenerPtr(); };
        window = std::make_unique<MainWindow>(std::move(o));
        return *window;
    }

    // A hot-plug event as the listener thread delivers it, then its queued signal.
    void hotplug(const QString& path, bool arrived) {
        // The event carries only the path, as a listener reports it; the model comes from the bus
        // when the manager opens the tablet.
        TLTabletContext c;
        c.devicePath = path;
        window->manager().onUsbHotplug(c, arrived, nullptr);
        // Events are processed twice so that work queued while the first round runs has also run
        // before the test checks.
        QApplication::processEvents();
        QApplication::processEvents();
    }

    QString tipText() {
        // Pending events run first, so a tip requested just before is already shown; a missing or
        // hidden box gives an empty string.
        QApplication::processEvents();
        TLTipMessageBox* box = TLTipMessageBox::instance();
        return box && box->isVisible() ? box->label()->text() : QString();
    }

    QTemporaryDir userRoot;
    FakeBus bus;
    // Declared last, so it is destroyed before bus, to which every FakeTablet it made still
    // points.
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(MainWindowTest, StartsHiddenOnTheAboutPageWithoutATablet) {
    MainWindow& w = start();
    EXPECT_FALSE(w.isVisible());
    // 860 by 610: each page below is 700 by 500 and sits at x = 10 + 140 = 150, y = 10 + 28 = 38
    // in window coordinates.
    EXPECT_EQ(w.size(), QSize(860, 610));
    EXPECT_FALSE(w.isConnected());
    EXPECT_EQ(w.currentPage(), MainWindow::AboutPage);
    EXPECT_FALSE(w.navigation()->isEnabled());
    EXPECT_FALSE(w.okButton()->isVisibleTo(&w));
    // Page i's window title, in the order of MainWindow's page numbers: pen, hot key, mapping,
    // about.
    const char* names[] = {"TLPenPanel", "TLHotKeyPanel", "TLMappingPanel", "TLAboutPanel"};
    for (int i = 0; i < MainWindow::PageCount; ++i) {
        EXPECT_EQ(w.page(i)->windowTitle(), QLatin1String(names[i]));
        EXPECT_EQ(w.page(i)->size(), QSize(700, 500));
        EXPECT_EQ(w.page(i)->mapTo(&w, QPoint(0, 0)), QPoint(10 + 140, 10 + 28));
    }
    EXPECT_EQ(w.windowTitle(), QStringLiteral("TALVO Tablet Driver"));
    // Without a tray the window must be reachable.
    EXPECT_TRUE(w.showAtStart());
}

TEST_F(MainWindowTest, CloseHidesAndOnlyExitQuits) {
    MainWindow& w = start();
    w.slot_menuShowWindow(false);
    ASSERT_TRUE(w.isVisible());
    // The close button of the title bar hides the window, as the minimize button does below.
    w.titleBar()->button(BarBtnClose)->click();
    EXPECT_FALSE(w.isVisible());
    w.slot_menuShowWindow(false);
    EXPECT_TRUE(w.close() == false); // the close is refused: the program stays in the tray
    EXPECT_FALSE(w.isVisible());
    w.slot_menuShowWindow(false);
    w.slot_titleBarClicked(BarBtnMin, QPoint());
    EXPECT_FALSE(w.isVisible());

    // The exit is triggered from inside the loop, once exec is running.
    QTimer::singleShot(0, &w, [&w] { w.exitAction()->trigger(); });
    QTimer guard;
    guard.setSingleShot(true);
    // If the exit action does not end the loop within 5 s, the guard ends it with 99, so a hang
    // fails the check instead of blocking the run.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    // 0 means the loop was ended by the exit action and not by the guard.
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(MainWindowTest, OnlyTheShowMessageBringsTheWindowForward) {
    MainWindow& w = start();
    // Only an exact match of the message text shows the window: other text and the same text with
    // a trailing space both leave it hidden.
    w.slot_receivedMessage(3, QByteArray("something else"));
    EXPECT_FALSE(w.isVisible());
    w.slot_receivedMessage(3, QByteArray("TALVO Tablet Driver "));
    EXPECT_FALSE(w.isVisible());
    // Minimized and then hidden, so the message must both show the window and clear the minimized
    // state.
    w.showMinimized();
    w.hide();
    w.slot_receivedMessage(3, QByteArray("TALVO Tablet Driver"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.windowState() & Qt::WindowMinimized);
}

TEST_F(MainWindowTest, HotplugFollowsTheCurrentTabletAndKeepsEditsOfIt) {
    MainWindow& w = start();
    bus.plug("/dev/a", "GD1060");
    // The first tablet connects: navigation opens on the pen page and its model's configuration
    // becomes current.
    hotplug("/dev/a", true);
    EXPECT_TRUE(w.isConnected());
    EXPECT_EQ(w.currentPage(), MainWindow::PenPage);
    EXPECT_TRUE(w.navigation()->isEnabled());
    EXPECT_EQ(currentDeviceConfig().tabletModel, QStringLiteral("GD1060"));
    EXPECT_EQ(w.logo()->modelName(), QStringLiteral("GD1060"));

    // An unsaved edit survives another tablet coming and going.
    editCurrentDeviceConfig([](TLDeviceConfig& c) { c.pen.relative = !c.pen.relative; });
    const TLDeviceConfig edited = currentDeviceConfig();
    bus.plug("/dev/b", "KL1260");
    // A second tablet does not replace the one in use, and its leaving does not disturb it either.
    hotplug("/dev/b", true);
    EXPECT_EQ(currentDeviceConfig(), edited);
    bus.unplug("/dev/b");
    hotplug("/dev/b", false);
    EXPECT_EQ(currentDeviceConfig(), edited);
    EXPECT_EQ(w.currentPage(), MainWindow::PenPage);

    // After resume the same tablet is found again: nothing is thrown away.
    w.slot_resumed();
    EXPECT_EQ(currentDeviceConfig(), edited);
    EXPECT_TRUE(w.isConnected());

    bus.unplug("/dev/a");
    // With the current tablet gone the window falls back to the about page with navigation
    // disabled and no model in the logo.
    hotplug("/dev/a", false);
    EXPECT_FALSE(w.isConnected());
    EXPECT_EQ(w.currentPage(), MainWindow::AboutPage);
    EXPECT_FALSE(w.navigation()->isEnabled());
    EXPECT_TRUE(w.logo()->modelName().isEmpty());

    // Asleep, another tablet was plugged in: resume loads its configuration and selects the pen page.
    bus.plug("/dev/c", "KL1260");
    w.slot_resumed();
    EXPECT_TRUE(w.isConnected());
    EXPECT_EQ(w.currentPage(), MainWindow::PenPage);
    EXPECT_EQ(currentDeviceConfig().tabletModel, QStringLiteral("KL1260"));
}

TEST_F(MainWindowTest, DialSwitchAdvancesThePairAndShowsItsActions) {
    bus.plug("/dev/a", "GD1060");
    MainWindow& w = start();
    TLDialSetting dial;
    // Three pairs, each a key action "Ctrl+0", "Ctrl+1" or "Ctrl+2" on the left and a wheel-up
    // mouse action on the right.
    for (int i = 0; i < 3; ++i)
        dial.pairs.append({TLAction(TLActionKey, QStringLiteral("Ctrl+%1").arg(i), 0),
                           TLAction(TLActionMouse, QString(), TLMouseWheelUp)});
    // 2 is the last pair, so the switch below wraps round to 0.
    dial.index = 2;
    editCurrentDeviceConfig([&](TLDeviceConfig& c) { c.tablet.dials[1] = dial; });
    w.slot_dialActionSwitch(1);
    EXPECT_EQ(currentDeviceConfig().tablet.dials.value(1).index, 0);
    // The tip shows both actions of the pair now selected, pairs[0], in their display form.
    const QString expected = QStringLiteral("Action 1 [L]%1  [R]%2")
                                 .arg(dial.pairs[0].first.displayText(), dial.pairs[0].second.displayText());
    EXPECT_EQ(tipText(), expected);

    // With hot-key messages off the pair still advances, silently; an unknown dial changes nothing.
    TLTipMessageBox::instance()->hide();
    TLTipMessageBox::setEnabled(false);
    w.slot_dialActionSwitch(1);
    EXPECT_EQ(currentDeviceConfig().tablet.dials.value(1).index, 1);
    EXPECT_TRUE(tipText().isEmpty());
    const TLDeviceConfig before = currentDeviceConfig();
    // Dial 7 was never set up, so the configuration stays exactly as it was.
    w.slot_dialActionSwitch(7);
    EXPECT_EQ(currentDeviceConfig(), before);
}

TEST_F(MainWindowTest, DefaultResetsOnlyTheCurrentPageAndItsPresets) {
    bus.plug("/dev/a", "GD1060");
    MainWindow& w = start();
    // No user file exists yet, so the configuration loaded at start is the shipped one.
    const TLDeviceConfig shipped = currentDeviceConfig();
    // One edit on each of the pen, hot-key and mapping pages, so each Default or Cancel below can
    // be seen to touch only its own page.
    editCurrentDeviceConfig([](TLDeviceConfig& c) {
        c.pen.relative = !c.pen.relative;
        c.tablet.enableFlags ^= TLEnableDials;
        c.mapping.rotation = 90;
    });
    auto preset = std::make_shared<TLAppPreset>();
    preset->name = QStringLiteral("paint");
    setAppPresets({preset});
    setCurrentAppPresetIndex(0);

    w.navigation()->setCurrentRow(MainWindow::MappingPage);
    w.defaultButton()->click();
    EXPECT_EQ(currentDeviceConfig().mapping, shipped.mapping);
    EXPECT_FALSE(currentDeviceConfig().pen == shipped.pen);
    EXPECT_FALSE(currentDeviceConfig().tablet == shipped.tablet);
    // Default on the mapping page resets the mapping alone and leaves the presets.
    EXPECT_EQ(appPresets().size(), 1); // presets belong to the pen and hot-key pages

    w.navigation()->setCurrentRow(MainWindow::PenPage);
    setAppPresets({preset});
    setCurrentAppPresetIndex(0);
    // Default on the pen page resets the pen settings and also drops every preset and the
    // selection.
    w.defaultButton()->click();
    EXPECT_EQ(currentDeviceConfig().pen, shipped.pen);
    EXPECT_FALSE(currentDeviceConfig().tablet == shipped.tablet);
    EXPECT_TRUE(appPresets().isEmpty());
    EXPECT_EQ(currentAppPresetIndex(), -1);
    EXPECT_EQ(currentAppPreset(), nullptr);

    // Cancel brings back the saved file (none: the shipped defaults) for the current page only.
    w.navigation()->setCurrentRow(MainWindow::HotKeyPage);
    w.cancelButton()->click();
    EXPECT_EQ(currentDeviceConfig().tablet, shipped.tablet);
}

TEST_F(MainWindowTest, ReloadingOnePageKeepsTheOtherPagesPresetEditsAndTheProgramBeingEdited) {
    bus.plug("/dev/a", "GD1060");
    const QString bin = userRoot.filePath("bin");
    QDir().mkpath(bin);
    // Creates an empty executable file under bin and a preset for it whose pen button 1 and hard
    // key 1 both send key.
    auto program = [&](const QString& name, const QString& key) {
        QFile f(bin + "/" + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.setPermissions(f.permissions() | QFile::ExeOwner);
        TLAppPreset p;
        p.name = name;
        p.path = bin + "/" + name;
        p.config.pen.buttons[1] = TLAction(TLActionKey, key, 0);
        p.config.tablet.hardKeys[1] = TLAction(TLActionKey, key, 0);
        EXPECT_TRUE(TLConfigFiles::writePresetFile(p, TLConfigFiles::presetDir() + "/" + name + ".xml"));
    };
    program("a", "A");
    program("b", "B");
    MainWindow& w = start();
    // One preset each for "a" and "b"; "b" is at index 1.
    ASSERT_EQ(appPresets().size(), 2);
    setCurrentAppPresetIndex(1);
    // The same preset gets a pen edit and a hot-key edit, so Cancel on one page can be seen to
    // spare the other.
    editCurrentAppPreset([](TLAppPreset& p) {
        p.config.pen.buttons[1] = TLAction(TLActionKey, "PenEdit", 0);
        p.config.tablet.hardKeys[1] = TLAction(TLActionKey, "KeyEdit", 0);
    });

    // Cancel on the pen page: the pen edits go, the hot-key page's edits to the same preset stay.
    w.navigation()->setCurrentRow(MainWindow::PenPage);
    w.cancelButton()->click();
    ASSERT_NE(currentAppPreset(), nullptr);
    EXPECT_EQ(currentAppPreset()->path, bin + "/b");
    EXPECT_EQ(currentAppPreset()->config.pen.buttons.value(1).text, QStringLiteral("B"));
    EXPECT_EQ(currentAppPreset()->config.tablet.hardKeys.value(1).text, QStringLiteral("KeyEdit"));

    // A full reload that brings a new preset in front of it: the same program stays selected, not
    // the same position; when its preset is gone, none is.
    program("aa", "AA");
    ASSERT_TRUE(w.loadDeviceConfig("GD1060", false, false));
    ASSERT_EQ(appPresets().size(), 3);
    EXPECT_EQ(currentAppPresetIndex(), 2);
    EXPECT_EQ(currentAppPreset()->path, bin + "/b");
    // With "b"'s preset file gone the next reload finds no preset for the program, so none is
    // selected.
    QFile::remove(TLConfigFiles::presetDir() + "/b.xml");
    ASSERT_TRUE(w.loadDeviceConfig("GD1060", false, false));
    EXPECT_EQ(currentAppPresetIndex(), -1);
}

TEST_F(MainWindowTest, SaveReportsItsOutcomeInTheTip) {
    bus.plug("/dev/a", "GD1060");
    MainWindow& w = start();
    TLTipMessageBox::setEnabled(false); // forced: shown anyway
    // With a tablet connected OK writes the model's file into the user folder, usr/GD1060.xml.
    w.okButton()->click();
    EXPECT_EQ(tipText(), QStringLiteral("Configuration saved"));
    EXPECT_TRUE(QFile::exists(userRoot.filePath("usr/GD1060.xml")));

    // The user model directory cannot be written: the failure is reported, not hidden.
    QFile::remove(userRoot.filePath("usr/GD1060.xml"));
    // A plain file now takes the place of the usr folder, so the model file cannot be created
    // beneath it.
    ASSERT_TRUE(QDir(userRoot.filePath("usr")).removeRecursively());
    QFile blocker(userRoot.filePath("usr"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    w.okButton()->click();
    EXPECT_EQ(tipText(), QStringLiteral("Failed to save the configuration"));
}

TEST_F(MainWindowTest, DeviceListSwitchesTablets) {
    bus.plug("/dev/a", "GD1060");
    bus.plug("/dev/b", "KL1260");
    MainWindow& w = start();
    ASSERT_EQ(w.manager().tabletCount(), 2);
    // The models come from the manager's own order, so the test does not depend on which path it
    // lists first.
    const QString first = w.manager().tabletContexts().at(0).model;
    const QString second = w.manager().tabletContexts().at(1).model;
    EXPECT_EQ(currentDeviceConfig().tabletModel, first);
    w.slot_mainLogo_Click();
    ASSERT_TRUE(w.deviceSelector()->isVisible());
    EXPECT_EQ(w.deviceSelector()->list()->count(), 2);
    // 272 pixels: 128 for each of the two rows plus 16.
    EXPECT_EQ(w.deviceSelector()->height(), 2 * 128 + 16);
    w.deviceSelector()->list()->setCurrentRow(1);
    // Choosing row 1 closes the list and moves that tablet to the front of the manager's list,
    // where its configuration becomes current.
    w.deviceSelector()->slot_devList_itemClicked(w.deviceSelector()->list()->item(1));
    EXPECT_FALSE(w.deviceSelector()->isVisible());
    EXPECT_EQ(w.manager().tabletContexts().at(0).model, second);
    EXPECT_EQ(currentDeviceConfig().tabletModel, second);

    // Hot-plug closes an open list.
    w.slot_mainLogo_Click();
    ASSERT_TRUE(w.deviceSelector()->isVisible());
    bus.plug("/dev/c", "CV156");
    hotplug("/dev/c", true);
    EXPECT_FALSE(w.deviceSelector()->isVisible());
}

TEST_F(MainWindowTest, RetranslatesEveryText) {
    // Switched to English before the window is built, so the first texts read are English.
    TLLanguage language;
    ASSERT_TRUE(language.setLanguage(TLLanguageEnglish));
    MainWindow& w = start();
    // Collects the texts in a fixed order: index 2 is the OK button, index 5 the show action;
    // labels are found by object name.
    auto texts = [&w] {
        QStringList t;
        t << w.windowTitle() << w.titleBar()->title() << w.okButton()->text() << w.defaultButton()->text()
          << w.cancelButton()->text() << w.showAction()->text() << w.exitAction()->text()
          << w.titleBar()->button(BarBtnClose)->toolTip();
        for (int i = 0; i < w.navigation()->count(); ++i)
            t << qobject_cast<TLNavItem*>(w.navigation()->itemWidget(w.navigation()->item(i)))->text();
        for (const char* n : {"version", "company", "copyright", "connMsg", "labHelp"})
            t << w.page(MainWindow::AboutPage)->findChild<QLabel*>(QLatin1String(n))->text();
        t << w.page(MainWindow::PenPage)->findChild<QLabel*>("label_9")->text();
        return t;
    };
    const QStringList english = texts();
    EXPECT_EQ(english[2], QStringLiteral("OK"));
    EXPECT_EQ(english[5], QStringLiteral("Show Window(&S)"));
    // After each switch every collected text must differ from English, except "OK".
    for (TLLanguageType type : {TLLanguageSimplifiedChinese, TLLanguageJapanese}) {
        ASSERT_TRUE(language.setLanguage(type));
        const QStringList translated = texts();
        ASSERT_EQ(translated.size(), english.size());
        for (int i = 0; i < english.size(); ++i) {
            if (english[i] == QStringLiteral("OK"))
                continue; // the same word in Japanese
            EXPECT_NE(translated[i], english[i]) << type << ": " << english[i].toStdString();
        }
    }
    ASSERT_TRUE(language.setLanguage(TLLanguageEnglish));
    // Switching back gives exactly the English list, so retranslation restores every text.
    EXPECT_EQ(texts(), english);
}

TEST_F(MainWindowTest, HotKeyMessageSettingOfTheCommonFileApplies) {
    TLCommonSettings common;
    common.showHotkeyMessage = false;
    // The common file is written before start, so the setting is read at start-up.
    ASSERT_TRUE(TLConfigFiles::writeCommonSettings(common));
    start();
    EXPECT_FALSE(TLTipMessageBox::isEnabled()); // at start-up, without a tablet

    common.showHotkeyMessage = true;
    ASSERT_TRUE(TLConfigFiles::writeCommonSettings(common));
    bus.plug("/dev/a", "GD1060");
    // Written again with the opposite value, then a tablet is loaded: the load reads the file
    // anew.
    hotplug("/dev/a", true);
    EXPECT_TRUE(TLTipMessageBox::isEnabled()); // and after every load
}

TEST_F(MainWindowTest, ABurstOfScreenChangesRebuildsOnce) {
    MainWindow& w = start();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    // Five geometry changes 20 ms apart, about 100 ms in all.
    for (int i = 0; i < 5; ++i) {
        emit screen->geometryChanged(screen->geometry());
        QTest::qWait(20);
    }
    // No rebuild yet, even though the changes have all arrived.
    EXPECT_EQ(w.displayRebuilds(), 0); // still settling
    QElapsedTimer t;
    t.start();
    // Waits at most 3 s for the rebuild, polling every 10 ms.
    while (w.displayRebuilds() == 0 && t.elapsed() < 3000)
        QTest::qWait(10);
    EXPECT_EQ(w.displayRebuilds(), 1);
    // Another half second with no second rebuild: the five changes ended in exactly one.
    QTest::qWait(500);
    EXPECT_EQ(w.displayRebuilds(), 1);
}
