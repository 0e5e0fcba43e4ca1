/*
 * Builds and runs the program's top-level window: a frameless, fixed-size frame with a title bar,
 * a side navigation list, four stacked settings pages and an optional tray icon. The constructor
 * builds the widgets, starts the manager's pipeline, connects its signals back to the window and
 * loads the current tablet's configuration through followTablets. Configuration goes from disk
 * through loadDeviceConfig into the current device configuration and the pages. Each change is
 * handed to the manager as a copy through setConfiguration. m_currentPath records whose
 * configuration is loaded, so hot-plug and resume reload only when the current tablet changes.
 */
#include "app/MainWindow.h"
#include "app/TLDriverSetup.h"
#include "app/TLLanguage.h"
#include "app/TLSettingsWiring.h"
#include "display/TLDDCControlDlg.h"

#include "config/TLConfigFiles.h"
#include "config/TLConfigHolders.h"
#include "config/TLPresetList.h"
#include "config/TLResourceTables.h"
#include "core/TLMonitorList.h"
#include "core/TLScreenMapping.h"
#include "platform/TLDesktopSession.h"
#include "ui/TLAboutPanel.h"
#include "ui/TLDeviceSelector.h"
#include "ui/TLFramedDialog.h"
#include "ui/TLHotKeyPanel.h"
#include "ui/TLMainLogo.h"
#include "ui/TLMappingPanel.h"
#include "ui/TLNavItem.h"
#include "ui/TLPanel.h"
#include "ui/TLPenPanel.h"
#include "ui/TLPreseteSelector.h"
#include "ui/TLTipMessageBox.h"
#include "ui/TLTitleBar.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QFile>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cstdio>

// Compared with the locally decoded text of each received message in slot_receivedMessage; any
// text other than this and the settings-reload message is ignored.
const char* const MainWindow::ShowMessage = "TALVO Tablet Driver";

namespace {

// Screen changes come in bursts (an output goes, the others move); one rebuild after the last.
constexpr int DisplayDebounceMs = 300;
// Inset of the frame on every side: at 860x610 the frame is 840x590, and the 10-pixel border is
// where the shadow or the painted fill shows.
constexpr int FrameMargin = 10;

// Indexed by PageIndex, in the same order as navTexts in retranslateUi and the navigation rows, so
// row i, icon i and page i belong together.
const char* const kNavIcons[MainWindow::PageCount] = {
    ":/res/image/comm/nav_pen_24x24.png",
    ":/res/image/comm/nav_key_24x24.png",
    ":/res/image/comm/nav_map_24x24.png",
    ":/res/image/comm/nav_about_24x24.png",
};

// Returns an empty string when the resource cannot be opened, and buildUi then sets no style sheet
// at all.
QString readStyleSheet(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(f.readAll());
}

} // namespace

// m_manager is built from m_options.services after m_options has been moved in, which depends on
// m_options being declared first in the class. m_translucent must be known before buildUi applies
// WA_TranslucentBackground.
MainWindow::MainWindow(Options options, QWidget* parent)
    : QMainWindow(parent), m_options(std::move(options)), m_manager(m_options.services) {
    // Registers the enum so it can be carried in queued signal connections.
    qRegisterMetaType<BarBtnFlag>("BarBtnFlag");
    // With a compositor the margin around the frame is transparent and carries the shadow; without
    // one a translucent window shows black there, so the margin is painted instead.
    m_translucent = m_options.session && m_options.session->compositingManagerRunning();
    // Framed dialogs are given the same compositor decision before any window is built.
    TLFramedDialog::setTranslucentMargins(m_translucent);
    buildUi();
    buildTray();

    m_selector = new TLDeviceSelector(this);
    connect(m_selector, &TLDeviceSelector::itemClick, this, &MainWindow::slot_devSelector_itemClick);
    // Created before applyHotkeyMessageSetting and followTablets below, both of which call into
    // TLTipMessageBox.
    TLTipMessageBox::create();

    // Start the pipeline.
    m_manager.initialize();
    m_manager.startWorker();
    // Queued connections deliver these through the window's event loop, so the slots run in the
    // window's thread whichever thread emits them.
    connect(&m_manager, &TLApplicationManager::usbHotplug, this, &MainWindow::slot_usbHotplug,
            Qt::QueuedConnection);
    connect(&m_manager, &TLApplicationManager::penDataChanged, this, &MainWindow::slot_penDataChanged,
            Qt::QueuedConnection);
    connect(&m_manager, &TLApplicationManager::dialActionSwitch, this, &MainWindow::slot_dialActionSwitch,
            Qt::QueuedConnection);
    // Uses the default connection type, unlike the three above; it does nothing when no mapping
    // page exists, because page returns null for a missing index.
    connect(&m_manager, &TLApplicationManager::switchScreen, this, [this] {
        if (TLPanel* mapping = page(MappingPage))
            mapping->switchScreen();
    });

    // Applies the common tip setting before any device configuration exists; loadDeviceConfig
    // later applies the value from the device configuration instead.
    TLCommonSettings common;
    TLConfigFiles::readCommonSettings(common);
    applyHotkeyMessageSetting(common);
    // Forced, so the configuration loads even when the device path matches m_currentPath. With no
    // tablet the UI goes to the disconnected state and the About page.
    followTablets(true);

    // The language object may be absent; a negative current language leaves the About panel's
    // language untouched.
    if (TLLanguage* language = TLLanguage::instance()) {
        connect(language, &TLLanguage::languageChanged, this, &MainWindow::slot_languageChanged);
        if (language->currentLanguage() >= 0)
            m_about->setLanguage(language->currentLanguage());
    }
    connect(this, &MainWindow::settingsRequested, this, [this] { tlOpenSoftwareSettings(*this); });
    watchScreens();
    // Without a session object, resume is never watched and the tablets are reloaded only on
    // hot-plug.
    if (m_options.session)
        m_options.session->watchResume([this] { slot_resumed(); });
}

