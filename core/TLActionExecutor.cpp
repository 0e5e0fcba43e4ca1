/*
 * Carries out the actions bound to tablet keys, pen buttons, dials and touch gestures by sending
 * keyboard and mouse events through the host's injector. Key and pen-button presses are held:
 * pressSource records each held key or mouse button in m_held under a source id, and the matching
 * release, or releaseAll, sends them up again. Dial turns and touch gestures run once, with
 * nothing held. Before an action runs on a press, hotkeyMessageStep tells the user; for the
 * pen/eraser toggle it flips the shared eraser mode, which miscAction then reads to choose the
 * program's tool shortcut.
 */
#include "core/TLActionExecutor.h"

#include "core/TLAppTracking.h"
#include "platform/TLProgramLauncher.h"

#include <QFile>
#include <QStringList>

namespace {

// Names that mean a modifier alone; COMMAND and OPTION are listed here although modifierBit gives
// them no bit.
const QStringList& modifierOnlyNames() {
    static const QStringList names = {
        QStringLiteral("SHIFT"), QStringLiteral("CTRL"),    QStringLiteral("META"),  QStringLiteral("WIN"),
        QStringLiteral("ALT"),   QStringLiteral("COMMAND"), QStringLiteral("OPTION")};
    return names;
}

// Expects a trimmed, upper-case part; META and WIN give the same bit, and any other name gives 0.
int32_t modifierBit(const QString& upperPart) {
    if (upperPart == QLatin1String("SHIFT"))
        return TLKeyboardEvent::Shift;
    if (upperPart == QLatin1String("CTRL"))
        return TLKeyboardEvent::Ctrl;
    if (upperPart == QLatin1String("META") || upperPart == QLatin1String("WIN"))
        return TLKeyboardEvent::Win;
    if (upperPart == QLatin1String("ALT"))
        return TLKeyboardEvent::Alt;
    return 0;
}

// Button-state bit of a mouse action code: 1 left, 2 middle, 3 right.
int32_t buttonBit(int32_t button) {
    // The values 1, 2 and 4 are bits 0, 1 and 2, the left, right and middle bits of
    // TLActionHost::buttonState; any other code gives 0.
    switch (button) {
    case TLMouseLeftClick:
        return 1;
    case TLMouseMiddleClick:
        return 4;
    case TLMouseRightClick:
        return 2;
    default:
        return 0;
    }
}

} // namespace

TLActionExecutor::TLActionExecutor(TLActionHost host, TLActionServices services)
    : m_host(std::move(host)), m_services(std::move(services)) {}

// Releasing here keeps keys and buttons from staying down in the system after the executor is
// gone.
TLActionExecutor::~TLActionExecutor() {
    releaseAll();
}

// Finds the program's pen and eraser shortcuts for a foreground-program kind. The first row that
// lists the kind wins; for example, kind 7 gives pen "P" and eraser "SHIFT+E". An unlisted kind
// returns false and leaves pen and eraser unchanged.
bool TLActionExecutor::toolShortcuts(int32_t kind, QString& pen, QString& eraser) {
    struct Row {
        std::vector<int32_t> kinds;
        const char* pen;
        const char* eraser;
    };
    static const std::vector<Row> table = {
        {{1, 0x102}, "V", "E"},
        {{2}, "E", "E"},
        {{3, 0x30F}, "S", "S"},
        {{4,   5,    6,    0x612, 0x613, 0x614, 0x615, 0x616, 0x617, 8,    0xD,
          0xF, 0x10, 0x11, 0x13,  0x14,  0x15,  0x16,  0x18,  0xA1,  0xA2, 0xA3},
         "B",
         "E"},
        {{7, 0x70A}, "P", "SHIFT+E"},
        {{9, 0x915}, "B", "N"},
        {{0xA, 0xB, 0xC, 0x19, 0xA5}, "P", "E"},
        {{0xE}, "B", "SHIFT+E"},
        {{0x80}, "CTRL+F6", "SHIFT+E"},
        {{0x17}, "ALT+B", "ALT+E"},
        {{0xA0}, "B", "A"},
        {{0xA4}, "Command+D", "Command+D"},
        {{0xA6}, "E", "E"},
    };
    for (const Row& row : table) {
        for (const int32_t k : row.kinds) {
            if (k == kind) {
                pen = QString::fromLatin1(row.pen);
                eraser = QString::fromLatin1(row.eraser);
                return true;
            }
        }
    }
    return false;
}

// Without a sleep service the pauses are skipped, and events follow each other at once.
void TLActionExecutor::sleep(int ms) {
    if (m_services.sleep)
        m_services.sleep(ms);
}

