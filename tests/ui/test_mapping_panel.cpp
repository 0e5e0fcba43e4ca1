// The mapping page and the calibration dialog on the offscreen platform, with a fake window.

#include "config/TLConfigHolders.h"
#include "ui/ITLPageHost.h"
#include "ui/TLMappingPanel.h"
#include "ui/TLScreenCalibrateDlg.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// FakeHost counts every config notification in applied. It reports a fixed display tablet only
// while connected is true, serves whatever screens a test puts in its list, and records the
// calibration mode and every EDID handed to openDisplayAdjustment so the tests can read them back.
class FakeHost : public ITLPageHost {
public:
    void notifyConfigChanged(bool) override { ++applied; }
    // Returning false when connected is cleared is what makes the calibration button start nothing
    // in the unplug test. Otherwise the tablet extents 68832 × 38718 are the same numbers the
    // screenshot test passes straight to startCalibration.
    bool currentTabletContext(TLTabletContext& context) const override {
        if (!connected)
            return false;
        context.model = QStringLiteral("CV156");
        context.maxX = 68832;
        context.maxY = 38718;
        context.isDisplay = true;
        return true;
    }
    void refreshScreens() override {}
    void showTip(const QString&, bool) override {}
    QList<TLScreenInfo> screenList(bool) const override { return screens; }
    // The first listed screen counts as primary; an empty list gives an empty QRect rather than an
    // out-of-range access.
    QRect primaryScreenGeometry() const override { return screens.isEmpty() ? QRect() : screens[0].geometry; }
    void setCalibrationMode(bool on) override { calibrationMode = on; }
    void openDisplayAdjustment(const QByteArray& edid) override { adjusted << edid; }

    QList<TLScreenInfo> screens;
    QList<QByteArray> adjusted;
    bool connected = true;
    bool calibrationMode = false;
    int applied = 0;
};

// Geometry, physical and system rects are all set to r, and both desktops to desktop, so no
// scaling difference between them can shift the expected numbers. penDisplay sets both pen display
// flags together.
TLScreenInfo monitor(int index, const QRect& r, const QRect& desktop, bool penDisplay = true) {
    TLScreenInfo s;
    s.index = index;
    s.geometry = s.physicalRect = s.systemRect = r;
    s.physicalDesktop = s.systemDesktop = desktop;
    s.penDisplay = s.penDisplayMonitor = penDisplay;
    return s;
}

// Two monitors side by side: a 1920 × 1080 pen display at the origin and a 1280 × 1024 plain
// monitor at x 1920. Their union is 1920 + 1280 = 3200 wide and max(1080, 1024) = 1080 high, which
// is the desktop rect given to both.
QList<TLScreenInfo> twoMonitors() {
    const QRect d(0, 0, 3200, 1080);
    return {monitor(1, QRect(0, 0, 1920, 1080), d), monitor(2, QRect(1920, 0, 1280, 1024), d, false)};
}

// A missing child records a failure that names it but still returns null, so a caller that
// dereferences the result ends the test there.
template <typename T>
T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// The four named spin boxes are read in the order x, y, width, height.
QRect spins(QWidget* page, const char* x, const char* y, const char* w, const char* h) {
    return QRect(child<QSpinBox>(page, x)->value(), child<QSpinBox>(page, y)->value(),
                 child<QSpinBox>(page, w)->value(), child<QSpinBox>(page, h)->value());
}

QRect screenSpins(QWidget* page) {
    return spins(page, "spinScreenX", "spinScreenY", "spinScreenW", "spinScreenH");
}
QRect workSpins(QWidget* page) {
    return spins(page, "spinDeviceX", "spinDeviceY", "spinDeviceW", "spinDeviceH");
}

