/*
 * Tests the configuration model and its shared holders. It covers how a TLAction keeps, names and
 * displays its fields, the helpers that normalise dial indices, calibration factors, app kinds and
 * the all-monitors identity, and how TLDeviceConfig's assign methods copy their sections. The
 * holder tests work on process-wide state: the current device config, the preset list and the
 * current preset index. Each holder test that installs presets clears them before it ends, and the
 * two device-config tests reset the config to a default, so later tests do not see earlier data.
 * The last test runs a reader thread against a writer that keeps replacing and editing the
 * holders.
 */
#include "config/TLConfigHolders.h"
#include "config/TLDeviceConfig.h"

#include "TLConfigTestData.h"

#include <QRegularExpression>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

// The same text and code go into every constructor call, so only the type decides what survives.
// Key and run keep the text and zero the code, mouse and misc keep the code and empty the text,
// and none or the unknown type 9 keep neither, while type itself is stored as given.
TEST(ConfigAction, ConstructorKeepsOnlyTheFieldsOfItsType) {
    struct Case {
        quint32 type;
        QString expectText;
        quint32 expectCode;
    };
    const Case cases[] = {
        {TLActionNone, "", 0}, {TLActionKey, "Ctrl+A", 0}, {TLActionMouse, "", 7},
        {TLActionMisc, "", 7}, {TLActionRun, "Ctrl+A", 0}, {9, "", 0},
    };
    for (const Case& c : cases) {
        const TLAction a(c.type, QStringLiteral("Ctrl+A"), 7);
        EXPECT_EQ(a.type, c.type);
        EXPECT_EQ(a.text, c.expectText) << c.type;
        EXPECT_EQ(a.code, c.expectCode) << c.type;
    }
}

// commandText is the text for key and run, and the decimal code for mouse and misc. displayText
// maps mouse codes 1–8 and misc codes 1–2 to labels and gives empty for other codes. For run it
// takes the file name after either separator and drops only the last suffix, so
// "/opt/a.b/tool.tar.gz" shows "tool.tar".
TEST(ConfigAction, NamesCommandsAndDisplayTexts) {
    struct Case {
        TLAction action;
        QString typeName;
        QString command;
        QString display;
    };
    const Case cases[] = {
        {TLAction(), "none", "", ""},
        {TLAction(TLActionKey, "Ctrl+Shift+S;Alt+Tab", 0), "key", "Ctrl+Shift+S;Alt+Tab",
         "Ctrl+Shift+S;Alt+Tab"},
        {TLAction(TLActionMouse, "", 1), "mouse", "1", "Left Click"},
        {TLAction(TLActionMouse, "", 2), "mouse", "2", "Middle Click"},
        {TLAction(TLActionMouse, "", 3), "mouse", "3", "Right Click"},
        {TLAction(TLActionMouse, "", 4), "mouse", "4", "Double Click"},
        {TLAction(TLActionMouse, "", 5), "mouse", "5", "Wheel Up"},
        {TLAction(TLActionMouse, "", 6), "mouse", "6", "Wheel Down"},
        {TLAction(TLActionMouse, "", 7), "mouse", "7", "Ctrl+Wheel Up"},
        {TLAction(TLActionMouse, "", 8), "mouse", "8", "Ctrl+Wheel Down"},
        {TLAction(TLActionMouse, "", 9), "mouse", "9", ""},
        {TLAction(TLActionMisc, "", 1), "misc", "1", "Monitor Switch"},
        {TLAction(TLActionMisc, "", 2), "misc", "2", "Pen/Eraser"},
        {TLAction(TLActionMisc, "", 0), "misc", "0", ""},
        {TLAction(TLActionRun, "/usr/bin/krita", 0), "run", "/usr/bin/krita", "Appliction: krita"},
        {TLAction(TLActionRun, "/opt/a.b/tool.tar.gz", 0), "run", "/opt/a.b/tool.tar.gz",
         "Appliction: tool.tar"},
        {TLAction(TLActionRun, "C:\\Apps\\Paint.exe", 0), "run", "C:\\Apps\\Paint.exe", "Appliction: Paint"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.action.typeName(), c.typeName) << c.command.toStdString();
        EXPECT_EQ(c.action.commandText(), c.command);
        EXPECT_EQ(c.action.displayText(), c.display) << c.command.toStdString();
    }
    // The fields are assigned directly because the constructor would drop the text for a type it
    // does not know. The empty results therefore come from type 5 alone, not from a missing text.
    TLAction unknown;
    unknown.type = 5;
    unknown.text = QStringLiteral("x");
    EXPECT_EQ(unknown.typeName(), QString());
    EXPECT_EQ(unknown.displayText(), QString());
}

