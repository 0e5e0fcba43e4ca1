/*
 * Routes output events to the keyboard, relative-mouse or pen sink, and only while the session
 * gate is open. sendEvent first checks the gate, then dispatches by event kind. Keyboard events go
 * to the keyboard device. Pen events without a mouse action go to the pen sink, and those with one
 * go to the relative mouse. Call initialize first: until then every sink is null and sendEvent
 * returns false.
 */
#include "core/TLEventInvoker.h"

#include "core/ITLPenSink.h"
#include "core/TLKeyNames.h"
#include "core/WinKeyboardDevice.h"
#include "core/WinRelativeMouse.h"
#include "platform/TLSessionService.h"

#include <vector>

bool tlSessionGateOpen(ITLSessionService* sessions) {
    if (!sessions)
        return true;
    std::vector<TLSessionInfo> all;
    // A list that cannot be read, or that holds one session, cannot show another user on this
    // seat, so the gate stays open.
    if (!sessions->sessions(all) || all.size() <= 1)
        return true;
    TLSessionInfo own;
    if (!sessions->ownSession(own) || own.seat.empty())
        return true;
    for (const TLSessionInfo& s : all) {
        if (s.active && s.id != own.id && s.seat == own.seat)
            return false;
    }
    return true;
}

TLEventInvoker::TLEventInvoker(TLEventInvokerServices services) : m_services(std::move(services)) {}

TLEventInvoker::~TLEventInvoker() = default;

bool TLEventInvoker::initialize() {
    m_keyboard = std::make_shared<WinKeyboardDevice>(m_services.keyboard, m_services.sleep);
    tlKeyNameTable();
    m_relativeMouse = std::make_shared<WinRelativeMouse>(m_services.hid, m_services.sleep);
    const bool mouseOpen = m_relativeMouse->open();
    m_penSink = m_services.makePenSink ? m_services.makePenSink() : nullptr;
    if (!m_penSink)
        return mouseOpen;
    return m_penSink->initialize();
}

bool TLEventInvoker::sendEvent(const TLEventPtr& event) {
    if (!event || !gateOpen())
        return false;
    switch (event->kind) {
    case TLEvent::Keyboard: {
        const auto keyboardEvent = std::dynamic_pointer_cast<TLKeyboardEvent>(event);
        return keyboardEvent && m_keyboard && m_keyboard->send(*keyboardEvent);
    }
    case TLEvent::PenMouse: {
        const auto penEvent = std::dynamic_pointer_cast<TLPenEvent>(event);
        if (!penEvent)
            return false;
        // A mouseAction of TLPenMouseNone (0) goes to the pen sink as a pen event; any code from 1
        // up is a mouse action for the relative mouse.
        if (penEvent->mouseAction < 1)
            return m_penSink && m_penSink->publish(event);
        return m_relativeMouse && m_relativeMouse->send(*penEvent);
    }
    default:
        return false;
    }
}

bool TLEventInvoker::gateOpen() {
    ITLSessionService* sessions = m_services.sessions.get();
    if (!sessions)
        return true;
    const uint64_t changes = sessions->changeCount();
    // A change count of zero is taken as untracked, so the gate is recomputed on every call.
    // Otherwise it is recomputed only when the count differs from the last one seen.
    if (changes == 0 || changes != m_gateChanges) {
        m_gate = tlSessionGateOpen(sessions);
        m_gateChanges = changes;
    }
    return m_gate;
}

bool TLEventInvoker::keyCode(const std::string& name, int32_t& code) {
    return tlKeyCodeForName(name, code);
}
