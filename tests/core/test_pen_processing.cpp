// Pen processing: pressure curve, switches and edge calibration in the decoder path, rotation, work
// area, absolute and relative mapping, digitizer flags, system-space position, and the run-time
// mapping fields taken from the screen list.

#include "core/TLPenProcessor.h"
#include "core/TLScreenMapping.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

TLTabletContext tablet(quint32 maxX, quint32 maxY, bool display = false) {
    TLTabletContext c;
    c.maxX = maxX;
    c.maxY = maxY;
    c.isDisplay = display;
    return c;
}

// A mapping of the whole tablet onto one monitor that is the whole desktop.
TLDeviceConfig fullMapping(int w, int h) {
    TLDeviceConfig c;
    c.mapping.desktopSize = QSize(w, h);
    c.mapping.monitorRect = QRect(0, 0, w, h);
    c.mapping.screenRect = QRect(0, 0, w, h);
    c.mapping.workRect = QRect(0, 0, 100, 100);
    return c;
}

TLPenDataPacket pen(int32_t x, int32_t y, uint32_t status = 0xA1, uint16_t pressure = 100, int8_t tx = 0,
                    int8_t ty = 0, bool b1 = false, bool b2 = false) {
    return TLPenDataPacket(x, y, pressure, tx, ty, b1, b2, status);
}

struct Rig {
    std::atomic<bool> eraser{false};
    std::atomic<int32_t> buttons{0};
    bool cursorKnown = true;
    int32_t cursorX = 0, cursorY = 0;
    bool exceptionApplies = false;
    std::vector<std::pair<int, bool>> penButtons;
    TLPenProcessor processor;

    explicit Rig(bool exceptionLocale = false) : processor(hooks(exceptionLocale), &eraser, &buttons) {}

    TLPenProcessor::Hooks hooks(bool exceptionLocale) {
        TLPenProcessor::Hooks h;
        h.cursorPosition = [this](int32_t& x, int32_t& y) {
            x = cursorX;
            y = cursorY;
            return cursorKnown;
        };
        h.penButton = [this](int32_t id, bool pressed) { penButtons.emplace_back(id, pressed); };
        h.digitizerExceptionApplies = [this] { return exceptionApplies; };
        h.exceptionLocale = exceptionLocale;
        return h;
    }

    bool run(const TLPenDataPacket& p, const TLTabletContext& t, const TLDeviceConfig& c, TLPenEventData& e,
             const QList<TLScreenInfo>& screens = {}) {
        return processor.process(p, t, c, screens, e);
    }
};

TEST(PressureCurve, Cases) {
    struct Case {
        double threshold, cy, ey;
        uint32_t p;
        uint16_t expected;
    } cases[] = {
        {0.0, 0.5, 1.0, 8191, 8191}, // full pressure stays full
        {0.0, 0.5, 1.0, 4096, 4096}, // the straight line changes nothing
        {0.0, 0.5, 1.0, 0, 0},       // no pressure stays none
        {0.3, 0.5, 1.0, 2000, 0},    // below the threshold
        {1.0, 0.5, 1.0, 8190, 0},    // a threshold of 1 cuts everything below full
        {0.0, 0.5, 1.0, 9000, 8191}, // above the range counts as full
        {0.0, 0.5, 1.0, 65535, 8191}, {0.0, 0.5, 0.5, 8191, 4095}, // end height halves full pressure
    };
    for (const Case& c : cases)
        EXPECT_EQ(tlApplyPressureCurve(c.threshold, c.cy, c.ey, c.p), c.expected)
            << c.threshold << " " << c.cy << " " << c.ey << " p=" << c.p;
}

TEST(PressureCurve, InkBitLeavesTheCurveAloneAndSwitchesClearTheTip) {
    TLDeviceConfig c;
    c.pen.curve.start = QPointF(0, 0);
    c.pen.curve.control = QPointF(0.5, 0.5);
    c.pen.curve.end = QPointF(0, 1.0);
    EXPECT_EQ(tlCurvePressure(4096, c), 4096);
    // The Ink bit only routes the pen: the user's curve is exactly what the pen gets.
    c.pen.deviceMode = TLDeviceModeInk;
    EXPECT_EQ(tlCurvePressure(4096, c), 4096);
    c.pen.curve.control = QPointF(0.5, 0.8);
    EXPECT_EQ(tlCurvePressure(3000, c), tlApplyPressureCurve(0.0, 0.8, 1.0, 3000));

    c.common.disablePenPressure = true;
    c.common.disablePenTilt = true;
    TLPenSample s;
    s.status = 0xA1;
    s.pressure = 500;
    s.tiltX = -20;
    s.tiltY = 30;
    tlApplyPenSwitches(s, tablet(1000, 1000), c);
    EXPECT_EQ(s.status, 0xA0u);
    EXPECT_EQ(s.pressure, 0);
    EXPECT_EQ(s.tiltX, 0);
    EXPECT_EQ(s.tiltY, 0);
}