// Without an injector nothing is sent; the injector's result is not checked.
void TLActionExecutor::sendKeyboard(int32_t modifiers, int32_t key, bool down) {
    if (m_host.injector)
        m_host.injector->sendEvent(std::make_shared<TLKeyboardEvent>(modifiers, key, down));
}

void TLActionExecutor::sendMouse(int32_t action, bool pressed, int32_t x, int32_t y) {
    if (!m_host.injector)
        return;
    TLPenEventData d;
    d.isMouseAction = true;
    d.mouseAction = action;
    d.pressed = pressed ? 1 : 0;
    d.x = x;
    d.y = y;
    m_host.injector->sendEvent(std::make_shared<TLPenEvent>(d));
}

void TLActionExecutor::pressButtonState(int32_t button, bool pressed) {
    // Only this button's bit changes: another button may still be held, and bit 3 belongs to the
    // eraser mode.
    const int32_t bit = buttonBit(button);
    // A zero bit, from an action code that is not a button, leaves the state unchanged in both
    // directions.
    if (pressed)
        buttonState().fetch_or(bit);
    else
        buttonState().fetch_and(~bit);
}

void TLActionExecutor::runAction(const TLAction& action, bool hold, bool release,
                                 const TLDeviceConfig& config) {
    run(action, hold, release, config, nullptr);
}

// hold says the source can send a separate release, release that this call is that release, and
// held, when not null, collects what stays down. Misc and run actions act only on a press.
void TLActionExecutor::run(const TLAction& action, bool hold, bool release, const TLDeviceConfig& config,
                           std::vector<HeldInput>* held) {
    // This runs before the switch, so a pen/eraser toggle has already flipped the eraser mode when
    // miscAction reads it.
    if (action.type != TLActionNone && !release)
        hotkeyMessageStep(action);
    switch (action.type) {
    case TLActionKey:
        keyAction(action.text, hold, release, held);
        break;
    case TLActionMouse:
        mouseAction(action.code, hold, release, held);
        break;
    case TLActionMisc:
        if (!release)
            miscAction(action.code, config);
        break;
    case TLActionRun:
        if (!release)
            runProgram(action.text);
        break;
    default:
        break;
    }
}

void TLActionExecutor::hotkeyMessageStep(const TLAction& action) {
    QString message;
    if (action.type == TLActionMisc && action.code == TLMiscPenEraser) {
        // The message names the tool the toggle switches to.
        const bool wasEraser = eraserMode().load();
        message = wasEraser ? tr("Pen") : tr("Eraser");
        if (m_host.hotkeyMessage)
            m_host.hotkeyMessage(message);
        eraserMode().store(!wasEraser);
        return;
    }
    // Other actions announce their display text; an empty text shows nothing.
    message = action.displayText();
    if (!message.isEmpty() && m_host.hotkeyMessage)
        m_host.hotkeyMessage(message);
}

void TLActionExecutor::keyAction(const QString& text, bool hold, bool release, std::vector<HeldInput>* held) {
    // Combinations split on ';' run in order: for example, "Ctrl+C;V" sends Ctrl+C, pauses, then
    // sends a plain V.
    const QStringList combinations = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    const int pause = combinations.isEmpty() ? 0 : CombinationPauseMs;
    for (const QString& combination : combinations) {
        QStringList parts = combination.split(QLatin1Char('+'), Qt::KeepEmptyParts);
        // Each combination carries its own modifiers: "Ctrl+C;V" ends with a plain V.
        int32_t modifiers = 0;
        // Every '+' part adds its modifier bit, so "Ctrl+Shift+S" gives Ctrl and Shift with the
        // key S.
        for (const QString& part : parts)
            modifiers |= modifierBit(part.trimmed().toUpper());
        // A lone "+" splits into two empty parts, and "Ctrl++" into "Ctrl" and two empty parts;
        // both are patched so the last part is "+".
        if (combination == QLatin1String("+"))
            parts = QStringList{QStringLiteral("+")};
        else if (combination.contains(QLatin1String("++")))
            parts.append(QStringLiteral("+")); // Ctrl++ names the plus key
        const QString name = parts.last().trimmed().toUpper();
        int32_t code = 0;
        // A key name the injector does not know counts as code 0.
        if (!m_host.injector || !m_host.injector->keyCode(name.toStdString(), code))
            code = 0;
        // A name with no key code and no modifier sends nothing and gets no pause.
        if (code == 0 && modifiers == 0)
            continue;
        // A modifier named on its own is sent as the modifier flag with no key code, even if the
        // injector knows a code for it.
        if (modifierOnlyNames().contains(name))
            code = 0;
        // Only a single key or modifier is held; on release the same call sends it up again, and
        // each press appends one record to held.
        if (hold && parts.size() == 1) {
            // A single key or modifier is held as long as the tablet key.
            sendKeyboard(modifiers, code, !release);
            if (!release && held)
                held->push_back(HeldInput{false, modifiers, code, 0});
        } else {
            // Combinations were pressed and released during the press, so a release has nothing
            // left to send for them.
            if (release)
                return;
            sendKeyboard(modifiers, code, true);
            sleep(CombinationPauseMs);
            sendKeyboard(modifiers, code, false);
        }
        // The pause follows every combination that was sent, the last one too.
        sleep(pause);
    }
}

