#pragma once

#include "config/TLDeviceConfig.h"
#include "core/ITLActionRunner.h"
#include "core/TLApplicationManager.h"

#include <QString>
#include <functional>
#include <memory>
#include <string>

class ITLHidService;
class ITLWintabPublisher;
class TLMonitorList;

// How the driver program is put together on this machine.
struct TLDriverOptions {
    // Directory of the user-space HID devices; empty: the default one in the runtime directory.
    std::string hidDeviceDirectory;
    // Kernel hidraw nodes are used besides the user-space devices.
    bool includeHidraw = true;
    // X display of the keyboard injection, the monitors and the cursor; empty: $DISPLAY.
    std::string displayName;
    // Where hot-key messages go (worker thread); empty: one line on standard output.
    std::function<void(const QString& text)> hotkeyMessage;
    // The Wintab half of the pen sink; empty: none.
    std::function<std::shared_ptr<ITLWintabPublisher>()> makeWintabPublisher;
    // The action runner; empty: the action executor on the X display.
    std::function<std::shared_ptr<ITLActionRunner>(const TLActionHost& host)> makeActionRunner;
    // The system cursor position in desktop pixels; empty: the X server's pointer.
    std::function<bool(int32_t& x, int32_t& y)> cursorPosition;
};

// The wiring of the driver: the platform services (HID service, device watcher, monitor list as
// the configuration loader's screen source, keyboard injection, login sessions), the input
// injector with its pen sink, the action runner, and the configuration of the connected tablet.
// The program's entry point or main window creates one, then the manager from managerServices(),
// and calls loadConfiguration whenever the tablet may have changed (start, hot-plug).
//
// Needs a QGuiApplication (the monitor list reads the toolkit's screens). Create it on the GUI
// thread, before the manager, and keep it alive for as long as the manager.
class TLDriverSetup {
public:
    explicit TLDriverSetup(TLDriverOptions options = {});
    ~TLDriverSetup();
    TLDriverSetup(const TLDriverSetup&) = delete;
    TLDriverSetup& operator=(const TLDriverSetup&) = delete;

    // Everything the manager is built from.
    TLApplicationManagerServices managerServices() const;

    std::shared_ptr<ITLHidService> hidService() const { return m_hid; }
    std::shared_ptr<TLMonitorList> monitorList() const { return m_monitors; }

    // Reads the configuration of the manager's current tablet (the user's file, else the shipped
    // default) with its run-time screen fields filled from the screen list, makes it the process's
    // current device configuration, loads the application presets and hands a copy to the manager. False,
    // with nothing changed, when there is no tablet or no file for its model ("not found default configure
    // file ." is printed in that case).
    bool loadConfiguration(TLApplicationManager& manager);

    // The same for a given model name, into config (no manager involved).
    bool readConfiguration(const QString& model, TLDeviceConfig& config) const;

private:
    TLDriverOptions m_options;
    std::shared_ptr<ITLHidService> m_hid;
    std::shared_ptr<TLMonitorList> m_monitors;
};