MainWindow::~MainWindow() = default;

// Lays everything out with fixed geometry inside m_frame: the title bar across the top, a side
// panel NavWidth wide with the logo and navigation, and to its right the page area with the three
// buttons below the pages. All pages share position (0,0) in m_pageArea and stay hidden until
// showPage shows one.
void MainWindow::buildUi() {
    setObjectName(QStringLiteral("MainWindow"));
    setFixedSize(WindowWidth, WindowHeight);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    // Only translucent when a compositor runs; otherwise paintEvent fills the whole window, margin
    // included.
    setAttribute(Qt::WA_TranslucentBackground, m_translucent);
    const QString qss = readStyleSheet(QStringLiteral(":/res/qss/MainWindow.qss"));
    if (!qss.isEmpty())
        setStyleSheet(qss);
    setWindowIcon(QIcon(QStringLiteral(":/res/image/comm/logo.png")));

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);
    m_frame = new QFrame(central);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setGeometry(FrameMargin, FrameMargin, WindowWidth - 2 * FrameMargin,
                         WindowHeight - 2 * FrameMargin);
    auto* shadow = new QGraphicsDropShadowEffect(m_frame);
    // A zero offset spreads the shadow evenly on all four sides, and the blur radius of 10 equals
    // FrameMargin, so it fits in the margin.
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(50, 50, 50, 80));
    shadow->setBlurRadius(10);
    m_frame->setGraphicsEffect(shadow);

    m_titleBar = new TLTitleBar(m_frame);
    m_titleBar->setGeometry(0, 0, m_frame->width(), TitleHeight);
    m_titleBar->setButtonMask(BarBtnClose | BarBtnMin | BarBtnSet);
    m_titleBar->setDragTarget(this);
    connect(m_titleBar, &TLTitleBar::titleBarClicked, this, &MainWindow::slot_titleBarClicked);

    auto* side = new QWidget(m_frame);
    side->setObjectName(QStringLiteral("sidePanel"));
    side->setAttribute(Qt::WA_StyledBackground);
    side->setGeometry(0, TitleHeight, NavWidth, m_frame->height() - TitleHeight);
    m_logo = new TLMainLogo(side);
    m_logo->setGeometry(10, 8, 120, 120);
    connect(m_logo, &TLMainLogo::Click, this, &MainWindow::slot_mainLogo_Click);

    m_nav = new QListWidget(side);
    m_nav->setObjectName(QStringLiteral("navList"));
    // Tall enough for every row without scrolling: 4 rows of 56 plus 4 gives 228 pixels, starting
    // at y 140, below the 120-pixel logo placed at y 8.
    m_nav->setGeometry(0, 140, NavWidth, PageCount * 56 + 4);
    m_nav->setFrameShape(QFrame::NoFrame);
    m_nav->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_nav->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_nav->setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < PageCount; ++i) {
        auto* item = new QListWidgetItem(m_nav);
        item->setSizeHint(QSize(NavWidth, 56));
        // The label starts empty; retranslateUi fills it from navTexts.
        m_nav->setItemWidget(item, new TLNavItem(QLatin1String(kNavIcons[i]), QString()));
    }
    // Connected after the rows exist. The first page shown is chosen later by setConnectedUi,
    // while m_currentPage is still -1.
    connect(m_nav, &QListWidget::currentItemChanged, this, &MainWindow::slot_nav_currentItemChanged);

    m_pageArea = new QWidget(m_frame);
    m_pageArea->setObjectName(QStringLiteral("pageArea"));
    m_pageArea->setGeometry(NavWidth, TitleHeight, TLPanel::PageWidth, m_frame->height() - TitleHeight);
    for (int i = 0; i < PageCount; ++i) {
        TLPanel* p = createPage(i);
        p->setParent(m_pageArea);
        p->move(0, 0);
        p->applyPageName();
        p->hide();
        // Keyed by PageIndex; page() returns null for any index not inserted here.
        m_pages.insert(i, p);
        connect(p, &TLPanel::appSelectChanged, this, &MainWindow::slot_appSelectChanged);
        connect(p, &TLPanel::appMarkClicked, this, &MainWindow::slot_appMarkClicked);
    }

    auto makeButton = [this](const char* name) {
        auto* b = new QPushButton(m_pageArea);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    m_btnOK = makeButton("btnOK");
    m_btnDefault = makeButton("btnDefault");
    m_btnCancel = makeButton("btnCancel");
    // Buttons are 100x32, right-aligned 20 pixels from the page edge with 10-pixel gaps: Cancel
    // starts at PageWidth-120, Default at PageWidth-230 and OK at PageWidth-340.
    const int y = TLPanel::PageHeight + 14;
    m_btnCancel->setGeometry(TLPanel::PageWidth - 20 - 100, y, 100, 32);
    m_btnDefault->setGeometry(TLPanel::PageWidth - 20 - 210, y, 100, 32);
    m_btnOK->setGeometry(TLPanel::PageWidth - 20 - 320, y, 100, 32);
    connect(m_btnOK, &QPushButton::clicked, this, &MainWindow::on_btnOK_clicked);
    connect(m_btnDefault, &QPushButton::clicked, this, &MainWindow::on_btnDefault_clicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &MainWindow::on_btnCancel_clicked);
    // At this point m_actShow and m_tray are still null, so the tray part is skipped; buildTray
    // calls retranslateUi again once they exist.
    retranslateUi();
}

