// Action execution against a recording injector: what goes out, in which order, with which pauses,
// and that every release undoes exactly what its press left held.

#include "core/TLActionExecutor.h"
#include "core/TLAppTracking.h"
#include "core/TLKeyNames.h"
#include "platform/TLProgramLauncher.h"
#include "tests/support/TLFakeDesktop.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Writes every event and pause into one log: "K<modifiers>:<key>+/-" for keyboard events,
// "M<action>+/-" (with "@x,y" for wheel steps) for mouse actions, "s<ms>" for pauses.
class RecordingInjector : public ITLEventInvoker {
public:
    explicit RecordingInjector(Log& log) : m_log(log) {}
    bool initialize() override { return true; }
    bool sendEvent(const TLEventPtr& event) override {
        if (auto k = std::dynamic_pointer_cast<TLKeyboardEvent>(event)) {
            m_log.push_back("K" + std::to_string(k->modifiers) + ":" + std::to_string(k->key) +
                            (k->down ? "+" : "-"));
        } else if (auto m = std::dynamic_pointer_cast<TLPenEvent>(event)) {
            std::string s = "M" + std::to_string(m->mouseAction) + (m->pressed ? "+" : "-");
            if (m->mouseAction >= TLPenMouseWheelUp)
                s += "@" + std::to_string(m->x) + "," + std::to_string(m->y);
            EXPECT_TRUE(m->isMouseAction);
            m_log.push_back(s);
        }
        return true;
    }
    bool keyCode(const std::string& name, int32_t& code) override { return tlKeyCodeForName(name, code); }

private:
    Log& m_log;
};

class RecordingLauncher : public ITLProgramLauncher {
public:
    std::vector<std::string> started;
    bool start(const std::string& path) override {
        started.push_back(path);
        return true;
    }
};

TLAction key(const char* text) {
    return TLAction(TLActionKey, QString::fromUtf8(text), 0);
}
TLAction mouse(quint32 code) {
    return TLAction(TLActionMouse, {}, code);
}
TLAction misc(quint32 code) {
    return TLAction(TLActionMisc, {}, code);
}

class ExecutorTest : public ::testing::Test {
protected:
    Log log;
    std::vector<QString> messages;
    std::vector<int32_t> dialSwitches;
    int screenSwitches = 0;
    std::atomic<bool> eraserMode{false};
    std::atomic<int32_t> buttonState{0};
    QList<TLAppPresetPtr> presets;
    std::shared_ptr<TLFakeWindowSystem> windows = std::make_shared<TLFakeWindowSystem>();
    std::shared_ptr<TLFakeProcessInfo> processes = std::make_shared<TLFakeProcessInfo>();
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    TLDeviceConfig config;
    std::unique_ptr<TLActionExecutor> executor;

    void SetUp() override {
        processes->processes[10] = {"/usr/bin/krita", {}, 1000};
        processes->processes[11] = {"/usr/bin/inkscape", {}, 1000};
        processes->processes[12] = {"/usr/bin/gimp-2.10", {}, 1000};
        processes->processes[13] = {"/usr/bin/wine64-preloader", {"C:\\SAI2\\sai2.exe"}, 1000};
        TLActionHost host;
        host.injector = std::make_shared<RecordingInjector>(log);
        host.eraserMode = &eraserMode;
        host.buttonState = &buttonState;
        host.lastPenPosition = [](int32_t& x, int32_t& y) {
            x = 1234;
            y = 567;
        };
        host.switchScreen = [this] { ++screenSwitches; };
        host.dialActionSwitch = [this](int32_t dial) { dialSwitches.push_back(dial); };
        host.hotkeyMessage = [this](const QString& text) { messages.push_back(text); };
        TLActionServices services;
        services.tracker = std::make_shared<TLAppTracker>(windows, processes);
        services.launcher = launcher;
        services.presets = [this] { return presets; };
        services.sleep = [this](int ms) { log.push_back("s" + std::to_string(ms)); };
        executor = std::make_unique<TLActionExecutor>(host, services);
    }