TEST(EdgeCalibration, IdentityBandsAndBadFactors) {
    // All factors 1: nothing moves, not even at the edges, and not for an odd range either.
    for (int32_t v : {0, 1, 49, 50, 500, 950, 951, 999, 1000})
        EXPECT_EQ(tlCalibrateAxis(v, 1000, 1.0, 1.0, 0.05, 0.95), v) << v;
    for (int32_t v : {0, 1, 500, 501, 1000, 1001})
        EXPECT_EQ(tlCalibrateAxis(v, 1001, 1.0, 1.0, 0.1, 0.9), v) << v;
    // kc 1.1: inside the right band the divisors blend towards 1 at the edge.
    EXPECT_EQ(tlCalibrateAxis(980, 1000, 1.0, 1.1, 0.05, 0.95), 960); // t 0.4: c = 1.04
    EXPECT_EQ(tlCalibrateAxis(1000, 1000, 1.0, 1.1, 0.05, 0.95), 1000);
    EXPECT_EQ(tlCalibrateAxis(500, 1000, 1.0, 1.1, 0.05, 0.95), 454); // outside the band: c = 1.1
    // Factors of 0 or below count as 1.
    for (double k : {0.0, -1.0})
        EXPECT_EQ(tlCalibrateAxis(700, 1000, k, k, 0.05, 0.95), 700) << k;
    // Positions beyond the tablet's range are limited before the band is chosen.
    EXPECT_EQ(tlCalibrateAxis(5000, 1000, 1.0, 1.0, 0.05, 0.95), 1000);
    EXPECT_EQ(tlCalibrateAxis(-5, 1000, 1.0, 1.0, 0.05, 0.95), 0);
    // Bands of width 0 (a tiny range) are skipped rather than divided by.
    EXPECT_EQ(tlCalibrateAxis(0, 10, 0.9, 0.9, 0.05, 0.95), 0);
    EXPECT_EQ(tlCalibrateAxis(0, 0, 1.1, 1.1, 0.05, 0.95), 0);
}

TEST(EdgeCalibration, OnlyForPenDisplaysInTheDecoderPath) {
    TLDeviceConfig c;
    c.mapping.kcx = 1.1;
    TLPenSample s;
    s.x = 500;
    s.y = 500;
    tlApplyPenSwitches(s, tablet(1000, 1000, false), c);
    EXPECT_EQ(s.x, 500);
    tlApplyPenSwitches(s, tablet(1000, 1000, true), c);
    EXPECT_EQ(s.x, 454);
    EXPECT_EQ(s.y, 500);
}

TEST(PenProcessing, Rotation90WorksOnACopyWithTheTurnedExtent) {
    Rig rig;
    // 1000 x 600 tablet turned by 90 degrees drives a 600 x 1000 desktop.
    TLDeviceConfig c = fullMapping(600, 1000);
    c.mapping.rotation = 90;
    const TLPenDataPacket p = pen(100, 50, 0xA1, 100, 10, -128);
    TLPenEventData e;
    ASSERT_TRUE(rig.run(p, tablet(1000, 600), c, e));
    EXPECT_EQ(e.x, 30036); // (550 / 600) of the width
    EXPECT_EQ(e.y, 3276);  // (100 / 1000) of the height
    EXPECT_EQ(e.tiltX, 128);
    EXPECT_EQ(e.tiltY, 10);
    // The packet (shared with the diagnose queue) is untouched.
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(p.y, 50);
    EXPECT_EQ(p.tiltX, 10);
    EXPECT_EQ(p.tiltY, -128);

    c = fullMapping(1000, 600);
    c.mapping.rotation = 180;
    ASSERT_TRUE(rig.run(pen(100, 50, 0xA1, 100, -128, 5), tablet(1000, 600), c, e));
    EXPECT_EQ(e.x, 29490); // 900 / 1000
    EXPECT_EQ(e.y, 30036); // 550 / 600
    EXPECT_EQ(e.tiltX, 128);
    EXPECT_EQ(e.tiltY, -5);
}