// A makePage factory from the options may supply any page except About, and a null result falls
// back to the built-in page. The About page is always built here, so m_about is set once buildUi
// has run.
TLPanel* MainWindow::createPage(int index) {
    if (m_options.makePage && index != AboutPage)
        if (TLPanel* p = m_options.makePage(index, this))
            return p;
    switch (index) {
    case PenPage:
        return new TLPenPanel(this);
    case HotKeyPage:
        return new TLHotKeyPanel(this);
    case MappingPage:
        return new TLMappingPanel(this);
    default:
        m_about = new TLAboutPanel(this);
        return m_about;
    }
}

// The menu and both actions are created even when useTray is off, so showAction and exitAction are
// never null; only the icon depends on useTray.
void MainWindow::buildTray() {
    m_trayMenu = new QMenu(this);
    m_actShow = new QAction(QIcon(QStringLiteral(":/res/image/comm/showwindow_24x24.png")), QString(), this);
    m_actExit = new QAction(QIcon(QStringLiteral(":/res/image/comm/exit_24x24.png")), QString(), this);
    m_trayMenu->addAction(m_actShow);
    m_trayMenu->addAction(m_actExit);
    connect(m_actShow, &QAction::triggered, this, &MainWindow::slot_menuShowWindow);
    connect(m_actExit, &QAction::triggered, this, &MainWindow::slot_menuExitApp);
    if (!m_options.useTray) {
        retranslateUi();
        return;
    }
    m_tray = new QSystemTrayIcon(QIcon(QStringLiteral(":/res/image/comm/logo.png")), this);
    // The menu opens by itself on a context click; the window opens on a click or double click.
    m_tray->setContextMenu(m_trayMenu);
    connect(m_tray, &QSystemTrayIcon::activated, this, &MainWindow::slot_trayActiveated);
    m_tray->show();
    retranslateUi();
}

bool MainWindow::showAtStart() const {
    // System tray availability is checked at the time of the call, not when the icon was created.
    return !m_tray || !QSystemTrayIcon::isSystemTrayAvailable();
}