    Log take() {
        Log out;
        out.swap(log);
        return out;
    }
    bool pressKey(quint16 id, bool pressed, quint8 group = 0) {
        return executor->onKeyPacket(TLKeyDataPacket(id, pressed, group), config);
    }
    bool dial(quint16 id, quint32 direction) {
        return executor->onDialPacket(TLDialDataPacket(id, direction), config);
    }
    void bindDial(quint16 id, const TLAction& first, const TLAction& second = {}) {
        TLDialSetting d;
        d.pairs.append(TLActionPair{first, second});
        config.tablet.dials[id] = d;
    }
};

TEST_F(ExecutorTest, KeyTextsPressAndRelease) {
    struct Case {
        const char* text;
        Log press;
        Log release;
    };
    const Case cases[] = {
        // A combination taps on the press and does nothing on the release.
        {"Ctrl+Z", {"K2:90+", "s2", "K2:90-", "s2"}, {}},
        // A single key or modifier is held while the tablet key is.
        {"Shift", {"K1:0+", "s2"}, {"K1:0-", "s2"}},
        {"A", {"K0:65+", "s2"}, {"K0:65-", "s2"}},
        {"+", {"K0:107+", "s2"}, {"K0:107-", "s2"}},
        {"Ctrl++", {"K2:107+", "s2", "K2:107-", "s2"}, {}},
        {"ctrl + alt+ del", {"K10:46+", "s2", "K10:46-", "s2"}, {}},
        {"Ctrl+Shift", {"K3:0+", "s2", "K3:0-", "s2"}, {}},
        {"Ctrl+C;Ctrl+V", {"K2:67+", "s2", "K2:67-", "s2", "K2:86+", "s2", "K2:86-", "s2"}, {}},
        // Each combination has its own modifiers.
        {"Ctrl+C;V", {"K2:67+", "s2", "K2:67-", "s2", "K0:86+", "s2"}, {"K0:86-", "s2"}},
        {"A;B", {"K0:65+", "s2", "K0:66+", "s2"}, {"K0:65-", "s2", "K0:66-", "s2"}},
        // Unknown names keep only their modifiers; without modifiers nothing is sent.
        {"Ctrl+Foo", {"K2:0+", "s2", "K2:0-", "s2"}, {}},
        {"Foo", {}, {}},
        {"Command", {}, {}},
        {";;", {}, {}},
    };
    for (const Case& c : cases) {
        config.tablet.hardKeys[1] = key(c.text);
        EXPECT_TRUE(pressKey(1, true));
        EXPECT_EQ(take(), c.press) << "press " << c.text;
        EXPECT_TRUE(pressKey(1, false));
        EXPECT_EQ(take(), c.release) << "release " << c.text;
    }
    // A key without an action: nothing, false.
    EXPECT_FALSE(pressKey(2, true));
    EXPECT_FALSE(pressKey(2, false));
    EXPECT_TRUE(take().empty());
}

TEST_F(ExecutorTest, HotkeyMessagesOnPressOnly) {
    config.tablet.hardKeys[1] = key("Ctrl+Z");
    config.tablet.hardKeys[2] = key("");
    config.tablet.hardKeys[3] = mouse(TLMouseWheelUp);
    pressKey(1, true);
    pressKey(1, false);
    pressKey(2, true);
    pressKey(3, true);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], QStringLiteral("Ctrl+Z"));
    EXPECT_EQ(messages[1], TLAction(TLActionMouse, {}, TLMouseWheelUp).displayText());
}

