// tl_ui_shots <output dir> [language code]
// Shows the pen page, the action selector in each kind, the dial dialog, the preset menu and the
// preset dialog on the X display ($DISPLAY) and saves a picture of each. The preset dialog lists
// three programs started here whose windows carry their own icons (the test plays the window
// manager's client list). Exit code 1 when a picture could not be saved.
#include "app/TLLanguage.h"
#include "app/TLUiWiring.h"
#include "config/TLConfigFiles.h"
#include "config/TLConfigHolders.h"
#include "config/TLResourceTables.h"
#include "platform/linux/TLX11DeskProbe.h"
#include "ui/ITLPageHost.h"
#include "ui/TLActionSelector.h"
#include "ui/TLDialActionDlg.h"
#include "ui/TLHotkeyLineEdit.h"
#include "ui/TLMenuAction.h"
#include "ui/TLPenPanel.h"
#include "ui/TLPreseteSelector.h"
#include "ui/TLSelectorButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QResource>
#include <QScreen>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>
#include <cstdio>

namespace {

// A stub host for the pages. Config-change notices, screen refreshes and tips are dropped, and
// currentTabletContext reports no tablet, so every page draws without a live device.
struct Host : ITLPageHost {
    void notifyConfigChanged(bool) override {}
    bool currentTabletContext(TLTabletContext&) const override { return false; }
    void refreshScreens() override {}
    void showTip(const QString&, bool) override {}
};

// Runs a nested event loop for ms milliseconds, so pending paints, layouts and timers are
// processed. A plain sleep would block them.
void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// g_ok is cleared by any failed save and decides the exit code. g_dir is set once in main, before
// the first shot.
bool g_ok = true;
QString g_dir;

// grabWindow(0, ...) copies that rectangle of the whole screen instead of rendering the widget, so
// anything lying over it is captured too. The 150 ms wait lets the window map and paint first.
void shoot(QWidget* w, const QString& name) {
    w->show();
    w->raise();
    wait(150);
    const QPixmap shot =
        QGuiApplication::primaryScreen()->grabWindow(0, w->x(), w->y(), w->width(), w->height());
    if (!shot.save(g_dir + "/" + name + ".png")) {
        std::fprintf(stderr, "tl_ui_shots: cannot save %s\n", qPrintable(name));
        g_ok = false;
    }
}

// The result holds width and height followed by 48 x 48 ARGB pixels row by row: 2 + 2304 values.
// Pixels with x and y in 13..35 form a 23 x 23 square in mark; all others use argb.
std::vector<uint32_t> squareIcon(uint32_t argb, uint32_t mark) {
    std::vector<uint32_t> data = {48, 48};
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            data.push_back((x > 12 && x < 36 && y > 12 && y < 36) ? mark : argb);
    return data;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Without an output directory the tool exits with 2 before showing anything.
    if (argc < 2)
        return 2;
    g_dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_dir);
    // When the resource file is missing, the stylesheet below cannot be opened and the widgets
    // keep Qt's default style.
    QResource::registerResource(QCoreApplication::applicationDirPath() + "/TLTablet.rcc");
    buildResourceTables();
    QFile qss(QStringLiteral(":/res/qss/TLTablet.qss"));
    if (qss.open(QIODevice::ReadOnly | QIODevice::Text))
        app.setStyleSheet(QString::fromUtf8(qss.readAll()));
    TLLanguage language;
    // Only "de" and "ja" select a language; any other code falls back to English. The suffix still
    // uses the code given, so "fr" saves an English page as pen_page_fr.png.
    const QString lang = argc > 2 ? QString::fromLatin1(argv[2]) : QString();
    if (lang == "de")
        language.setLanguage(TLLanguageGerman);
    else if (lang == "ja")
        language.setLanguage(TLLanguageJapanese);
    else
        language.setLanguage(TLLanguageEnglish);
    const QString suffix = lang.isEmpty() ? QString() : "_" + lang;
    tlInstallUiServices(std::string());

    TLConfigFiles::setDefaultConfigDirOverride(QCoreApplication::applicationDirPath() + "/conf/default");
    TLDeviceConfig config;
    TLConfigFiles::loadDefaultConfig("GD1060", config);
    // Buttons 1 and 2 are overwritten so the page shows a key chord with two alternatives and a
    // right click.
    config.pen.buttons[1] = TLAction(TLActionKey, "Ctrl+Shift+Z;Ctrl+Y", 0);
    config.pen.buttons[2] = TLAction(TLActionMouse, {}, TLMouseRightClick);
    setCurrentDeviceConfig(config);
    Host host;
    TLPenPanel page(&host);
    page.move(40, 40);
    page.loadConfig(config);
    page.setAutoFillBackground(true);
    shoot(&page, "pen_page" + suffix);
    // With a language given, only the pen page is shot. All later pictures are made only in the
    // run without a language.
    if (!lang.isEmpty())
        return g_ok ? 0 : 1;
    // The curve slider is set to 10 and then 0 for the soft and hard shots, then back to 5. The 40
    // ms wait lets that change settle before the pressure reading is set.
    page.curveSlider()->setValue(10);
    shoot(&page, "pen_page_soft");
    page.curveSlider()->setValue(0);
    shoot(&page, "pen_page_hard");
    page.curveSlider()->setValue(5);
    wait(40);
    // 5200 of 8191 is about 63 % of the full pressure range.
    page.updatePressure(5200, 8191);
    shoot(&page, "pen_page_pressure");
    page.findChild<QCheckBox*>("checkRelative")->setChecked(true);
    page.findChild<QSlider*>("sliderRelative")->setValue(7);
    shoot(&page, "pen_page_relative");
    page.hide();