void TLActionExecutor::mouseAction(uint32_t code, bool hold, bool release, std::vector<HeldInput>* held) {
    switch (code) {
    case TLMouseLeftClick:
    case TLMouseMiddleClick:
    case TLMouseRightClick: {
        // A source that is not held never sends a release, so a held button would stay down.
        if (!hold)
            return; // a single event (dial, touch) cannot hold a button
        const int32_t button = static_cast<int32_t>(code);
        sendMouse(button, !release);
        pressButtonState(button, !release);
        if (!release && held)
            held->push_back(HeldInput{true, 0, 0, button});
        return;
    }
    case TLMouseDoubleClick:
        if (release)
            return;
        // Two full left clicks, ClickPauseMs apart.
        sendMouse(TLPenMouseLeft, true);
        sendMouse(TLPenMouseLeft, false);
        sleep(ClickPauseMs);
        sendMouse(TLPenMouseLeft, true);
        sendMouse(TLPenMouseLeft, false);
        return;
    case TLMouseWheelUp:
    case TLMouseWheelDown: {
        if (release)
            return;
        int32_t x = 0, y = 0;
        // Without a position callback the wheel step lands at 0, 0.
        if (m_host.lastPenPosition)
            m_host.lastPenPosition(x, y);
        sendMouse(code == TLMouseWheelUp ? TLPenMouseWheelUp : TLPenMouseWheelDown, true, x, y);
        return;
    }
    case TLMouseCtrlWheelUp:
    case TLMouseCtrlWheelDown:
        if (release)
            return;
        // Ctrl is held around the wheel step, with ClickPauseMs on each side, so the program sees
        // a Ctrl+wheel.
        sendKeyboard(TLKeyboardEvent::Ctrl, 0, true);
        sleep(ClickPauseMs);
        sendMouse(code == TLMouseCtrlWheelUp ? TLPenMouseWheelUp : TLPenMouseWheelDown, true, 0, 0);
        sleep(ClickPauseMs);
        sendKeyboard(TLKeyboardEvent::Ctrl, 0, false);
        return;
    default:
        return;
    }
}

void TLActionExecutor::miscAction(uint32_t code, const TLDeviceConfig& config) {
    if (code == TLMiscMonitorSwitch) {
        if (m_host.switchScreen)
            m_host.switchScreen();
        return;
    }
    // Without a tracker the pen/eraser toggle only changes the mode and the message; the program
    // gets no shortcut.
    if (code != TLMiscPenEraser || !m_services.tracker)
        return;
    // The mode was switched by the hot-key message step: select the matching tool in the program.
    TLForegroundApp app;
    QString pen, eraser;
    if (!m_services.tracker->foregroundApplication(app) || !toolShortcuts(app.kind, pen, eraser))
        return;
    // In ink device mode the program kind 0x102 is sent no shortcut.
    if ((config.pen.deviceMode & TLDeviceModeInk) && app.kind == 0x102)
        return;
    // The eraser mode is the one hotkeyMessageStep just stored, so the shortcut selects the tool
    // being switched to.
    keyAction(eraserMode().load() ? eraser : pen, false, false, nullptr);
}

void TLActionExecutor::runProgram(const QString& path) {
    if (!m_services.launcher || path.isEmpty())
        return;
    // The launcher checks the file and starts it on its own thread; this call does not wait.
    const QByteArray local = QFile::encodeName(path);
    m_services.launcher->start(std::string(local.constData(), static_cast<size_t>(local.size())));
}

// Returns false when the map has no action for id; no entry is made then. When an action is found,
// an entry is made even if it holds nothing, so the later release still returns true.
bool TLActionExecutor::pressSource(uint32_t source, const QMap<quint16, TLAction>& map, quint16 id,
                                   const TLDeviceConfig& config) {
    // A press whose release never came: undo it before the new press.
    releaseSource(source);
    const auto it = map.constFind(id);
    if (it == map.constEnd())
        return false;
    HeldSource& held = m_held[source];
    run(it.value(), true, false, config, &held.inputs);
    return true;
}

