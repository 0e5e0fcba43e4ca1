// The mapping page's geometry and the monitor-switch rule, without widgets.

#include "core/TLScreenMapping.h"
#include "ui/TLMappingGeometry.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>

namespace {

TLScreenInfo screen(int index, const QRect& physical, const QRect& desktop, const QString& identity = {},
                    quint32 code = 0) {
    TLScreenInfo s;
    s.index = index;
    s.identity = identity;
    s.productCode = code;
    s.geometry = s.physicalRect = s.systemRect = physical;
    s.physicalDesktop = s.systemDesktop = desktop;
    return s;
}

TEST(MappingGeometry, MiniatureFitsTheDesktopAndItsMonitors) {
    const QSize panel(420, 210);
    // One wide monitor: full height, centred.
    const QRect one = tlFitDesktop(QSize(1920, 1080), panel);
    EXPECT_EQ(one, QRect(24, 0, 373, 210));
    EXPECT_EQ(tlMiniatureRect(QRect(0, 0, 1920, 1080), QSize(1920, 1080), one), one);
    // Two monitors side by side: full width, centred vertically; sizes are rounded, so the
    // 1024-line monitor is 135 of the 142 drawn lines.
    const QSize desktop(3200, 1080);
    const QRect two = tlFitDesktop(desktop, panel);
    EXPECT_EQ(two, QRect(0, 34, 420, 142));
    EXPECT_EQ(tlMiniatureRect(QRect(0, 0, 1920, 1080), desktop, two), QRect(0, 34, 252, 142));
    EXPECT_EQ(tlMiniatureRect(QRect(1920, 0, 1280, 1024), desktop, two), QRect(252, 34, 168, 135));
    // Nothing to divide by: no desktop, a desktop of height 0, an empty panel.
    EXPECT_TRUE(tlFitDesktop(QSize(), panel).isEmpty());
    EXPECT_TRUE(tlFitDesktop(QSize(1920, 0), panel).isEmpty());
    EXPECT_TRUE(tlFitDesktop(QSize(1920, 1080), QSize(0, 210)).isEmpty());
    EXPECT_TRUE(tlMiniatureRect(QRect(0, 0, 10, 10), QSize(0, 0), two).isEmpty());
}

TEST(MappingGeometry, DragsBecomeRealRectanglesAndBack) {
    const QRect drawn(24, 0, 373, 210);
    const QSize monitor(1920, 1080);
    struct Case {
        QPoint start, end;
        QRect drawnTarget;
        QSize real;
        QRect expected;
    } cases[] = {
        {{24, 0}, {396, 209}, drawn, monitor, {0, 0, 1920, 1080}},
        {{396, 209}, {24, 0}, drawn, monitor, {0, 0, 1920, 1080}}, // dragged up and left
        {{0, 0}, {210, 104}, drawn, monitor, {0, 0, 963, 540}},    // starts outside: cut to the monitor
        {{400, 0}, {440, 100}, drawn, monitor, {}},                // misses it
        {{24, 0}, {100, 100}, QRect(), monitor, {}},               // no drawn monitor
        {{24, 0}, {100, 100}, drawn, QSize(0, 1080), {}},          // a monitor of width 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.start.x() << "," << c.start.y() << " → " << c.end.x() << "," << c.end.y());
        EXPECT_EQ(tlDrawnToReal(c.start, c.end, c.drawnTarget, c.real), c.expected);
    }
    EXPECT_EQ(tlRealToDrawn(QRect(0, 0, 1920, 1080), drawn, monitor), QRectF(drawn));
    EXPECT_EQ(tlRealToDrawn(QRect(960, 540, 960, 540), drawn, monitor), QRectF(210.5, 105, 186.5, 105));
    // Less than a drawn pixel wide, an empty real size or drawn target: nothing.
    EXPECT_FALSE(tlRealToDrawn(QRect(0, 0, 3, 500), drawn, monitor).isValid());
    EXPECT_FALSE(tlRealToDrawn(QRect(0, 0, 100, 100), drawn, QSize(1920, 0)).isValid());
    EXPECT_FALSE(tlRealToDrawn(QRect(0, 0, 100, 100), QRect(), monitor).isValid());
}

TEST(MappingGeometry, SpinBoxRulesKeepTheAreaInsideItsDomain) {
    const QSize monitor(1920, 1080), percent(100, 100);
    struct Case {
        QRect before;
        TLAreaField field;
        int value;
        QSize domain;
        QRect expected;
    } cases[] = {
        {{0, 0, 1920, 1080}, TLAreaField::X, 1000, monitor, {1000, 0, 920, 1080}},  // X shrinks W
        {{0, 0, 1920, 1080}, TLAreaField::Y, 80, monitor, {0, 80, 1920, 1000}},     // Y shrinks H
        {{1000, 0, 920, 1080}, TLAreaField::W, 1920, monitor, {0, 0, 1920, 1080}},  // W moves X back
        {{0, 500, 1920, 580}, TLAreaField::H, 1080, monitor, {0, 0, 1920, 1080}},   // H moves Y back
        {{100, 100, 800, 600}, TLAreaField::X, 200, monitor, {200, 100, 800, 600}}, // fits: unchanged
        {{0, 0, 100, 100}, TLAreaField::X, 25, percent, {25, 0, 75, 100}},
        {{25, 25, 50, 50}, TLAreaField::W, 100, percent, {0, 25, 100, 50}},
        {{0, 0, 100, 100}, TLAreaField::X, 150, percent, {99, 0, 1, 100}}, // beyond the domain
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.field) << "=" << c.value);
        EXPECT_EQ(tlApplyAreaRule(c.before, c.field, c.value, c.domain), c.expected);
    }
}