TEST(PenProcessing, AbsolutePositionsAreLimitedToTheDeviceRange) {
    Rig rig;
    TLDeviceConfig c = fullMapping(1000, 1000);
    // A work area that starts at a fraction of a count: its left edge mapped to -1 before.
    c.mapping.workRect = QRect(1, 1, 98, 98);
    TLPenEventData e;
    ASSERT_TRUE(rig.run(pen(9, 9), tablet(999, 999), c, e));
    EXPECT_EQ(e.x, 0);
    EXPECT_EQ(e.y, 0);
    // A screen area beyond the desktop does not give values above 32767.
    c = fullMapping(1000, 1000);
    c.mapping.screenRect = QRect(0, 0, 2000, 2000);
    ASSERT_TRUE(rig.run(pen(998, 998), tablet(999, 999), c, e));
    EXPECT_EQ(e.x, 32767);
    EXPECT_EQ(e.y, 32767);
    EXPECT_EQ(rig.processor.lastX(), 32767);
}

TEST(PenProcessing, MonitorOfALargerDesktop) {
    Rig rig;
    TLDeviceConfig c = fullMapping(2000, 1000);
    c.mapping.monitorRect = QRect(1000, 0, 1000, 1000);
    c.mapping.screenRect = QRect(0, 0, 1000, 1000);
    TLPenEventData e;
    ASSERT_TRUE(rig.run(pen(500, 500), tablet(1000, 1000), c, e));
    EXPECT_EQ(e.x, 24575); // pixel 1500 of 2000
    EXPECT_EQ(e.y, 16383);
}

TEST(PenProcessing, DegenerateMappingsAndPointsOutsideTheAreaAreDropped) {
    struct Case {
        const char* what;
        void (*change)(TLDeviceConfig&);
        int32_t x;
    } cases[] = {
        {"outside the work area", [](TLDeviceConfig& c) { c.mapping.workRect = QRect(50, 0, 50, 100); }, 100},
        {"no desktop", [](TLDeviceConfig& c) { c.mapping.desktopSize = QSize(); }, 500},
        {"empty work area", [](TLDeviceConfig& c) { c.mapping.workRect = QRect(0, 0, 0, 100); }, 500},
        {"empty screen area", [](TLDeviceConfig& c) { c.mapping.screenRect = QRect(); }, 500},
        {"empty monitor", [](TLDeviceConfig& c) { c.mapping.monitorRect = QRect(0, 0, 0, 10); }, 500},
    };
    for (const Case& k : cases) {
        Rig rig;
        TLDeviceConfig c = fullMapping(1000, 1000);
        k.change(c);
        TLPenEventData e;
        EXPECT_FALSE(rig.run(pen(k.x, 500, 0xA1, 10, 0, 0, true), tablet(1000, 1000), c, e)) << k.what;
        EXPECT_TRUE(rig.penButtons.empty()) << k.what;
    }
}

// A stroke that leaves a partial work area: nothing moves outside, but the pen is lifted and taken
// out of range where it left, and a button let go outside is released.
TEST(PenProcessing, LeavingTheWorkAreaLetsGoOfTipAndButtons) {
    Rig rig;
    TLDeviceConfig c = fullMapping(1000, 1000);
    c.mapping.workRect = QRect(0, 0, 50, 100);
    c.pen.deviceMode = TLDeviceModeInk;
    const TLTabletContext t = tablet(1000, 1000);
    struct Step {
        TLPenDataPacket packet;
        bool event;
        int32_t status; // of the event
        int32_t x;      // of the event
        std::vector<std::pair<int, bool>> buttons;
    } steps[] = {
        {pen(250, 500, 0xA1, 100, 0, 0, true), true, 0xA1, 16383, {{1, true}}},
        {pen(400, 500, 0xA1, 100, 0, 0, true), true, 0xA1, 26213, {}},
        // Dragged outside: one lift at the last position; the button is still held there.
        {pen(600, 500, 0xA1, 100, 0, 0, true), true, 0xC0, 26213, {}},
        {pen(700, 500, 0xA1, 100, 0, 0, true), false, 0, 0, {}},
        // Released and lifted outside: the button's release runs, nothing moves.
        {pen(700, 500, 0xA0), false, 0, 0, {{1, false}}},
        {pen(700, 500, 0xC0, 0), false, 0, 0, {}},
        // Back inside: a new stroke.
        {pen(100, 500, 0xA0), true, 0xA0, 6553, {}},
    };
    int i = 0;
    for (const Step& s : steps) {
        rig.penButtons.clear();
        TLPenEventData e;
        EXPECT_EQ(rig.run(s.packet, t, c, e), s.event) << i;
        if (s.event) {
            EXPECT_EQ(e.status, s.status) << i;
            EXPECT_EQ(e.x, s.x) << i;
            EXPECT_EQ(e.digitizer, 1) << i; // the route of the stroke
            if (s.status == 0xC0) {
                EXPECT_EQ(e.pressure, 0) << i;
            }
        }
        EXPECT_EQ(rig.penButtons, s.buttons) << i;
        ++i;
    }
}

