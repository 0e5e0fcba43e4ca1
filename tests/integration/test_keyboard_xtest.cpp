// Keyboard injection against a real X server: what a focused window receives.

#include "core/TLEventInvoker.h"
#include "platform/linux/TLXTestKeyboard.h"
#include "platform/linux/TLXTestProbe.h"
#include "tests/support/TLKeyLog.h"
#include "tests/support/TLXvfb.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Key = TLXTestProbe::KeyEvent;

} // namespace

TEST(KeyboardXTest, CombinationsArriveAsSeparateKeyEventsInOrder) {
    if (!TLXvfb::available())
        GTEST_SKIP() << "Xvfb is not installed";
    TLXvfb xvfb;
    ASSERT_TRUE(xvfb.start()) << xvfb.lastError();
    TLXTestProbe probe(xvfb.displayName());
    ASSERT_TRUE(probe.isOpen());
    ASSERT_TRUE(probe.watchKeys());

    TLEventInvokerServices services;
    services.keyboard = TLXTestKeyboard::open(xvfb.displayName());
    ASSERT_TRUE(services.keyboard);
    TLEventInvoker invoker(services);
    invoker.initialize();

    const int ctrlAlt = TLKeyboardEvent::Ctrl | TLKeyboardEvent::Alt;
    EXPECT_TRUE(invoker.sendEvent(std::make_shared<TLKeyboardEvent>(ctrlAlt, 0x41, true)));
    EXPECT_TRUE(invoker.sendEvent(std::make_shared<TLKeyboardEvent>(ctrlAlt, 0x41, false)));
    // Win arrives as Super; a code without a key ("MENU" is 2) injects only the modifiers.
    EXPECT_TRUE(invoker.sendEvent(std::make_shared<TLKeyboardEvent>(TLKeyboardEvent::Win, 0, true)));
    EXPECT_TRUE(invoker.sendEvent(std::make_shared<TLKeyboardEvent>(TLKeyboardEvent::Win, 0, false)));
    EXPECT_FALSE(invoker.sendEvent(std::make_shared<TLKeyboardEvent>(TLKeyboardEvent::Shift, 2, true)));
    EXPECT_FALSE(invoker.sendEvent(std::make_shared<TLKeyboardEvent>(TLKeyboardEvent::Shift, 2, false)));
    // The extended flag selects the keypad Enter; "+" is the keypad's.
    EXPECT_TRUE(invoker.sendEvent(std::make_shared<TLKeyboardEvent>(0, 107, true)));
    EXPECT_TRUE(invoker.sendEvent(std::make_shared<TLKeyboardEvent>(0, 107, false)));

    const std::vector<Key> expected = {
        {"Control_L", true}, {"Alt_L", true},    {"a", true},       {"Control_L", false},
        {"Alt_L", false},    {"a", false},       {"Super_L", true}, {"Super_L", false},
        {"Shift_L", true},   {"Shift_L", false}, {"KP_Add", true},  {"KP_Add", false},
    };
    EXPECT_EQ(tlDescribeKeys(probe.keyEvents(expected.size(), 5000)), tlDescribeKeys(expected));

    auto keyboard = TLXTestKeyboard::open(xvfb.displayName());
    EXPECT_TRUE(keyboard->injectKey(13, true, true));
    EXPECT_TRUE(keyboard->injectKey(13, true, false));
    EXPECT_TRUE(keyboard->injectKey(17, true, true));
    EXPECT_TRUE(keyboard->injectKey(17, true, false));
    // The server's keyboard map has no Clear key ("CLEAR" is 12): it is bound to a spare keycode.
    EXPECT_TRUE(keyboard->injectKey(12, false, true));
    EXPECT_TRUE(keyboard->injectKey(12, false, false));
    // The two Win keys have codes of their own; both are extended keys.
    for (uint16_t win : {91, 92}) {
        EXPECT_TRUE(keyboard->injectKey(win, true, true));
        EXPECT_TRUE(keyboard->injectKey(win, true, false));
    }
    const std::vector<Key> all = probe.keyEvents(expected.size() + 10, 5000);
    ASSERT_EQ(all.size(), expected.size() + 10);
    EXPECT_EQ(tlDescribeKeys({all.end() - 10, all.end()}),
              "KP_Enter+ KP_Enter- Control_R+ Control_R- Clear+ Clear- Super_L+ Super_L- Super_R+ Super_R- ");
}