class MappingPanel : public ::testing::Test {
protected:
    // The config holder is shared by all tests, so each test starts from a fresh config with
    // system orientation off and a 100 × 100 work rect that the work-area expectations rely on.
    void SetUp() override {
        TLDeviceConfig fresh;
        fresh.common.useSysScreenOrientation = false;
        fresh.mapping.workRect = QRect(0, 0, 100, 100);
        setCurrentDeviceConfig(fresh);
    }
    // The page learns the host's connected state before loading, and it loads the shared current
    // config that SetUp has just reset.
    std::unique_ptr<TLMappingPanel> makePage() {
        auto page = std::make_unique<TLMappingPanel>(&host);
        page->setConnected(host.connected);
        page->loadConfig(currentDeviceConfig());
        return page;
    }
    FakeHost host;
};

// With an empty screen list the combo has no entries, a full press-move-release on the connector
// emits no screenPartChanged, and switching screens or pressing Full Screen must run without a
// monitor. The grab checks that painting still succeeds.
TEST_F(MappingPanel, WithoutMonitorsNothingIsDrawnOrDragged) {
    auto page = makePage();
    EXPECT_EQ(child<QComboBox>(page.get(), "comboCurrentScreen")->count(), 0);
    TLMappingConnector* connector = page->mapArea()->connector();
    int emitted = 0;
    QObject::connect(connector, &TLMappingConnector::screenPartChanged, [&] { ++emitted; });
    QTest::mousePress(connector, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(connector, QPoint(200, 150));
    QTest::mouseRelease(connector, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(emitted, 0);
    page->slot_switchScreen();
    page->on_btnFullScreen_clicked();
    EXPECT_FALSE(page->grab().isNull()); // paints the background only
}

// The combo holds one entry per monitor plus a last All entry sized to the desktop. Picking All
// stores the desktop rect. switchScreen then goes from All to the first monitor, then to the
// second (storing its rect), then wraps back to the first.
TEST_F(MappingPanel, ListsMonitorsAndSwitchesFromAllToTheFirst) {
    host.screens = twoMonitors();
    host.screens[0].edid = QByteArray(128, '\x5a');
    auto page = makePage();
    QComboBox* combo = child<QComboBox>(page.get(), "comboCurrentScreen");
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), "Screen1 W:1920,H:1080");
    EXPECT_EQ(combo->itemText(2), "All W:3200,H:1080");
    combo->setCurrentIndex(2);
    EXPECT_EQ(screenSpins(page.get()), QRect(0, 0, 3200, 1080));
    const TLMappingConfig all = currentDeviceConfig().mapping;
    EXPECT_EQ(all.monitorIdentity[0], 2);
    EXPECT_EQ(all.monitorRect, QRect(0, 0, 3200, 1080));
    page->slot_switchScreen();
    EXPECT_EQ(combo->currentIndex(), 0);
    page->slot_switchScreen();
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(currentDeviceConfig().mapping.monitorRect, QRect(1920, 0, 1280, 1024));
    page->slot_switchScreen();
    EXPECT_EQ(combo->currentIndex(), 0);
    // Only the pen display's own monitor can be calibrated and adjusted; Color opens the adjustment
    // of exactly that monitor.
    EXPECT_TRUE(child<QPushButton>(page.get(), "btnMonitorCalibration")->isEnabled());
    ASSERT_TRUE(child<QPushButton>(page.get(), "btnMonitorColor")->isEnabled());
    child<QPushButton>(page.get(), "btnMonitorColor")->click();
    // Exactly one adjustment request is made, and it carries the first monitor's 128-byte EDID.
    EXPECT_EQ(host.adjusted, QList<QByteArray>{host.screens[0].edid});
    // The second monitor was built with penDisplay false, so both monitor buttons turn off once it
    // is current.
    combo->setCurrentIndex(1);
    EXPECT_FALSE(child<QPushButton>(page.get(), "btnMonitorCalibration")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(page.get(), "btnMonitorColor")->isEnabled());
}