// Edge calibration puts the far edge of a pen display at maxX / maxY: it belongs to a full work
// area.
TEST(PenProcessing, TheFarEdgeOfTheTabletIsInsideAFullWorkArea) {
    Rig rig;
    const TLDeviceConfig c = fullMapping(1000, 1000);
    TLPenEventData e;
    ASSERT_TRUE(rig.run(pen(1000, 1000), tablet(1000, 1000, true), c, e));
    EXPECT_EQ(e.x, 32734); // the last column
    EXPECT_EQ(e.y, 32734);
    ASSERT_TRUE(rig.run(pen(0, 0), tablet(1000, 1000, true), c, e));
    EXPECT_EQ(e.x, 0);
}

TEST(PenProcessing, PenButtonTransitionsRunOncePerChange) {
    Rig rig;
    const TLDeviceConfig c = fullMapping(1000, 1000);
    TLPenEventData e;
    rig.run(pen(1, 1, 0xA0, 0, 0, 0, true, false), tablet(1000, 1000), c, e);
    rig.run(pen(2, 2, 0xA0, 0, 0, 0, true, true), tablet(1000, 1000), c, e);
    rig.run(pen(3, 3, 0xA0, 0, 0, 0, false, true), tablet(1000, 1000), c, e);
    rig.run(pen(4, 4, 0xA0), tablet(1000, 1000), c, e);
    const std::vector<std::pair<int, bool>> expected = {{1, true}, {2, true}, {1, false}, {2, false}};
    EXPECT_EQ(rig.penButtons, expected);
}

TEST(PenProcessing, RelativeStrokesStartAtTheCursorAndContinue) {
    Rig rig;
    TLDeviceConfig c = fullMapping(1000, 1000);
    c.pen.relative = true;
    c.pen.step = 5; // k = 5080 / 480 counts per pixel
    const TLTabletContext t = tablet(50800, 31750);
    TLPenEventData e;
    rig.cursorX = 500; // the mouse left the pointer in the middle
    rig.cursorY = 250;

    // Out of range never anchors; the first in-range packet anchors without an event.
    EXPECT_FALSE(rig.run(pen(20000, 20000, 0xC0, 0), t, c, e));
    EXPECT_FALSE(rig.run(pen(10000, 10000, 0xA0, 0), t, c, e));
    EXPECT_EQ(rig.processor.lastX(), 16383);
    // 1058 counts = 99.97 pixels = 3275.7 units to the right.
    ASSERT_TRUE(rig.run(pen(11058, 10000, 0xA1), t, c, e));
    EXPECT_EQ(e.x, 19658);
    EXPECT_EQ(e.y, 8191);
    EXPECT_EQ(rig.processor.lastX(), e.x); // the wheel lands where the pointer is
    // The pen leaves: the stroke ends where it was.
    ASSERT_TRUE(rig.run(pen(11058, 10000, 0xC0, 0), t, c, e));
    const int32_t endX = e.x;

    // Next stroke, cursor unknown: it continues from the end of the last one.
    rig.cursorKnown = false;
    EXPECT_FALSE(rig.run(pen(30000, 30000, 0xA0, 0), t, c, e));
    ASSERT_TRUE(rig.run(pen(30000, 30000, 0xA0, 0), t, c, e));
    EXPECT_EQ(e.x, endX);
    ASSERT_TRUE(rig.run(pen(30000, 30000, 0xC0, 0), t, c, e));

    // Next stroke, the mouse moved the pointer meanwhile: it starts from there.
    rig.cursorKnown = true;
    rig.cursorX = 100;
    rig.cursorY = 900;
    EXPECT_FALSE(rig.run(pen(0, 0, 0xA0, 0), t, c, e));
    ASSERT_TRUE(rig.run(pen(0, 0, 0xA0, 0), t, c, e));
    EXPECT_EQ(e.x, 3276);
    EXPECT_EQ(e.y, 29490);
    // Far strokes stop at the edge of the range.
    ASSERT_TRUE(rig.run(pen(50000, 31000, 0xA0, 0), t, c, e));
    EXPECT_EQ(e.x, 32767);
    EXPECT_EQ(e.y, 32767);
    ASSERT_TRUE(rig.run(pen(-50000, -31000, 0xA0, 0), t, c, e)); // beyond anything a tablet sends
    EXPECT_EQ(e.x, 0);
    EXPECT_EQ(e.y, 0);
}