TEST(MappingGeometry, TabletWorkRectangleTurnsWithThePicture) {
    // A 400 × 200 picture in a 200 × 200 panel: scale 0.5, drawn 200 × 100 from y = 50.
    const QSize panel(200, 200), picture(400, 200);
    const QRect work(40, 20, 320, 160);
    EXPECT_EQ(tlDeviceWorkRect(panel, picture, work, 0), QRect(20, 60, 160, 80));
    EXPECT_EQ(tlDeviceWorkRect(panel, picture, work, 90), QRect(60, 20, 80, 160));
    EXPECT_EQ(tlDeviceWorkRect(panel, picture, work, 180), QRect(20, 60, 160, 80));
    EXPECT_EQ(tlDeviceWorkRect(panel, picture, work, 270), QRect(60, 20, 80, 160));
    // Off-centre work areas show which way the picture turned.
    const QRect corner(0, 0, 100, 50);
    EXPECT_EQ(tlDeviceWorkRect(panel, picture, corner, 90), QRect(125, 0, 25, 50));
    EXPECT_EQ(tlDeviceWorkRect(panel, picture, corner, 180), QRect(150, 125, 50, 25));
    EXPECT_EQ(tlDeviceWorkRect(panel, picture, corner, 270), QRect(50, 150, 25, 50));
    EXPECT_TRUE(tlDeviceWorkRect(panel, QSize(0, 200), work, 0).isEmpty()); // a picture of width 0
}

TEST(MappingGeometry, KeepProportionsGivesTheLargestCentredPartOfTheScreensShape) {
    const QSize tablet(68832, 38718); // 16:9
    EXPECT_EQ(tlProportionalWorkRect(QRect(0, 0, 100, 100), QSize(1920, 1080), tablet),
              QRect(0, 0, 100, 100));
    EXPECT_EQ(tlProportionalWorkRect(QRect(0, 0, 100, 100), QSize(800, 600), tablet), QRect(12, 0, 75, 100));
    EXPECT_EQ(tlProportionalWorkRect(QRect(0, 0, 100, 100), QSize(600, 800), tablet), QRect(29, 0, 42, 100));
    EXPECT_EQ(tlProportionalWorkRect(QRect(0, 0, 100, 100), QSize(3840, 1080), tablet),
              QRect(0, 25, 100, 50));
    EXPECT_EQ(tlProportionalWorkRect(QRect(20, 20, 40, 40), QSize(800, 600), tablet), QRect(25, 20, 30, 40));
    // The rotated tablet (9:16) turns the answer around.
    EXPECT_EQ(tlProportionalWorkRect(QRect(0, 0, 100, 100), QSize(1080, 1920), QSize(38718, 68832)),
              QRect(0, 0, 100, 100));
    // Nothing to keep: the area stays as chosen.
    EXPECT_EQ(tlProportionalWorkRect(QRect(10, 10, 50, 50), QSize(0, 600), tablet), QRect(10, 10, 50, 50));
    EXPECT_EQ(tlProportionalWorkRect(QRect(10, 10, 50, 50), QSize(800, 600), QSize()), QRect(10, 10, 50, 50));
}

std::array<QPoint, 5> shifted(const QSize& dialog, int dx, int dy) {
    std::array<QPoint, 5> p = tlCalibrationTargets(dialog);
    for (QPoint& q : p)
        q += QPoint(dx, dy);
    return p;
}

