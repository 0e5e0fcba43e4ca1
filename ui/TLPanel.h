#pragma once

#include "config/TLDeviceConfig.h"

#include <QWidget>

class ITLPageHost;

// The base of the settings pages of the main window: 700 × 500, window title = class name (set by
// setPageName, which the window calls after construction). The window calls the hooks; a page
// overrides the ones it needs.
class TLPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int PageWidth = 700;
    static constexpr int PageHeight = 500;

    explicit TLPanel(ITLPageHost* host, QWidget* parent = nullptr);

    // The name by which the window recognises the page; the class name unless a page says otherwise.
    virtual QString pageName() const;
    // Sets the window title to pageName().
    void applyPageName();

    // Fill the page from a configuration record (the parts the page edits).
    virtual void loadConfig(const TLDeviceConfig& config);
    virtual void retranslate();
    // The preset list changed: rebuild the preset selector and select index.
    virtual void refreshPresets(int index);
    // Live pen pressure (0..maximum).
    virtual void setPressure(int pressure, int maximum);
    // A pen sample for on-screen work (calibration).
    virtual void penSample(int x, int y, int pressure);
    // The monitors were read again.
    virtual void screensRebuilt();
    // A tablet is connected (or not).
    virtual void setConnected(bool connected);
    // The monitor-switch action ran: map the tablet to the next monitor.
    virtual void switchScreen();

    ITLPageHost* host() const { return m_host; }

signals:
    // The preset selector of the page: the chosen entry (0 = base configuration) and the button that
    // opens the preset dialog.
    void appSelectChanged(int index);
    void appMarkClicked();

private:
    ITLPageHost* m_host;
};
