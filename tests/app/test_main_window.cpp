// The main window with the real manager on fake tablets (no devices, no hot-plug thread): start-up,
// close and exit, messages from a second start, hot-plug and resume, the dial switch tip, the
// buttons OK, Default and Cancel, the device list and retranslation; and the wait for a tray
// before the window shows at start.
#include "app/MainWindow.h"
#include "app/TLDriverSetup.h"
#include "app/TLLanguage.h"
#include "app/TLSettingsWiring.h"
#include "app/TLTrayWait.h"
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
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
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
    void plug(const QString& path, const QString& model) {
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
    bool find(const QString& path, TLTabletContext& out) {
        std::lock_guard<std::mutex> l(m);
        auto it = tablets.find(path);
        if (it == tablets.end())
            return false;
        out = it->second;
        return true;
    }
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
    bool open(const std::string& path) override {
        return m_bus->find(QString::fromStdString(path), m_context);
    }
    void close() override {}
    bool setDataCallback(TLTabletDataCallback callback) override { return bool(callback); }
    void clearDataCallback() override {}
    const TLTabletContext& context() const override { return m_context; }

private:
    FakeBus* m_bus;
    TLTabletContext m_context;
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(userRoot.isValid());
        TLConfigFiles::setUserConfigRootOverride(userRoot.path());
        TLConfigFiles::setDefaultConfigDirOverride(QStringLiteral(TL_TEST_BIN_DIR "/conf/default"));
        setCurrentDeviceConfig(TLDeviceConfig());
        clearAppPresets();
        TLTipMessageBox::setEnabled(true);
    }
    void TearDown() override {
        window.reset();
        TLConfigFiles::setUserConfigRootOverride(QString());
        TLConfigFiles::setDefaultConfigDirOverride(QString());
    }

    MainWindow& start(std::function<TLPanel*(int, ITLPageHost*)> makePage = {}) {
        MainWindow::Options o;
        o.makePage = std::move(makePage);
        o.useTray = false;
        o.services.searchTablets = [this] { return bus.all(); };
        o.services.makeTablet = [this] { return std::make_shared<FakeTablet>(&bus); };
        o.services.makeListener = [] { return ITLUsbListenerPtr(); };
        window = std::make_unique<MainWindow>(std::move(o));
        return *window;
    }

    // A hot-plug event as the listener thread delivers it, then its queued signal.
    void hotplug(const QString& path, bool arrived) {
        TLTabletContext c;
        c.devicePath = path;
        window->manager().onUsbHotplug(c, arrived, nullptr);
        QApplication::processEvents();
        QApplication::processEvents();
    }

    QString tipText() {
        QApplication::processEvents();
        TLTipMessageBox* box = TLTipMessageBox::instance();
        return box && box->isVisible() ? box->label()->text() : QString();
    }

    QTemporaryDir userRoot;
    FakeBus bus;
    std::unique_ptr<MainWindow> window;
};

// A page that remembers what the window told it about the tablet's connection.
class ConnectionPage : public TLPanel {
public:
    using TLPanel::TLPanel;
    void setConnected(bool connected) override { states.append(connected); }
    QList<bool> states;
};

// Answers the question about unsaved edits with the named button as soon as it shows (Cancel for
// an empty name, so that an unexpected question never blocks the test); remembers its text.
class UnsavedEditsAnswer {
public:
    explicit UnsavedEditsAnswer(const QString& button) {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->objectName() != QLatin1String("unsavedEdits"))
                return;
            m_timer.stop();
            question = box->text();
            if (auto* b = box->findChild<QPushButton*>(button.isEmpty() ? QStringLiteral("cancel") : button))
                b->click();
            else
                box->reject();
        });
        m_timer.start();
    }
    QString question;

private:
    QTimer m_timer;
};

// WCAG contrast ratio of two colours (1 to 21).
double contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