// Splitting on ';' keeps empty pieces, so the doubled separator yields an empty middle entry, and
// a text with no separator yields a one-entry list.
TEST(ConfigAction, KeyCombinationsKeepEmptyParts) {
    EXPECT_EQ(TLAction(TLActionKey, "Ctrl+C;;Ctrl+V", 0).keyCombinations(),
              QStringList({"Ctrl+C", "", "Ctrl+V"}));
    EXPECT_EQ(TLAction(TLActionKey, "A", 0).keyCombinations(), QStringList({"A"}));
}

// Codes 1–5 have names, and both neighbours, 0 and 6, give empty text.
TEST(ConfigAction, TouchEventTexts) {
    const QStringList expected = {"", "TopSlide", "BottomSlide", "LeftSlide", "RightSlide", "TowFingersClick",
                                  ""};
    for (int code = 0; code < expected.size(); ++code)
        EXPECT_EQ(touchEventDisplayText(quint16(code)), expected.at(code)) << code;
}

TEST(ConfigModel, Normalisation) {
    struct DialCase {
        int index;
        int pairs;
        int expected;
    };
    // normalizeIndex resets any index outside [0, pairs) to 0. With 2 pairs, 4 and -1 become 0
    // while 1 stays, and with no pairs every index becomes 0.
    for (const DialCase& c : {DialCase{4, 2, 0}, {1, 2, 1}, {2, 2, 0}, {-1, 2, 0}, {0, 0, 0}, {3, 0, 0}}) {
        TLDialSetting d;
        d.index = c.index;
        for (int i = 0; i < c.pairs; ++i)
            d.pairs.append(TLActionPair());
        d.normalizeIndex();
        EXPECT_EQ(d.index, c.expected) << c.index << "/" << c.pairs;
    }
    // The factor is clamped to [0, 1.2]: 1.5 becomes 1.2, -0.3 becomes 0.0, and 1.19 is kept.
    const std::pair<double, double> factors[] = {
        {1.5, 1.2}, {-0.3, 0.0}, {1.2, 1.2}, {1.19, 1.19}, {0.0, 0.0}};
    for (const auto& f : factors)
        EXPECT_EQ(tlNormalizeCalibrationFactor(f.first), f.second) << f.first;
    // Values 1..65534 pass through. Zero, 65535, negatives and anything above 16 bits become
    // 0xFFFF, and 0x100000001 is not cut down to 1, so the range check sees the full 64-bit value.
    const std::pair<qint64, qint32> kinds[] = {
        {0, 0xFFFF},  {65535, 0xFFFF},        {17, 17}, {1, 1}, {65534, 65534},
        {-5, 0xFFFF}, {0x100000001LL, 0xFFFF}};
    for (const auto& k : kinds)
        EXPECT_EQ(tlNormalizeAppKind(k.first), k.second) << k.first;

    // The identity is "ALL" followed by four upper-case hex digits, which parse back to the family
    // vendor id.
    const QString all = tlAllMonitorsIdentity();
    ASSERT_TRUE(QRegularExpression("^ALL[0-9A-F]{4}$").match(all).hasMatch()) << all.toStdString();
    EXPECT_EQ(all.mid(3).toUInt(nullptr, 16), unsigned(TL_FAMILY_VENDOR_ID));
}