TEST(MappingGeometry, CalibrationFactors) {
    const QSize dialog(1920, 1080);
    EXPECT_EQ(tlCalibrationTargets(dialog),
              (std::array<QPoint, 5>{QPoint(192, 108), QPoint(192, 972), QPoint(1728, 108), QPoint(1728, 972),
                                     QPoint(960, 540)}));
    // Perfect touches give no correction in every rotation (measured in dialog pixels, also for
    // the turned ones).
    for (int r = 0; r < 4; ++r) {
        TLCalibrationFactors f;
        ASSERT_TRUE(tlCalibrationFactors(tlCalibrationTargets(dialog), dialog, r, f)) << r;
        EXPECT_DOUBLE_EQ(f.kx, 1.0) << r;
        EXPECT_DOUBLE_EQ(f.ky, 1.0) << r;
        EXPECT_DOUBLE_EQ(f.kcx, 1.0) << r;
        EXPECT_DOUBLE_EQ(f.kcy, 1.0) << r;
    }
    // 10 pixels right of every target: spans unchanged, the centre moved.
    TLCalibrationFactors f;
    ASSERT_TRUE(tlCalibrationFactors(shifted(dialog, 10, 0), dialog, 0, f));
    EXPECT_DOUBLE_EQ(f.kx, 1.0);
    EXPECT_DOUBLE_EQ(f.ky, 1.0);
    EXPECT_DOUBLE_EQ(f.kcx, 970.0 / 960.0);
    EXPECT_DOUBLE_EQ(f.kcy, 1.0);

    // A 2 % scale about the dialog centre: the spans read 1.02 in every rotation (a scale has no
    // direction), and the rotations exchange the axes; an offset turns with the tablet.
    std::array<QPoint, 5> scaled = tlCalibrationTargets(dialog);
    for (QPoint& q : scaled)
        q = QPoint(int(std::lround(960 + (q.x() - 960) * 1.02)) + 12,
                   int(std::lround(540 + (q.y() - 540) * 1.02)));
    struct Row {
        int rotation;
        double kx, ky, kcx, kcy;
    } rows[] = {
        {0, 1.02, 1.02, 972.0 / 960, 1.0},
        {1, 1.02, 1.02, 1.0, 2.0 - 972.0 / 960},
        {2, 1.02, 1.02, 2.0 - 972.0 / 960, 1.0},
        {3, 1.02, 1.02, 1.0, 972.0 / 960},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(tlCalibrationFactors(scaled, dialog, row.rotation, f));
        EXPECT_NEAR(f.kx, row.kx, 0.001) << row.rotation;
        EXPECT_NEAR(f.ky, row.ky, 0.001) << row.rotation;
        EXPECT_NEAR(f.kcx, row.kcx, 0.001) << row.rotation;
        EXPECT_NEAR(f.kcy, row.kcy, 0.001) << row.rotation;
    }

    // Touches from which no sound factor follows are refused and leave out untouched.
    const TLCalibrationFactors untouched{0.5, 0.5, 0.5, 0.5};
    std::array<QPoint, 5> still;
    still.fill(QPoint(300, 300)); // the cursor never moved
    std::array<QPoint, 5> mirrored = tlCalibrationTargets(dialog);
    std::swap(mirrored[0], mirrored[3]); // mapped the other way round
    std::swap(mirrored[1], mirrored[2]);
    std::array<QPoint, 5> corner = tlCalibrationTargets(dialog);
    corner[4] = QPoint(0, 0); // centre factor 0
    for (const auto& bad : {still, mirrored}) {
        for (int r = 0; r < 4; ++r) {
            TLCalibrationFactors out = untouched;
            EXPECT_FALSE(tlCalibrationFactors(bad, dialog, r, out)) << r;
            EXPECT_EQ(out.kx, 0.5);
        }
    }
    TLCalibrationFactors out;
    EXPECT_FALSE(tlCalibrationFactors(corner, dialog, 0, out));
    EXPECT_FALSE(tlCalibrationFactors(tlCalibrationTargets(QSize(0, 0)), QSize(0, 0), 0, out)); // 0/0
    // A centre far off is limited as stored configurations are (0..1.2).
    std::array<QPoint, 5> far = tlCalibrationTargets(dialog);
    far[4] = QPoint(1900, 540);
    ASSERT_TRUE(tlCalibrationFactors(far, dialog, 0, out));
    EXPECT_DOUBLE_EQ(out.kcx, 1.2);
}

