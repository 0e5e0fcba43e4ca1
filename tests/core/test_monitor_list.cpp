/*
 * Tests two stages of screen detection: decoding an EDID base block into an identity string, a
 * product code and a copy of the block, and the monitor list that joins system monitor records to
 * toolkit screens. A scripted monitor source feeds TLMonitorList, which keeps at most eight
 * records, numbers them from 1 and bounds their orientation. joinScreens then matches toolkit
 * screens to those records. It shifts every derived rectangle so none is negative, falls back to
 * the toolkit's geometry for unmatched screens, and sets the pen-display flags from the model
 * table. The last test uses the running application's real screens and grabs thumbnails, so it
 * needs a QGuiApplication with a primary screen.
 */
#include "config/TLModelTable.h"
#include "core/TLMonitorList.h"
#include "platform/TLEdid.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// ---- EDID -------------------------------------------------------------------------------------

// Base block of a 1920x1080 pen display: vendor "TLV", product 0x1560, a detailed timing, the
// monitor name "TLV CV156", range limits and a serial number descriptor.
const std::vector<uint8_t> kPenDisplayEdid = {
    0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x00, 0x51, 0x96, 0x60, 0x15, 0x01, 0x00, 0x00, 0x00,
    0x0c, 0x21, 0x01, 0x04, 0xa5, 0x22, 0x13, 0x78, 0x3b, 0x6e, 0x95, 0xa5, 0x54, 0x4f, 0xa1, 0x26,
    0x0c, 0x50, 0x54, 0x00, 0x00, 0x00, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x02, 0x3a, 0x80, 0x18, 0x71, 0x38, 0x2d, 0x40, 0x58, 0x2c,
    0x45, 0x00, 0x58, 0xc2, 0x10, 0x00, 0x00, 0x1e, 0x00, 0x00, 0x00, 0xfc, 0x00, 0x54, 0x4c, 0x56,
    0x20, 0x43, 0x56, 0x31, 0x35, 0x36, 0x0a, 0x20, 0x20, 0x20, 0x00, 0x00, 0x00, 0xfd, 0x00, 0x38,
    0x4c, 0x1e, 0x53, 0x11, 0x00, 0x0a, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x00, 0x00, 0x00, 0xff,
    0x00, 0x41, 0x31, 0x42, 0x32, 0x43, 0x33, 0x44, 0x34, 0x45, 0x35, 0x0a, 0x20, 0x20, 0x00, 0x08,
};

// Sets the last byte so that all 128 bytes sum to zero modulo 256. Cases that edit the block call
// it so only the edit under test can cause a rejection; the "bad checksum" case deliberately does
// not.
void fixChecksum(std::vector<uint8_t>& e) {
    uint8_t sum = 0;
    for (size_t i = 0; i < 127; ++i)
        sum = static_cast<uint8_t>(sum + e[i]);
    e[127] = static_cast<uint8_t>(0x100 - sum);
}

struct EdidCase {
    const char* what;
    // identity and productCode are checked only when ok is true; on failure the decoder must leave
    // the output untouched.
    std::function<void(std::vector<uint8_t>&)> change; // applied to a copy of kPenDisplayEdid
    bool ok;
    const char* identity;
    uint32_t productCode;
};

