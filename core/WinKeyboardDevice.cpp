/*
 * Injects a keyboard event as a run of single key events through the injector, modifiers first and
 * then the key. After each key event the sleep function pauses, so the receiving side gets them in
 * order and spaced out.
 */
#include "core/WinKeyboardDevice.h"

#include "platform/TLKeyboardInjector.h"

#include <chrono>
#include <thread>

void tlSleepMilliseconds(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

WinKeyboardDevice::WinKeyboardDevice(std::shared_ptr<ITLKeyboardInjector> injector, TLSleepFunction sleep)
    : m_injector(std::move(injector)), m_sleep(std::move(sleep)) {}

bool WinKeyboardDevice::sendKey(uint16_t code, bool extended, bool down) {
    // A missing injector counts as a failure, but the pause still follows.
    const bool ok = m_injector && m_injector->injectKey(code, extended, down);
    if (m_sleep)
        m_sleep(KeyPauseMs);
    return ok;
}

bool WinKeyboardDevice::send(const TLKeyboardEvent& event) {
    bool ok = true;
    if (event.modifiers & TLKeyboardEvent::Shift)
        ok = sendKey(VkShift, false, event.down) && ok;
    if (event.modifiers & TLKeyboardEvent::Ctrl)
        ok = sendKey(VkControl, false, event.down) && ok;
    if (event.modifiers & TLKeyboardEvent::Win)
        ok = sendKey(VkLeftWin, true, event.down) && ok;
    if (event.modifiers & TLKeyboardEvent::Alt)
        ok = sendKey(VkAlt, false, event.down) && ok;
    if (event.key > 0)
        ok = (event.key <= 0xFF && sendKey(static_cast<uint16_t>(event.key), false, event.down)) && ok;
    return ok;
}
