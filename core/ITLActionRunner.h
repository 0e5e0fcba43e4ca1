#pragma once

#include "config/TLDeviceConfig.h"
#include "core/ITLEventInvoker.h"
#include "core/TLDataPacket.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

// What the application manager lends the action runner: the injector, the manager's shared pen
// state and the ways back to the manager's signals and to the user. Every pointer outlives the
// runner; every function may be empty.
struct TLActionHost {
    std::shared_ptr<ITLEventInvoker> injector;
    std::atomic<bool>* eraserMode = nullptr;     // toggled by the pen/eraser action
    std::atomic<int32_t>* buttonState = nullptr; // bit 0 left, 1 right, 2 middle, 3 eraser mode
    // The last mapped pen position (0..32767 each), where wheel actions land.
    std::function<void(int32_t& x, int32_t& y)> lastPenPosition;
    std::function<void()> switchScreen;                 // the monitor-switch action ran
    std::function<void(int32_t dial)> dialActionSwitch; // a dial key was pressed
    // A hot-key message for the user (shown by the window's tip box when it is switched on).
    std::function<void(const QString& text)> hotkeyMessage;
};

// Runs the actions bound to keys, pen buttons, dials and touch gestures. Called on the manager's
// worker thread only; `config` is the active configuration the caller holds for this report.
class ITLActionRunner {
public:
    virtual ~ITLActionRunner() = default;
    // Each returns true when an action was found for the packet.
    virtual bool onKeyPacket(const TLKeyDataPacket& packet, const TLDeviceConfig& config) = 0;
    virtual bool onPenButton(int32_t buttonId, bool pressed, const TLDeviceConfig& config) = 0;
    virtual bool onDialPacket(const TLDialDataPacket& packet, const TLDeviceConfig& config) = 0;
    virtual bool onTouchPacket(const TLTouchDataPacket& packet, const TLDeviceConfig& config) = 0;
    // Undoes whatever is still held (keys, modifiers, mouse buttons): the tablet left, another
    // tablet became active, or the program stops.
    virtual void releaseAll() = 0;
    // The digitizer exception's application check: true when the foreground program is one of the
    // conferencing or office programs that must not get digitizer input on entry. Cached per window
    // under the cursor.
    virtual bool digitizerExceptionApplies() = 0;
};