TEST_F(MappingPanel, SpinBoxesFollowTheMonitorAfterAResolutionChange) {
    host.screens = {monitor(1, QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 1024))};
    auto page = makePage();
    EXPECT_EQ(screenSpins(page.get()), QRect(0, 0, 1280, 1024));
    child<QSpinBox>(page.get(), "spinScreenX")->setValue(1000);
    // Moving x to 1000 shrinks the width to 1280 − 1000 = 280, so the screen part stays inside the
    // monitor.
    EXPECT_EQ(screenSpins(page.get()), QRect(1000, 0, 280, 1024));
    // The same monitor, now larger: Full Screen reaches its new size.
    host.screens = {monitor(1, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080))};
    // rebuild makes the screen panel read the host's new list. Full Screen must then use the new
    // 1920 × 1080 size, not the old one, and the width maximum follows it.
    page->mapArea()->screens()->rebuild();
    page->on_btnFullScreen_clicked();
    EXPECT_EQ(screenSpins(page.get()), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(currentDeviceConfig().mapping.screenRect, QRect(0, 0, 1920, 1080));
    EXPECT_EQ(child<QSpinBox>(page.get(), "spinScreenW")->maximum(), 1920);
}

TEST_F(MappingPanel, WorkAreaRotationAndKeepProportions) {
    host.screens = {monitor(1, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080))};
    auto page = makePage();
    child<QSpinBox>(page.get(), "spinDeviceX")->setValue(25);
    child<QSpinBox>(page.get(), "spinDeviceW")->setValue(50);
    EXPECT_EQ(workSpins(page.get()), QRect(25, 0, 50, 100));
    // Index 1 stores a rotation of 90, and it resets the work area edited just above.
    child<QComboBox>(page.get(), "comboDeviceRotate")->setCurrentIndex(1);
    EXPECT_EQ(workSpins(page.get()), QRect(0, 0, 100, 100)); // a new rotation resets the work area
    EXPECT_EQ(currentDeviceConfig().mapping.rotation, 90);
    child<QComboBox>(page.get(), "comboDeviceRotate")->setCurrentIndex(0);

    // Keep proportions: an 800 × 600 screen part on the 16:9 tablet takes its centred 3:4 part,
    // and the tablet part follows when the screen part changes.
    QPushButton* ratio = child<QPushButton>(page.get(), "btnRatio");
    EXPECT_FALSE(ratio->isHidden());
    child<QSpinBox>(page.get(), "spinScreenW")->setValue(800);
    child<QSpinBox>(page.get(), "spinScreenH")->setValue(600);
    ratio->click();
    EXPECT_TRUE(currentDeviceConfig().mapping.keepProportions);
    // The tablet is 68832 × 38718, which is 16:9. At full height, a 4:3 part needs 38718 × 4 / 3 =
    // 51624 units, which is 75 % of the width. That gives a width of 75 and an offset of (100 −
    // 75) / 2 = 12.5, stored as 12.
    EXPECT_EQ(workSpins(page.get()), QRect(12, 0, 75, 100));
    child<QSpinBox>(page.get(), "spinScreenW")->setValue(1920);
    child<QSpinBox>(page.get(), "spinScreenH")->setValue(1080);
    // 1920 × 1080 has the tablet's own 16:9 ratio, so the proportional work part grows back to the
    // whole 100 × 100.
    EXPECT_EQ(workSpins(page.get()), QRect(0, 0, 100, 100));
    EXPECT_EQ(currentDeviceConfig().mapping.workRect, QRect(0, 0, 100, 100));
    ratio->click();
    EXPECT_FALSE(currentDeviceConfig().mapping.keepProportions);
}

TEST_F(MappingPanel, DraggingTheScreenPartSetsTheSpinBoxes) {
    host.screens = {monitor(1, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080))};
    auto page = makePage();
    TLMappingConnector* connector = page->mapArea()->connector();
    // The monitor's miniature is 373 × 210 pixels for 1920 × 1080. The expected values match a
    // drag counted with both end pixels included: (230 − 44 + 1) × 1920 / 373 ≈ 963 and (124 − 20
    // + 1) × 1080 / 210 = 540.
    ASSERT_EQ(connector->screenDrawnRect(), QRect(44, 20, 373, 210)); // miniature at 20, 20
    QTest::mousePress(connector, Qt::LeftButton, {}, QPoint(44, 20));
    QTest::mouseMove(connector, QPoint(230, 124));
    QTest::mouseRelease(connector, Qt::LeftButton, {}, QPoint(230, 124));
    EXPECT_EQ(screenSpins(page.get()), QRect(0, 0, 963, 540));
    EXPECT_EQ(currentDeviceConfig().mapping.screenRect, QRect(0, 0, 963, 540));
}

