#pragma once

#include "config/TLConfigHolders.h"
#include "core/ITLActionRunner.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class ITLProgramLauncher;
class TLAppTracker;

// The services the action executor works with besides the manager's host.
struct TLActionServices {
    // Finds the foreground program for presets, tool shortcuts and the digitizer exception. Without
    // one no program is ever in the foreground.
    std::shared_ptr<TLAppTracker> tracker;
    // Starts the programs of run actions; the executor is its owner (it is released, and its
    // children reaped, with the executor). Without one run actions do nothing.
    std::shared_ptr<ITLProgramLauncher> launcher;
    // The preset list; the process-wide holder unless a test gives its own.
    std::function<QList<TLAppPresetPtr>()> presets = appPresets;
    // The pauses between keys and clicks (2 ms, 5 ms).
    TLSleepFunction sleep = tlSleepMilliseconds;
};

// Runs the actions of keys, pen buttons, dials and touch gestures on the manager's worker thread.
//
// Every key and pen button that is pressed remembers what its press left held (key events that
// wait for their release, a mouse button) and its release undoes exactly that, whatever the
// foreground program and the presets are by then. releaseAll() undoes everything still held.
class TLActionExecutor : public ITLActionRunner {
    Q_DECLARE_TR_FUNCTIONS(TLActionExecutor)

public:
    static constexpr int CombinationPauseMs = 2;
    static constexpr int ClickPauseMs = 5;

    TLActionExecutor(TLActionHost host, TLActionServices services);
    // Releases whatever is still held.
    ~TLActionExecutor() override;
    TLActionExecutor(const TLActionExecutor&) = delete;
    TLActionExecutor& operator=(const TLActionExecutor&) = delete;

    bool onKeyPacket(const TLKeyDataPacket& packet, const TLDeviceConfig& config) override;
    bool onPenButton(int32_t buttonId, bool pressed, const TLDeviceConfig& config) override;
    bool onDialPacket(const TLDialDataPacket& packet, const TLDeviceConfig& config) override;
    bool onTouchPacket(const TLTouchDataPacket& packet, const TLDeviceConfig& config) override;
    void releaseAll() override;
    bool digitizerExceptionApplies() override;

    // Runs one action: the hot-key message on a press, then the action. `hold` says that a release
    // call follows the press (keys and pen buttons); `release` marks that call. `config` is the
    // active configuration (its pen device mode decides the Windows Ink exception of the tool
    // shortcut).
    void runAction(const TLAction& action, bool hold, bool release, const TLDeviceConfig& config);

    // Pen and eraser tool shortcuts of an application kind; false when the kind has none.
    static bool toolShortcuts(int32_t kind, QString& pen, QString& eraser);

private:
    // Something a press left held, undone by the matching release.
    struct HeldInput {
        bool mouse = false;
        int32_t modifiers = 0; // keyboard: the event that went down
        int32_t key = 0;
        int32_t button = 0; // mouse: the mouse action code (1 left, 2 middle, 3 right)
    };
    struct HeldSource {
        std::vector<HeldInput> inputs;
    };
    enum SourceKind : uint32_t { SourceKey = 1, SourcePenButton = 2 };
    static uint32_t sourceId(SourceKind kind, uint32_t group, uint32_t id) {
        return (kind << 24) | ((group & 0xFF) << 16) | (id & 0xFFFF);
    }

    bool pressSource(uint32_t source, const QMap<quint16, TLAction>& map, quint16 id,
                     const TLDeviceConfig& config);
    // Undoes what the press of `source` left held. False when no press of it was seen.
    bool releaseSource(uint32_t source);
    void release(const HeldSource& held);

    void run(const TLAction& action, bool hold, bool release, const TLDeviceConfig& config,
             std::vector<HeldInput>* held);
    void hotkeyMessageStep(const TLAction& action);
    void keyAction(const QString& text, bool hold, bool release, std::vector<HeldInput>* held);
    void mouseAction(uint32_t code, bool hold, bool release, std::vector<HeldInput>* held);
    void miscAction(uint32_t code, const TLDeviceConfig& config);
    void runProgram(const QString& path);

    void sendKeyboard(int32_t modifiers, int32_t key, bool down);
    void sendMouse(int32_t action, bool pressed, int32_t x = 0, int32_t y = 0);
    void pressButtonState(int32_t button, bool pressed);
    void sleep(int ms);
    std::atomic<bool>& eraserMode() { return m_host.eraserMode ? *m_host.eraserMode : m_ownEraserMode; }
    std::atomic<int32_t>& buttonState() {
        return m_host.buttonState ? *m_host.buttonState : m_ownButtonState;
    }

    TLActionHost m_host;
    TLActionServices m_services;
    std::atomic<bool> m_ownEraserMode{false};
    std::atomic<int32_t> m_ownButtonState{0};
    std::map<uint32_t, HeldSource> m_held; // key / pen button -> what its press left held
};