TEST(PenProcessing, EraserAndDigitizerFlags) {
    Rig rig;
    TLDeviceConfig c = fullMapping(1000, 1000);
    TLPenEventData e;
    ASSERT_TRUE(rig.run(pen(1, 1), tablet(1000, 1000), c, e));
    EXPECT_EQ(e.digitizer, 0);
    EXPECT_EQ(e.buttons, 0);

    c.pen.deviceMode = TLDeviceModeInk;
    rig.eraser = true;
    rig.buttons = 1;
    ASSERT_TRUE(rig.run(pen(1, 1), tablet(1000, 1000), c, e));
    EXPECT_EQ(e.digitizer, 1);
    EXPECT_EQ(e.eraserProximity, 1);
    EXPECT_EQ(e.eraser, 1);
    EXPECT_EQ(e.buttons, 1 | 8);
    rig.eraser = false;
    ASSERT_TRUE(rig.run(pen(1, 1), tablet(1000, 1000), c, e));
    EXPECT_EQ(e.eraserProximity, 0);
    EXPECT_EQ(e.buttons, 1);
}

TEST(PenProcessing, DigitizerExceptionOnlyOnEntryInItsLocale) {
    for (bool locale : {false, true}) {
        Rig rig(locale);
        rig.exceptionApplies = true;
        TLDeviceConfig c = fullMapping(1000, 1000);
        c.pen.deviceMode = TLDeviceModeInk;
        const TLTabletContext t = tablet(1000, 1000);
        TLPenEventData e;
        const uint32_t statuses[] = {0xA0, 0xA1, 0xC0, 0xA1};
        std::vector<int> flags;
        for (uint32_t s : statuses) {
            ASSERT_TRUE(rig.run(pen(5, 5, s), t, c, e));
            flags.push_back(e.digitizer);
        }
        // Entered hovering: no digitizer input for that stroke, its leaving included (the device
        // that carried it sees it end); entered touching: not caught.
        EXPECT_EQ(flags, locale ? std::vector<int>({0, 0, 0, 1}) : std::vector<int>({1, 1, 1, 1}));
    }
    EXPECT_TRUE(TLPenProcessor::isExceptionLocale(QLocale(QLocale::Chinese, QLocale::China)));
    EXPECT_FALSE(TLPenProcessor::isExceptionLocale(QLocale(QLocale::Chinese, QLocale::Taiwan)));
    EXPECT_FALSE(TLPenProcessor::isExceptionLocale(QLocale(QLocale::English, QLocale::China)));
}

TEST(PenProcessing, LiftAfterTheTabletLeft) {
    Rig rig;
    const TLDeviceConfig c = fullMapping(1000, 1000);
    TLPenEventData e, lift;
    EXPECT_FALSE(rig.processor.resetPen(lift)); // nothing in range yet
    ASSERT_TRUE(rig.run(pen(500, 500, 0xA1, 0, 0, 0, true), tablet(1000, 1000), c, e));
    ASSERT_TRUE(rig.processor.resetPen(lift));
    EXPECT_EQ(lift.status, 0xC0);
    EXPECT_EQ(lift.x, e.x);
    EXPECT_EQ(lift.pressure, 0);
    EXPECT_FALSE(rig.processor.resetPen(lift));
    // The button latch was cleared with it: the button still held on the next tablet presses again.
    rig.penButtons.clear();
    ASSERT_TRUE(rig.run(pen(500, 500, 0xA0, 0, 0, 0, true), tablet(1000, 1000), c, e));
    EXPECT_EQ(rig.penButtons, (std::vector<std::pair<int, bool>>{{1, true}}));
}

