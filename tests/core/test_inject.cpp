// Input injection: key-name table, keyboard and mouse-action sinks, routing and the session gate,
// and the report format shared with the virtual input device service.

#include "core/ITLPenSink.h"
#include "core/TLEventInvoker.h"
#include "core/TLKeyNames.h"
#include "core/WinRelativeMouse.h"
#include "platform/TLHidService.h"
#include "platform/TLKeyboardInjector.h"
#include "platform/TLSessionService.h"
#include "platform/TLVirtualInput.h"
#include "platform/linux/TLLogindSessions.h"
#include "platform/linux/TLUinputDevices.h"
#include "tests/support/TLRecordingHid.h"
#include "tests/support/TLTestEvents.h"

#include <gtest/gtest.h>
#include <linux/input.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Test double for the keyboard injector. It appends each injected key to the shared trace as "key
// <vk>[ ext] down|up" and always reports success. Key events therefore land in one ordered list
// together with the pauses and HID writes that the other fakes record.
class RecordingKeyboard : public ITLKeyboardInjector {
public:
    explicit RecordingKeyboard(std::shared_ptr<Trace> trace) : m_trace(std::move(trace)) {}
    bool injectKey(uint16_t vk, bool extended, bool down) override {
        // For example, vk 91 sent extended and pressed is recorded as "key 91 ext down", the form
        // the Win cases expect.
        m_trace->push_back("key " + std::to_string(vk) + (extended ? " ext" : "") + (down ? " down" : " up"));
        return true;
    }

private:
    std::shared_ptr<Trace> m_trace;
};

// Scripted session service. A test sets the session list, the caller's own session, whether each
// of the two lookups succeeds, and the change counter the invoker reads.
class FakeSessions : public ITLSessionService {
public:
    bool listOk = true;
    bool ownOk = true;
    std::vector<TLSessionInfo> all;
    TLSessionInfo own;
    uint64_t changes = 0; // 0: cannot tell, asked every time
    // Only sessions() increments this. ownSession() and changeCount() do not, so the count shows
    // how often the gate fetched the session list.
    int queries = 0;
    bool sessions(std::vector<TLSessionInfo>& out) override {
        ++queries;
        // The list is copied out even when listOk is false, so the code under test has to go by
        // the return value and not by what it finds in out.
        out = all;
        return listOk;
    }
    uint64_t changeCount() override { return changes; }
    bool ownSession(TLSessionInfo& out) override {
        out = own;
        return ownOk;
    }
};

// Pen sink double. initialize() logs "pen init" and returns the value it was built with, and
// publish() logs "pen publish" and always succeeds. Rig always builds it with false.
class RecordingPenSink : public ITLPenSink {
public:
    RecordingPenSink(std::shared_ptr<Trace> trace, bool initResult)
        : m_trace(std::move(trace)), m_init(initResult) {}
    bool initialize() override {
        m_trace->push_back("pen init");
        return m_init;
    }
    bool publish(const TLEventPtr&) override {
        m_trace->push_back("pen publish");
        return true;
    }

private:
    std::shared_ptr<Trace> m_trace;
    bool m_init;
};

// Builds a TLEventInvoker whose HID, keyboard and sleep hooks all write to one shared trace, with
// fake sessions whose defaults leave the gate open. It then initializes the invoker, keeps the
// result and clears the trace. Each test therefore sees only what its own events produce.
struct Rig {
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
    std::shared_ptr<FakeSessions> sessions = std::make_shared<FakeSessions>();
    std::unique_ptr<TLEventInvoker> invoker;
    bool initResult = false;