TEST(Edid, DecodesIdentityAndProductCodeOrRejects) {
    const EdidCase cases[] = {
        {"pen display as shipped", [](std::vector<uint8_t>&) {}, true, "TLV1560", 0x1560},
        {"hex digits upper case, product little-endian",
         [](std::vector<uint8_t>& e) {
             // Swapping the two product bytes gives 0xAB0C: the low byte comes first. The identity
             // shows the code as upper-case hex after the vendor letters.
             e[10] = 0x0c;
             e[11] = 0xab;
             fixChecksum(e);
         },
         true, "TLVAB0C", 0xAB0C},
        {"another vendor",
         [](std::vector<uint8_t>& e) {
             e[8] = 0x10; // D E L
             e[9] = 0xac;
             e[10] = 0xf6;
             e[11] = 0xa0;
             fixChecksum(e);
         },
         true, "DELA0F6", 0xA0F6},
        {"with an extension block",
         [](std::vector<uint8_t>& e) {
             // The decoder accepts input longer than 128 bytes and reads only the base block, so
             // the extension's content and checksum do not matter.
             std::vector<uint8_t> ext(128, 0);
             ext[0] = 0x02;
             ext[1] = 0x03;
             ext[127] = 0xfb; // checksum of the extension, not read
             e.insert(e.end(), ext.begin(), ext.end());
         },
         true, "TLV1560", 0x1560},
        {"truncated", [](std::vector<uint8_t>& e) { e.resize(127); }, false, "", 0},
        {"empty", [](std::vector<uint8_t>& e) { e.clear(); }, false, "", 0},
        {"wrong header",
         [](std::vector<uint8_t>& e) {
             e[7] = 0x01;
             fixChecksum(e);
         },
         false, "", 0},
        {"bad checksum", [](std::vector<uint8_t>& e) { e[20] ^= 0x01; }, false, "", 0},
        {"vendor field zero",
         [](std::vector<uint8_t>& e) {
             e[8] = e[9] = 0;
             fixChecksum(e);
         },
         false, "", 0},
        {"vendor letter beyond Z",
         [](std::vector<uint8_t>& e) {
             e[8] = 0x7f;
             e[9] = 0xff;
             fixChecksum(e);
         },
         false, "", 0},
    };
    for (const EdidCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> e = kPenDisplayEdid;
        c.change(e);
        TLEdidInfo info;
        // The marker value detects any write to the identity on a rejected block.
        info.identity = "unchanged";
        const bool ok = tlDecodeEdid(e.data(), e.size(), info);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(info.identity, c.ok ? std::string(c.identity) : std::string("unchanged"));
        EXPECT_EQ(info.productCode, c.ok ? c.productCode : 0u);
        // The block itself is kept for matching the monitor by its whole EDID.
        EXPECT_EQ(info.base,
                  c.ok ? std::vector<uint8_t>(e.begin(), e.begin() + 128) : std::vector<uint8_t>());
    }
    TLEdidInfo info;
    // A null pointer is refused even with a plausible length.
    EXPECT_FALSE(tlDecodeEdid(nullptr, 128, info));
}

// ---- Monitor list -----------------------------------------------------------------------------

class FakeMonitorSource : public ITLMonitorSource {
public:
    std::vector<TLSystemMonitor> monitors;
    // Returns a copy, so the list under test cannot alter the scripted records.
    std::vector<TLSystemMonitor> systemMonitors() override { return monitors; }
};

// The tests derive the physical rectangles from mode and the system rectangles from info; a handle
// of 0 in a result means no match.
TLSystemMonitor monitor(const char* identity, uint32_t code, TLMonitorRect mode, TLMonitorRect info,
                        uint64_t handle, int orientation = 0) {
    TLSystemMonitor m;
    m.identity = identity;
    m.productCode = code;
    m.modeRect = mode;
    m.infoRect = info;
    m.handle = handle;
    m.orientation = orientation;
    return m;
}

// A small pen-display table: one identity fragment, one code.
const TLModelTable& penTable() {
    static TLModelTable table;
    static bool loaded =
        table.loadJson(R"({"maker":"T","penDisplayIdentities":["PEN1"],"penDisplayCodes":["0x2201"]})");
    EXPECT_TRUE(loaded);
    return table;
}

// The list gets its own copy of the source. Only the numbered, bounded records it produces are
// joined.
QList<TLScreenInfo> join(const QList<TLToolkitScreen>& screens, FakeMonitorSource& source) {
    TLMonitorList list(std::make_shared<FakeMonitorSource>(source), &penTable());
    return TLMonitorList::joinScreens(screens, list.systemMonitors(), penTable());
}

// Nine records go in and eight come out, so the ninth is dropped. Both desktops are the union of
// the kept eight: 8 × 1000 = 8000 wide for mode and 8 × 500 = 4000 for info. The out-of-range
// orientation 7 becomes 0, and the other records keep their handles and orientation 1.
TEST(MonitorList, KeepsEightMonitorsNumbersThemAndBoundsThem) {
    auto source = std::make_shared<FakeMonitorSource>();
    for (int i = 0; i < 9; ++i) {
        // The third reports an orientation outside 0..3.
        source->monitors.push_back(monitor("ABC0001", 1, {i * 1000, 0, 1000, 800}, {i * 500, 0, 500, 400},
                                           100u + static_cast<uint64_t>(i), i == 2 ? 7 : 1));
    }
    TLMonitorList list(source, &penTable());
    const QList<TLSystemMonitorInfo> monitors = list.systemMonitors();
    ASSERT_EQ(monitors.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(monitors[i].index, i + 1);
        EXPECT_EQ(monitors[i].handle, 100u + static_cast<quintptr>(i));
        EXPECT_EQ(monitors[i].modeDesktop, QRect(0, 0, 8000, 800)); // the ninth is not in it
        EXPECT_EQ(monitors[i].infoDesktop, QRect(0, 0, 4000, 400));
        EXPECT_EQ(monitors[i].orientation, i == 2 ? 0 : 1);
    }

    // A toolkit screen where the ninth monitor is stays unmatched.
    const QList<TLScreenInfo> screens =
        TLMonitorList::joinScreens({{"s1", QRect(0, 0, 500, 400), QRect(0, 0, 4500, 400), 0},
                                    {"s9", QRect(4000, 0, 500, 400), QRect(0, 0, 4500, 400), 0}},
                                   monitors, penTable());
    ASSERT_EQ(screens.size(), 2);
    EXPECT_EQ(screens[0].handle, 100u);
    EXPECT_EQ(screens[1].identity, QString());
    EXPECT_EQ(screens[1].handle, 0u);
}