TEST_F(MainWindowTest, StartsHiddenOnTheAboutPageWithoutATablet) {
    MainWindow& w = start();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.size(), QSize(860, 610));
    EXPECT_FALSE(w.isConnected());
    EXPECT_EQ(w.currentPage(), MainWindow::AboutPage);
    EXPECT_FALSE(w.navigation()->isEnabled());
    EXPECT_FALSE(w.okButton()->isVisibleTo(&w));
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
    w.titleBar()->button(BarBtnClose)->click();
    EXPECT_FALSE(w.isVisible());
    w.slot_menuShowWindow(false);
    EXPECT_TRUE(w.close() == false); // the close is refused: the program stays in the tray
    EXPECT_FALSE(w.isVisible());
    w.slot_menuShowWindow(false);
    w.slot_titleBarClicked(BarBtnMin, QPoint());
    EXPECT_FALSE(w.isVisible());

    QTimer::singleShot(0, &w, [&w] { w.exitAction()->trigger(); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(MainWindowTest, OnlyTheShowMessageBringsTheWindowForward) {
    MainWindow& w = start();
    w.slot_receivedMessage(3, QByteArray("something else"));
    EXPECT_FALSE(w.isVisible());
    w.slot_receivedMessage(3, QByteArray("TALVO Tablet Driver "));
    EXPECT_FALSE(w.isVisible());
    w.showMinimized();
    w.hide();
    w.slot_receivedMessage(3, QByteArray("TALVO Tablet Driver"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.windowState() & Qt::WindowMinimized);
}

TEST_F(MainWindowTest, ReloadMessageReadsTheSettingsFilesAgainAndSelectsAllApplications) {
    MainWindow& w = start();
    // Without a tablet (or a model file) the common file is still read.
    TLCommonSettings common;
    common.disablePenTilt = true;
    ASSERT_TRUE(TLConfigFiles::writeCommonSettings(common));
    w.slot_receivedMessage(0, QByteArray(TLSettingsReloadMessage));
    EXPECT_TRUE(currentDeviceConfig().common.disablePenTilt);

    bus.plug("/dev/a", "GD1060");
    hotplug("/dev/a", true);
    TLAppPreset shell;
    shell.name = QStringLiteral("shell");
    shell.path = QStringLiteral("/bin/sh");
    shell.kind = 1;
    ASSERT_TRUE(TLConfigFiles::writePresetFile(shell, TLConfigFiles::presetDir() + "/shell.xml"));
    setAppPresets({std::make_shared<TLAppPreset>(shell), std::make_shared<TLAppPreset>(shell)});
    setCurrentAppPresetIndex(1);
    TLDeviceConfig changed = currentDeviceConfigCopy();
    changed.mapping.workRect = QRect(1, 2, 3, 4);
    ASSERT_TRUE(TLConfigFiles::writeModelFile(changed, TLConfigFiles::userModelDir() + "/GD1060.xml"));
    common.disablePenTilt = false;
    common.disablePenPressure = true;
    ASSERT_TRUE(TLConfigFiles::writeCommonSettings(common));

    w.slot_receivedMessage(0, QByteArray(TLSettingsReloadMessage));
    EXPECT_EQ(currentDeviceConfig().mapping.workRect, QRect(1, 2, 3, 4));
    EXPECT_TRUE(currentDeviceConfig().common.disablePenPressure);
    EXPECT_FALSE(currentDeviceConfig().common.disablePenTilt);
    EXPECT_EQ(appPresets().size(), 1);
    EXPECT_EQ(currentAppPresetIndex(), -1) << "the preset being edited may be another one now";
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowTest, HotplugFollowsTheCurrentTabletAndKeepsEditsOfIt) {
    MainWindow& w = start();
    bus.plug("/dev/a", "GD1060");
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
    for (int i = 0; i < 3; ++i)
        dial.pairs.append({TLAction(TLActionKey, QStringLiteral("Ctrl+%1").arg(i), 0),
                           TLAction(TLActionMouse, QString(), TLMouseWheelUp)});
    dial.index = 2;
    editCurrentDeviceConfig([&](TLDeviceConfig& c) { c.tablet.dials[1] = dial; });
    w.slot_dialActionSwitch(1);
    EXPECT_EQ(currentDeviceConfig().tablet.dials.value(1).index, 0);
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
    w.slot_dialActionSwitch(7);
    EXPECT_EQ(currentDeviceConfig(), before);
}

TEST_F(MainWindowTest, DefaultResetsOnlyTheCurrentPageAndItsPresets) {
    bus.plug("/dev/a", "GD1060");
    MainWindow& w = start();
    const TLDeviceConfig shipped = currentDeviceConfig();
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
    EXPECT_EQ(appPresets().size(), 1); // presets belong to the pen and hot-key pages

    w.navigation()->setCurrentRow(MainWindow::PenPage);
    setAppPresets({preset});
    setCurrentAppPresetIndex(0);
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
    ASSERT_EQ(appPresets().size(), 2);
    setCurrentAppPresetIndex(1);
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
    QFile::remove(TLConfigFiles::presetDir() + "/b.xml");
    ASSERT_TRUE(w.loadDeviceConfig("GD1060", false, false));
    EXPECT_EQ(currentAppPresetIndex(), -1);
}

TEST_F(MainWindowTest, SaveReportsItsOutcomeInTheTip) {
    bus.plug("/dev/a", "GD1060");
    MainWindow& w = start();
    TLTipMessageBox::setEnabled(false); // forced: shown anyway
    w.okButton()->click();
    EXPECT_EQ(tipText(), QStringLiteral("Configuration saved"));
    EXPECT_TRUE(QFile::exists(userRoot.filePath("usr/GD1060.xml")));

    // The user model directory cannot be written: the failure is reported, not hidden.
    QFile::remove(userRoot.filePath("usr/GD1060.xml"));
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
    const QString first = w.manager().tabletContexts().at(0).model;
    const QString second = w.manager().tabletContexts().at(1).model;
    EXPECT_EQ(currentDeviceConfig().tabletModel, first);
    w.slot_mainLogo_Click();
    ASSERT_TRUE(w.deviceSelector()->isVisible());
    EXPECT_EQ(w.deviceSelector()->list()->count(), 2);
    EXPECT_EQ(w.deviceSelector()->height(), 2 * 128 + 16);
    w.deviceSelector()->list()->setCurrentRow(1);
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
    TLLanguage language;
    ASSERT_TRUE(language.setLanguage(TLLanguageEnglish));
    MainWindow& w = start();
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
    EXPECT_EQ(texts(), english);
}

TEST_F(MainWindowTest, HotKeyMessageSettingOfTheCommonFileApplies) {
    TLCommonSettings common;
    common.showHotkeyMessage = false;
    ASSERT_TRUE(TLConfigFiles::writeCommonSettings(common));
    start();
    EXPECT_FALSE(TLTipMessageBox::isEnabled()); // at start-up, without a tablet

    common.showHotkeyMessage = true;
    ASSERT_TRUE(TLConfigFiles::writeCommonSettings(common));
    bus.plug("/dev/a", "GD1060");
    hotplug("/dev/a", true);
    EXPECT_TRUE(TLTipMessageBox::isEnabled()); // and after every load
}

TEST_F(MainWindowTest, ABurstOfScreenChangesRebuildsOnce) {
    MainWindow& w = start();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    for (int i = 0; i < 5; ++i) {
        emit screen->geometryChanged(screen->geometry());
        QTest::qWait(20);
    }
    EXPECT_EQ(w.displayRebuilds(), 0); // still settling
    QElapsedTimer t;
    t.start();
    while (w.displayRebuilds() == 0 && t.elapsed() < 3000)
        QTest::qWait(10);
    EXPECT_EQ(w.displayRebuilds(), 1);
    QTest::qWait(500);
    EXPECT_EQ(w.displayRebuilds(), 1);
}

namespace {

// After a display change the mapping in force is filled again from the monitors as they are now,
// whether or not the mapping page is open: the pen never keeps mapping to a vanished geometry.
TEST(MainWindowDisplay, ADisplayChangeFillsTheMappingAgain) {
    QTemporaryDir devices;
    ASSERT_TRUE(devices.isValid());
    TLDriverOptions options;
    options.hidDeviceDirectory = devices.path().toStdString();
    options.includeHidraw = false;
    options.displayName = ":65000"; // no X server: the toolkit's screens stand alone
    auto setup = std::make_shared<TLDriverSetup>(options);
    MainWindow::Options o;
    o.setup = setup;
    o.useTray = false;
    o.services.searchTablets = [] { return QList<TLTabletContext>(); };
    o.services.makeListener = [] { return ITLUsbListenerPtr(); };
    MainWindow window(std::move(o));
    editCurrentDeviceConfig([](TLDeviceConfig& c) {
        c.mapping.screenIndex = 0;
        c.mapping.monitorRect = QRect(0, 0, 5120, 2880);
        c.mapping.desktopSize = QSize(5120, 2880);
        c.mapping.screenRect = QRect(0, 0, 5120, 2880);
    });
    window.slot_displayChanged();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const TLMappingConfig m = currentDeviceConfig().mapping;
    EXPECT_EQ(m.monitorRect, screen);
    EXPECT_EQ(m.desktopSize, screen.size());
    EXPECT_EQ(m.screenRect, QRect(QPoint(0, 0), screen.size()));
    EXPECT_EQ(window.displayRebuilds(), 1);
}

} // namespace
TEST_F(MainWindowTest, EveryPageHearsWhetherATabletIsConnected) {
    QMap<int, ConnectionPage*> pages;
    MainWindow& w = start([&pages](int index, ITLPageHost* host) {
        auto* p = new ConnectionPage(host);
        pages.insert(index, p);
        return p;
    });
    ASSERT_EQ(pages.size(), MainWindow::PageCount - 1);
    auto last = [&pages](int index) {
        return pages[index]->states.isEmpty() ? -1 : int(pages[index]->states.last());
    };
    for (int i : pages.keys())
        EXPECT_EQ(last(i), 0) << "page " << i << " at start";
    bus.plug("/dev/a", "GD1060");
    hotplug("/dev/a", true);
    for (int i : pages.keys())
        EXPECT_EQ(last(i), 1) << "page " << i << " after the arrival";
    bus.unplug("/dev/a");
    hotplug("/dev/a", false);
    for (int i : pages.keys())
        EXPECT_EQ(last(i), 0) << "page " << i << " after the removal";
    EXPECT_TRUE(w.page(MainWindow::AboutPage)->findChild<QWidget*>("widgetDisconnected")->isVisibleTo(&w));
}

TEST_F(MainWindowTest, ChoosingAnotherTabletFirstSavesOrDiscardsUnsavedEdits) {
    bus.plug("/dev/a", "GD1060");
    bus.plug("/dev/b", "KL1260");
    const struct {
        bool edit;
        const char* answer; // the button pressed; empty: no question expected
        bool saveFails;
        bool switches;
        bool saved;
    } cases[] = {
        {false, "", false, true, false},       // nothing to lose: no question
        {true, "cancel", false, false, false}, // stays, the edit kept
        {true, "discard", false, true, false}, // switches, nothing written
        {true, "save", false, true, true},     // written first, then switches
        {true, "save", true, false, false},    // the save fails: stays with the edit, says so
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + (c.saveFails ? " (save fails)" : ""));
        window.reset();
        ASSERT_TRUE(QDir(userRoot.path()).removeRecursively() && QDir().mkpath(userRoot.path()));
        setCurrentDeviceConfig(TLDeviceConfig());
        clearAppPresets();
        MainWindow& w = start();
        ASSERT_EQ(w.manager().tabletCount(), 2);
        const QString first = w.manager().tabletContexts().at(0).model;
        const QString second = w.manager().tabletContexts().at(1).model;
        const bool relative = currentDeviceConfig().pen.relative;
        if (c.edit)
            editCurrentDeviceConfig([](TLDeviceConfig& d) { d.pen.relative = !d.pen.relative; });
        if (c.saveFails) {
            ASSERT_TRUE(QDir(userRoot.filePath("usr")).removeRecursively());
            QFile blocker(userRoot.filePath("usr"));
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        TLTipMessageBox::instance()->hide();
        UnsavedEditsAnswer answer(QString::fromLatin1(c.answer));
        w.slot_devSelector_itemClick(1);
        EXPECT_EQ(!answer.question.isEmpty(), c.edit);
        if (c.edit) {
            EXPECT_TRUE(answer.question.contains(first)) << answer.question.toStdString();
        }
        EXPECT_EQ(currentDeviceConfig().tabletModel, c.switches ? second : first);
        EXPECT_EQ(w.manager().tabletContexts().at(0).model, c.switches ? second : first);
        if (!c.switches) {
            EXPECT_NE(currentDeviceConfig().pen.relative, relative); // the edit is still there
        }
        TLDeviceConfig file;
        EXPECT_EQ(TLConfigFiles::loadUserConfig(first, file), c.saved);
        if (c.saved) {
            EXPECT_NE(file.pen.relative, relative);
        }
        if (c.saveFails) {
            EXPECT_EQ(tipText(), QStringLiteral("Failed to save the configuration"));
        }
    }
}

TEST_F(MainWindowTest, TitleBarButtonsStandOutFromTheBar) {
    MainWindow& w = start();
    const QImage bar = w.titleBar()->grab().toImage();
    for (BarBtnFlag f : {BarBtnClose, BarBtnMin, BarBtnSet}) {
        const QRect r = w.titleBar()->button(f)->geometry();
        const QColor background = bar.pixelColor(r.topLeft() + QPoint(1, 1));
        double best = 1;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                best = std::max(best, contrast(background, bar.pixelColor(x, y)));
        EXPECT_GE(best, 4.5) << "button " << f;
    }
}

TEST(TrayWait, ATrayNowOrWithinTheGracePeriodKeepsTheWindowHidden) {
    const struct {
        int trayAfterMs; // -1: never
        int graceMs;
        bool show;
    } cases[] = {
        {0, 60000, false},   // there at start: decided at once
        {150, 60000, false}, // the panel comes up a little later
        {-1, 300, true},     // none: the window shows after the period
    };
    for (const auto& c : cases) {
        QElapsedTimer t;
        t.start();
        TLTrayWait wait([&] { return c.trayAfterMs >= 0 && t.elapsed() >= c.trayAfterMs; }, c.graceMs, 20);
        QSignalSpy decided(&wait, &TLTrayWait::decided);
        wait.start();
        if (c.trayAfterMs == 0) {
            EXPECT_EQ(decided.size(), 1); // no event loop needed
        }
        EXPECT_TRUE(decided.size() == 1 || decided.wait(30000));
        ASSERT_EQ(decided.size(), 1) << c.trayAfterMs;
        EXPECT_EQ(decided[0][0].toBool(), c.show) << c.trayAfterMs;
        if (c.show) {
            EXPECT_GE(t.elapsed(), c.graceMs);
        } else {
            EXPECT_LT(t.elapsed(), 30000); // long before the period is over
        }
        QTest::qWait(100);
        EXPECT_EQ(decided.size(), 1); // once only
        EXPECT_TRUE(wait.isDecided());
    }
}