// The offscreen platform's own screens decide how many identify windows appear. A second click
// while they are showing must reuse the same windows, and the wait allows up to five seconds for
// them to hide.
TEST_F(MappingPanel, IdentifyShowsOneNumberPerScreenOnceAtATime) {
    auto page = makePage();
    page->on_btnMonitorDetect_clicked();
    ASSERT_EQ(page->detectDialogs().size(), QGuiApplication::screens().size());
    TLScreenDetectDlg* first = page->detectDialogs().first();
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->label()->text(), "1");
    const QRect screen = QGuiApplication::screens().first()->geometry();
    EXPECT_EQ(first->pos(), tlDetectWindowPosition(screen, QSize(320, 240)));
    page->on_btnMonitorDetect_clicked(); // still showing: the same windows stay
    EXPECT_EQ(page->detectDialogs().first(), first);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !first->isVisible(); }, 5000)); // gone after two seconds
}

// The calibration dialog with a cursor and a clock of the test's own.
class Calibration : public MappingPanel {
protected:
    // A tap puts the cursor at the point and sends pressure 0, 8000, 0. The test clock then moves
    // 600 ahead before the next tap.
    void touch(TLScreenCalibrateDlg* dlg, const QPoint& at) {
        m_cursor = at;
        dlg->penSample(0);
        dlg->penSample(8000);
        dlg->penSample(0);
        m_now += 600;
    }
    // The dialog reads the fixture's cursor and clock instead of the real ones. The stored factors
    // are set to 1.1 and 0.9 so each test can tell whether calibration reset them, replaced them
    // or put them back.
    void prepare(TLMappingPanel* page) {
        TLScreenCalibrateDlg* dlg = page->calibrationDialog();
        dlg->setCursorSource([this] { return m_cursor; });
        dlg->setClock([this] { return m_now; });
        editCurrentDeviceConfig([](TLDeviceConfig& c) {
            c.mapping.kx = c.mapping.ky = 1.1;
            c.mapping.kcx = c.mapping.kcy = 0.9;
        });
    }
    // Both axes are expected to carry the same factors: kx together with ky, and kcx together with
    // kcy.
    void expectFactors(double kx, double kcx) {
        const TLMappingConfig m = currentDeviceConfig().mapping;
        EXPECT_DOUBLE_EQ(m.kx, kx);
        EXPECT_DOUBLE_EQ(m.ky, kx);
        EXPECT_DOUBLE_EQ(m.kcx, kcx);
        EXPECT_DOUBLE_EQ(m.kcy, kcx);
    }
    QPoint m_cursor;
    int64_t m_now = 100000;
};

// Starting a calibration enters the host's calibration mode and clears the factors to 1.0. Five
// taps, each 10 pixels right of its target, leave kx at 1.0 but move kcx to 970 / 960. After the
// last tap the dialog stops and the mode is left.
TEST_F(Calibration, FiveTouchesStoreTheFactorsAndEndTheWholeTabletMode) {
    host.screens = {monitor(1, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080))};
    auto page = makePage();
    prepare(page.get());
    page->on_btnMonitorCalibration_clicked();
    TLScreenCalibrateDlg* dlg = page->calibrationDialog();
    ASSERT_TRUE(dlg->running());
    EXPECT_TRUE(host.calibrationMode);
    expectFactors(1.0, 1.0); // measured on an uncorrected mapping
    for (const QPoint& t : tlCalibrationTargets(QSize(1920, 1080)))
        touch(dlg, t + QPoint(10, 0));
    EXPECT_FALSE(dlg->running());
    EXPECT_FALSE(host.calibrationMode);
    const TLMappingConfig m = currentDeviceConfig().mapping;
    EXPECT_DOUBLE_EQ(m.kx, 1.0);
    EXPECT_DOUBLE_EQ(m.kcx, 970.0 / 960.0);
}