// Everything is shifted so that the leftmost monitor starts at x = 0. Physically, the primary is
// placed after the left monitor's 1280 pixels, giving a desktop 1280 + 1920 = 3200 wide. The
// system desktop is the info union from -1280 to 1280, which is 2560 wide.
TEST(MonitorList, MonitorLeftOfThePrimaryGivesNonNegativeRectangles) {
    // Primary 1920x1080 at the origin shown at 150 % (toolkit and system see 1280x720), a second
    // 1280x1024 monitor to its left.
    FakeMonitorSource source;
    source.monitors.push_back(monitor("TLV1560", 0x1560, {0, 0, 1920, 1080}, {0, 0, 1280, 720}, 1));
    source.monitors.push_back(monitor("ABC0001", 1, {-1280, 0, 1280, 1024}, {-1280, 0, 1280, 1024}, 2));
    const QRect virt(-1280, 0, 2560, 1024);
    const QList<TLScreenInfo> screens =
        join({{"primary", QRect(0, 0, 1280, 720), virt, 0}, {"left", QRect(-1280, 0, 1280, 1024), virt, 0}},
             source);
    ASSERT_EQ(screens.size(), 2);

    EXPECT_EQ(screens[0].physicalRect, QRect(1280, 0, 1920, 1080));
    EXPECT_EQ(screens[0].physicalDesktop, QRect(0, 0, 3200, 1080));
    EXPECT_EQ(screens[0].systemRect, QRect(1280, 0, 1280, 720));
    EXPECT_EQ(screens[0].systemDesktop, QRect(0, 0, 2560, 1024));
    EXPECT_EQ(screens[1].physicalRect, QRect(0, 0, 1280, 1024));
    EXPECT_EQ(screens[1].systemRect, QRect(0, 0, 1280, 1024));
    for (const TLScreenInfo& s : screens) {
        SCOPED_TRACE(s.name.toStdString());
        for (const QRect& r : {s.physicalRect, s.physicalDesktop, s.systemRect, s.systemDesktop}) {
            EXPECT_GE(r.left(), 0);
            EXPECT_GE(r.top(), 0);
        }
    }
    // The toolkit's own geometry is what windows are placed with: it stays as reported.
    EXPECT_EQ(screens[1].geometry, QRect(-1280, 0, 1280, 1024));
}

// Screen "b" has no record, so its physical and system rectangles are its toolkit geometry and
// both desktops are the toolkit's virtual geometry. Its orientation is the toolkit's 3, while
// matched screen "a" takes the record's 2.
TEST(MonitorList, ScreenWithoutSystemMonitorKeepsToolkitGeometry) {
    FakeMonitorSource source;
    source.monitors.push_back(monitor("TLV1560", 0x1560, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 1, 2));
    const QRect virt(0, 0, 3840, 1200);
    const QList<TLScreenInfo> screens =
        join({{"a", QRect(0, 0, 1920, 1080), virt, 0}, {"b", QRect(1920, 0, 1920, 1200), virt, 3}}, source);
    ASSERT_EQ(screens.size(), 2);
    EXPECT_EQ(screens[0].identity, QStringLiteral("TLV1560"));
    EXPECT_EQ(screens[0].orientation, 2); // the system's orientation wins
    EXPECT_EQ(screens[0].physicalDesktop, QRect(0, 0, 1920, 1080));

    const TLScreenInfo& b = screens[1];
    EXPECT_EQ(b.index, 2);
    EXPECT_EQ(b.name, QStringLiteral("b"));
    EXPECT_TRUE(b.identity.isEmpty());
    EXPECT_EQ(b.productCode, 0u);
    EXPECT_EQ(b.handle, 0u);
    EXPECT_EQ(b.orientation, 3);
    EXPECT_EQ(b.physicalRect, QRect(1920, 0, 1920, 1200));
    EXPECT_EQ(b.physicalDesktop, virt);
    // The system rectangles fall back to the toolkit's too, so that nothing divides by an empty
    // desktop.
    EXPECT_EQ(b.systemRect, QRect(1920, 0, 1920, 1200));
    EXPECT_EQ(b.systemDesktop, virt);
    EXPECT_FALSE(b.penDisplay || b.penDisplayMonitor);
}