// Member-function pointers let one loop drive all four assign methods. Each row states which
// sections must equal the source afterwards.
TEST(ConfigModel, AssignCopiesExactlyItsPart) {
    const TLDeviceConfig filled = filledDeviceConfig();
    const TLDeviceConfig fresh;
    struct Case {
        const char* name;
        void (TLDeviceConfig::*assign)(const TLDeviceConfig&);
        bool pen, tablet, mapping, rest;
    };
    const Case cases[] = {
        {"pen", &TLDeviceConfig::assignPen, true, false, false, false},
        {"tablet", &TLDeviceConfig::assignTablet, false, true, false, false},
        {"mapping", &TLDeviceConfig::assignMapping, false, false, true, false},
        {"all", &TLDeviceConfig::assignAll, true, true, true, true},
    };
    for (const Case& c : cases) {
        TLDeviceConfig target;
        TLDeviceConfig source = filled;
        source.mapping.monitorRect = QRect(1, 2, 3, 4); // run-time fields travel with the mapping
        (target.*c.assign)(source);
        EXPECT_EQ(target.pen == source.pen, c.pen) << c.name;
        EXPECT_EQ(target.tablet == source.tablet, c.tablet) << c.name;
        EXPECT_EQ(target.mapping == source.mapping, c.mapping) << c.name;
        // rest groups everything outside pen, tablet and mapping, which only assignAll copies.
        EXPECT_EQ(target.common == source.common && target.tabletModel == source.tabletModel &&
                      target.vendorId == source.vendorId && target.productId == source.productId,
                  c.rest)
            << c.name;
        // Partial assigns must leave these fields at their defaults: common as in a fresh config,
        // an empty model and product id 0.
        if (!c.rest) {
            EXPECT_TRUE(target.common == fresh.common && target.tabletModel.isEmpty() &&
                        target.productId == 0);
        }
    }
}

namespace {
// Presets are named app0..app(n-1), so a returned preset's name reveals its index.
QList<TLAppPresetPtr> makePresets(int n) {
    QList<TLAppPresetPtr> list;
    for (int i = 0; i < n; ++i) {
        auto p = std::make_shared<TLAppPreset>();
        p->name = QStringLiteral("app%1").arg(i);
        list.append(p);
    }
    return list;
}
} // namespace

TEST(ConfigHolders, CurrentPresetIndex) {
    struct Case {
        int size;
        int set;
        int stored;
    };
    // setCurrentAppPresetIndex returns what it stored. Too large an index is clamped to the last
    // entry (5 or 3 of 3 gives 2), any negative becomes -1, and an empty list always stores -1
    // with no current preset.
    for (const Case& c : {Case{3, 5, 2}, {3, 3, 2}, {3, 1, 1}, {3, -4, -1}, {0, 0, -1}, {0, 5, -1}}) {
        setAppPresets(makePresets(c.size));
        EXPECT_EQ(setCurrentAppPresetIndex(c.set), c.stored) << c.size << "," << c.set;
        EXPECT_EQ(currentAppPresetIndex(), c.stored);
        const TLAppPresetPtr p = currentAppPreset();
        if (c.stored < 0) {
            EXPECT_EQ(p, nullptr);
        } else {
            EXPECT_EQ(p->name, QStringLiteral("app%1").arg(c.stored));
        }
    }
    // Shrinking the list makes a stale index yield no preset rather than a dangling one.
    setAppPresets(makePresets(3));
    setCurrentAppPresetIndex(2);
    setAppPresets(makePresets(1));
    EXPECT_EQ(currentAppPreset(), nullptr);
    // With no current preset the edit reports false and never calls the callback.
    EXPECT_FALSE(editCurrentAppPreset([](TLAppPreset&) { ADD_FAILURE() << "no preset is current"; }));
    clearAppPresets();
    EXPECT_TRUE(appPresets().isEmpty());
}

// Editing the current preset installs an edited copy, so an earlier pointer keeps the old contents
// and the list entry keeps its name.
TEST(ConfigHolders, PresetEditInstallsACopy) {
    setAppPresets(makePresets(2));
    setCurrentAppPresetIndex(1);
    const TLAppPresetPtr before = currentAppPreset();
    ASSERT_TRUE(editCurrentAppPreset(
        [](TLAppPreset& p) { p.config.pen.buttons[1] = TLAction(TLActionMisc, "", 2); }));
    EXPECT_TRUE(before->config.pen.buttons.isEmpty()); // a reader's pointer never changes under it
    EXPECT_EQ(currentAppPreset()->config.pen.buttons.value(1), TLAction(TLActionMisc, "", 2));
    EXPECT_EQ(appPresets().at(1)->name, QStringLiteral("app1"));
    clearAppPresets();
}