bool TLActionExecutor::releaseSource(uint32_t source) {
    const auto it = m_held.find(source);
    if (it == m_held.end())
        return false;
    // The record is moved out and erased before its inputs are released, so m_held no longer lists
    // the source when the releases go out.
    const HeldSource held = std::move(it->second);
    m_held.erase(it);
    release(held);
    return true;
}

// Releases go out in press order, with a pause after each key.
void TLActionExecutor::release(const HeldSource& held) {
    for (const HeldInput& input : held.inputs) {
        if (input.mouse) {
            sendMouse(input.button, false);
            pressButtonState(input.button, false);
        } else {
            sendKeyboard(input.modifiers, input.key, false);
            sleep(CombinationPauseMs);
        }
    }
}

bool TLActionExecutor::onKeyPacket(const TLKeyDataPacket& packet, const TLDeviceConfig& config) {
    const uint32_t source = sourceId(SourceKey, packet.group, packet.key);
    // A release undoes what the press recorded and does not look up the configuration again, so a
    // preset change while the key is down still releases the right inputs.
    if (!packet.pressed)
        return releaseSource(source);
    // The preset of the foreground program, when one matches, replaces the tablet settings of
    // config; dials and touch gestures always use config.
    const TLAppPresetPtr preset = m_services.tracker && m_services.presets
                                      ? m_services.tracker->matchPreset(m_services.presets())
                                      : nullptr;
    const TLTabletConfig& tablet = preset ? preset->config.tablet : config.tablet;
    // Group 1 reads the soft keys; every other group reads the hard keys.
    return pressSource(source, packet.group == 1 ? tablet.softKeys : tablet.hardKeys, packet.key, config);
}

bool TLActionExecutor::onPenButton(int32_t buttonId, bool pressed, const TLDeviceConfig& config) {
    const uint32_t source = sourceId(SourcePenButton, 0, static_cast<uint32_t>(buttonId));
    if (!pressed)
        return releaseSource(source);
    const TLAppPresetPtr preset = m_services.tracker && m_services.presets
                                      ? m_services.tracker->matchPreset(m_services.presets())
                                      : nullptr;
    const TLPenConfig& pen = preset ? preset->config.pen : config.pen;
    return pressSource(source, pen.buttons, static_cast<quint16>(buttonId), config);
}

bool TLActionExecutor::onDialPacket(const TLDialDataPacket& packet, const TLDeviceConfig& config) {
    const auto it = config.tablet.dials.constFind(packet.dial);
    if (it == config.tablet.dials.constEnd())
        return false;
    // Direction 0, the dial's key press, returns true for a configured dial even when no
    // dial-switch callback is set.
    if (packet.direction == 0) {
        if (m_host.dialActionSwitch)
            m_host.dialActionSwitch(packet.dial);
        return true;
    }
    const TLDialSetting& dial = it.value();
    // index picks the active pair; an index out of range runs nothing.
    if (dial.index < 0 || dial.index >= dial.pairs.size())
        return false;
    const TLActionPair& pair = dial.pairs.at(dial.index);
    // Direction 1 runs the first action of the pair and 2 the second; any other direction runs
    // nothing but still returns true.
    if (packet.direction == 1)
        run(pair.first, false, false, config, nullptr);
    else if (packet.direction == 2)
        run(pair.second, false, false, config, nullptr);
    return true;
}

bool TLActionExecutor::onTouchPacket(const TLTouchDataPacket& packet, const TLDeviceConfig& config) {
    // A gesture above 0xFFFF cannot be a key of the quint16 map; without this check, for example,
    // 0x10001 would be cut to 1 and match gesture 1.
    if (packet.gesture > 0xFFFF)
        return false;
    const auto it = config.tablet.touches.constFind(static_cast<quint16>(packet.gesture));
    if (it == config.tablet.touches.constEnd())
        return false;
    run(it.value(), false, false, config, nullptr);
    return true;
}

void TLActionExecutor::releaseAll() {
    std::map<uint32_t, HeldSource> held;
    // Swapping first empties m_held before any release is sent.
    held.swap(m_held);
    for (const auto& entry : held)
        release(entry.second);
}

// False when there is no tracker.
bool TLActionExecutor::digitizerExceptionApplies() {
    return m_services.tracker && m_services.tracker->digitizerExceptionApplies();
}
