/*
 * Tests the layout loader: which Key, Dial and Touch elements inside a Tablet element enter the
 * component map, and under which keys. Keys have the form "key-<0 hard, 1 virtual>-<id>",
 * "dial-<id>-0" and "touch-<id>-<event>". The lookups key(), dial(), touch() and component(), and
 * the to* down-casts, all go through this map. The tests also cover reading tablet attributes and
 * component fields, hex ids, replacement of duplicates, and failing loads that leave the layout
 * empty.
 */
#include "config/TLDesignLayout.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Wraps the tablet attributes and child elements into a complete Layout document.
QByteArray wrap(const char* tabletAttrs, const char* children) {
    return QByteArray("<?xml version=\"1.0\"?>\n<Layout><Tablet ") + tabletAttrs + ">" + children +
           "</Tablet></Layout>";
}

// All four tablet attributes are present, so in the cases that use it only the children decide the
// outcome.
const char* const kTablet = R"(model="M1" vid="0x1d5f" pid="0x0005" workrect="10,20,300,200")";

struct SkipCase {
    const char* name;
    QByteArray xml;
    QStringList keys; // component keys expected after parsing, sorted
};

class LayoutSkipRules : public ::testing::TestWithParam<SkipCase> {};

TEST_P(LayoutSkipRules, EntersExactlyTheUsableComponents) {
    TLDesignLayout layout;
    ASSERT_TRUE(layout.loadData(GetParam().xml));
    EXPECT_EQ(layout.components.keys(), GetParam().keys);
}

// A complete hard key with id 1, expected under "key-0-1" when its tablet is usable.
const char* const kKey1 = R"(<Key id="1" rect="0,0,10,10" radius="1,1,1,1,4,4" virtual="false"/>)";

// A Key needs id, a four-number rect, a six-number radius and virtual. A Dial needs id, r and
// rect, and a Touch needs id, event and rect. A skipped element does not stop parsing, tag names
// match in any letter case, and unknown tags are ignored. A tablet without pid or workrect, or
// with a three-part workrect, contributes nothing, and so do controls outside a Tablet, even
// inside a Pen. The second case shows the later tablet parsed on its own.
INSTANTIATE_TEST_SUITE_P(
    Snippets, LayoutSkipRules,
    ::testing::Values(
        SkipCase{"AllKindsEnteredUnderTheirKeys",
                 wrap(kTablet, R"(<Key id="3" rect="1,2,3,4" radius="1,0,1,0,2,2" virtual="false"/>
                                  <Key id="3" rect="1,2,3,4" radius="1,0,1,0,2,2" virtual="TRUE"/>
                                  <Dial id="2" r="30" rect="0,0,60,60"/>
                                  <Touch id="1" event="4" rect="0,0,5,5"/>)"),
                 {"dial-2-0", "key-0-3", "key-1-3", "touch-1-4"}},
        SkipCase{"RadiusWithFiveNumbersSkippedNextStillParsed",
                 wrap(kTablet, R"(<Key id="1" rect="0,0,10,10" radius="1,1,1,1,4" virtual="false"/>
                                  <Key id="2" rect="0,0,10,10" radius="1,1,1,1,4,4" virtual="false"/>)"),
                 {"key-0-2"}},
        SkipCase{"KeyMissingAnAttributeOrWithABadRectSkipped",
                 wrap(kTablet, R"(<Key rect="0,0,10,10" radius="1,1,1,1,4,4" virtual="false"/>
                                  <Key id="2" radius="1,1,1,1,4,4" virtual="false"/>
                                  <Key id="3" rect="0,0,10,10" virtual="false"/>
                                  <Key id="4" rect="0,0,10,10" radius="1,1,1,1,4,4"/>
                                  <Key id="5" rect="0,0,10" radius="1,1,1,1,4,4" virtual="false"/>
                                  <Key id="6" rect="0,0,10,10,1" radius="1,1,1,1,4,4" virtual="false"/>)"),
                 {}},
        SkipCase{"DialWithoutRadiusAndTouchWithoutEventSkipped",
                 wrap(kTablet, R"(<Dial id="1" rect="0,0,60,60"/><Dial id="2" r="3" rect="0,0,60"/>
                                  <Dial r="3" rect="0,0,6,6"/><Touch id="1" rect="0,0,5,5"/>
                                  <Touch event="1" rect="0,0,5,5"/><Touch id="1" event="2"/>
                                  <Dial id="3" r="3" rect="0,0,6,6"/>)"),
                 {"dial-3-0"}},
        SkipCase{"TagsMatchInAnyLetterCaseOtherTagsIgnored",
                 wrap(kTablet, R"(<kEy id="1" rect="0,0,10,10" radius="1,1,1,1,4,4" virtual="false"/>
                                  <DIAL id="1" r="3" rect="0,0,6,6"/><touch id="1" event="5" rect="0,0,5,5"/>
                                  <Button id="9" rect="0,0,1,1"/>)"),
                 {"dial-1-0", "key-0-1", "touch-1-5"}},
        SkipCase{"TabletWithoutWorkrectContributesNothing", wrap(R"(model="M" vid="1" pid="2")", kKey1), {}},
        SkipCase{"WorkrectWithThreePartsContributesNothing",
                 wrap(R"(model="M" vid="1" pid="2" workrect="1,2,3")", kKey1),
                 {}},
        SkipCase{
            "TabletWithoutPidContributesNothing", wrap(R"(model="M" vid="1" workrect="1,2,3,4")", kKey1), {}},
        SkipCase{"ControlsOutsideTabletAndPenIgnored",
                 QByteArray("<L>") + kKey1 + R"(<Pen model="P">)" + kKey1 + "</Pen></L>",
                 {}},
        SkipCase{"SecondTabletElementParsedInItsTurn",
                 QByteArray(R"(<L><Tablet model="A" vid="1" pid="2">)") + kKey1 +
                     R"(</Tablet><TABLET model="B" vid="1" pid="2" workrect="0,0,9,9">)" +
                     R"(<Dial id="1" r="3" rect="0,0,6,6"/></TABLET></L>)",
                 {"dial-1-0"}}),
    [](const ::testing::TestParamInfo<SkipCase>& info) { return std::string(info.param.name); });

