// The display adjustment dialog against the emulated monitor, in-process.
#include "TLEmulatedDdcBackend.h"
#include "display/TLDDCControl.h"
#include "display/TLDDCControlDlg.h"
#include "ui/TLTitleBar.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct DialogRig {
    std::shared_ptr<TLEmulatedMonitor> monitor = std::make_shared<TLEmulatedMonitor>();
    TLDdcStatus buses = TLDdcStatus::Ok;
    std::shared_ptr<TLDDCWorker> worker;

    explicit DialogRig(int gapMs = 5) {
        // setRegister takes the register code, the current value and the maximum, as
        // ShowsWhatWasRead confirms by reading 40 of 80 back from the brightness slider.
        monitor->setRegister(0x10, 40, 80);
        monitor->setRegister(0x12, 30, 60);
        monitor->setRegister(0x14, 5, 11); // 6500K
        // Red gain starts at 0 so the restore test can check that a value of 0 is put back too,
        // not only non-zero ones.
        monitor->setRegister(0x16, 0, 1023);
        monitor->setRegister(0x18, 500, 1023);
        monitor->setRegister(0x1A, 700, 1023);
        // The factory lambda holds `this` and reads `monitor` and `buses` only when it is called.
        // A test can therefore change them after the rig is built but before the dialog asks for a
        // backend, as NotSupportedSaysWhy does. The rig must stay at one address while the worker
        // can still call the lambda.
        worker = std::make_shared<TLDDCWorker>(
            [this]() -> std::unique_ptr<ITLDdcBackend> {
                TLEmulatedDdcBackend::Setup setup;
                setup.monitors = {monitor};
                setup.buses = buses;
                // Each emulated reply takes 2 ms, so writes and reads are asynchronous enough to
                // need waits.
                setup.replyDelayMs = 2;
                return std::make_unique<TLEmulatedDdcBackend>(std::move(setup));
            },
            gapMs);
    }
    // Each call makes a new TLDDCControl around the one shared worker. The lambda copies the
    // worker pointer, so the factory does not depend on the rig object itself.
    TLDDCControlDlg::ControlFactory factory() {
        return [w = worker] { return std::make_shared<TLDDCControl>(w); };
    }
};

// Widgets are found by object name. A missing name gives nullptr, which ShowsWhatWasRead asserts
// against.
QSlider* slider(QDialog& d, const char* name) {
    return d.findChild<QSlider*>(QString::fromLatin1(name));
}
QPushButton* button(QDialog& d, const char* name) {
    return d.findChild<QPushButton*>(QString::fromLatin1(name));
}
// Takes the first QButtonGroup under the dialog, so it assumes the preset buttons are its only
// group.
QButtonGroup* presets(QDialog& d) {
    return d.findChild<QButtonGroup*>();
}

// Drags a slider through `positions` (as the user's mouse would) and releases it.
void drag(QSlider* s, const std::vector<int>& positions, int release) {
    // While the slider is down, setSliderPosition emits sliderMoved as a mouse drag would.
    s->setSliderDown(true);
    for (int p : positions) {
        s->setSliderPosition(p);
        // Waiting lets the event loop run during the drag. At 10 ms a step, 100 positions last
        // about a second.
        QTest::qWait(10);
    }
    // The release position may differ from the last dragged one, so the tests can tell the final
    // write apart from the in-drag writes.
    s->setSliderPosition(release);
    s->setSliderDown(false);
}

} // namespace

