/*
 * Turns a virtual-key code into a key code through the key map and writes it as a keyboard report
 * over a device link. The mutex guards the set that keeps each unmapped key to one message.
 */
#include "core/WinServiceKeyboard.h"

#include "core/TLVirtualDeviceLink.h"
#include "platform/TLVirtualInput.h"

#include <cstdio>

WinServiceKeyboard::WinServiceKeyboard(std::shared_ptr<ITLKeyCodeMap> keymap,
                                       std::shared_ptr<ITLHidService> hid)
    : m_keymap(std::move(keymap)), m_link(std::make_unique<TLVirtualDeviceLink>(std::move(hid))) {}

WinServiceKeyboard::~WinServiceKeyboard() = default;

bool WinServiceKeyboard::injectKey(uint16_t virtualKey, bool extended, bool down) {
    const uint16_t code = m_keymap ? m_keymap->keyCode(virtualKey, extended) : 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (code == 0 || code > tlvi::MaxKeyCode) {
        // The set key is the virtual key with bit 16 set for the extended flag, so the plain and
        // extended forms of one code are reported separately. A repeat fails the insert and stays
        // silent.
        if (m_reported.insert(static_cast<uint32_t>(virtualKey) | (extended ? 0x10000u : 0u)).second) {
            std::printf("no key for virtual key 0x%02X in the keyboard map\n", virtualKey);
            std::fflush(stdout);
        }
        return false;
    }
    const tlvi::Report report = tlvi::keyboardReport(code, down);
    return m_link->write(report.data(), report.size());
}
