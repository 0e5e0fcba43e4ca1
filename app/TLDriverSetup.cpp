/*
 * Assembles the driver's platform services once and hands them to the application manager. The
 * constructor installs the HID service and the device watcher factory process-wide and registers
 * the monitor list as the configuration files' screen source; the destructor unregisters the
 * monitor list. managerServices takes each hook from the options when it is set and otherwise from
 * the X defaults. loadConfiguration reads the current tablet's file and installs it in the process
 * and in the manager.
 */
#include "app/TLDriverSetup.h"

#include "app/TLActionWiring.h"
#include "config/TLConfigFiles.h"
#include "config/TLConfigHolders.h"
#include "core/HidHandle.h"
#include "core/TLEventInvoker.h"
#include "core/TLMonitorList.h"
#include "core/TLScreenMapping.h"
#include "core/TLUsbListener.h"
#include "core/WinServiceKeyboard.h"
#include "platform/linux/TLLinuxDeviceWatcher.h"
#include "platform/linux/TLLinuxHidService.h"
#include "platform/linux/TLLogindSessions.h"
#include "platform/linux/TLXRandrMonitorSource.h"
#include "platform/linux/TLXTestKeyboard.h"
#include "platform/linux/TLXkbKeyCodeMap.h"
#include "wintab_server/WinPenDevice.h"

#include <QTextStream>
#include <cstdio>

TLDriverSetup::TLDriverSetup(TLDriverOptions options) : m_options(std::move(options)) {
    TLHidServiceOptions hid;
    hid.userDeviceDirectory = m_options.hidDeviceDirectory;
    hid.includeHidraw = m_options.includeHidraw;
    m_hid = tlCreateHidService(hid);
    tlSetHidService(m_hid);
    tlSetDeviceWatcherFactory(tlLinuxDeviceWatcherFactory(hid));

    m_monitors =
        std::make_shared<TLMonitorList>(std::make_shared<TLXRandrMonitorSource>(m_options.displayName));
    TLConfigFiles::setScreenListSource(m_monitors);
}

TLDriverSetup::~TLDriverSetup() {
    // Unregistered so the configuration code no longer reaches this object's monitor list after it
    // ends.
    TLConfigFiles::setScreenListSource(nullptr);
}

TLApplicationManagerServices TLDriverSetup::managerServices() const {
    TLApplicationManagerServices s;
    s.hid = m_hid;
    s.screens = m_monitors;
    // The action executor and the cursor query share one X connection, used on the worker thread.
    const TLActionWiring actions = tlDriverActionWiring(m_options.displayName);
    // A new wiring, and so a new X connection, is made on every call; its parts are used only
    // where the options leave a hook empty.
    s.cursorPosition = m_options.cursorPosition ? m_options.cursorPosition : actions.cursorPosition;
    s.makeActionRunner = m_options.makeActionRunner ? m_options.makeActionRunner : actions.makeActionRunner;
    s.hotkeyMessage = m_options.hotkeyMessage;
    if (!s.hotkeyMessage) {
        s.hotkeyMessage = [](const QString& text) {
            const QByteArray line = text.toLocal8Bit();
            std::printf("hotkey: %s\n", line.constData());
            std::fflush(stdout);
        };
    }
    const auto hid = m_hid;
    const std::string display = m_options.displayName;
    const auto makePublisher = m_options.makeWintabPublisher;
    // Captures copies of the HID service, the display name and the publisher factory rather than
    // this, so the injector does not depend on this object.
    s.makeInjector = [hid, display, makePublisher]() -> std::shared_ptr<ITLEventInvoker> {
        TLEventInvokerServices services;
        services.hid = hid;
        // XTest reaches the X clients only: on a Wayland session (or an X server without XTest)
        // keys are typed on the service's keyboard, through the session's keyboard map.
        if (!tlIsWaylandSession())
            services.keyboard = TLXTestKeyboard::open(display);
        // Also reached when XTest could not be opened; without a keyboard map the keyboard stays
        // empty.
        if (!services.keyboard) {
            if (auto keymap = TLXkbKeyCodeMap::forSession(display)) {
                std::printf("keys through the virtual input device (keyboard map: %s)\n",
                            keymap->source().c_str());
                std::fflush(stdout);
                services.keyboard = std::make_shared<WinServiceKeyboard>(std::move(keymap), hid);
            }
        }
        services.sessions = std::make_shared<TLLogindSessions>();
        // Each call makes a new pen device, with a new publisher when the factory is set.
        services.makePenSink = [hid, makePublisher]() -> std::shared_ptr<ITLPenSink> {
            return std::make_shared<WinPenDevice>(hid, makePublisher ? makePublisher() : nullptr);
        };
        return std::make_shared<TLEventInvoker>(services);
    };
    return s;
}

bool TLDriverSetup::readConfiguration(const QString& model, TLDeviceConfig& config) const {
    TLDeviceConfig fresh;
    // The user's file wins; the shipped default is read only when the user's file does not load.
    if (!TLConfigFiles::loadUserConfig(model, fresh) && !TLConfigFiles::loadDefaultConfig(model, fresh))
        return false;
    tlFillRuntimeMapping(fresh.mapping, m_monitors->screenList(false), m_monitors->primaryScreenGeometry());
    // Filled into a fresh object and copied out only on success, so config is untouched when false
    // is returned.
    config = fresh;
    return true;
}

bool TLDriverSetup::loadConfiguration(TLApplicationManager& manager) {
    const ITLTabletPtr tablet = manager.currentTablet();
    if (!tablet)
        return false;
    TLDeviceConfig config;
    if (!readConfiguration(tablet->context().model, config)) {
        std::printf("not found default configure file .\n");
        std::fflush(stdout);
        return false;
    }
    setCurrentDeviceConfig(config);
    setAppPresets(TLConfigFiles::loadAllPresets());
    manager.setConfiguration(config);
    return true;
}