TEST(DDCDialog, ShowsWhatWasRead) {
    DialogRig rig;
    // Passing the monitor's own EDID lets the dialog match it to the emulated bus.
    TLDDCControlDlg dlg(nullptr, rig.monitor->edid(), rig.factory());
    ASSERT_TRUE(dlg.initialise());
    struct Expect {
        const char* name;
        int value, max;
    };
    for (const Expect& e :
         {Expect{"sliderBrightness", 40, 80}, Expect{"sliderContrast", 30, 60}, Expect{"sliderR", 0, 1023},
          Expect{"sliderG", 500, 1023}, Expect{"sliderB", 700, 1023}}) {
        QSlider* s = slider(dlg, e.name);
        ASSERT_NE(s, nullptr) << e.name;
        EXPECT_EQ(s->value(), e.value) << e.name;
        EXPECT_EQ(s->maximum(), e.max) << e.name;
    }
    EXPECT_EQ(presets(dlg)->checkedId(), 4); // 6500K
    // Not the User preset: the gains stay locked; choosing User unlocks them and reaches the monitor.
    EXPECT_FALSE(slider(dlg, "sliderR")->isEnabled());
    presets(dlg)->button(7)->click();
    // Choosing User writes 11, the maximum set for register 0x14, to the monitor.
    EXPECT_EQ(rig.monitor->reg(0x14).current, 11);
    EXPECT_TRUE(slider(dlg, "sliderR")->isEnabled());
    EXPECT_TRUE(slider(dlg, "sliderB")->isEnabled());
    // Preset id 1 writes 1 and locks the gain sliders again.
    presets(dlg)->button(1)->click();
    EXPECT_EQ(rig.monitor->reg(0x14).current, 1);
    EXPECT_FALSE(slider(dlg, "sliderG")->isEnabled());
    // A usable monitor leaves no reason text.
    EXPECT_TRUE(dlg.reason().isEmpty());
}

// A feature that does not read is not offered: its slider stays disabled and is never written.
TEST(DDCDialog, UnreadableContrastStaysDisabled) {
    DialogRig rig;
    // A maximum of 0 is what makes this register count as unreadable to the dialog.
    rig.monitor->setRegister(0x12, 0, 0);
    TLDDCControlDlg dlg(nullptr, rig.monitor->edid(), rig.factory());
    ASSERT_TRUE(dlg.initialise());
    QSlider* contrast = slider(dlg, "sliderContrast");
    EXPECT_FALSE(contrast->isEnabled());
    // The slots are called directly, bypassing the disabled widget. This shows the handlers
    // themselves refuse to write, not only the widget state.
    contrast->setValue(50);
    dlg.on_sliderContrast_sliderMoved(50);
    dlg.on_sliderContrast_sliderReleased();
    // Rejecting runs the restore path, and that must not write contrast either.
    dlg.reject();
    EXPECT_TRUE(rig.monitor->writesOf(0x12).empty());
}

// Keys and a click on the groove change a slider without a drag; the monitor follows them too.
TEST(DDCDialog, KeysAndClicksReachTheMonitor) {
    DialogRig rig;
    TLDDCControlDlg dlg(nullptr, rig.monitor->edid(), rig.factory());
    ASSERT_TRUE(dlg.initialise());
    QSlider* brightness = slider(dlg, "sliderBrightness");
    // Right arrow steps the slider by one, from the 40 read to 41.
    QTest::keyClick(brightness, Qt::Key_Right);
    EXPECT_EQ(brightness->value(), 41);
    // The write goes through the worker asynchronously, so the test waits for the register rather
    // than checking it at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.monitor->reg(0x10).current == 41; }, 5000));
    // A click at three quarters of the width of 0..60: trunc(0.75 * 61) = 45.
    QSlider* contrast = slider(dlg, "sliderContrast");
    const int x = contrast->width() * 3 / 4;
    QTest::mouseClick(contrast, Qt::LeftButton, {}, QPoint(x, contrast->height() / 2));
    // The expectation is recomputed from the real width because x is rounded by integer division.
    // For example, width 101 gives x = 75 and 75 / 101 × 61 = 45.3, which truncates to 45.
    EXPECT_EQ(contrast->value(), int(double(x) / contrast->width() * 61));
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.monitor->reg(0x12).current == contrast->value(); }, 5000));
    // Confirming ends the dialog keeping the new values rather than going through a restore.
    dlg.on_btnConfirm_clicked();
}