QList<TLScreenInfo> twoScreens() {
    // Two monitors side by side; the second one is scaled: the system sees it at half size.
    TLScreenInfo a, b;
    a.index = 1;
    a.identity = QStringLiteral("AAA0001");
    a.productCode = 0x11;
    a.physicalRect = QRect(0, 0, 1000, 1000);
    a.systemRect = QRect(0, 0, 1000, 1000);
    b.index = 2;
    b.identity = QStringLiteral("BBB0002");
    b.physicalRect = QRect(1000, 0, 2000, 1000);
    b.systemRect = QRect(1000, 0, 1000, 500);
    for (TLScreenInfo* s : {&a, &b}) {
        s->physicalDesktop = QRect(0, 0, 3000, 1000);
        s->systemDesktop = QRect(0, 0, 2000, 1000);
    }
    return {a, b};
}

TEST(SystemSpace, ConvertsThroughTheMonitorThatHoldsThePoint) {
    const QList<TLScreenInfo> screens = twoScreens();
    int32_t x, y;
    tlSystemSpacePosition(screens, 5461, 16383, x, y); // pixel 500, 500 of the first monitor
    EXPECT_EQ(x, 8191);
    EXPECT_EQ(y, 16383);
    tlSystemSpacePosition(screens, 21845, 16383, x, y); // pixel 2000, 500: middle of the second
    EXPECT_EQ(x, 24575);                                // system pixel 1500 of 2000
    EXPECT_EQ(y, 8191);                                 // system pixel 250 of 1000
    tlSystemSpacePosition({}, 123, 456, x, y);
    EXPECT_EQ(x, 123);
    EXPECT_EQ(y, 456);
    QList<TLScreenInfo> broken = screens;
    broken[0].systemDesktop = QRect();
    tlSystemSpacePosition(broken, 123, 456, x, y);
    EXPECT_EQ(x, 123);
}

TEST(RuntimeMapping, FilledFromTheStoredIndexAndTheScreenList) {
    const QList<TLScreenInfo> screens = twoScreens();
    const QRect primary(0, 0, 1000, 1000);

    TLMappingConfig m;
    m.screenIndex = 1;
    m.screenRect = QRect(1500, 500, 1000, 1000); // partly outside the 2000 x 1000 monitor
    EXPECT_EQ(tlFillRuntimeMapping(m, screens, primary), 1);
    EXPECT_EQ(m.monitorRect, QRect(1000, 0, 2000, 1000));
    EXPECT_EQ(m.systemMonitorRect, QRect(1000, 0, 1000, 500));
    EXPECT_EQ(m.systemDesktopRect, QRect(0, 0, 2000, 1000));
    EXPECT_EQ(m.desktopSize, QSize(3000, 1000));
    EXPECT_EQ(m.primaryScreenRect, primary);
    EXPECT_EQ(m.screenRect, QRect(1500, 500, 500, 500));
    EXPECT_EQ(m.monitorIdentity[0], 1);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(m.monitorIdentity.data() + 1), 7), "BBB0002");

    // "All": the whole desktop; an empty screen area becomes the whole of it.
    m = TLMappingConfig();
    m.screenIndex = 2;
    EXPECT_EQ(tlFillRuntimeMapping(m, screens, primary), 2);
    EXPECT_EQ(m.monitorRect, QRect(0, 0, 3000, 1000));
    EXPECT_EQ(m.systemMonitorRect, QRect(0, 0, 2000, 1000));
    EXPECT_EQ(m.screenRect, QRect(0, 0, 3000, 1000));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(m.monitorIdentity.data() + 1), 7),
              tlAllMonitorsIdentity().toLatin1());

    // An index beyond the list falls back to the first monitor; an area wholly outside is replaced.
    m = TLMappingConfig();
    m.screenIndex = 7;
    m.screenRect = QRect(5000, 5000, 10, 10);
    EXPECT_EQ(tlFillRuntimeMapping(m, screens, primary), 0);
    EXPECT_EQ(m.screenIndex, 0);
    EXPECT_EQ(m.monitorRect, QRect(0, 0, 1000, 1000));
    EXPECT_EQ(m.screenRect, QRect(0, 0, 1000, 1000));
    EXPECT_EQ(m.monitorIdentity[8], 0x11);

    // One monitor: no "All" entry, so index 1 falls back too.
    m = TLMappingConfig();
    m.screenIndex = 1;
    EXPECT_EQ(tlFillRuntimeMapping(m, screens.mid(0, 1), primary), 0);
}

} // namespace