    explicit Rig(std::vector<TLHidDeviceInfo> devices = {VirtualDevice}, bool withPenSink = false) {
        TLEventInvokerServices s;
        // The device list is handed over in order, and that order is the order the device lookup
        // scans.
        s.hid = std::make_shared<RecordingHid>(trace, std::move(devices));
        s.keyboard = std::make_shared<RecordingKeyboard>(trace);
        s.sessions = sessions;
        // The callbacks capture their own copy of the shared pointer, so the trace stays alive for
        // as long as the invoker holds them.
        auto t = trace;
        // Pauses are logged instead of waited out. The "sleep 5" entries after keys and the "sleep
        // 3" entries after wheel positioning come from here.
        s.sleep = [t](int ms) { t->push_back("sleep " + std::to_string(ms)); };
        // Only with withPenSink does the invoker get a pen sink factory, and every sink it makes
        // fails initialize().
        if (withPenSink)
            s.makePenSink = [t] { return std::make_shared<RecordingPenSink>(t, false); };
        invoker = std::make_unique<TLEventInvoker>(std::move(s));
        // The result is taken before the trace is cleared, so initialization entries such as "pen
        // init" never reach a test's expectations.
        initResult = invoker->initialize();
        trace->clear();
    }
};

} // namespace

// Builds the full expected table and compares the whole map, so any missing, extra or renumbered
// name fails. Digits map to 48..57, NUM0..NUM9 to 96..105, A..Z to their character codes, and
// F1..F12 to 111+i (F1 → 112, F12 → 123).
TEST(KeyNames, TableHoldsEveryNameWithItsCode) {
    std::map<std::string, int32_t> expected;
    for (int i = 0; i <= 9; ++i) {
        expected[std::to_string(i)] = 48 + i;
        expected["NUM" + std::to_string(i)] = 96 + i;
    }
    for (char c = 'A'; c <= 'Z'; ++c)
        expected[std::string(1, c)] = c;
    for (int i = 1; i <= 12; ++i)
        expected["F" + std::to_string(i)] = 111 + i;
    // Several names share a code: META and WIN are both 91, SEMICOLON and ";" are 186, BACKTAB and
    // BACKSPACE are 8, and "\\'" and "`" are 192.
    const std::map<std::string, int32_t> named = {
        {"ESC", 27},     {"TAB", 9},    {"BACKTAB", 8},     {"ENTER", 13}, {"INST", 45}, {"DEL", 46},
        {"PAUSE", 19},   {"PRINT", 42}, {"CLEAR", 12},      {"HOME", 36},  {"END", 35},  {"LEFT", 37},
        {"UP", 38},      {"RIGHT", 39}, {"DOWN", 40},       {"PGUP", 33},  {"PGDN", 34}, {"SHIFT", 16},
        {"CTRL", 162},   {"META", 91},  {"WIN", 91},        {"ALT", 164},  {"CAPS", 20}, {"NUM", 144},
        {"SCROLL", 145}, {"MENU", 2},   {"SPACE", 32},      {"=", 187},    {"-", 189},   {"+", 107},
        {"/", 111},      {"*", 106},    {"SEMICOLON", 186}, {"[", 219},    {"]", 221},   {";", 186},
        {"'", 222},      {"\\'", 192},  {",", 188},         {".", 110}};
    // map::insert keeps an existing key and does not overwrite it. None of these names repeat one
    // produced by the loops, so the result is a plain union.
    expected.insert(named.begin(), named.end());
    const std::map<std::string, int32_t> added = {{"BACKSPACE", 8}, {"PERIOD", 190}, {"SLASH", 191},
                                                  {"`", 192},       {"\\", 220},     {"APPS", 93}};
    expected.insert(added.begin(), added.end());
    EXPECT_EQ(tlKeyNameTable(), expected);

    // Lookup is exact and case-sensitive. Lower-case "a", "F13", "NUM10", the empty name and
    // "CONTROL" all fail. code is preset to -7 to prove that a failed lookup never writes it.
    Rig rig;
    int32_t code = -7;
    for (const char* unknown : {"F13", "a", "NUM10", "", "CONTROL"}) {
        EXPECT_FALSE(rig.invoker->keyCode(unknown, code)) << unknown;
        EXPECT_EQ(code, -7) << unknown;
    }
    // In the source this literal is backslash then apostrophe, two characters, and it must resolve
    // to 192.
    EXPECT_TRUE(rig.invoker->keyCode("\\'", code));
    EXPECT_EQ(code, 192);
}