// Every reason for an unusable monitor gives the not-supported state with its own explanation.
TEST(DDCDialog, NotSupportedSaysWhy) {
    struct Case {
        const char* what;
        std::function<void(DialogRig&)> setup;
        const char* mentions;
    };
    const Case cases[] = {
        {"no buses", [](DialogRig& r) { r.buses = TLDdcStatus::NoBuses; }, "/dev/i2c-*"},
        {"no permission", [](DialogRig& r) { r.buses = TLDdcStatus::NoPermission; }, "permission"},
        {"no display", [](DialogRig& r) { r.monitor->setEdid(TLEmulatedMonitor::makeEdid("TLV2700")); },
         "EDID"},
        {"silent", [](DialogRig& r) { r.monitor->setMode(TLEmulatedMonitor::Mode::Silent); }, "DDC/CI"},
        {"no brightness", [](DialogRig& r) { r.monitor->setRegister(0x10, 0, 0); }, "DDC/CI"},
    };
    QStringList reasons;
    for (const Case& c : cases) {
        DialogRig rig;
        // The EDID is taken before setup runs, so in the "no display" case the dialog looks for
        // the original EDID while the monitor now reports another.
        const std::vector<uint8_t> edid = rig.monitor->edid();
        c.setup(rig);
        TLDDCControlDlg dlg(nullptr, edid, rig.factory());
        // initialise returns false for each case, and the checks below cover the state the dialog
        // is left in.
        EXPECT_FALSE(dlg.initialise()) << c.what;
        EXPECT_EQ(dlg.findChild<TLTitleBar*>()->title(),
                  QStringLiteral("*DDC/CI - Display adapter/slot not supported"))
            << c.what;
        EXPECT_TRUE(dlg.reason().contains(QLatin1String(c.mentions))) << c.what << dlg.reason().toStdString();
        EXPECT_FALSE(button(dlg, "btnConfirm")->isEnabled()) << c.what;
        EXPECT_FALSE(button(dlg, "btnDefault")->isEnabled()) << c.what;
        EXPECT_TRUE(button(dlg, "btnCancel")->isEnabled()) << c.what;
        // isEnabledTo checks the slider against the dialog itself, so it holds whether or not the
        // dialog is shown.
        EXPECT_FALSE(slider(dlg, "sliderBrightness")->isEnabledTo(&dlg)) << c.what;
        dlg.reject();
        // An unusable monitor is never written, not even by the restore that reject runs.
        EXPECT_TRUE(rig.monitor->writes().empty()) << c.what;
        reasons << dlg.reason();
    }
    reasons.removeDuplicates();
    EXPECT_EQ(reasons.size(), 4); // the two DDC/CI cases share theirs
}

// A drag writes while it goes, at least 300 ms apart, never out of range, and the release value last.
TEST(DDCDialog, DragWritesAreSpacedAndEndWithTheReleaseValue) {
    // A 300 ms gap between writes makes a one-second drag yield only a few writes.
    DialogRig rig(300);
    TLDDCControlDlg dlg(nullptr, rig.monitor->edid(), rig.factory());
    ASSERT_TRUE(dlg.initialise());
    std::vector<int> positions;
    // Since 7 and 81 share no factor, the positions visit every value from 0 to 80 in scrambled
    // order, staying within the maximum of 80.
    for (int i = 0; i < 100; ++i)
        positions.push_back((i * 7) % 81);
    drag(slider(dlg, "sliderBrightness"), positions, 63);
    // The release value arrives last but not at once, so the test waits until the final brightness
    // write is 63.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const auto w = rig.monitor->writesOf(0x10);
        return !w.empty() && w.back().value == 63;
    }));
    const auto writes = rig.monitor->writesOf(0x10);
    ASSERT_GE(writes.size(), 3u); // the drag lasts about a second: it is seen while it goes
    // About one second of drag at 300 ms spacing, plus the release write, gives a handful of
    // writes. Six allows for timing slack.
    EXPECT_LE(writes.size(), 6u);
    for (size_t i = 0; i < writes.size(); ++i) {
        EXPECT_LE(writes[i].value, 80);
        if (i > 0) {
            EXPECT_GE(writes[i].timeMs - writes[i - 1].timeMs, 300);
        }
    }
    dlg.on_btnConfirm_clicked();
    // After confirming, the released value stays on the monitor.
    EXPECT_EQ(rig.monitor->reg(0x10).current, 63);
}