TEST_F(ExecutorTest, MouseActionsFromKeysDialsAndTouches) {
    // A held button follows the tablet key and sets its bit of the button state.
    config.pen.buttons[1] = mouse(TLMouseRightClick);
    EXPECT_TRUE(executor->onPenButton(1, true, config));
    EXPECT_EQ(buttonState.load(), 2);
    EXPECT_TRUE(executor->onPenButton(1, false, config));
    EXPECT_EQ(buttonState.load(), 0);
    EXPECT_EQ(take(), (Log{"M3+", "M3-"}));

    // Dials and touches cannot hold a button.
    bindDial(1, mouse(TLMouseLeftClick), mouse(TLMouseDoubleClick));
    EXPECT_TRUE(dial(1, 1));
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(dial(1, 2));
    EXPECT_EQ(take(), (Log{"M1+", "M1-", "s5", "M1+", "M1-"}));

    // Wheel steps land at the last pen position; Ctrl+wheel wraps the step in Ctrl at (0, 0).
    config.tablet.touches[TLTouchTopSlide] = mouse(TLMouseWheelUp);
    config.tablet.touches[TLTouchBottomSlide] = mouse(TLMouseCtrlWheelDown);
    EXPECT_TRUE(executor->onTouchPacket(TLTouchDataPacket(1, TLTouchTopSlide), config));
    EXPECT_TRUE(executor->onTouchPacket(TLTouchDataPacket(1, TLTouchBottomSlide), config));
    EXPECT_FALSE(executor->onTouchPacket(TLTouchDataPacket(1, TLTouchLeftSlide), config));
    EXPECT_EQ(take(), (Log{"M5+@1234,567", "K2:0+", "s5", "M6+@0,0", "s5", "K2:0-"}));

    // A pen button bound to a wheel step acts on the press only.
    config.pen.buttons[2] = mouse(TLMouseWheelDown);
    executor->onPenButton(2, true, config);
    executor->onPenButton(2, false, config);
    EXPECT_EQ(take(), (Log{"M6+@1234,567"}));
}

TEST_F(ExecutorTest, DialKeysSwitchPairsAndRunNoAction) {
    bindDial(3, key("A"), key("B"));
    EXPECT_TRUE(dial(3, 0));
    EXPECT_EQ(dialSwitches, (std::vector<int32_t>{3}));
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(messages.empty());

    EXPECT_FALSE(dial(4, 0)) << "no dial 4";
    EXPECT_TRUE(dial(3, 7)) << "unknown direction: found, nothing runs";
    EXPECT_TRUE(take().empty());
    // Turning taps the key (no hold for a dial).
    EXPECT_TRUE(dial(3, 2));
    EXPECT_EQ(take(), (Log{"K0:66+", "s2", "K0:66-", "s2"}));
    config.tablet.dials[3].index = 5;
    EXPECT_FALSE(dial(3, 1));
    EXPECT_TRUE(take().empty());
}

TEST_F(ExecutorTest, PenEraserSendsTheProgramsToolShortcut) {
    config.tablet.hardKeys[1] = misc(TLMiscPenEraser);
    windows->activate(10); // krita: "E" both ways
    pressKey(1, true);
    pressKey(1, false);
    EXPECT_TRUE(eraserMode.load());
    pressKey(1, true);
    pressKey(1, false);
    EXPECT_FALSE(eraserMode.load());
    EXPECT_EQ(take(), (Log{"K0:69+", "s2", "K0:69-", "s2", "K0:69+", "s2", "K0:69-", "s2"}));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], QStringLiteral("Eraser"));
    EXPECT_EQ(messages[1], QStringLiteral("Pen"));

    windows->activate(11); // a program without shortcuts: only the mode and the message
    pressKey(1, true);
    EXPECT_TRUE(eraserMode.load());
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(messages.size(), 3u);

    windows->activate(12); // GIMP 2.10, back to the pen: "P"
    pressKey(1, true);
    EXPECT_EQ(take(), (Log{"K0:80+", "s2", "K0:80-", "s2"}));
    windows->activate(13); // SAI2 under Wine: eraser "E", unless Windows Ink is on
    pressKey(1, true);
    EXPECT_EQ(take(), (Log{"K0:69+", "s2", "K0:69-", "s2"}));
    config.pen.deviceMode = TLDeviceModePen | TLDeviceModeInk;
    pressKey(1, true);
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(eraserMode.load());

    // From a dial it works the same way.
    bindDial(1, misc(TLMiscPenEraser));
    windows->activate(12);
    dial(1, 1);
    EXPECT_EQ(take(), (Log{"K1:69+", "s2", "K1:69-", "s2"})); // GIMP's eraser is Shift+E
}

TEST_F(ExecutorTest, MonitorSwitchAndRunOnPressOnly) {
    config.tablet.softKeys[1] = misc(TLMiscMonitorSwitch);
    config.tablet.softKeys[2] = TLAction(TLActionRun, QStringLiteral("/opt/My Apps/draw it"), 0);
    pressKey(1, true, 1);
    pressKey(1, false, 1);
    EXPECT_EQ(screenSwitches, 1);
    pressKey(2, true, 1);
    pressKey(2, false, 1);
    EXPECT_EQ(launcher->started, (std::vector<std::string>{"/opt/My Apps/draw it"}));
    EXPECT_TRUE(take().empty());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], config.tablet.softKeys[2].displayText());
}