// Each set modifier bit and then the key become separate key events, and each is followed by a 5
// ms pause. With all four bits (0xF) the order is 16, 17, 91 extended, 18, then the key. Here Ctrl
// and Alt are sent as 17 and 18, not the 162 and 164 the name table gives. Key 0 sends no key
// event, so Win alone yields one event, and modifiers 0 with key 0 send nothing yet still succeed.
TEST(KeyboardSink, ModifiersThenKeyAsSeparateEventsEachFollowedByAPause) {
    struct Case {
        int32_t modifiers;
        int32_t key;
        bool down;
        Trace expected;
    };
    const Case cases[] = {
        {TLKeyboardEvent::Ctrl | TLKeyboardEvent::Alt,
         0x41,
         true,
         {"key 17 down", "sleep 5", "key 18 down", "sleep 5", "key 65 down", "sleep 5"}},
        {TLKeyboardEvent::Ctrl | TLKeyboardEvent::Alt,
         0x41,
         false,
         {"key 17 up", "sleep 5", "key 18 up", "sleep 5", "key 65 up", "sleep 5"}},
        {TLKeyboardEvent::Win, 0, true, {"key 91 ext down", "sleep 5"}},
        {0xF,
         46,
         true,
         {"key 16 down", "sleep 5", "key 17 down", "sleep 5", "key 91 ext down", "sleep 5", "key 18 down",
          "sleep 5", "key 46 down", "sleep 5"}},
        {0, 0, true, {}},
    };
    for (const Case& c : cases) {
        Rig rig;
        // A fresh Rig per case keeps one case's trace out of the next.
        EXPECT_TRUE(rig.invoker->sendEvent(std::make_shared<TLKeyboardEvent>(c.modifiers, c.key, c.down)));
        EXPECT_EQ(*rig.trace, c.expected) << c.modifiers << " " << c.key;
    }
}

// Each mouse action becomes one HID write, shown as hex. Relative reports start with 09 05 03,
// followed by a button byte: action 1 sets 01, action 2 sets 04 and action 3 sets 02. Releases and
// actions 4 and 9 write an empty button byte. Writes in these traces end at their last non-zero
// byte, which is why a release shows only the prefix.
TEST(RelativeMouseSink, ReportsPerMouseAction) {
    const std::string button = "write 09 05 03";
    struct Case {
        TLEventPtr event;
        bool result;
        Trace expected;
    };
    const Case cases[] = {
        {mouseAction(1, true), true, {button + " 01"}},
        {mouseAction(1, false), true, {button}},
        {mouseAction(2, true), true, {button + " 04"}},
        {mouseAction(3, true), true, {button + " 02"}},
        {mouseAction(3, false), true, {button}},
        {mouseAction(4, true), true, {button}},
        {mouseAction(9, true), true, {button}},
        // A wheel step goes to its position first, then pauses 3 ms; at (0, 0) only the wheel is sent.
        {mouseAction(5, true, 0x1234, 0x0102),
         true,
         {"write 09 07 01 00 34 12 02 01", "sleep 3", button + " 00 00 00 01"}},
        {mouseAction(6, true, 0, 0), true, {button + " 00 00 00 ff"}},
        {mouseAction(6, true, 0, 5),
         true,
         {"write 09 07 01 00 00 00 05", "sleep 3", button + " 00 00 00 ff"}},
    };
    for (const Case& c : cases) {
        Rig rig;
        EXPECT_EQ(rig.invoker->sendEvent(c.event), c.result);
        // The cast is only for the failure message: mouse actions travel as TLPenEvent objects
        // carrying a mouseAction field.
        EXPECT_EQ(*rig.trace, c.expected) << std::static_pointer_cast<TLPenEvent>(c.event)->mouseAction;
    }
}