// Three runs end early in different ways: taps that never move, Escape after two taps, and an
// unplug. Each one stops the dialog and leaves the 1.1 and 0.9 factors stored by prepare.
TEST_F(Calibration, DegenerateTouchesEscapeAndUnplugRestoreTheFactors) {
    host.screens = {monitor(1, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080))};
    auto page = makePage();
    prepare(page.get());
    TLScreenCalibrateDlg* dlg = page->calibrationDialog();
    // The cursor never moved.
    page->on_btnMonitorCalibration_clicked();
    // Five taps on one spot give nothing to measure, so the run ends without changing the factors.
    for (int i = 0; i < 5; ++i)
        touch(dlg, QPoint(700, 700));
    EXPECT_FALSE(dlg->running());
    EXPECT_FALSE(host.calibrationMode);
    expectFactors(1.1, 0.9);
    // Esc after two touches.
    page->on_btnMonitorCalibration_clicked();
    touch(dlg, QPoint(192, 108));
    touch(dlg, QPoint(192, 972));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(dlg, &esc);
    EXPECT_FALSE(dlg->running());
    expectFactors(1.1, 0.9);
    // The tablet leaves.
    page->on_btnMonitorCalibration_clicked();
    ASSERT_TRUE(dlg->running());
    // Both sides are disconnected: the host, so that its tablet context fails, and the page, so
    // that it stops the running dialog.
    host.connected = false;
    page->setConnected(false);
    EXPECT_FALSE(dlg->running());
    EXPECT_FALSE(host.calibrationMode);
    expectFactors(1.1, 0.9);
    // Without a tablet nothing starts.
    page->on_btnMonitorCalibration_clicked();
    EXPECT_FALSE(dlg->running());
}

// A reflected output disables the calibration button, and calling the click handler directly must
// not start the dialog either.
TEST_F(Calibration, AMirroredOutputIsNotCalibrated) {
    TLScreenInfo mirrored = monitor(1, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080));
    mirrored.reflected = true;
    host.screens = {mirrored};
    auto page = makePage();
    EXPECT_FALSE(child<QPushButton>(page.get(), "btnMonitorCalibration")->isEnabled());
    page->on_btnMonitorCalibration_clicked();
    EXPECT_FALSE(page->calibrationDialog()->running());
}

} // namespace

namespace {

// screensRebuilt starts a wait while the thumbnail is all black. Here each slot_timeout is called
// by hand: nine of them still wait, and the tenth gives up and emits screenUpdated once. A single
// white pixel then ends the next wait at its first timeout, and the rebuild arrives from a real
// timer within the three seconds allowed.
TEST_F(MappingPanel, DisplayChangeWaitsForPicturesOrGivesUpAfterTenSeconds) {
    host.screens = {monitor(1, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080))};
    QImage black(640, 360, QImage::Format_RGB32);
    black.fill(Qt::black);
    host.screens[0].thumbnail = black;
    auto page = makePage();
    TLScreenPanel* screens = page->mapArea()->screens();
    int rebuilt = 0;
    QObject::connect(screens, &TLScreenPanel::screenUpdated, [&] { ++rebuilt; });
    // Still black after a change: every step waits again, the tenth gives up and rebuilds.
    page->screensRebuilt();
    ASSERT_TRUE(screens->waiting());
    for (int i = 0; i < 9; ++i)
        screens->slot_timeout();
    EXPECT_TRUE(screens->waiting());
    EXPECT_EQ(rebuilt, 0);
    screens->slot_timeout();
    EXPECT_FALSE(screens->waiting());
    EXPECT_EQ(rebuilt, 1);
    // A monitor that shows its picture ends the wait; the rebuild follows a second later.
    host.screens[0].thumbnail.setPixel(150, 150, qRgb(255, 255, 255));
    page->screensRebuilt();
    screens->slot_timeout();
    EXPECT_FALSE(screens->waiting());
    EXPECT_TRUE(QTest::qWaitFor([&] { return rebuilt == 2; }, 3000));
}

