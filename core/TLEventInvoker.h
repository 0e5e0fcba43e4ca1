#pragma once

#include "core/ITLEventInvoker.h"

#include <functional>
#include <memory>

class ITLHidService;
class ITLKeyboardInjector;
class ITLSessionService;
class ITLPenSink;
class WinKeyboardDevice;
class WinRelativeMouse;

// The platform services and the pen sink the injector works with. Without a HID service the
// process-wide one is used; without a keyboard injector there is no keyboard output; without a
// session service the session gate stays open.
struct TLEventInvokerServices {
    std::shared_ptr<ITLHidService> hid;
    std::shared_ptr<ITLKeyboardInjector> keyboard;
    std::shared_ptr<ITLSessionService> sessions;
    // Creates the pen sink; empty while there is none.
    std::function<std::shared_ptr<ITLPenSink>()> makePenSink;
    TLSleepFunction sleep = tlSleepMilliseconds;
};

// True when injection may go ahead: false only when the session list and the caller's own session
// are both known and another session is active on the caller's own seat (another user has the
// console). Sessions without a seat, such as remote logins, never close the gate.
bool tlSessionGateOpen(ITLSessionService* sessions);

class TLEventInvoker : public ITLEventInvoker {
public:
    explicit TLEventInvoker(TLEventInvokerServices services);
    ~TLEventInvoker() override;

    // Keyboard sink and key-name table; relative-mouse sink on the virtual input device; pen sink.
    // The result is the pen sink's; without a pen sink it is whether the virtual input device was
    // found and opened.
    bool initialize() override;
    bool sendEvent(const TLEventPtr& event) override;
    bool keyCode(const std::string& name, int32_t& code) override;

private:
    // The session gate as last computed, and the sessions' change count it was computed at.
    bool gateOpen();
    bool m_gate = true;
    uint64_t m_gateChanges = 0;

    TLEventInvokerServices m_services;
    std::shared_ptr<ITLPenSink> m_penSink;
    std::shared_ptr<WinRelativeMouse> m_relativeMouse;
    std::shared_ptr<WinKeyboardDevice> m_keyboard;
};