// The lookup returns the first device in list order that matches vendor, product and usage page
// and can be opened. Entries that differ from "second" in any one of those three fields are
// skipped. In the second list "second" precedes the virtual device and wins. When it cannot be
// opened the virtual device is chosen, and when neither opens the result is the empty string.
TEST(RelativeMouseSink, FindsTheDeviceByVendorProductAndUsagePage) {
    const uint16_t v = TL_FAMILY_VENDOR_ID;
    Rig rig({hidInfo("tablet", v, 0x0005, 0xFF00), hidInfo("other-vendor", v + 1, 0xFFFE, 0xFF00),
             hidInfo("other-page", v, 0xFFFE, 0x000D), VirtualDevice, hidInfo("second", v, 0xFFFE, 0xFF00)});
    EXPECT_TRUE(rig.initResult);
    EXPECT_TRUE(rig.invoker->sendEvent(mouseAction(1, true)));
    RecordingHid hid(rig.trace, {hidInfo("second", v, 0xFFFE, 0xFF00), VirtualDevice});
    EXPECT_EQ(tlFindVirtualInputDevice(hid), "second");
    // A match that cannot be opened is passed over.
    hid.unopenable = {"second"};
    EXPECT_EQ(tlFindVirtualInputDevice(hid), "vinput");
    hid.unopenable = {"second", "vinput"};
    EXPECT_EQ(tlFindVirtualInputDevice(hid), "");
}

// With no matching device, initialization fails and mouse events return false without any recorded
// write. The keyboard path does not depend on the HID device and still injects.
TEST(RelativeMouseSink, WithoutTheDeviceWritesFailButKeysStillWork) {
    Rig rig({hidInfo("tablet", TL_FAMILY_VENDOR_ID, 0x0005, 0xFF00)});
    EXPECT_FALSE(rig.initResult);
    EXPECT_FALSE(rig.invoker->sendEvent(mouseAction(1, true)));
    EXPECT_TRUE(rig.invoker->sendEvent(std::make_shared<TLKeyboardEvent>(0, 65, true)));
    EXPECT_EQ(*rig.trace, (Trace{"key 65 down", "sleep 5"}));
}

// Routing: a plain pen event goes to the pen sink, a pen event carrying a mouse action goes to the
// HID writer (action 3 → button byte 02), and a keyboard event goes to the injector. An event of
// kind 7 and a null event both return false and leave no trace. The pen sink failed initialize()
// and still publishes.
TEST(EventInvoker, RoutesByKindAndMouseAction) {
    Rig rig({VirtualDevice}, true);
    EXPECT_FALSE(rig.initResult); // the pen sink's result
    TLPenEventData pen;
    pen.status = 0xA1;
    EXPECT_TRUE(rig.invoker->sendEvent(std::make_shared<TLPenEvent>(pen)));
    EXPECT_TRUE(rig.invoker->sendEvent(mouseAction(3, true)));
    EXPECT_TRUE(rig.invoker->sendEvent(std::make_shared<TLKeyboardEvent>(0, 32, true)));
    EXPECT_FALSE(rig.invoker->sendEvent(std::make_shared<TLEvent>(7)));
    EXPECT_FALSE(rig.invoker->sendEvent(nullptr));
    EXPECT_EQ(*rig.trace, (Trace{"pen publish", "write 09 05 03 02", "key 32 down", "sleep 5"}));
}

