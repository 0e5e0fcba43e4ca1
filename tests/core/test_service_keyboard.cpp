// Keys on sessions that XTest does not reach: the keyboard report of the virtual input device, the
// key codes the session's keyboard map gives, and the sink that sends them.

#include "core/TLVirtualDeviceLink.h"
#include "core/WinServiceKeyboard.h"
#include "platform/TLVirtualInput.h"
#include "platform/linux/TLUinputDevices.h"
#include "platform/linux/TLXkbKeyCodeMap.h"
#include "tests/support/TLRecordingHid.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <linux/input.h>

namespace {

// A map of fixed key codes: virtual key -> evdev code.
class FixedKeyCodeMap : public ITLKeyCodeMap {
public:
    uint16_t keyCode(uint16_t virtualKey, bool) override {
        return virtualKey == 17 ? KEY_LEFTCTRL : virtualKey == 'Z' ? KEY_Z : 0;
    }
};

} // namespace

TEST(ServiceKeyboard, ReportRoundTripAndRefusals) {
    const tlvi::Report down = tlvi::keyboardReport(KEY_Z, true);
    EXPECT_EQ(tlReportToHex(down.data(), 7), "09 0c 04 01 2c 00 00");
    tlvi::State state;
    std::vector<tlvi::Action> actions;
    ASSERT_EQ(tlvi::decodeReport(down.data(), down.size(), state, actions), tlvi::DecodeResult::Ok);
    const tlvi::Report up = tlvi::keyboardReport(KEY_Z, false);
    ASSERT_EQ(tlvi::decodeReport(up.data(), up.size(), state, actions), tlvi::DecodeResult::Ok);
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].toString(), "Key(44,on)");
    EXPECT_EQ(actions[1].toString(), "Key(44,off)");

    // Key code 0, a code past the keyboard's range, a state byte other than 0/1, a wrong tag.
    tlvi::Report bad[] = {tlvi::keyboardReport(0, true), tlvi::keyboardReport(0x300, true), down, down};
    bad[2][3] = 2;
    bad[3][2] = tlvi::DigitizerTag;
    for (const tlvi::Report& r : bad)
        EXPECT_EQ(tlvi::decodeReport(r.data(), r.size(), state, actions), tlvi::DecodeResult::UnknownKind);

    // On the uinput keyboard every key event is a frame of its own.
    using E = TLUinputDevices::Event;
    const auto K = TLUinputDevices::Keyboard;
    const std::vector<E> expected = {
        {K, EV_KEY, KEY_Z, 1}, {K, EV_SYN, SYN_REPORT, 0}, {K, EV_KEY, KEY_Z, 0}, {K, EV_SYN, SYN_REPORT, 0}};
    EXPECT_TRUE(TLUinputDevices::translate(actions) == expected);
}

// The key that types a virtual key's symbol on the first level of the layout, as XTest would press
// it: on a German keyboard "Z" is the key the US layout calls Y; a symbol only a dead key or a
// second level gives is no key at all rather than a wrong one.
TEST(ServiceKeyboard, KeymapGivesTheKeyOfTheFirstLevel) {
    const auto us = TLXkbKeyCodeMap::fromLayout("us");
    const auto de = TLXkbKeyCodeMap::fromLayout("de");
    ASSERT_TRUE(us && de) << "xkbcommon cannot build the us and de maps (package xkb-data)";
    struct Case {
        uint16_t vk;
        bool extended;
        uint16_t onUs, onDe;
    };
    const Case cases[] = {
        {'Z', false, KEY_Z, KEY_Y},
        {'Y', false, KEY_Y, KEY_Z},
        {'1', false, KEY_1, KEY_1},
        {17, false, KEY_LEFTCTRL, KEY_LEFTCTRL},
        {17, true, KEY_RIGHTCTRL, KEY_RIGHTCTRL},
        {16, false, KEY_LEFTSHIFT, KEY_LEFTSHIFT},
        {91, true, KEY_LEFTMETA, KEY_LEFTMETA},
        {13, true, KEY_KPENTER, KEY_KPENTER},
        {192, false, KEY_GRAVE, 0},
        {189, false, KEY_MINUS, KEY_SLASH},
        {0xE7, false, 0, 0}, // a virtual key with no symbol
    };
    for (const Case& c : cases) {
        EXPECT_EQ(us->keyCode(c.vk, c.extended), c.onUs) << "us, vk " << c.vk;
        EXPECT_EQ(de->keyCode(c.vk, c.extended), c.onDe) << "de, vk " << c.vk;
    }
}

TEST(ServiceKeyboard, SinkWritesKeyReportsAndNeverAWrongKey) {
    auto trace = std::make_shared<Trace>();
    std::vector<TLHidDeviceInfo> devices = {VirtualDevice};
    auto hid = std::make_shared<RecordingHid>(trace, devices);
    WinServiceKeyboard keyboard(std::make_shared<FixedKeyCodeMap>(), hid);
    // The injector opens the device connection at start; every writer on the service shares it.
    TLVirtualDeviceLink start(hid);
    ASSERT_TRUE(start.open());
    EXPECT_TRUE(keyboard.injectKey(17, false, true));
    EXPECT_TRUE(keyboard.injectKey('Z', false, true));
    EXPECT_FALSE(keyboard.injectKey('Q', false, true)); // the map has no key for it
    EXPECT_FALSE(keyboard.injectKey('Q', false, false));
    EXPECT_TRUE(keyboard.injectKey('Z', false, false));
    EXPECT_TRUE(keyboard.injectKey(17, false, false));
    // The device search opens the device it finds; only the writes matter here.
    trace->erase(std::remove(trace->begin(), trace->end(), "open vinput"), trace->end());
    const Trace expected = {"write 09 0c 04 01 1d", "write 09 0c 04 01 2c", "write 09 0c 04 00 2c",
                            "write 09 0c 04 00 1d"};
    EXPECT_EQ(*trace, expected);
}