// A screen counts as a pen display if its identity contains the "PEN1" fragment anywhere or its
// product code is listed as 0x2201. Both flags are expected to agree, and an empty identity with
// code 0 is not a pen display.
TEST(MonitorList, PenDisplayFlagsFromIdentityFragmentOrProductCode) {
    struct Case {
        const char* identity;
        uint32_t code;
        bool pen;
    } cases[] = {
        {"PEN1A2B", 0x1A2B, true}, // identity contains the fragment
        {"XPEN123", 0x0123, true}, // anywhere in it
        {"ABC2201", 0x2201, true}, // the product code is listed
        {"ABC1234", 0x1234, false}, {"", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identity);
        FakeMonitorSource source;
        source.monitors.push_back(monitor(c.identity, c.code, {0, 0, 800, 600}, {0, 0, 800, 600}, 1));
        const QList<TLScreenInfo> screens =
            join({{"s", QRect(0, 0, 800, 600), QRect(0, 0, 800, 600), 0}}, source);
        ASSERT_EQ(screens.size(), 1);
        EXPECT_EQ(screens[0].penDisplay, c.pen);
        EXPECT_EQ(screens[0].penDisplayMonitor, c.pen);
        EXPECT_EQ(screens[0].productCode, c.code);
    }
}

// Fills its whole area with one colour, so any pixel of a thumbnail grabbed over it is
// predictable.
class FilledWindow : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(QRect(QPoint(), size()), Qt::red);
    }
};

// The record's info rectangle equals the primary's geometry and its mode rectangle is twice as
// large, so the matched screen's physical size doubles. Without thumbnails requested, the image
// stays null.
TEST(MonitorList, ScreenListJoinsTheToolkitScreensWithThumbnails) {
    QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    const QRect g = primary->geometry();
    auto source = std::make_shared<FakeMonitorSource>();
    source->monitors.push_back(monitor("PEN1560", 0x1560, {g.x(), g.y(), g.width() * 2, g.height() * 2},
                                       {g.x(), g.y(), g.width(), g.height()}, 42, 1));
    TLMonitorList list(source, &penTable());

    const QList<TLScreenInfo> plain = list.screenList(false);
    ASSERT_EQ(plain.size(), QGuiApplication::screens().size());
    EXPECT_EQ(plain[0].identity, QStringLiteral("PEN1560"));
    EXPECT_EQ(plain[0].name, primary->name());
    EXPECT_EQ(plain[0].handle, 42u);
    EXPECT_EQ(plain[0].orientation, 1);
    EXPECT_EQ(plain[0].physicalRect.size(), g.size() * 2);
    EXPECT_TRUE(plain[0].penDisplay);
    EXPECT_TRUE(plain[0].thumbnail.isNull());

    // Something to take a picture of: a red window over the whole screen.
    FilledWindow window;
    window.setFlags(Qt::FramelessWindowHint);
    window.setGeometry(g);
    window.show();
    // Waiting for exposure lets the grab see the painted window; with thumbnails requested, the
    // image is one third of the screen size in each dimension.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QList<TLScreenInfo> withThumbs = list.screenList(true);
    ASSERT_FALSE(withThumbs.isEmpty());
    const QImage& thumb = withThumbs[0].thumbnail;
    ASSERT_EQ(thumb.size(), QSize(g.width() / 3, g.height() / 3));
    EXPECT_EQ(QColor(thumb.pixel(thumb.width() / 2, thumb.height() / 2)), QColor(Qt::red));

    EXPECT_EQ(list.primaryScreenGeometry(), g);
    EXPECT_EQ(list.primaryVirtualSize(), primary->virtualSize());

    // Without a system source every screen stays unmatched.
    TLMonitorList none(nullptr, &penTable());
    EXPECT_TRUE(none.systemMonitors().isEmpty());
    EXPECT_TRUE(none.screenList(false).at(0).identity.isEmpty());
}

} // namespace
