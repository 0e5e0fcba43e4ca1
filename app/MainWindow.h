#pragma once

#include "core/TLApplicationManager.h"
#include "ui/BarBtnFlag.h"
#include "ui/ITLPageHost.h"

#include <QByteArray>
#include <QMainWindow>
#include <QMap>
#include <QPoint>
#include <QSystemTrayIcon>
#include <QTimer>
#include <memory>

class ITLDesktopSession;
class TLDriverSetup;
class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class TLAboutPanel;
class TLDeviceSelector;
class TLMainLogo;
class TLPanel;
class TLTitleBar;

// The program's only top-level window: navigation, the settings pages, the tray icon. It owns the
// input pipeline's manager, loads the connected tablet's configuration into it, saves, resets and
// reloads it, and follows hot-plug, display changes and resume.
class MainWindow : public QMainWindow, public ITLPageHost {
    Q_OBJECT

public:
    enum PageIndex { PenPage = 0, HotKeyPage = 1, MappingPage = 2, AboutPage = 3, PageCount = 4 };
    static constexpr int WindowWidth = 860;
    static constexpr int WindowHeight = 610;
    static constexpr int TitleHeight = 28;
    static constexpr int NavWidth = 140;
    // The text a second start sends to bring this window forward.
    static const char* const ShowMessage;

    struct Options {
        // The program's wiring (platform services, monitor list); kept alive as long as the
        // manager. Empty in tests.
        std::shared_ptr<TLDriverSetup> setup;
        TLApplicationManagerServices services;      // the pipeline's parts
        std::shared_ptr<ITLDesktopSession> session; // empty: no compositor, no resume notices
        bool useTray = true;                        // tests turn the tray icon off
    };

    explicit MainWindow(Options options, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Whether the window should be shown at start: only when there is no tray to reach it from.
    bool showAtStart() const;

    // ITLPageHost
    void notifyConfigChanged(bool reload) override;
    bool currentTabletContext(TLTabletContext& context) const override;
    void refreshScreens() override;
    void showTip(const QString& text, bool force) override;

    // Loads model's configuration (the user's file, else the shipped defaults; only the defaults
    // with defaultsOnly) into the current device configuration and the pages (only the current
    // page's part with currentPageOnly), and hands it to the manager. False when none is found.
    bool loadDeviceConfig(const QString& model, bool defaultsOnly, bool currentPageOnly);
    // Searches the tablets again and follows the result (after resume).
    void reloadTablet();

    TLApplicationManager& manager() { return m_manager; }
    int currentPage() const { return m_currentPage; }
    TLPanel* page(int index) const { return m_pages.value(index); }
    QListWidget* navigation() const { return m_nav; }
    TLTitleBar* titleBar() const { return m_titleBar; }
    TLMainLogo* logo() const { return m_logo; }
    TLDeviceSelector* deviceSelector() const { return m_selector; }
    QSystemTrayIcon* trayIcon() const { return m_tray; }
    QMenu* trayMenu() const { return m_trayMenu; }
    QAction* showAction() const { return m_actShow; }
    QAction* exitAction() const { return m_actExit; }
    QPushButton* okButton() const { return m_btnOK; }
    QPushButton* defaultButton() const { return m_btnDefault; }
    QPushButton* cancelButton() const { return m_btnCancel; }
    bool isConnected() const { return m_connected; }
    // How often the screens were read again after display changes.
    int displayRebuilds() const { return m_displayRebuilds; }
    // Paints its margin opaque instead of leaving it to a compositor.
    bool opaqueMargin() const { return !m_translucent; }

public slots:
    void slot_receivedMessage(quint32 instanceId, QByteArray message);
    void slot_nav_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void slot_mainLogo_Click();
    void slot_devSelector_itemClick(int index);
    void slot_titleBarClicked(BarBtnFlag flag, QPoint pt);
    void slot_trayActiveated(QSystemTrayIcon::ActivationReason reason);
    void slot_menuShowWindow(bool checked);
    void slot_menuExitApp(bool checked);
    void slot_usbHotplug(bool state);
    void slot_penDataChanged(int x, int y, int pressure, int tilt_x, int tilt_y);
    void slot_dialActionSwitch(int dial);
    void slot_appSelectChanged(int index);
    void slot_appMarkClicked();
    void slot_languageChanged(qint32 type);
    void on_btnOK_clicked();
    void on_btnDefault_clicked();
    void on_btnCancel_clicked();
    // The screens changed (debounced) / the machine woke up.
    void slot_displayChanged();
    void slot_resumed();

signals:
    // The title bar's settings button while a tablet is connected (the software settings dialog).
    void settingsRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildUi();
    void buildTray();
    TLPanel* createPage(int index);
    void showPage(int index);
    void retranslateUi();
    void followTablets(bool forceReload);
    void setConnectedUi(bool connected);
    void watchScreens();
    void applyHotkeyMessageSetting(const TLCommonSettings& common);
    QString currentModel() const;
    void reloadPresets(int part);
    void refreshPresetSelectors(int entry);

    Options m_options;
    TLApplicationManager m_manager;
    QFrame* m_frame = nullptr;
    TLTitleBar* m_titleBar = nullptr;
    TLMainLogo* m_logo = nullptr;
    QListWidget* m_nav = nullptr;
    QWidget* m_pageArea = nullptr;
    QMap<int, TLPanel*> m_pages;
    TLAboutPanel* m_about = nullptr;
    int m_currentPage = -1;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnDefault = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QSystemTrayIcon* m_tray = nullptr;
    QMenu* m_trayMenu = nullptr;
    QAction* m_actShow = nullptr;
    QAction* m_actExit = nullptr;
    TLDeviceSelector* m_selector = nullptr;
    QTimer m_displayDebounce;
    int m_displayRebuilds = 0;
    bool m_exit = false;
    bool m_connected = false;
    bool m_translucent = false;
    QString m_currentPath; // device path of the tablet whose configuration is loaded
};