// Can run before the tray exists, since m_actShow and m_tray are null-checked, but the title bar,
// buttons and navigation list must already be built. Can run again on every language change.
void MainWindow::retranslateUi() {
    // QT_TRANSLATE_NOOP only marks these for extraction; tr below translates them in the same
    // MainWindow context.
    static const char* const navTexts[PageCount] = {
        QT_TRANSLATE_NOOP("MainWindow", "Pen"), QT_TRANSLATE_NOOP("MainWindow", "Hot Key"),
        QT_TRANSLATE_NOOP("MainWindow", "Mapping"), QT_TRANSLATE_NOOP("MainWindow", "About")};
    // The brand is inserted outside tr, so only the suffix is translated.
    const QString title = QStringLiteral("%1").arg(QStringLiteral("TALVO")) + tr(" Tablet Driver");
    setWindowTitle(title);
    m_titleBar->setTitle(title);
    m_titleBar->retranslate();
    m_btnOK->setText(tr("OK"));
    m_btnDefault->setText(tr("Default"));
    m_btnCancel->setText(tr("Cancel"));
    // Rows whose widget is not a TLNavItem are skipped; the text index assumes no more rows than
    // PageCount.
    for (int i = 0; i < m_nav->count(); ++i)
        if (auto* item = qobject_cast<TLNavItem*>(m_nav->itemWidget(m_nav->item(i))))
            item->setText(tr(navTexts[i]));
    for (TLPanel* p : qAsConst(m_pages))
        p->retranslate();
    if (m_actShow) {
        // The mnemonic is appended after translation, so the shortcut letter is the same in every
        // language.
        m_actShow->setText(tr("Show Window") + QStringLiteral("(&S)"));
        m_actExit->setText(tr("Exit") + QStringLiteral("(&X)"));
    }
    if (m_tray)
        m_tray->setToolTip(tr("Tablet Driver"));
}

void MainWindow::paintEvent(QPaintEvent* event) {
    if (!m_translucent) {
        // No compositor: the margin gets the colour of the desktop-neutral frame edge.
        QPainter p(this);
        // Fills the entire window, margin included, with one opaque colour; nothing else is
        // painted by the main window in this mode.
        p.fillRect(rect(), QColor(214, 219, 226));
        return;
    }
    QMainWindow::paintEvent(event);
}

// ---- page host ----

void MainWindow::notifyConfigChanged(bool reload) {
    // reload true takes the Cancel path, which rereads the current page's part from disk.
    // Otherwise the edited configuration is pushed to the manager unchanged.
    if (reload)
        on_btnCancel_clicked();
    else
        m_manager.setConfiguration(currentDeviceConfigCopy());
}

// With no tablet, returns false and leaves context as it was.
bool MainWindow::currentTabletContext(TLTabletContext& context) const {
    const ITLTabletPtr t = m_manager.currentTablet();
    if (!t)
        return false;
    context = t->context();
    return true;
}

void MainWindow::refreshScreens() {
    m_manager.refreshScreens();
}

void MainWindow::showTip(const QString& text, bool force) {
    TLTipMessageBox::request(text, force);
}

QList<TLScreenInfo> MainWindow::screenList(bool withThumbnails) const {
    // Empty without a setup or monitor list, as in tests.
    if (m_options.setup && m_options.setup->monitorList())
        return m_options.setup->monitorList()->screenList(withThumbnails);
    return {};
}

QRect MainWindow::primaryScreenGeometry() const {
    if (m_options.setup && m_options.setup->monitorList())
        return m_options.setup->monitorList()->primaryScreenGeometry();
    return {};
}

void MainWindow::setCalibrationMode(bool on) {
    m_manager.setCalibrationMode(on);
}

void MainWindow::openDisplayAdjustment(const QByteArray& edid) {
    // The EDID bytes are copied into the vector form the dialog takes.
    TLDDCControlDlg dlg(this, std::vector<uint8_t>(edid.begin(), edid.end()));
    dlg.showMonitor();
}

QString MainWindow::currentModel() const {
    const ITLTabletPtr t = m_manager.currentTablet();
    // Empty when no tablet is current; callers treat an empty model as nothing to load or save.
    return t ? t->context().model : QString();
}

// ---- configuration ----

void MainWindow::applyHotkeyMessageSetting(const TLCommonSettings& common) {
    TLTipMessageBox::setEnabled(common.showHotkeyMessage);
}

