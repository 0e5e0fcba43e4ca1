// The pen page and its curve editor, offscreen.
#include "config/TLConfigFiles.h"
#include "config/TLConfigHolders.h"
#include "core/TLPenProcessor.h"
#include "ui/ITLPageHost.h"
#include "ui/TLCurvePanel.h"
#include "ui/TLIndicateButton.h"
#include "ui/TLPenPanel.h"
#include "ui/TLSelectorButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Only notifications without reload are counted in applied. No tablet context is ever reported.
struct FakeHost : ITLPageHost {
    int applied = 0;
    void notifyConfigChanged(bool reload) override { applied += reload ? 0 : 1; }
    bool currentTabletContext(TLTabletContext&) const override { return false; }
    void refreshScreens() override {}
    void showTip(const QString&, bool) override {}
};

// The event's global position comes from mapToGlobal. The changing button is always left, and the
// held buttons default to left so moves count as drags.
void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons = Qt::LeftButton) {
    QMouseEvent e(type, pos, w->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A drag is exactly one press, one move and a release with no buttons held, so the widget sees a
// single jump from one point to the other.
void drag(QWidget* w, QPoint from, QPoint to) {
    mouse(w, QEvent::MouseButtonPress, from);
    mouse(w, QEvent::MouseMove, to);
    mouse(w, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Writes the pen part to a model document and reads it back, as OK and the next start do.
TLDeviceConfig throughFile(const TLDeviceConfig& config) {
    TLDeviceConfig read;
    // If parsing fails, a failure is recorded but the default config is still returned.
    EXPECT_TRUE(TLConfigFiles::parseModel(TLConfigFiles::modelDocument(config), read));
    return read;
}

bool isCurvePixel(QRgb c) {
    // The curve colour and its antialiased blends with white; the blue handles have no green and the
    // grid is grey.
    return qBlue(c) > 200 && qGreen(c) > 100 && qBlue(c) - qRed(c) > 40;
}

class PenPanel : public ::testing::Test {
protected:
    // Config, presets and the chosen preset are shared across tests, so each is reset; −1 is the
    // all-applications choice the preset test returns to. Showing the panel gives its widgets real
    // sizes for grabs and drags.
    void SetUp() override {
        setCurrentDeviceConfig(TLDeviceConfig());
        clearAppPresets();
        setCurrentAppPresetIndex(-1);
        panel.show();
    }
    FakeHost host;
    // Members are built in declaration order, so host exists before the panel that keeps its
    // address.
    TLPenPanel panel{&host};
};

} // namespace

// Each slider step v stores the control point at 1 − v / 10 on both axes; for example, 3 gives
// 0.7. The slider is moved elsewhere before loading (to 0 when v is 5), so loadConfig must set the
// value itself.
TEST_F(PenPanel, EverySliderValueSurvivesTheFileAndComesBack) {
    for (int v = 0; v <= 10; ++v) {
        panel.curveSlider()->setValue(v);
        const TLDeviceConfig stored = currentDeviceConfig();
        const double s = 1.0 - v * 0.1;
        EXPECT_NEAR(stored.pen.curve.control.x(), s, 1e-12) << v;
        EXPECT_NEAR(stored.pen.curve.control.y(), s, 1e-12) << v;
        panel.curveSlider()->setValue(v == 5 ? 0 : 5);
        panel.loadConfig(throughFile(stored));
        EXPECT_EQ(panel.curveSlider()->value(), v) << v;
    }
    struct Case {
        double x, y;
        int slider;
    } cases[] = {{0.5, 0.5, 5}, {0, 0, 10}, {1, 1, 0}, {0.2, 0.2, 8}, {0.4, 0.4, 6}, {0.8, 0.8, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(TLPenPanel::sliderValueForControl(c.x, c.y), c.slider) << c.x << "," << c.y;
}

// check compares every column except a 10-pixel margin and the handle columns. In each, it looks
// for the curve pixel nearest the row that tlApplyPressureCurve predicts, and it allows a 2-pixel
// difference.
TEST_F(PenPanel, TheDrawnCurveIsThePipelinesCurve) {
    TLCurvePanel* curve = panel.curvePanel();
    auto check = [&](const char* what) {
        const TLPressureCurve c = currentDeviceConfig().pen.curve;
        const QImage img = curve->grab().toImage();
        const int w = curve->width(), h = curve->height();
        int compared = 0;
        for (int col = 10; col < w - 10; ++col) {
            // What the pen gets at this share of full pressure.
            const uint32_t raw = uint32_t(double(col) / w * 8191);
            const double expected =
                h - double(tlApplyPressureCurve(c.start.x(), c.control.y(), c.end.y(), raw)) / 8191.0 * h;
            int best = -1;
            for (int row = 0; row < h; ++row)
                if (isCurvePixel(img.pixel(col, row)) &&
                    (best < 0 || std::abs(row - expected) < std::abs(best - expected)))
                    best = row;
            // The handles cover the curve in their columns (the start handle also sits on the step at
            // the threshold).
            if (std::abs(col - curve->p1().x()) < 6 || std::abs(col - curve->p0().x()) < 6)
                continue;
            ASSERT_GE(best, 0) << what << " column " << col;
            // A predicted row at the very top or bottom edge is clamped to one pixel inside before
            // it is compared.
            EXPECT_NEAR(best, std::clamp(expected, 1.0, h - 1.0), 2.0) << what << " column " << col;
            ++compared;
        }
        // More than w − 50 compared columns means at most 29 are skipped for handles once the 20
        // margin columns are taken out.
        EXPECT_GT(compared, w - 50) << what;
    };
    for (int v : {0, 2, 5, 8, 10}) {
        panel.curveSlider()->setValue(v);
        check(qPrintable(QStringLiteral("slider %1").arg(v)));
    }
    // A dragged threshold: nothing below it, then the curve.
    panel.curveSlider()->setValue(7);
    // The threshold handle is dragged along the bottom from x 0 to x 50, so the stored start
    // becomes 50 divided by the widget width.
    drag(curve, QPoint(0, curve->height() - 2), QPoint(50, curve->height() - 2));
    EXPECT_NEAR(currentDeviceConfig().pen.curve.start.x(), 50.0 / curve->width(), 1e-9);
    check("dragged threshold");
}

// Every case throws a handle far off the widget, and all three curve points must stay in the unit
// square. The slider is set back to 5 after each case so the next drag starts from known handles.
TEST_F(PenPanel, DragsStayOnTheSquareAndReachItsEdges) {
    TLCurvePanel* curve = panel.curvePanel();
    const int w = curve->width(), h = curve->height();
    struct Case {
        const char* what;
        QPoint from, to;
    } cases[] = {
        {"control far out to the top left", {w / 2, h / 2}, {-300, -300}},
        {"control far out to the bottom right", {w / 2, h / 2}, {w + 300, h + 300}},
        {"threshold right, past the control point", {0, h - 2}, {w + 50, h - 2}},
        {"threshold back to zero in one fast move", {0, h - 2}, {-80, h}},
        {"end far above the top", {w - 2, 2}, {w, -300}},
        {"end below the control point", {w - 2, 2}, {w, h + 50}},
    };
    panel.curveSlider()->setValue(5);
    for (const Case& c : cases) {
        drag(curve, c.from, c.to);
        for (const QPointF& p : curve->param()) {
            EXPECT_GE(p.x(), 0.0) << c.what;
            EXPECT_LE(p.x(), 1.0) << c.what;
            EXPECT_GE(p.y(), 0.0) << c.what;
            EXPECT_LE(p.y(), 1.0) << c.what;
        }
        const TLPressureCurve stored = currentDeviceConfig().pen.curve;
        EXPECT_GE(stored.start.x(), 0.0) << c.what;
        EXPECT_LE(stored.end.y(), 1.0) << c.what;
        panel.curveSlider()->setValue(5);
    }
    // Threshold back to 0 and full output at full pressure after a drag to the far edges.
    drag(curve, {w / 2, h / 2}, {w / 3, h / 3});
    drag(curve, {int(curve->p0().x()), h - 2}, {w / 5, h - 2});
    drag(curve, {int(curve->p0().x()), h - 2}, {-40, h - 2});
    drag(curve, {w - 2, int(curve->p2().y())}, {w, -40});
    const TLPressureCurve c = currentDeviceConfig().pen.curve;
    EXPECT_EQ(c.start.x(), 0.0);
    EXPECT_EQ(c.end.y(), 1.0);
    EXPECT_EQ(tlApplyPressureCurve(c.start.x(), c.control.y(), c.end.y(), 8191), 8191);
    // setParam keeps numbers on the square too.
    curve->setParam({QPointF(-0.5, 1), QPointF(2, -1), QPointF(1, 3)});
    for (const QPointF& p : curve->param())
        EXPECT_TRUE(p.x() >= 0 && p.x() <= 1 && p.y() >= 0 && p.y() <= 1);
}

// The cases run in order from 5, so each expected value follows from the one before. Every input
// must move the stored control point to 1 − value / 10, move the curve panel's control point to
// within 0.01 of that, and notify the host.
TEST_F(PenPanel, WheelAndKeysShapeTheCurveLikeADrag) {
    QSlider* slider = panel.curveSlider();
    slider->setValue(5);
    struct Case {
        const char* what;
        std::function<void()> act;
        int slider;
    } cases[] = {
        {"arrow up", [&] { QTest::keyClick(slider, Qt::Key_Up); }, 6},
        {"page down", [&] { QTest::keyClick(slider, Qt::Key_PageDown); }, 5},
        {"wheel",
         [&] {
             QWheelEvent e(QPointF(5, 50), slider->mapToGlobal(QPoint(5, 50)), QPoint(), QPoint(0, 120),
                           Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(slider, &e);
         },
         6},
        {"click near the bottom",
         [&] { QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(9, slider->height() - 3)); }, 0},
    };
    for (const Case& c : cases) {
        const int before = host.applied;
        c.act();
        EXPECT_EQ(slider->value(), c.slider) << c.what;
        const double s = 1.0 - c.slider * 0.1;
        EXPECT_NEAR(currentDeviceConfig().pen.curve.control.x(), s, 1e-12) << c.what;
        EXPECT_NEAR(panel.curvePanel()->param()[1].x(), s, 0.01) << c.what;
        EXPECT_GT(host.applied, before) << c.what;
    }
}

TEST_F(PenPanel, BarrelButtonsEditThePresetInFrontOrTheBaseConfiguration) {
    TLDeviceConfig base;
    // A key action holding two shortcuts shows only the first one, followed by ",...".
    base.pen.buttons[1] = TLAction(TLActionKey, "Ctrl+Z;Ctrl+Y", 0);
    base.pen.buttons[2] = TLAction(TLActionMouse, {}, TLMouseRightClick);
    setCurrentDeviceConfig(base);
    auto preset = std::make_shared<TLAppPreset>();
    preset->name = "painter";
    preset->path = "/usr/bin/painter";
    preset->config.pen.buttons[1] = TLAction(TLActionMouse, {}, TLMouseMiddleClick);
    setAppPresets({preset});
    panel.loadConfig(base);
    EXPECT_EQ(panel.penButton(1)->text(), QStringLiteral("Ctrl+Z,..."));
    EXPECT_EQ(panel.penButton(2)->text(), TLAction(TLActionMouse, {}, 3).displayText());

    // Switching to the preset: button 2 has no entry there and shows None, not the base's text.
    setCurrentAppPresetIndex(0);
    panel.refreshPresets(1);
    EXPECT_EQ(panel.penButton(1)->text(), TLAction(TLActionMouse, {}, 2).displayText());
    EXPECT_EQ(panel.penButton(2)->text(), QStringLiteral("None"));
    EXPECT_EQ(panel.presetSelector()->currentText(), QStringLiteral("painter"));

    QString title;
    // The editor replaces the action dialog. It records the title it was given and returns its
    // result, and returning false counts as a cancel.
    panel.setActionEditor([&](const QString& t, const TLAction&, TLAction& result) {
        title = t;
        result = TLAction(TLActionKey, "Shift+1", 0);
        return true;
    });
    const int before = host.applied;
    panel.slot_btn2_click();
    EXPECT_EQ(title, QStringLiteral("[Up Button] "));
    EXPECT_EQ(currentAppPreset()->config.pen.buttons.value(2), TLAction(TLActionKey, "Shift+1", 0));
    // While a preset is in front, the edit goes into the preset, and the base config keeps its own
    // button 2.
    EXPECT_EQ(currentDeviceConfig().pen.buttons.value(2), TLAction(TLActionMouse, {}, 3));
    EXPECT_EQ(panel.penButton(2)->text(), QStringLiteral("Shift+1"));
    EXPECT_GT(host.applied, before);

    // Back to all applications: the base configuration is edited; a cancelled dialog changes nothing.
    setCurrentAppPresetIndex(-1);
    panel.refreshPresets(0);
    panel.slot_btn1_click();
    EXPECT_EQ(currentDeviceConfig().pen.buttons.value(1), TLAction(TLActionKey, "Shift+1", 0));
    panel.setActionEditor([](const QString&, const TLAction&, TLAction&) { return false; });
    panel.slot_btn2_click();
    EXPECT_EQ(currentDeviceConfig().pen.buttons.value(2), TLAction(TLActionMouse, {}, 3));
}

// Relative mode enables the speed slider, but the slider keeps its value when relative mode is
// turned off, and step stores that value. Clearing Ink leaves only the pen bit in deviceMode.
TEST_F(PenPanel, OptionsAndLivePressure) {
    TLDeviceConfig c;
    c.pen.relative = false;
    c.pen.step = 7;
    c.pen.deviceMode = TLDeviceModePen | TLDeviceModeInk;
    setCurrentDeviceConfig(c);
    panel.loadConfig(c);
    auto* relative = panel.findChild<QCheckBox*>("checkRelative");
    auto* ink = panel.findChild<QCheckBox*>("checkInk");
    auto* speed = panel.findChild<QSlider*>("sliderRelative");
    EXPECT_TRUE(ink->isChecked());
    EXPECT_FALSE(ink->toolTip().isEmpty());
    EXPECT_FALSE(speed->isEnabled());
    relative->setChecked(true);
    EXPECT_TRUE(speed->isEnabled());
    speed->setValue(3);
    relative->setChecked(false);
    ink->setChecked(false);
    EXPECT_FALSE(speed->isEnabled());
    EXPECT_EQ(speed->value(), 3);
    const TLDeviceConfig after = currentDeviceConfig();
    EXPECT_FALSE(after.pen.relative);
    EXPECT_EQ(after.pen.step, 3);
    EXPECT_EQ(after.pen.deviceMode, quint32(TLDeviceModePen));

    // Live pressure: a burst is throttled, the release to zero always shows; a page shown again
    // after the pen lifted unseen starts at zero.
    qint64 now = 1000;
    // The panel reads the test's clock, so throttling depends only on the steps added to now.
    panel.setClock([&] { return now; });
    now += 40;
    panel.updatePressure(4096, 8191);
    // 4096 of 8191 is 50.006 %, which shows as 50.
    EXPECT_EQ(panel.pressureBar()->value(), 50);
    EXPECT_EQ(panel.pressureLabel()->text(), QStringLiteral("4096"));
    now += 5;
    panel.updatePressure(6000, 8191); // 5 ms later: not shown
    EXPECT_EQ(panel.pressureLabel()->text(), QStringLiteral("4096"));
    now += 5;
    panel.updatePressure(0, 8191); // the lift: always shown
    EXPECT_EQ(panel.pressureBar()->value(), 0);
    EXPECT_EQ(panel.pressureLabel()->text(), QStringLiteral("0"));
    now += 40;
    // With a maximum of 0, the bar still reads 100.
    panel.updatePressure(8191, 0);
    EXPECT_EQ(panel.pressureBar()->value(), 100);
    // A zero sent while the page is hidden must still be the value shown once the page is visible
    // again.
    panel.hide();
    panel.updatePressure(0, 8191); // unseen
    panel.show();
    EXPECT_EQ(panel.pressureBar()->value(), 0);
    EXPECT_EQ(panel.pressureLabel()->text(), QStringLiteral("0"));
}