// A published snapshot never changes: a change publishes a new one, and readers that keep the old
// one see it exactly as it was.
TEST(ConfigHolders, SnapshotsNeverChangeAfterPublication) {
    setCurrentDeviceConfig(filledDeviceConfig());
    const std::shared_ptr<const TLDeviceConfig> before = currentDeviceConfigSnapshot();
    // Between publications the snapshot call hands out the same shared pointer.
    EXPECT_EQ(currentDeviceConfigSnapshot(), before); // reading does not copy
    const TLDeviceConfig kept = *before;
    // A copy is private: appending to it changes neither the holder nor the snapshots, as the
    // check on mine confirms.
    TLDeviceConfig mine = currentDeviceConfigCopy();
    mine.tabletModel.append(QStringLiteral("-mine"));
    editCurrentDeviceConfig([](TLDeviceConfig& d) {
        d.tabletModel.append(QStringLiteral("-edited"));
        d.pen.buttons[1].text.append(QStringLiteral("+x"));
        d.tablet.dials[1].pairs.append(TLActionPair());
    });
    EXPECT_EQ(*before, kept);
    const std::shared_ptr<const TLDeviceConfig> after = currentDeviceConfigSnapshot();
    EXPECT_NE(after, before);
    EXPECT_EQ(after->tabletModel, kept.tabletModel + QStringLiteral("-edited"));
    EXPECT_EQ(after->pen.buttons.value(1).text, kept.pen.buttons.value(1).text + QStringLiteral("+x"));
    EXPECT_EQ(mine.tabletModel, kept.tabletModel + QStringLiteral("-mine"));
    // Even a whole replacement leaves before intact, since the caller's shared pointer keeps the
    // old record alive.
    setCurrentDeviceConfig(TLDeviceConfig());
    EXPECT_EQ(*before, kept);
}

// A reader on another thread copies the holders while this thread replaces and edits them. Each
// published record is self-consistent (model name and product id agree), so a torn copy shows up
// here, and an unsynchronised one under the thread sanitizer.
TEST(ConfigHolders, ReadersGetConsistentCopiesWhileReplaced) {
    // The invariant checked by the reader is tabletModel == number(productId), with button 1's
    // text the same length as the model. The first record meets it with "0" and the default
    // product id 0.
    TLDeviceConfig first;
    first.tabletModel = QStringLiteral("0");
    first.pen.buttons[1] = TLAction(TLActionRun, first.tabletModel, 0);
    setCurrentDeviceConfig(first);
    clearAppPresets();
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    // The writer waits on started so the reader has entered its loop before any replacement
    // happens. Otherwise the writer could finish all 2000 rounds before the reader ever reads.
    std::atomic<bool> started{false};
    std::thread reader([&] {
        while (!stop.load()) {
            started = true;
            const TLDeviceConfig c = currentDeviceConfigCopy();
            if (c.tabletModel != QString::number(c.productId))
                ++torn;
            const std::shared_ptr<const TLDeviceConfig> s = currentDeviceConfigSnapshot();
            if (s->tabletModel != QString::number(s->productId) ||
                s->pen.buttons.value(1).text.size() != s->tabletModel.size())
                ++torn;
            // Every preset the writer publishes has path equal to name.
            for (const TLAppPresetPtr& p : appPresets())
                if (p->path != p->name)
                    ++torn;
            // The current preset is dereferenced so the thread sanitizer sees a read of it.
            if (const TLAppPresetPtr p = currentAppPreset())
                (void)p->config.pen.buttons.size();
        }
    });
    while (!started.load())
        std::this_thread::yield();
    // Each round publishes a consistent record, then edits it to i+1 while keeping the invariant.
    // It also installs a list holding the same preset twice and edits the entry at index 1.
    for (int i = 0; i < 2000; ++i) {
        TLDeviceConfig c = filledDeviceConfig();
        c.productId = quint16(i);
        c.tabletModel = QString::number(i);
        c.pen.buttons[1] = TLAction(TLActionRun, c.tabletModel, 0);
        setCurrentDeviceConfig(c);
        editCurrentDeviceConfig([i](TLDeviceConfig& d) {
            d.productId = quint16(i + 1);
            d.tabletModel = QString::number(i + 1);
            d.pen.buttons[1].text = d.tabletModel; // written in place only where nothing is shared
        });
        auto p = std::make_shared<TLAppPreset>();
        p->name = p->path = QString::number(i);
        setAppPresets({p, p});
        setCurrentAppPresetIndex(1);
        editCurrentAppPreset([](TLAppPreset& e) { e.config.pen.buttons[2] = TLAction(); });
    }
    // The reader is joined before torn is read, so every increment is counted.
    stop = true;
    reader.join();
    EXPECT_EQ(torn.load(), 0);
    clearAppPresets();
    setCurrentDeviceConfig(TLDeviceConfig());
}