// Cancel, Esc and the title bar's close all put back what was read, 0 included, and no queued
// write lands after the restore.
TEST(DDCDialog, EveryWayOutWithoutConfirmRestores) {
    struct Way {
        const char* what;
        std::function<void(TLDDCControlDlg&)> leave;
    };
    const Way ways[] = {
        {"Cancel", [](TLDDCControlDlg& d) { button(d, "btnCancel")->click(); }},
        {"Esc", [](TLDDCControlDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"title bar close",
         [](TLDDCControlDlg& d) { d.findChild<TLTitleBar*>()->button(BarBtnClose)->click(); }},
        {"window close", [](TLDDCControlDlg& d) { d.close(); }},
    };
    for (const Way& way : ways) {
        // A 300 ms gap keeps drag writes queued when the dialog is left, which is what could land
        // after the restore.
        DialogRig rig(300);
        TLDDCControlDlg dlg(nullptr, rig.monitor->edid(), rig.factory());
        ASSERT_TRUE(dlg.initialise()) << way.what;
        // The dialog is shown so that Esc and the window close reach it as real events would.
        dlg.show();
        // Switching to User unlocks red gain and changes 0x14, so the restore must put back both
        // the preset and the gain.
        presets(dlg)->button(7)->click();
        drag(slider(dlg, "sliderR"), {100, 200}, 300);
        drag(slider(dlg, "sliderBrightness"), {10, 20}, 30);
        way.leave(dlg);
        EXPECT_EQ(dlg.result(), QDialog::Rejected) << way.what;
        EXPECT_EQ(rig.monitor->reg(0x10).current, 40) << way.what;
        EXPECT_EQ(rig.monitor->reg(0x14).current, 5) << way.what;
        EXPECT_EQ(rig.monitor->reg(0x16).current, 0) << way.what;
        EXPECT_EQ(rig.monitor->reg(0x18).current, 500) << way.what;
        // The last brightness write is the restore itself, not a late drag value.
        EXPECT_EQ(rig.monitor->writesOf(0x10).back().value, 40) << way.what;
        // Leaving without confirming never stores settings on the monitor.
        EXPECT_EQ(rig.monitor->saves(), 0) << way.what;
        QTest::qWait(400); // nothing queued may still arrive
        EXPECT_EQ(rig.monitor->writesOf(0x10).back().value, 40) << way.what;
    }
}

TEST(DDCDialog, DefaultResetsColoursAndReadsAgain) {
    DialogRig rig;
    TLDDCControlDlg dlg(nullptr, rig.monitor->edid(), rig.factory());
    ASSERT_TRUE(dlg.initialise());
    presets(dlg)->button(7)->click();
    // An empty position list means a single release to 900.
    drag(slider(dlg, "sliderG"), {}, 900);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.monitor->reg(0x18).current == 900; }));
    // Clearing the write log leaves only what Default writes.
    rig.monitor->clearWrites();
    button(dlg, "btnDefault")->click();
    // The writes are read with no wait, so Default's write is expected to have landed by the time
    // click returns.
    const auto writes = rig.monitor->writes();
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.back().code, 0x08);
    // The Default write is sent exactly once.
    EXPECT_EQ(rig.monitor->writesOf(0x08).size(), 1u);
    // Green shows 500 again, the first value read, which comes from reading the monitor again
    // after the reset.
    EXPECT_EQ(slider(dlg, "sliderG")->value(), 500);
    EXPECT_EQ(presets(dlg)->checkedId(), 4);
    // The dialog returns to preset id 4, so the gains are locked once more.
    EXPECT_FALSE(slider(dlg, "sliderG")->isEnabled());
    dlg.reject();
}

TEST(DDCDialog, ConfirmWritesQueuedValuesThenStores) {
    // With 300 ms spacing, drag writes are still queued when Confirm is clicked.
    DialogRig rig(300);
    TLDDCControlDlg dlg(nullptr, rig.monitor->edid(), rig.factory());
    ASSERT_TRUE(dlg.initialise());
    drag(slider(dlg, "sliderContrast"), {5, 10, 15}, 20);
    drag(slider(dlg, "sliderBrightness"), {70}, 71);
    button(dlg, "btnConfirm")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    const auto writes = rig.monitor->writes();
    ASSERT_FALSE(writes.empty());
    // Confirm flushes the queued values first and sends the store code last.
    EXPECT_EQ(writes.back().code, 0xB0);
    EXPECT_EQ(rig.monitor->saves(), 1);
    // Both released values reach the monitor even though Confirm came right after the drags.
    EXPECT_EQ(rig.monitor->reg(0x12).current, 20);
    EXPECT_EQ(rig.monitor->reg(0x10).current, 71);
}