// Pictures of the page and its dialogs for looking at (only when TL_SCREENSHOT_DIR is set).
TEST_F(MappingPanel, Screenshots) {
    // Without the environment variable the test is skipped, so ordinary runs write no files.
    const QString dir = qEnvironmentVariable("TL_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set TL_SCREENSHOT_DIR to take the screenshots";
    // Each thumbnail is a third of the monitor size, a solid colour with a dark strip along the
    // bottom and a white block near the top left, so it is never all black.
    auto thumb = [](const QSize& size, const QColor& c) {
        QImage img(size / 3, QImage::Format_RGB32);
        img.fill(c);
        QPainter p(&img);
        p.fillRect(QRect(0, img.height() - 12, img.width(), 12), QColor(40, 40, 40));
        p.fillRect(QRect(20, 20, img.width() / 3, img.height() / 3), QColor(250, 250, 250));
        return img;
    };
    host.screens = {monitor(1, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080))};
    host.screens[0].thumbnail = thumb(QSize(1920, 1080), QColor(70, 130, 180));
    {
        auto page = makePage();
        page->grab().save(dir + "/mapping-one-monitor.png");
        QComboBox* rotate = child<QComboBox>(page.get(), "comboDeviceRotate");
        rotate->setCurrentIndex(1);
        page->grab().save(dir + "/mapping-rotation-90.png");
        rotate->setCurrentIndex(0);
        TLMappingConnector* c = page->mapArea()->connector();
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(120, 60));
        QTest::mouseMove(c, QPoint(300, 180));
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(300, 180));
        // The work part's drawn rect is read after the screen drag, so the second drag starts
        // inside wherever the work part now is.
        const QRect work = c->deviceDrawnRect();
        QTest::mousePress(c, Qt::LeftButton, {}, work.topLeft() + QPoint(30, 20));
        QTest::mouseMove(c, work.bottomRight() - QPoint(40, 25));
        QTest::mouseRelease(c, Qt::LeftButton, {}, work.bottomRight() - QPoint(40, 25));
        page->grab().save(dir + "/mapping-dragged-parts.png");
        // While dragging: the rubber band.
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(200, 50));
        // A raw move with the left button held and no release yet leaves the connector mid-drag
        // for the grab. The release follows only after the picture is taken.
        QMouseEvent move(QEvent::MouseMove, QPointF(380, 200), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(c, &move);
        page->grab().save(dir + "/mapping-rubber-band.png");
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(380, 200));
    }
    host.screens = twoMonitors();
    host.screens[0].thumbnail = thumb(QSize(1920, 1080), QColor(70, 130, 180));
    host.screens[1].thumbnail = thumb(QSize(1280, 1024), QColor(180, 120, 60));
    {
        auto page = makePage();
        page->grab().save(dir + "/mapping-two-monitors.png");
        child<QComboBox>(page.get(), "comboCurrentScreen")->setCurrentIndex(2);
        page->grab().save(dir + "/mapping-two-monitors-all.png");
        TLScreenCalibrateDlg* dlg = page->calibrationDialog();
        int64_t now = 100000;
        dlg->setClock([&] { return now; });
        dlg->setCursorSource([] { return QPoint(10, 10); });
        page->mapArea()->connector(); // keep the page alive while the dialog is shown
        // Calibration is started directly on a 960 × 540 rect with the same tablet extents
        // FakeHost reports, bypassing the page's button.
        dlg->startCalibration(QRect(0, 0, 960, 540), 68832, 38718, 0);
        dlg->grab().save(dir + "/calibration-target-1.png");
        // Four presses without lifts, each 600 later on the shared clock, move the dialog to its
        // fifth target before the second picture; cancel then ends the run.
        for (int i = 0; i < 4; ++i) {
            dlg->penSample(0);
            dlg->penSample(8000);
            now += 600;
        }
        dlg->grab().save(dir + "/calibration-target-5.png");
        dlg->cancel();
    }
    // A detect window is built on its own, outside any page, to picture the number 2 on a
    // full-size screen rect.
    TLScreenDetectDlg detect;
    detect.showNumber(2, QRect(0, 0, 1920, 1080));
    detect.grab().save(dir + "/identify-number.png");
}

} // namespace
