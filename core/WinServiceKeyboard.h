#pragma once

#include "platform/TLKeyboardInjector.h"

#include <memory>
#include <mutex>
#include <set>

class ITLHidService;
class TLVirtualDeviceLink;

// Keys typed on the virtual input device service's keyboard: for sessions that XTest does not
// reach (Wayland) or X servers without XTest. A virtual-key code becomes the evdev code of the key
// that types it in the session's keyboard map, sent as a keyboard report over the same device
// connection as the pen and mouse reports. A key the map cannot type is reported once on standard
// output and never sent as another key.
class WinServiceKeyboard : public ITLKeyboardInjector {
public:
    WinServiceKeyboard(std::shared_ptr<ITLKeyCodeMap> keymap, std::shared_ptr<ITLHidService> hid);
    ~WinServiceKeyboard() override;

    bool injectKey(uint16_t virtualKey, bool extended, bool down) override;

private:
    std::shared_ptr<ITLKeyCodeMap> m_keymap;
    std::unique_ptr<TLVirtualDeviceLink> m_link;
    std::mutex m_mutex;
    std::set<uint32_t> m_reported; // virtual keys (with the extended bit) already reported
};