TEST(Layout, ReadsEveryFieldOfEveryComponentKind) {
    TLDesignLayout layout;
    ASSERT_TRUE(
        layout.loadData(wrap(kTablet, R"(<Key id="7" rect="5,6,40,30" radius="1,0,1,0,6.5,4" virtual="True"/>
        <Key id="7" rect="1,1,1,1" radius="0,0,0,0,0,0" virtual="yes"/>
        <Dial id="2" r="33" rect="10,11,66,66"/>
        <Touch id="1" event="3" rect="1,2,3,4"/>)")));
    EXPECT_EQ(layout.model, "M1");
    EXPECT_EQ(layout.vendorId, 0x1d5f);
    EXPECT_EQ(layout.productId, 5);
    EXPECT_EQ(layout.workRect, QRect(10, 20, 300, 200));

    // key(true, 7) looks up the virtual entry, "key-1-7".
    const auto soft = layout.key(true, 7);
    ASSERT_TRUE(soft);
    EXPECT_EQ(soft->type, TLLayoutComponent::Key);
    EXPECT_EQ(soft->rect, QRect(5, 6, 40, 30));
    EXPECT_EQ(soft->x + soft->y + soft->width + soft->height, 5 + 6 + 40 + 30);
    EXPECT_TRUE(soft->label.isEmpty());
    EXPECT_EQ(soft->shape, (std::array<double, 6>{1, 0, 1, 0, 6.5, 4}));
    const auto hard = layout.key(false, 7); // anything but "true" is a hard key
    ASSERT_TRUE(hard);
    EXPECT_FALSE(hard->isVirtual);

    const auto dial = layout.dial(2);
    ASSERT_TRUE(dial);
    EXPECT_EQ(dial->radius, 33);
    EXPECT_EQ(dial->rect, QRect(10, 11, 66, 66));
    const auto touch = layout.touch(1, 3);
    ASSERT_TRUE(touch);
    EXPECT_EQ(touch->event, 3);
    EXPECT_EQ(touch->type, TLLayoutComponent::Touch);

    // Down-casts check the kind.
    EXPECT_FALSE(TLDesignLayout::toDial(layout.component("key-1-7")));
    EXPECT_FALSE(TLDesignLayout::toKey(layout.component("touch-1-3")));
    EXPECT_FALSE(TLDesignLayout::toTouch(layout.component("dial-2-0")));
    EXPECT_FALSE(layout.key(false, 99));
}

TEST(Layout, HexIdsWithOrWithoutPrefixAndLaterDuplicatesReplace) {
    TLDesignLayout layout;
    // "1D5F" without a prefix is still read as hex, and so is the upper-case "0X" prefix. The
    // second dial with id 1 replaces the first, hence radius 9.
    ASSERT_TRUE(
        layout.loadData(wrap(R"(model="X" vid="1D5F" pid="0X1004" workrect="0,0,1,1")",
                             R"(<Dial id="1" r="3" rect="0,0,6,6"/><Dial id="1" r="9" rect="0,0,18,18"/>)")));
    EXPECT_EQ(layout.vendorId, 0x1d5f);
    EXPECT_EQ(layout.productId, 0x1004);
    ASSERT_TRUE(layout.dial(1));
    EXPECT_EQ(layout.dial(1)->radius, 9);
}

TEST(Layout, PartialTabletKeepsTheAttributesBeforeTheFirstMissingOne) {
    TLDesignLayout layout;
    // The attributes are read in the order model, vid, pid, workrect, so a missing vid leaves pid
    // and workrect unread even though they are present.
    ASSERT_TRUE(layout.loadData(R"(<L><Tablet model="M" pid="0x7" workrect="1,2,3,4"/></L>)"));
    EXPECT_EQ(layout.model, "M");
    EXPECT_EQ(layout.productId, 0); // "vid" missing: nothing after it is taken
    EXPECT_TRUE(layout.workRect.isNull());
}

TEST(Layout, UnreadableOrMalformedFileFailsAndLeavesTheLayoutEmpty) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TLDesignLayout layout;
    // A missing file, truncated XML and empty data each return false, and the layout stays empty
    // after them.
    EXPECT_FALSE(layout.load(dir.filePath("missing.xml")));
    EXPECT_FALSE(layout.loadData("<Layout><Tablet model=\"M\""));
    EXPECT_FALSE(layout.loadData(""));
    EXPECT_TRUE(layout.model.isEmpty());
    EXPECT_TRUE(layout.components.isEmpty());

    // The same object that failed above loads a valid file written to disk.
    QFile f(dir.filePath("ok.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wrap(kTablet, kKey1));
    f.close();
    EXPECT_TRUE(layout.load(f.fileName()));
    EXPECT_TRUE(layout.key(false, 1));
    // A well-formed file with nothing usable still loads.
    TLDesignLayout empty;
    EXPECT_TRUE(empty.loadData("<nothing/>"));
}

} // namespace