    const std::pair<const char*, TLAction> kinds[] = {
        {"keyboard", TLAction(TLActionKey, "Ctrl+Z;Shift+Win+S", 0)},
        {"mouse", TLAction(TLActionMouse, {}, TLMouseCtrlWheelDown)},
        {"switch", TLAction(TLActionMisc, {}, TLMiscPenEraser)},
        {"run", TLAction(TLActionRun, "/usr/bin/gimp", 0)},
        {"none", TLAction()},
    };
    for (const auto& [name, action] : kinds) {
        TLActionSelector selector;
        selector.setTitle("[Down Button] " + action.displayText());
        selector.setAction(action);
        selector.move(60, 30);
        // Only the keyboard kind gets key presses. They are Ctrl, then Alt with Ctrl held, then
        // Delete with Ctrl and Alt held, and sendEvent delivers each one to the hotkey edit at
        // once, before the shot.
        if (action.type == TLActionKey) {
            for (const auto& [key, mods] : std::initializer_list<std::pair<int, Qt::KeyboardModifiers>>{
                     {Qt::Key_Control, Qt::NoModifier},
                     {Qt::Key_Alt, Qt::ControlModifier},
                     {Qt::Key_Delete, Qt::ControlModifier | Qt::AltModifier}}) {
                QKeyEvent e(QEvent::KeyPress, key, mods);
                QApplication::sendEvent(selector.hotKeyEdit(), &e);
            }
        }
        shoot(&selector, QStringLiteral("selector_%1").arg(QLatin1String(name)));
    }

    TLDialActionDlg dial;
    TLDialSetting setting;
    // Three pairs of opposite actions: wheel up/down, Ctrl+- / Ctrl+=, and [ / ].
    setting.pairs = {
        {TLAction(TLActionMouse, {}, TLMouseWheelUp), TLAction(TLActionMouse, {}, TLMouseWheelDown)},
        {TLAction(TLActionKey, "Ctrl+-", 0), TLAction(TLActionKey, "Ctrl+=", 0)},
        {TLAction(TLActionKey, "[", 0), TLAction(TLActionKey, "]", 0)}};
    dial.setDial(1, setting);
    dial.move(60, 60);
    shoot(&dial, "dial_dialog");

    // Three programs with windows that carry their own icons, listed as a window manager would.
    QDir programs(g_dir + "/programs");
    programs.mkpath(".");
    QList<QProcess*> children;
    TLX11DeskProbe desk;
    std::vector<uint32_t> windows;
    const std::pair<const char*, std::pair<uint32_t, uint32_t>> names[] = {
        {"painter", {0xff3b85feu, 0xffffffffu}},
        {"sketcher", {0xffe0503cu, 0xfff8d040u}},
        {"inker", {0xff2a9d60u, 0xff101010u}}};
    int x = 700;
    for (const auto& [name, colours] : names) {
        const QString path = programs.filePath(QLatin1String(name));
        QFile::remove(path);
        // Copying sleep under each name gives every process its own executable path, which the
        // presets below point at.
        QFile::copy("/bin/sleep", path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        auto* p = new QProcess;
        // Each child sleeps 60 s unless it is killed at the end.
        p->start(path, {"60"});
        p->waitForStarted();
        children << p;
        // Each window is tied to its child's process id. The x positions are 700, 840 and 980.
        const uint32_t w = desk.createClientWindow(int32_t(p->processId()), x, 700, 120, 80);
        desk.setWindowIcon(w, squareIcon(colours.first, colours.second));
        windows.push_back(w);
        x += 140;
    }
    // The client list is set once, after all three windows exist.
    desk.setClientList(windows);

    // The menu: three presets, the last without an icon of its own (a program that is gone).
    QList<TLAppPresetPtr> presets;
    // Only painter and sketcher get presets; inker has a window but no preset. canonicalFilePath
    // resolves the copies just made.
    for (const char* name : {"painter", "sketcher"}) {
        auto p = std::make_shared<TLAppPreset>();
        p->name = name;
        p->path = QFileInfo(programs.filePath(name)).canonicalFilePath();
        presets << p;
    }
    auto gone = std::make_shared<TLAppPreset>();
    gone->name = "oldtool";
    gone->path = "/media/usb/oldtool";
    presets << gone;
    setAppPresets(presets);
    TLSelectorButton button;
    button.move(40, 40);
    // The button is shown and its menu rebuilt before the menu is moved and shot.
    button.show();
    button.rebuildMenu();
    button.menu()->move(100, 40);
    shoot(button.menu(), "preset_menu");
    button.menu()->hide();

    TLPreseteSelector dialog(&host);
    dialog.move(60, 60);
    // Selecting the first row makes the shot show a selected process.
    dialog.processTable()->setCurrentCell(0, 0);
    shoot(&dialog, "preset_dialog");

    // Each child is killed and reaped, so no copied sleep outlives the tool.
    for (QProcess* p : children) {
        p->kill();
        p->waitForFinished();
        delete p;
    }
    return g_ok ? 0 : 1;
}