// The user's file is skipped with defaultsOnly. Without currentPageOnly the whole record replaces
// the device configuration, each page loads its part, and every preset is reread. With it, only
// m_currentPage's part and presets are touched; on the About page no page changes, but the
// configuration still goes to the manager.
bool MainWindow::loadDeviceConfig(const QString& model, bool defaultsOnly, bool currentPageOnly) {
    if (model.isEmpty())
        return false;
    TLDeviceConfig record;
    bool loaded = !defaultsOnly && TLConfigFiles::loadUserConfig(model, record);
    if (!loaded)
        loaded = TLConfigFiles::loadDefaultConfig(model, record);
    if (!loaded) {
        // On failure nothing has been changed yet: not the logo, the configuration nor the
        // manager.
        std::printf("not found default configure file .\n");
        std::fflush(stdout);
        return false;
    }
    // The run-time screen fields of the mapping come from the monitors present now.
    if (m_options.setup && m_options.setup->monitorList()) {
        const std::shared_ptr<TLMonitorList> monitors = m_options.setup->monitorList();
        tlFillRuntimeMapping(record.mapping, monitors->screenList(false), monitors->primaryScreenGeometry());
    }
    // The record's own tabletModel is preferred; when it is empty the model key passed in is
    // shown.
    m_logo->setModelName(record.tabletModel.isEmpty() ? model : record.tabletModel);
    if (!currentPageOnly)
        editCurrentDeviceConfig([&](TLDeviceConfig& c) { c.assignAll(record); });
    for (int i = 0; i < PageCount; ++i) {
        if (currentPageOnly && i != m_currentPage)
            continue;
        TLPanel* p = page(i);
        switch (i) {
        case PenPage:
            // Only the pen part is taken here, and only the pen part of the presets is reread, so
            // hot-key edits in presets survive.
            editCurrentDeviceConfig([&](TLDeviceConfig& c) { c.assignPen(record); });
            if (currentPageOnly)
                reloadPresets(PenPage);
            p->loadConfig(record);
            break;
        case HotKeyPage:
            editCurrentDeviceConfig([&](TLDeviceConfig& c) { c.assignTablet(record); });
            if (currentPageOnly)
                reloadPresets(HotKeyPage);
            p->loadConfig(record);
            break;
        case MappingPage:
            editCurrentDeviceConfig([&](TLDeviceConfig& c) { c.assignMapping(record); });
            p->loadConfig(record);
            break;
        default:
            break;
        }
    }
    // A full load rereads every preset once, after all pages have loaded.
    if (!currentPageOnly)
        reloadPresets(-1);
    // The device configuration's common settings now override those read in the constructor.
    applyHotkeyMessageSetting(currentDeviceConfig().common);
    m_manager.setConfiguration(currentDeviceConfigCopy());
    return true;
}

// Reads the presets from disk again: all of them (part -1), or only the part one page edits (the
// pen buttons, or the keys) so that discarding one page's edits keeps the other page's. The preset
// being edited is found again by its program; when it is gone the pages edit the base configuration.
void MainWindow::reloadPresets(int part) {
    // Example with part PenPage: a preset also found on disk keeps its in-memory key settings and
    // takes the disk's pen settings. A preset only in memory is kept as it is, and a preset only
    // on disk is not added. Changed presets are new copies, so the old shared objects stay
    // untouched.
    const TLAppPresetPtr current = currentAppPreset();
    const QString currentPath = current ? current->path : QString();
    const QList<TLAppPresetPtr> disk = TLConfigFiles::loadAllPresets();
    if (part < 0) {
        setAppPresets(disk);
    } else {
        QList<TLAppPresetPtr> merged;
        for (const TLAppPresetPtr& p : appPresets()) {
            const int stored = tlPresetIndexForPath(disk, p->path);
            if (stored < 0) {
                merged.append(p);
                continue;
            }
            auto copy = std::make_shared<TLAppPreset>(*p);
            if (part == PenPage)
                copy->config.assignPen(disk.at(stored)->config);
            else
                copy->config.assignTablet(disk.at(stored)->config);
            merged.append(copy);
        }
        setAppPresets(merged);
    }
    // The selectors count the base configuration as entry 0, so preset index n is entry n+1 and a
    // lost preset (-1) becomes entry 0.
    refreshPresetSelectors(tlReselectPreset(currentPath) + 1);
}

// Only the pen and hot-key pages have preset selectors.
void MainWindow::refreshPresetSelectors(int entry) {
    for (int i : {PenPage, HotKeyPage})
        if (TLPanel* p = page(i))
            p->refreshPresets(entry);
}

void MainWindow::reloadTablet() {
    m_manager.reloadTablets();
    // Not forced: the configuration reloads only when the current tablet's device path differs
    // from m_currentPath.
    followTablets(false);
}

// Loads the configuration when the tablet being configured changed (another one became current,
// or the first one arrived), and shows whether one is connected. An unrelated tablet coming or
// going leaves the user's unsaved edits alone.
void MainWindow::followTablets(bool forceReload) {
    const ITLTabletPtr t = m_manager.currentTablet();
    // Clearing the path makes the next tablet to arrive, even the same one, reload its
    // configuration.
    if (!t) {
        m_currentPath.clear();
        setConnectedUi(false);
        return;
    }
    const TLTabletContext context = t->context();
    if (forceReload || context.devicePath != m_currentPath) {
        m_currentPath = context.devicePath;
        loadDeviceConfig(context.model, false, false);
    }
    setConnectedUi(true);
}