// The gate closes only when both lookups succeed, the caller has a non-empty seat, and some other
// session on that same seat is active. A failed list or own-session lookup, a lone session, an
// active remote login without a seat, activity on another seat, or a caller without a seat all
// leave it open.
TEST(SessionGate, ClosesOnlyForAnotherActiveSessionOnTheOwnSeat) {
    const TLSessionInfo own{"2", "seat0", false};
    const TLSessionInfo ownSsh{"5", "", true};
    struct Case {
        const char* what;
        bool listOk, ownOk;
        std::vector<TLSessionInfo> all;
        TLSessionInfo self;
        bool open;
    };
    const Case cases[] = {
        {"another user has the console", true, true, {own, {"3", "seat0", true}}, own, false},
        {"own session active",
         true,
         true,
         {{"2", "seat0", true}, {"3", "seat0", false}},
         {"2", "seat0", true},
         true},
        {"no session manager", false, true, {own, {"3", "seat0", true}}, own, true},
        {"own session unknown", true, false, {own, {"3", "seat0", true}}, own, true},
        {"only one session", true, true, {{"3", "seat0", true}}, own, true},
        {"remote login is active", true, true, {own, {"7", "", true}}, own, true},
        {"active on another seat", true, true, {own, {"8", "seat1", true}}, own, true},
        {"caller is a remote login", true, true, {ownSsh, {"3", "seat0", true}}, ownSsh, true},
    };
    for (const Case& c : cases) {
        FakeSessions s;
        s.listOk = c.listOk;
        s.ownOk = c.ownOk;
        s.all = c.all;
        s.own = c.self;
        EXPECT_EQ(tlSessionGateOpen(&s), c.open) << c.what;
    }
    // Without a session service there is no gate at all.
    EXPECT_TRUE(tlSessionGateOpen(nullptr));
    // The real source: whoever runs the tests has the console, is a remote login, or has no logind.
    TLLogindSessions logind;
    EXPECT_TRUE(tlSessionGateOpen(&logind));
}

// A closed gate rejects every event kind before any sink is reached. The empty trace shows that no
// HID write, key or pen publish happened.
TEST(SessionGate, AnotherActiveSessionStopsAllInjection) {
    Rig rig({VirtualDevice}, true);
    rig.sessions->all = {{"2", "seat0", false}, {"3", "seat0", true}};
    rig.sessions->own = {"2", "seat0", false};
    EXPECT_FALSE(rig.invoker->sendEvent(mouseAction(3, true)));
    EXPECT_FALSE(rig.invoker->sendEvent(std::make_shared<TLKeyboardEvent>(TLKeyboardEvent::Ctrl, 65, true)));
    EXPECT_FALSE(rig.invoker->sendEvent(std::make_shared<TLPenEvent>()));
    EXPECT_TRUE(rig.trace->empty());
}

// With a non-zero change counter, the gate result is cached while the counter stays the same:
// three events cost one list query. Bumping the counter to 2 forces exactly one new query, and the
// event after it reuses that answer. A counter of 0 would force a query on every event.
TEST(SessionGate, KeptUntilTheSessionsChange) {
    Rig rig({VirtualDevice}, true);
    rig.sessions->all = {{"2", "seat0", false}, {"3", "seat0", true}};
    rig.sessions->own = {"2", "seat0", false};
    rig.sessions->changes = 1;
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(rig.invoker->sendEvent(mouseAction(3, true)));
    EXPECT_EQ(rig.sessions->queries, 1);
    // The own session became the active one.
    rig.sessions->all = {{"2", "seat0", true}, {"3", "seat0", false}};
    rig.sessions->changes = 2;
    EXPECT_TRUE(rig.invoker->sendEvent(mouseAction(3, true)));
    EXPECT_TRUE(rig.invoker->sendEvent(mouseAction(3, false)));
    EXPECT_EQ(rig.sessions->queries, 2);
    // The real service counts changes through logind's monitor when there is one.
    TLLogindSessions logind;
    const uint64_t first = logind.changeCount();
    // This only checks that two back-to-back reads agree, not any particular value.
    EXPECT_EQ(logind.changeCount(), first);
}

// ---- the report format and the service's decoder ----

namespace {

using tlvi::Action;

// Builds an action that carries a code and an on/off flag, such as a button or proximity change.
// Position fields keep their defaults.
Action act(Action::Type type, int32_t code = 0, bool on = false) {
    Action a;
    a.type = type;
    a.code = code;
    a.on = on;
    return a;
}

// Builds a positional action (pointer or pen move). Code and flag keep their defaults.
Action at(Action::Type type, int32_t x, int32_t y, int32_t pressure = 0, int32_t tiltX = 0,
          int32_t tiltY = 0) {
    Action a;
    a.type = type;
    a.x = x;
    a.y = y;
    a.pressure = pressure;
    a.tiltX = tiltX;
    a.tiltY = tiltY;
    return a;
}

// Joins each action's toString() with a trailing space. A mismatch then shows the whole expected
// and actual sequence, and only fields that toString() prints take part in the comparison.
std::string describe(const std::vector<Action>& actions) {
    std::string s;
    for (const Action& a : actions)
        s += a.toString() + " ";
    return s;
}

} // namespace