TEST(MappingGeometry, TouchGateCountsOneTouchPerPressAndWaitsHalfASecond) {
    struct Step {
        int pressure;
        int64_t ms;
        bool touch;
    };
    const std::vector<std::vector<Step>> runs = {
        // Down with no up before it is not a touch; the first down after an up is.
        {{8000, 0, false}, {0, 10, false}, {8000, 20, true}, {8000, 30, false}},
        // Exactly 1500 is the pen up.
        {{0, 0, false}, {1500, 10, false}, {1501, 20, true}},
        // Held down 200 ms after a touch: taken by the first sample 500 ms after it.
        {{0, 1000, false},
         {8000, 1000, true},
         {0, 1100, false},
         {8000, 1200, false},
         {8000, 1499, false},
         {8000, 1500, true}},
        // Touched and lifted within the 500 ms: nothing.
        {{0, 1000, false},
         {8000, 1000, true},
         {0, 1100, false},
         {8000, 1200, false},
         {0, 1300, false},
         {0, 1600, false}},
        // The clock going backwards counts as too soon.
        {{0, 1000, false}, {8000, 1000, true}, {0, 1100, false}, {8000, 900, false}},
    };
    for (size_t r = 0; r < runs.size(); ++r) {
        TLTouchGate gate;
        for (size_t i = 0; i < runs[r].size(); ++i)
            EXPECT_EQ(gate.sample(runs[r][i].pressure, runs[r][i].ms), runs[r][i].touch) << r << "/" << i;
    }
}

TEST(MappingGeometry, IdentificationWindowAndThumbnails) {
    EXPECT_EQ(tlDetectWindowPosition(QRect(0, 0, 1920, 1080), QSize(320, 240)), QPoint(800, 712));
    EXPECT_EQ(tlDetectWindowPosition(QRect(1920, 0, 1280, 1024), QSize(320, 240)), QPoint(2400, 656));
    QImage black(400, 400, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_FALSE(tlThumbnailShowsPicture(black));
    QImage picture = black;
    picture.setPixel(250, 250, qRgb(0, 0, 1));
    EXPECT_TRUE(tlThumbnailShowsPicture(picture));
    EXPECT_FALSE(tlThumbnailShowsPicture(picture.copy(0, 0, 300, 400))); // too small
    EXPECT_FALSE(tlThumbnailShowsPicture(QImage()));
}

TEST(ScreenMapping, NextMonitorCyclesOverSingleMonitorsAndLeavesAll) {
    struct Case {
        int current, screens, expected;
    } cases[] = {
        {0, 0, -1}, {0, 1, -1},                                   // nothing to switch to
        {0, 2, 1},  {1, 2, 0},  {2, 2, 0},                        // two monitors; from All to the first
        {0, 3, 1},  {1, 3, 2},  {2, 3, 0}, {3, 3, 0}, {-1, 3, 0}, // three; from All; from no choice
    };
    for (const Case& c : cases)
        EXPECT_EQ(tlNextMonitorIndex(c.current, c.screens), c.expected) << c.current << " of " << c.screens;
}

TEST(ScreenMapping, AMonitorWithoutIdentityClearsTheStoredOne) {
    const QRect desktop(0, 0, 3840, 1080);
    const QList<TLScreenInfo> screens = {screen(1, QRect(0, 0, 1920, 1080), desktop, "TLV1560", 0x1560),
                                         screen(2, QRect(1920, 0, 1920, 1080), desktop)};
    TLMappingConfig m;
    m.screenIndex = 0;
    tlFillRuntimeMapping(m, screens, QRect(0, 0, 1920, 1080));
    EXPECT_EQ(m.monitorIdentity[1], quint8('T'));
    EXPECT_EQ(m.monitorIdentity[8], quint8(0x60));
    EXPECT_EQ(m.monitorIdentity[9], quint8(0x15));
    // The second monitor has no EDID: its identity is all zeros, not the first monitor's.
    m.screenIndex = 1;
    tlFillRuntimeMapping(m, screens, QRect(0, 0, 1920, 1080));
    EXPECT_EQ(m.monitorIdentity[0], 1);
    for (size_t i = 1; i < 12; ++i)
        EXPECT_EQ(m.monitorIdentity[i], 0) << i;
    // "All" carries the all-monitors identity and no product code.
    m.screenIndex = 0;
    tlFillRuntimeMapping(m, screens, QRect());
    m.screenIndex = 2;
    tlFillRuntimeMapping(m, screens, QRect());
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&m.monitorIdentity[1]), 3), QByteArray("ALL"));
    for (size_t i = 8; i < 12; ++i)
        EXPECT_EQ(m.monitorIdentity[i], 0) << i;
}

} // namespace