void MainWindow::setConnectedUi(bool connected) {
    // changed is also true on the first call, while m_currentPage is -1, so a page gets selected
    // at start. Connected selects Pen and disconnected selects About; repeating the same state
    // keeps the user's page. setCurrentRow triggers showPage through currentItemChanged.
    const bool changed = connected != m_connected || m_currentPage < 0;
    m_connected = connected;
    for (TLPanel* p : qAsConst(m_pages))
        p->setConnected(connected);
    if (!connected)
        m_logo->setModelName(QString());
    m_nav->setEnabled(connected);
    if (changed)
        m_nav->setCurrentRow(connected ? PenPage : AboutPage);
}

// ---- slots ----

void MainWindow::slot_receivedMessage(quint32, QByteArray message) {
    // The instance id is ignored; the reload message is checked first, and any other text than the
    // two known ones is dropped.
    if (QString::fromLocal8Bit(message) == QLatin1String(TLSettingsReloadMessage)) {
        tlReloadSettings(*this);
        return;
    }
    if (QString::fromLocal8Bit(message) != QLatin1String(ShowMessage))
        return;
    slot_menuShowWindow(false);
}

void MainWindow::slot_nav_currentItemChanged(QListWidgetItem* current, QListWidgetItem*) {
    // A null current item gives row -1, which is ignored.
    const int index = m_nav->row(current);
    if (index >= 0)
        showPage(index);
}

// Every page is hidden before the chosen one is shown. On the hot-key page the three buttons take
// no keyboard focus, and on About they are hidden.
void MainWindow::showPage(int index) {
    for (TLPanel* p : qAsConst(m_pages))
        p->hide();
    if (TLPanel* p = page(index))
        p->show();
    m_currentPage = index;
    const Qt::FocusPolicy focus = index == HotKeyPage ? Qt::NoFocus : Qt::TabFocus;
    for (QPushButton* b : {m_btnOK, m_btnDefault, m_btnCancel}) {
        b->setFocusPolicy(focus);
        b->setVisible(index != AboutPage);
    }
}

void MainWindow::slot_mainLogo_Click() {
    // With no tablets the selector never opens; otherwise it lists each tablet's model and picture
    // and pops up at the logo's bottom-right corner in screen coordinates.
    if (m_manager.tabletCount() <= 0)
        return;
    QList<TLDeviceSelector::Device> devices;
    for (const TLTabletContext& c : m_manager.tabletContexts())
        devices.append({c.model, tabletPicture(c.model)});
    m_selector->setDevices(devices);
    m_selector->popup(m_logo->mapToGlobal(m_logo->rect().bottomRight()));
}

void MainWindow::slot_devSelector_itemClick(int index) {
    // Entry 0 and out-of-range entries never switch. The chosen tablet is kept by device path,
    // because the list can change while the question is open.
    if (index <= 0 || index >= m_manager.tabletCount())
        return;
    const QString chosen = m_manager.tabletContexts().value(index).devicePath;
    if (!settleUnsavedEdits())
        return;
    // Tablets may have come or gone while the question was open: the chosen one is looked up again.
    const QList<TLTabletContext> tablets = m_manager.tabletContexts();
    index = -1;
    for (int i = 1; i < tablets.size() && index < 0; ++i)
        if (tablets.at(i).devicePath == chosen)
            index = i;
    // If the chosen path is no longer found at an index of 1 or more, or selectTablet fails,
    // nothing changes.
    if (index > 0 && m_manager.selectTablet(index))
        followTablets(false);
}

// The configuration OK would write for the current tablet differs from the one on disk (the
// user's file, else the shipped defaults), or the preset list differs from its files.
bool MainWindow::hasUnsavedEdits(const QString& model) const {
    // When neither file exists for the model, nothing counts as unsaved.
    TLDeviceConfig saved;
    if (!TLConfigFiles::loadUserConfig(model, saved) && !TLConfigFiles::loadDefaultConfig(model, saved))
        return false;
    TLDeviceConfig current = currentDeviceConfigCopy();
    // Loading fills the monitor choice from the monitors present; both sides get the same.
    if (m_options.setup && m_options.setup->monitorList()) {
        const std::shared_ptr<TLMonitorList> monitors = m_options.setup->monitorList();
        for (TLDeviceConfig* c : {&saved, &current})
            tlFillRuntimeMapping(c->mapping, monitors->screenList(false), monitors->primaryScreenGeometry());
    }
    // The configurations are compared as serialized documents, not field by field.
    if (TLConfigFiles::modelDocument(saved) != TLConfigFiles::modelDocument(current))
        return true;
    auto documents = [](const QList<TLAppPresetPtr>& presets) {
        QList<QByteArray> out;
        for (const TLAppPresetPtr& p : presets)
            out.append(TLConfigFiles::presetDocument(*p));
        // Sorting means the same presets in a different order count as equal.
        std::sort(out.begin(), out.end());
        return out;
    };
    return documents(appPresets()) != documents(TLConfigFiles::loadAllPresets());
}