// Byte layouts, all little-endian after the first three bytes. Digitizer: status 2c, x 0x1234 → 34
// 12, y → 78 56, pressure 0x0ABC → bc 0a, tilt -5 → fb, tilt 7 → 07, then a zero. Pointer: button
// byte 01, x 32767 → ff 7f, y 1 → 01 00. Relative: button byte 04, two zero bytes, wheel -1 → ff.
TEST(VirtualInputReport, BuildersLayTheBytesOut) {
    const tlvi::Report pen = tlvi::digitizerReport(0x2C, 0x1234, 0x5678, 0x0ABC, -5, 7);
    EXPECT_EQ(tlReportToHex(pen.data(), 13), "09 0a 02 2c 34 12 78 56 bc 0a fb 07 00");
    const tlvi::Report abs = tlvi::absolutePointerReport(32767, 1, 1);
    EXPECT_EQ(tlReportToHex(abs.data(), 9), "09 07 01 01 ff 7f 01 00 00");
    const tlvi::Report rel = tlvi::relativeMouseReport(4, -1);
    EXPECT_EQ(tlReportToHex(rel.data(), 8), "09 05 03 04 00 00 ff 00");
}

// Each step feeds one report to the decoder, which keeps its state from the steps before.
TEST(VirtualInputReport, DecodesReportSequencesIntoActions) {
    struct Step {
        tlvi::Report report;
        std::vector<Action> expected;
    };
    const std::vector<std::pair<const char*, std::vector<Step>>> sequences = {
        {"mouse",
         {{tlvi::relativeMouseReport(2, 0), {act(Action::MouseButton, Action::Right, true)}},
          {tlvi::relativeMouseReport(2, 0), {}},
          {tlvi::relativeMouseReport(5, 0),
           {act(Action::MouseButton, Action::Left, true), act(Action::MouseButton, Action::Right, false),
            act(Action::MouseButton, Action::Middle, true)}},
          {tlvi::relativeMouseReport(0, -1),
           {act(Action::MouseButton, Action::Left, false), act(Action::MouseButton, Action::Middle, false),
            act(Action::MouseWheel, -1)}},
          {tlvi::relativeMouseReport(0xF8, 1), {act(Action::MouseWheel, 1)}}}},
        {"pointer",
         {{tlvi::absolutePointerReport(100, 200, 1),
           {at(Action::PointerMove, 100, 200), act(Action::PointerButton, Action::Left, true)}},
          {tlvi::absolutePointerReport(0xFFFF, 0, 0),
           {at(Action::PointerMove, 32767, 0), act(Action::PointerButton, Action::Left, false)}}}},
        {"pen stroke",
         {{tlvi::digitizerReport(0xA0, 10, 20, 0, 3, -4),
           {act(Action::PenProximity, Action::Pen, true), at(Action::PenMove, 10, 20, 0, 3, -4)}},
          {tlvi::digitizerReport(0xA1, 11, 21, 9000, 0, 0),
           {at(Action::PenMove, 11, 21, 8191), act(Action::PenTouch, Action::Pen, true)}},
          {tlvi::digitizerReport(0xA3, 12, 22, 100, 0, 0),
           {at(Action::PenMove, 12, 22, 100), act(Action::PenButton, 1, true)}},
          {tlvi::digitizerReport(0xC0, 0, 0, 0, 0, 0),
           {act(Action::PenTouch, Action::Pen, false), act(Action::PenButton, 1, false),
            act(Action::PenProximity, Action::Pen, false)}},
          {tlvi::digitizerReport(0xC0, 0, 0, 0, 0, 0), {}}}},
        // The driver's eraser sequence: 0xC0 takes the pen out, 0x24 brings the eraser in hovering,
        // 0x2C presses it, 0xC0 takes it out again.
        {"eraser",
         {{tlvi::digitizerReport(0xA0, 5, 5, 0, 0, 0),
           {act(Action::PenProximity, Action::Pen, true), at(Action::PenMove, 5, 5)}},
          {tlvi::digitizerReport(0xC0, 5, 5, 0, 0, 0), {act(Action::PenProximity, Action::Pen, false)}},
          {tlvi::digitizerReport(0x24, 6, 6, 0, 0, 0),
           {act(Action::PenProximity, Action::Eraser, true), at(Action::PenMove, 6, 6)}},
          {tlvi::digitizerReport(0x2C, 7, 7, 500, 0, 0),
           {at(Action::PenMove, 7, 7, 500), act(Action::PenTouch, Action::Eraser, true)}},
          {tlvi::digitizerReport(0x24, 8, 8, 0, 0, 0),
           {at(Action::PenMove, 8, 8), act(Action::PenTouch, Action::Eraser, false)}},
          {tlvi::digitizerReport(0xC0, 8, 8, 0, 0, 0), {act(Action::PenProximity, Action::Eraser, false)}}}},
        {"tool change without leaving",
         {{tlvi::digitizerReport(0xA1, 1, 1, 50, 0, 0),
           {act(Action::PenProximity, Action::Pen, true), at(Action::PenMove, 1, 1, 50),
            act(Action::PenTouch, Action::Pen, true)}},
          {tlvi::digitizerReport(0x2C, 2, 2, 60, 0, 0),
           {act(Action::PenTouch, Action::Pen, false), act(Action::PenProximity, Action::Pen, false),
            act(Action::PenProximity, Action::Eraser, true), at(Action::PenMove, 2, 2, 60),
            act(Action::PenTouch, Action::Eraser, true)}}}},
    };
    // A fresh State per sequence, because the decoder emits only changes against the state.
    // Repeating an identical report, as in the second mouse step and the last pen step, yields no
    // actions. In the mouse steps the low three button bits map to left, right and middle, and
    // 0xF8 yields only the wheel. Pressure 9000 comes out as 8191, and pointer x 0xFFFF comes out
    // as 32767.
    for (const auto& seq : sequences) {
        tlvi::State state;
        int i = 0;
        for (const Step& step : seq.second) {
            std::vector<Action> actions;
            // ASSERT ends the test at the first report not decoded Ok, since every later step
            // depends on the state that report should have left.
            ASSERT_EQ(tlvi::decodeReport(step.report.data(), step.report.size(), state, actions),
                      tlvi::DecodeResult::Ok);
            EXPECT_EQ(describe(actions), describe(step.expected)) << seq.first << " step " << i++;
        }
    }
}