TEST_F(ExecutorTest, PresetsOfTheForegroundProgramChooseKeysAndButtons) {
    config.tablet.hardKeys[1] = key("A");
    config.tablet.softKeys[1] = key("B");
    config.pen.buttons[1] = key("C");
    config.tablet.dials[1] = {};
    bindDial(1, key("D"));
    auto krita = std::make_shared<TLAppPreset>();
    krita->kind = 2;
    krita->config.tablet.hardKeys[1] = key("X");
    krita->config.tablet.softKeys[1] = key("Y");
    krita->config.pen.buttons[1] = key("Z");
    krita->config.tablet.dials.clear();
    presets = {krita};

    const auto pressAll = [this] {
        pressKey(1, true, 0);
        pressKey(1, false, 0);
        pressKey(1, true, 1);
        pressKey(1, false, 1);
        executor->onPenButton(1, true, config);
        executor->onPenButton(1, false, config);
        dial(1, 1);
        Log keys;
        for (const std::string& e : take())
            if (e.back() == '+')
                keys.push_back(e);
        return keys;
    };
    windows->activate(11);
    EXPECT_EQ(pressAll(), (Log{"K0:65+", "K0:66+", "K0:67+", "K0:68+"}));
    windows->activate(10);
    // Dials never take a preset's actions.
    EXPECT_EQ(pressAll(), (Log{"K0:88+", "K0:89+", "K0:90+", "K0:68+"}));
}

TEST_F(ExecutorTest, ReleaseUndoesWhatThePressSentWhateverChangedSince) {
    auto krita = std::make_shared<TLAppPreset>();
    krita->kind = 2;
    krita->config.tablet.hardKeys[1] = key("Shift");
    krita->config.pen.buttons[1] = mouse(TLMouseMiddleClick);
    presets = {krita};
    config.tablet.hardKeys[1] = key("Alt");
    config.pen.buttons[1] = mouse(TLMouseRightClick);

    windows->activate(10);
    pressKey(1, true);
    executor->onPenButton(1, true, config);
    EXPECT_EQ(buttonState.load(), 4);
    // The user switches to another program while holding both.
    windows->activate(11);
    pressKey(1, false);
    executor->onPenButton(1, false, config);
    EXPECT_EQ(take(), (Log{"K1:0+", "s2", "M2+", "K1:0-", "s2", "M2-"}));
    EXPECT_EQ(buttonState.load(), 0);

    // The configuration changes while a key is held: the release still undoes the press.
    pressKey(1, true);
    config.tablet.hardKeys.clear();
    EXPECT_TRUE(pressKey(1, false));
    EXPECT_EQ(take(), (Log{"K8:0+", "s2", "K8:0-", "s2"}));

    // A press whose release was lost is undone before the next press.
    config.tablet.hardKeys[1] = key("Alt");
    pressKey(1, true);
    pressKey(1, true);
    EXPECT_EQ(take(), (Log{"K8:0+", "s2", "K8:0-", "s2", "K8:0+", "s2"}));

    // releaseAll lets go of everything still held, once; the eraser bit stays.
    buttonState.fetch_or(8);
    executor->onPenButton(1, true, config);
    pressKey(3, true, 1); // no action: nothing held
    EXPECT_EQ(buttonState.load(), 8 | 2);
    executor->releaseAll();
    EXPECT_EQ(take(), (Log{"M3+", "K8:0-", "s2", "M3-"}));
    EXPECT_EQ(buttonState.load(), 8);
    executor->releaseAll();
    EXPECT_FALSE(pressKey(1, false));
    EXPECT_FALSE(executor->onPenButton(1, false, config));
    EXPECT_TRUE(take().empty());

    // Destroying the executor releases too.
    pressKey(1, true);
    take();
    executor.reset();
    EXPECT_EQ(take(), (Log{"K8:0-", "s2"}));
}

} // namespace