// Before another tablet's configuration replaces the current one, the user saves or discards
// the unsaved edits. False: stay with the current tablet (the user chose so, or saving failed).
bool MainWindow::settleUnsavedEdits() {
    const QString model = currentModel();
    // No tablet, or nothing unsaved, lets the switch go ahead without asking.
    if (model.isEmpty() || !hasUnsavedEdits(model))
        return true;
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    tr("The settings of %1 have changes that are not saved.")
                        .arg(m_logo->modelName().isEmpty() ? model : m_logo->modelName()),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("unsavedEdits"));
    box.setInformativeText(tr("Save them before switching to the other tablet?"));
    QPushButton* save = box.addButton(tr("Save"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("Discard"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    save->setObjectName(QStringLiteral("save"));
    discard->setObjectName(QStringLiteral("discard"));
    cancel->setObjectName(QStringLiteral("cancel"));
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    // exec runs a nested event loop, so queued slots such as slot_usbHotplug can run while the box
    // is open.
    box.exec();
    // Hot-plug may have replaced the configuration meanwhile: nothing is saved under the old name.
    if (currentModel() != model)
        return false;
    // Escape maps to Cancel, so closing the box returns false, as Cancel does.
    if (box.clickedButton() == discard)
        return true;
    if (box.clickedButton() != save)
        return false;
    if (TLConfigFiles::saveAllConfiguration(model))
        return true;
    showTip(tr("Failed to save the configuration"), true);
    return false;
}

// Close goes through closeEvent, which only hides unless exiting; minimise hides rather than
// minimising; settings needs at least one tablet.
void MainWindow::slot_titleBarClicked(BarBtnFlag flag, QPoint) {
    switch (flag) {
    case BarBtnClose:
        close();
        break;
    case BarBtnMin:
        hide();
        break;
    case BarBtnSet:
        if (m_manager.tabletCount() > 0)
            emit settingsRequested();
        break;
    default:
        break;
    }
}

void MainWindow::slot_trayActiveated(QSystemTrayIcon::ActivationReason reason) {
    // A context click opens the tray menu by itself (it is the icon's context menu); opening it here
    // too would show it twice.
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
        slot_menuShowWindow(false);
}

// Clears only the minimised flag and keeps the other window states; used by the tray, the Show
// action and a second start.
void MainWindow::slot_menuShowWindow(bool) {
    show();
    activateWindow();
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
}

void MainWindow::slot_menuExitApp(bool) {
    // Set before close so closeEvent accepts and quits instead of hiding.
    m_exit = true;
    close();
}

// An ordinary close only hides the window and ignores the event, so the program keeps running.
// Only the Exit action quits.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_exit) {
        event->accept();
        QCoreApplication::quit();
        return;
    }
    // Logging out: the session manager must not be vetoed. The window goes; the program ends with
    // the session.
    if (qApp->isSavingSession()) {
        event->accept();
        return;
    }
    if (isVisible())
        hide();
    event->ignore();
}

void MainWindow::slot_usbHotplug(bool) {
    // The selector's tablet list may be stale after hot-plug, so it is closed before the tablets
    // are followed again.
    m_selector->hide();
    followTablets(false);
}

// Pen samples reach only the visible pen or mapping page; tilt is ignored, and other pages receive
// nothing.
void MainWindow::slot_penDataChanged(int x, int y, int pressure, int, int) {
    if (m_currentPage == PenPage)
        page(PenPage)->setPressure(pressure, 8191);
    else if (m_currentPage == MappingPage)
        page(MappingPage)->penSample(x, y, pressure);
}

// Advances the dial's current action pair by one, modulo the pair count: with 3 pairs, 0, 1, 2, 0.
// With no pairs it stays 0, and an unknown dial changes and pushes nothing. The tip numbers
// actions from 1.
void MainWindow::slot_dialActionSwitch(int dial) {
    TLDialSetting setting;
    bool found = false;
    editCurrentDeviceConfig([&](TLDeviceConfig& c) {
        auto it = c.tablet.dials.find(static_cast<quint16>(dial));
        if (it == c.tablet.dials.end())
            return;
        found = true;
        const int pairs = it->pairs.size();
        it->index = pairs > 0 ? (it->index + 1) % pairs : 0;
        setting = *it;
    });
    if (!found)
        return;
    m_manager.setConfiguration(currentDeviceConfigCopy());
    if (!setting.pairs.isEmpty()) {
        const TLActionPair& pair = setting.pairs.at(setting.index);
        showTip(tr("Action") + QStringLiteral(" %1 [L]%2  [R]%3")
                                   .arg(setting.index + 1)
                                   .arg(pair.first.displayText(), pair.second.displayText()),
                false);
    }
    // The hot-key page is reloaded so it shows the new current pair.
    if (m_currentPage == HotKeyPage)
        page(HotKeyPage)->loadConfig(currentDeviceConfig());
}