// After a left-button press, each malformed report must be refused. Changing byte 0 to 8, byte 1
// to 6 or 0, or byte 2 of either report type gives UnknownKind. Lengths 0, 1, 12 and 64, one byte
// beyond a valid report, and a null pointer with length 65 give WrongLength. No actions are
// produced and the recorded mouse buttons stay as they were.
TEST(VirtualInputReport, WrongLengthOrUnknownKindIsDroppedWithoutTouchingTheState) {
    tlvi::State state;
    std::vector<Action> actions;
    const tlvi::Report down = tlvi::relativeMouseReport(1, 0);
    ASSERT_EQ(tlvi::decodeReport(down.data(), down.size(), state, actions), tlvi::DecodeResult::Ok);
    const tlvi::State before = state;
    actions.clear();

    auto with = [](size_t at, uint8_t value) {
        tlvi::Report r = tlvi::relativeMouseReport(0, 1);
        r[at] = value;
        return r;
    };
    const tlvi::Report unknown[] = {with(0, 8), with(1, 6), with(1, 0), with(2, 1), [] {
                                        tlvi::Report r = tlvi::digitizerReport(0xA0, 1, 1, 0, 0, 0);
                                        r[2] = 3;
                                        return r;
                                    }()};
    for (const tlvi::Report& r : unknown)
        EXPECT_EQ(tlvi::decodeReport(r.data(), r.size(), state, actions), tlvi::DecodeResult::UnknownKind);
    const tlvi::Report up = tlvi::relativeMouseReport(0, 0);
    std::vector<uint8_t> longer(up.begin(), up.end());
    longer.push_back(0);
    for (size_t len : {size_t(0), size_t(1), size_t(12), size_t(64)})
        EXPECT_EQ(tlvi::decodeReport(up.data(), len, state, actions), tlvi::DecodeResult::WrongLength) << len;
    EXPECT_EQ(tlvi::decodeReport(longer.data(), longer.size(), state, actions),
              tlvi::DecodeResult::WrongLength);
    EXPECT_EQ(tlvi::decodeReport(nullptr, 65, state, actions), tlvi::DecodeResult::WrongLength);
    EXPECT_TRUE(actions.empty());
    EXPECT_EQ(state.mouseButtons, before.mouseButtons);
}

// Actions become evdev events tagged with their device. The pen's touch-up also writes pressure 0,
// and the pen's exit gets its own SYN_REPORT before the eraser enters. Tilt 100 is emitted as 90
// and button 2 becomes BTN_STYLUS2. The closing SYN_REPORTs follow the order Pen, Pointer, Mouse,
// not the order in which the devices were touched.
TEST(UinputDevices, TranslatesActionsIntoEvdevFrames) {
    using E = TLUinputDevices::Event;
    const auto Pen = TLUinputDevices::Pen;
    const auto Mouse = TLUinputDevices::Mouse;
    const auto Pointer = TLUinputDevices::Pointer;
    Action move = at(Action::PenMove, 7, 8, 500, 100, -3);
    // Eraser replaces the pen within one report: the pen's leaving is a frame of its own.
    const std::vector<Action> actions = {act(Action::PenTouch, Action::Pen, false),
                                         act(Action::PenProximity, Action::Pen, false),
                                         act(Action::PenProximity, Action::Eraser, true),
                                         move,
                                         act(Action::PenTouch, Action::Eraser, true),
                                         act(Action::PenButton, 2, true),
                                         act(Action::MouseWheel, -1),
                                         act(Action::MouseButton, Action::Middle, true),
                                         at(Action::PointerMove, 1, 2)};
    const std::vector<E> expected = {
        {Pen, EV_KEY, BTN_TOUCH, 0},    {Pen, EV_ABS, ABS_PRESSURE, 0},    {Pen, EV_KEY, BTN_TOOL_PEN, 0},
        {Pen, EV_SYN, SYN_REPORT, 0},   {Pen, EV_KEY, BTN_TOOL_RUBBER, 1}, {Pen, EV_ABS, ABS_X, 7},
        {Pen, EV_ABS, ABS_Y, 8},        {Pen, EV_ABS, ABS_PRESSURE, 500},  {Pen, EV_ABS, ABS_TILT_X, 90},
        {Pen, EV_ABS, ABS_TILT_Y, -3},  {Pen, EV_KEY, BTN_TOUCH, 1},       {Pen, EV_KEY, BTN_STYLUS2, 1},
        {Mouse, EV_REL, REL_WHEEL, -1}, {Mouse, EV_KEY, BTN_MIDDLE, 1},    {Pointer, EV_ABS, ABS_X, 1},
        {Pointer, EV_ABS, ABS_Y, 2},    {Pen, EV_SYN, SYN_REPORT, 0},      {Pointer, EV_SYN, SYN_REPORT, 0},
        {Mouse, EV_SYN, SYN_REPORT, 0},
    };
    const std::vector<E> got = TLUinputDevices::translate(actions);
    // The sizes are asserted first so that the indexed loop never reads past either vector.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_TRUE(got[i] == expected[i])
            << "event " << i << ": device " << int(got[i].device) << " type " << got[i].type << " code "
            << got[i].code << " value " << got[i].value;
}