void MainWindow::slot_appSelectChanged(int index) {
    // Selector entry n is preset n-1, entry 0 being the base configuration; the returned index is
    // shifted back by one for both selectors.
    refreshPresetSelectors(setCurrentAppPresetIndex(index - 1) + 1);
}

void MainWindow::slot_appMarkClicked() {
    const TLAppPresetPtr current = currentAppPreset();
    const QString currentPath = current ? current->path : QString();
    TLPreseteSelector dialog(this, this);
    // The configuration is pushed only on OK, but the selectors are refreshed either way.
    if (dialog.exec() == QDialog::Accepted)
        m_manager.setConfiguration(currentDeviceConfigCopy());
    // The list may have changed under the selectors: find the edited preset again by its program.
    refreshPresetSelectors(tlReselectPreset(currentPath) + 1);
}

void MainWindow::slot_languageChanged(qint32 type) {
    m_about->setLanguage(type);
    retranslateUi();
}

void MainWindow::on_btnOK_clicked() {
    const QString model = currentModel();
    if (model.isEmpty())
        return;
    // Writes all configuration for the model; nothing happens without a tablet, and the tip is
    // forced in both cases.
    if (TLConfigFiles::saveAllConfiguration(model))
        showTip(tr("Configuration saved"), true);
    else
        showTip(tr("Failed to save the configuration"), true);
}

void MainWindow::on_btnDefault_clicked() {
    const QString model = currentModel();
    if (model.isEmpty())
        return;
    // Resets only the current page's part to the shipped defaults; nothing is written to disk
    // until OK.
    loadDeviceConfig(model, true, true);
    if (m_currentPage == PenPage || m_currentPage == HotKeyPage) {
        // The presets go with the defaults; no selector may keep pointing at one of them.
        clearAppPresets();
        setCurrentAppPresetIndex(-1);
        refreshPresetSelectors(0);
        m_manager.setConfiguration(currentDeviceConfigCopy());
    }
}

// Rereads the user's file, else the defaults, for the current page's part only; without a tablet
// it does nothing.
void MainWindow::on_btnCancel_clicked() {
    const QString model = currentModel();
    if (!model.isEmpty())
        loadDeviceConfig(model, false, true);
}

// Each screen signal restarts the single-shot timer. Example: changes at 0, 100 and 250 ms run
// slot_displayChanged once, at 550 ms. Screens added later are hooked in as they appear.
void MainWindow::watchScreens() {
    m_displayDebounce.setSingleShot(true);
    m_displayDebounce.setInterval(DisplayDebounceMs);
    connect(&m_displayDebounce, &QTimer::timeout, this, &MainWindow::slot_displayChanged);
    auto follow = [this](QScreen* s) {
        connect(s, &QScreen::geometryChanged, &m_displayDebounce, qOverload<>(&QTimer::start));
        connect(s, &QScreen::orientationChanged, &m_displayDebounce, qOverload<>(&QTimer::start));
    };
    for (QScreen* s : QGuiApplication::screens())
        follow(s);
    connect(qApp, &QGuiApplication::screenAdded, this, [this, follow](QScreen* s) {
        follow(s);
        m_displayDebounce.start();
    });
    connect(qApp, &QGuiApplication::screenRemoved, &m_displayDebounce, qOverload<>(&QTimer::start));
    connect(qApp, &QGuiApplication::primaryScreenChanged, &m_displayDebounce, qOverload<>(&QTimer::start));
}

void MainWindow::slot_displayChanged() {
    qDebug() << "Display change";
    // Counts the rebuilds that actually ran, not the screen signals that caused them.
    ++m_displayRebuilds;
    m_manager.refreshScreens();
    // The pen follows the new monitor geometry at once, whether or not the mapping page is open.
    if (m_options.setup && m_options.setup->monitorList()) {
        const QList<TLScreenInfo> screens = screenList(false);
        const QRect primary = primaryScreenGeometry();
        editCurrentDeviceConfig(
            [&](TLDeviceConfig& c) { tlFillRuntimeMapping(c.mapping, screens, primary); });
        m_manager.setConfiguration(currentDeviceConfigCopy());
    }
    // Each page is told after the configuration holds the new screens.
    for (TLPanel* p : qAsConst(m_pages))
        p->screensRebuilt();
}

void MainWindow::slot_resumed() {
    // Not forced: after resume the configuration reloads only when the current tablet's device
    // path has changed.
    reloadTablet();
    qDebug() << "ReloadTablet()";
}
