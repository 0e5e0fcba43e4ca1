// The hot-key page, its tablet view and the Tab preview, on the offscreen platform with the shipped
// layouts and default model files.
#include "config/TLConfigFiles.h"
#include "config/TLConfigHolders.h"
#include "config/TLModelTable.h"
#include "config/TLResourceTables.h"
#include "ui/ITLPageHost.h"
#include "ui/TLHotKeyPanel.h"
#include "ui/TLHotkeyPreview.h"
#include "ui/TLIndicateButton.h"
#include "ui/TLKeyLayoutGeometry.h"
#include "ui/TLKeyLayoutPanel.h"
#include "ui/TLSwitchButton.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolBox>
#include <gtest/gtest.h>

namespace {

class FakeHost : public ITLPageHost {
public:
    // Counts only notifications that ask for no reload; a reload adds 0, so the tests' applied
    // totals count edits and forced changes, not reloads.
    void notifyConfigChanged(bool reload) override { applied += reload ? 0 : 1; }
    bool currentTabletContext(TLTabletContext& context) const override {
        // With no model set, the page is told there is no tablet, and the context is left as it
        // was passed in.
        if (model.isEmpty())
            return false;
        // findByName may give null for a name not in the table; the context then keeps its reset
        // values apart from the model name.
        const TLModelInfo* m = TLModelTable::instance().findByName(model);
        context = TLTabletContext();
        context.model = model;
        if (m) {
            context.productId = m->productId;
            // Each capability flag is true when the model has at least one such component, so a
            // model with none of them yields all four false.
            context.hasKeys = m->hardKeyCount() > 0;
            context.hasInfo8 = m->softKeyCount() > 0;
            context.hasDialKeys = m->dialCount() > 0;
            context.hasInfo6 = m->hasTouch();
        }
        return true;
    }
    void refreshScreens() override {}
    void showTip(const QString&, bool) override {}

    // Set before each loadConfig so the context matches the configuration being loaded.
    QString model;
    // Number of non-reload notifications since construction; the tests never reset it.
    int applied = 0;
};

// Reads the shipped default file for a model from the build's conf/default directory;
// readModelFile's result is not checked.
TLDeviceConfig defaults(const QString& model) {
    TLDeviceConfig config;
    TLConfigFiles::readModelFile(QStringLiteral(TL_TEST_BIN_DIR "/conf/default/%1.xml").arg(model), config);
    return config;
}

// The page showing a model's defaults, as the main window loads it.
struct Page {
    // Declared before panel, so it is constructed first and destroyed last; the panel receives its
    // address when it is constructed.
    FakeHost host;
    TLHotKeyPanel panel{&host};
    // One entry per opening of the action chooser, in order; the dial chooser adds none, so an
    // empty list means no action dialog opened.
    QStringList titles; // titles the action chooser was opened with
    // One entry per opening of either chooser, in call order, so its indices mix action and dial
    // dialogs.
    QList<QWidget*> parents;
    // Written into the chosen action only while accept is true.
    TLAction answer;
    // When false, both choosers report a cancel and leave their argument unchanged.
    bool accept = true;
    // Runs inside an open chooser, before it answers, to simulate reloads or focus changes while
    // the dialog is up.
    std::function<void()> duringDialog;

    Page() {
        // Presets live outside the page and outlast each test, so every page starts with none and
        // no preset selected.
        setAppPresets({});
        setCurrentAppPresetIndex(-1);
        // Replaces the real choosers with callbacks, the first for actions and the second for dial
        // settings, so no modal dialog blocks the test.
        panel.setDialogs({[this](QWidget* parent, const QString& title, TLAction& action) {
                              titles << title;
                              parents << parent;
                              if (duringDialog)
                                  duringDialog();
                              if (accept)
                                  action = answer;
                              return accept;
                          },
                          [this](QWidget* parent, int, TLDialSetting& setting) {
                              parents << parent;
                              if (duringDialog)
                                  duringDialog();
                              // An accepted dial choice always picks the last pair, which lets a
                              // test check the stored index against pairs.size() - 1.
                              if (accept)
                                  setting.index = setting.pairs.size() - 1;
                              return accept;
                          }});
    }
    // Loads a model's defaults in the main window's order: the host's model first, then the shared
    // current configuration, then the page.
    void load(const QString& model) {
        host.model = model;
        const TLDeviceConfig config = defaults(model);
        setCurrentDeviceConfig(config);
        panel.loadConfig(config);
    }
    // Maps the component's centre from picture to widget coordinates and rounds it; under a
    // transform scaling by 0.5 and shifting x by 235, a centre at (150, 350) lands at (310, 175).
    QPoint centreOf(const TLLayoutComponentPtr& c) const {
        return panel.keyLayout()->pictureTransform().map(QRectF(c->rect).center()).toPoint();
    }
    // Sends a left press and then a release straight to the layout view, the release holding no
    // buttons as a real one would; sendEvent is synchronous, so the selection is already updated
    // when click returns.
    void click(const QPoint& p) {
        QWidget* view = panel.keyLayout();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, p, view->mapToGlobal(p), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view, &e);
        }
    }
    void select(const TLLayoutComponentPtr& c) { click(centreOf(c)); }
    TLLayoutComponentPtr component(const QString& name) const {
        return panel.keyLayout()->layout()->component(name);
    }
    QString buttonText() const { return panel.hotKeyButton()->text(); }
};

// Builds a key event with no text and sends it synchronously to the given widget; autoRepeat marks
// it as a held key's repeat.
void key(QWidget* target, QEvent::Type type, int k, bool autoRepeat = false) {
    QKeyEvent e(type, k, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(target, &e);
}

// Polls every 10 ms for about a second, processing events meanwhile, to catch hides that happen
// after a delay; returns whether the widget ended up hidden.
bool waitUntilHidden(QWidget* w) {
    for (int i = 0; i < 100 && w->isVisible(); ++i)
        QTest::qWait(10);
    return !w->isVisible();
}

// Uses the same polling as waitUntilHidden, waiting for keyboard focus to come back to the widget.
bool waitUntilFocus(QWidget* w) {
    for (int i = 0; i < 100 && !w->hasFocus(); ++i)
        QTest::qWait(10);
    return w->hasFocus();
}

} // namespace

// Every layout: the picture fits the view whatever its size, a click at each component's centre
// selects exactly that component and shows its assignment, and no component lies under the button.
TEST(HotKeyPage, EveryLayoutSelectsEachComponentAtItsCentreAndKeepsTheButtonClear) {
    Page page;
    // The layout view's size before any model is loaded; all geometry checks below use these
    // coordinates.
    const QRect view(QPoint(0, 0), page.panel.keyLayout()->size());
    ASSERT_EQ(view.size(), QSize(620, 350));
    int layouts = 0;
    // Each model in the table is loaded into the same page in turn, so every check also covers
    // switching away from the previous layout.
    for (const TLModelInfo& m : TLModelTable::instance().models()) {
        SCOPED_TRACE(m.name.toStdString());
        page.load(m.name);
        const auto layout = page.panel.keyLayout()->layout();
        ASSERT_TRUE(layout);
        ++layouts;
        const QTransform t = page.panel.keyLayout()->pictureTransform();
        const QRectF picture =
            t.mapRect(QRectF(QPointF(0, 0), QSizeF(page.panel.keyLayout()->picture().size())));
        // The mapped picture must lie within the view, allowing half a pixel of rounding on each
        // side.
        EXPECT_TRUE(QRectF(view).adjusted(-0.5, -0.5, 0.5, 0.5).contains(picture));
        // The fit keeps the aspect ratio, so at least one side fills the view to within a pixel.
        EXPECT_TRUE(qAbs(picture.width() - view.width()) < 1 || qAbs(picture.height() - view.height()) < 1);

        // The button shows only for a model with some hard key, soft key, dial or touch area;
        // isVisibleTo is used because the page itself is never shown here.
        const bool anything = m.hardKeyCount() + m.softKeyCount() + m.dialCount() > 0 || m.hasTouch();
        EXPECT_EQ(page.panel.hotKeyButton()->isVisibleTo(&page.panel), anything);
        const QRect button = page.panel.hotKeyButton()->geometry();
        EXPECT_TRUE(view.contains(button));
        EXPECT_EQ(button.height(), 40);
        for (auto it = layout->components.cbegin(); it != layout->components.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            const TLLayoutComponentPtr& c = it.value();
            // Checked in view coordinates, with the same transform the clicks use.
            EXPECT_FALSE(TLKeyLayoutGeometry::viewRect(*c, t).intersects(button));
            page.select(c);
            // Exactly one component may be selected, so a click at a centre never also hits a
            // neighbour.
            ASSERT_EQ(page.panel.keyLayout()->selectedComponents().size(), 1);
            EXPECT_EQ(page.panel.currentComponent(), c);
            // Expected prefix by type: keys show as [K<id>], dials as [L], and touch areas as
            // their event's display text in brackets.
            QString prefix;
            if (c->type == TLLayoutComponent::Key)
                prefix = QStringLiteral("[K%1] ").arg(c->id);
            else if (c->type == TLLayoutComponent::Dial)
                prefix = QStringLiteral("[L] ");
            else
                prefix = QStringLiteral("[%1] ").arg(
                    touchEventDisplayText(quint16(TLDesignLayout::toTouch(c)->event)));
            EXPECT_TRUE(page.buttonText().startsWith(prefix)) << page.buttonText().toStdString();
            EXPECT_FALSE(page.buttonText().contains(QStringLiteral("None"))) << "every default is assigned";
        }
    }
    // The ASSERT_TRUE above ends the test at the first model without a layout, so this count
    // reaches the table's size only if every model produced one.
    EXPECT_EQ(layouts, 27);
}

// Shapes as drawn: a dial is a ring around its middle key (a shipped dial's ring is not empty), a key
// corner flagged 0 is square, a rounded one is not.
TEST(HotKeyPage, ComponentShapes) {
    const auto gd1260 = tabletLayout(QStringLiteral("GD1260"));
    ASSERT_TRUE(gd1260);
    // Uses the first dial of the GD1260 layout.
    const auto dial = gd1260->dial(1);
    ASSERT_TRUE(dial);
    const QPainterPath ring = TLKeyLayoutGeometry::componentShape(*dial);
    const QPointF c = QRectF(dial->rect).center();
    // The centre falls in the ring's hole, so the shape is not a filled disc.
    EXPECT_FALSE(ring.contains(c));
    // A point halfway between the middle key's half width and the radius lies in the ring; with a
    // half width of 20 and a radius of 40, it is 30 to the right of the centre.
    EXPECT_TRUE(ring.contains(c + QPointF((dial->radius + dial->rect.width() / 2.0) / 2.0, 0)));
    EXPECT_GT(ring.boundingRect().width(), dial->rect.width() - 1);

    TLLayoutKey key;
    key.rect = QRect(0, 0, 40, 20);
    // The first four flags are one per corner; the points below show the order is top-left,
    // top-right, bottom-right, bottom-left.
    key.shape = {1, 0, 1, 0, 8, 8}; // top-left and bottom-right rounded
    const QPainterPath shape = TLKeyLayoutGeometry::componentShape(key);
    const struct {
        QPointF point;
        bool inside;
    } cases[] = {{{0.5, 0.5}, false},
                 {{39.5, 0.5}, true},
                 {{39.5, 19.5}, false},
                 {{0.5, 19.5}, true},
                 {{20, 10}, true}};
    // Each case point lies half a pixel inside a corner, and (20, 10) is the middle.
    for (const auto& k : cases)
        EXPECT_EQ(shape.contains(k.point), k.inside) << k.point.x() << "," << k.point.y();

    // The transform keeps the aspect ratio and centres: a tall picture leaves equal margins left and right.
    const QTransform t = TLKeyLayoutGeometry::pictureToView(QSize(300, 700), QSize(620, 350));
    EXPECT_EQ(t.map(QPointF(0, 0)), QPointF(235, 0));
    EXPECT_EQ(t.map(QPointF(300, 700)), QPointF(385, 350));
}

TEST(HotKeyPage, ButtonTextsOfKeysDialsAndTouchAreas) {
    Page page;
    page.load(QStringLiteral("GD1260"));
    // Edits a copy of the shared configuration and stores it back without reloading the page; the
    // texts below still follow it, read when each component is selected.
    TLDeviceConfig config = currentDeviceConfigCopy();
    // A sequence of several steps shows only its first step followed by ";...".
    config.tablet.hardKeys[1] = TLAction(TLActionKey, QStringLiteral("Ctrl+C;Ctrl+V; ;Ctrl+X"), 0);
    config.tablet.hardKeys[2] = TLAction(TLActionKey, QStringLiteral("Ctrl+S"), 0);
    // A hard key with no entry shows as None.
    config.tablet.hardKeys.remove(3);
    // An action made only of blanks and separators also counts as None, here on soft key 1
    // (key-1-1).
    config.tablet.softKeys[1] = TLAction(TLActionKey, QStringLiteral(" ; "), 0);
    config.tablet.dials[1].index = 0;
    // Index 7 expects None on both sides, written with no space after [L] and [R], unlike the
    // assigned form.
    config.tablet.dials[2].index = 7;
    config.tablet.touches[TLTouchLeftSlide] = TLAction();
    setCurrentDeviceConfig(config);
    const struct {
        const char* component;
        QString text;
    } cases[] = {
        {"key-0-1", QStringLiteral("[K1] Ctrl+C;...")},
        {"key-0-2", QStringLiteral("[K2] Ctrl+S")},
        {"key-0-3", QStringLiteral("[K3] None")},
        {"key-1-1", QStringLiteral("[K1] None")},
        {"dial-1-0", QStringLiteral("[L] %1    [R] %2")
                         .arg(config.tablet.dials[1].pairs[0].first.displayText(),
                              config.tablet.dials[1].pairs[0].second.displayText())},
        {"dial-2-0", QStringLiteral("[L]None    [R]None")},
        {"touch-1-3", QStringLiteral("[LeftSlide] None")},
    };
    for (const auto& c : cases) {
        page.select(page.component(QLatin1String(c.component)));
        EXPECT_EQ(page.buttonText(), c.text) << c.component;
    }
}

// Assignments: keys go to the selected preset, dials and touch areas to the device configuration
// (only it runs them); every edit is applied; a cancelled dialog changes nothing; the touch chooser
// has the page as parent.
TEST(HotKeyPage, AssignmentsGoWhereTheyAreRunAndAreApplied) {
    Page page;
    page.load(QStringLiteral("GD1260"));
    TLAppPreset preset;
    preset.name = QStringLiteral("paint");
    // The preset starts as a copy of the device configuration and differs only at hard key 3.
    preset.config = currentDeviceConfigCopy();
    preset.config.tablet.hardKeys[3] = TLAction(TLActionKey, QStringLiteral("Ctrl+P"), 0);
    setAppPresets({std::make_shared<const TLAppPreset>(preset)});
    const TLDeviceConfig before = currentDeviceConfigCopy();
    page.answer = TLAction(TLActionKey, QStringLiteral("Ctrl+S"), 0);

    page.select(page.component(QStringLiteral("key-0-3")));
    // Before any preset is chosen, the key shows the device configuration's assignment.
    EXPECT_EQ(page.buttonText(), QStringLiteral("[K3] B"));
    setCurrentAppPresetIndex(0);
    // Choosing the preset in the shared state is not enough on its own; the page updates when
    // refreshPresets is called.
    page.panel.refreshPresets(1); // the window tells the page another preset is shown
    const QString title = page.buttonText();
    EXPECT_EQ(title, QStringLiteral("[K3] Ctrl+P"));
    page.panel.slot_btnHotKey_click();
    // The action chooser is titled with the button text shown when it opened.
    EXPECT_EQ(page.titles.value(0), title);
    EXPECT_EQ(currentAppPreset()->config.tablet.hardKeys.value(3), page.answer);
    // The key edit went only to the preset; the device configuration's hard keys are unchanged.
    EXPECT_EQ(currentDeviceConfig().tablet.hardKeys, before.tablet.hardKeys);
    EXPECT_EQ(page.buttonText(), QStringLiteral("[K3] Ctrl+S"));

    page.select(page.component(QStringLiteral("touch-1-5")));
    page.panel.slot_btnHotKey_click();
    // touch-1-5 is the two-finger click area; a touch edit goes to the device configuration even
    // while a preset is selected.
    EXPECT_EQ(currentDeviceConfig().tablet.touches.value(TLTouchTwoFingersClick), page.answer);
    // The second chooser call was for the touch area, and its parent was the page itself.
    EXPECT_EQ(page.parents.value(1), &page.panel);

    page.select(page.component(QStringLiteral("dial-2-0")));
    page.panel.slot_btnHotKey_click();
    const TLDialSetting dial = currentDeviceConfig().tablet.dials.value(2);
    EXPECT_EQ(dial.index, dial.pairs.size() - 1);
    // The dial chooser, unlike the action chooser, is parented to the layout view.
    EXPECT_EQ(page.parents.value(2), page.panel.keyLayout());
    // Three accepted edits gave three notifications.
    EXPECT_EQ(page.host.applied, 3);

    page.accept = false;
    const TLDeviceConfig edited = currentDeviceConfigCopy();
    page.select(page.component(QStringLiteral("touch-1-1")));
    page.panel.slot_btnHotKey_click();
    // After a cancel, the tablet settings equal the copy taken before, and nothing more was
    // applied.
    EXPECT_EQ(currentDeviceConfig().tablet, edited.tablet);
    EXPECT_EQ(page.host.applied, 3);

    // Switches change the device configuration's flags, preset or not.
    page.panel.switchButton(TLEnableDials)->setState(true);
    // The release, sent after the switch is forced to true, flips it off and triggers the edit
    // that clears the dials flag.
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(1, 1), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(page.panel.switchButton(TLEnableDials), &release);
    EXPECT_EQ(currentDeviceConfig().tablet.enableFlags & TLEnableDials, 0u);
    // Only the dials flag changes; hard keys stay enabled.
    EXPECT_NE(currentDeviceConfig().tablet.enableFlags & TLEnableHardKeys, 0u);
    EXPECT_EQ(page.host.applied, 4);
    // Restores the shared preset state so later tests start without this preset.
    setAppPresets({});
    setCurrentAppPresetIndex(-1);
}

// The assignment button never edits a control that is no longer selected or no longer on the page:
// not after a press beside every control, not after another model's layout came, not when a reload
// happened while the dialog was open.
TEST(HotKeyPage, StaleSelectionEditsNothing) {
    Page page;
    page.load(QStringLiteral("GD1260"));
    page.answer = TLAction(TLActionKey, QStringLiteral("Ctrl+Q"), 0);
    // Records every componentSelected emission; its first argument tells a selection from a
    // deselection.
    QSignalSpy selected(page.panel.keyLayout(), &TLKeyLayoutPanel::componentSelected);

    page.select(page.component(QStringLiteral("key-0-1")));
    // (2, 2) lies outside every component's shape in the GD1260 layout.
    page.click(QPoint(2, 2)); // beside every control
    // One emission for the selection and one for the deselection.
    EXPECT_EQ(selected.count(), 2);
    EXPECT_FALSE(selected.last().at(0).toBool());
    EXPECT_FALSE(page.panel.currentComponent());
    EXPECT_EQ(page.buttonText(), QString());
    page.click(QPoint(2, 2)); // nothing was selected: no second "deselected"
    EXPECT_EQ(selected.count(), 2);
    // With nothing selected, the button opens no chooser.
    page.panel.slot_btnHotKey_click();
    EXPECT_TRUE(page.titles.isEmpty());

    page.select(page.component(QStringLiteral("key-0-1")));
    // Loading another model clears the old selection, so the button cannot edit KL860 through a
    // GD1260 component.
    page.load(QStringLiteral("KL860"));
    EXPECT_FALSE(page.panel.currentComponent());
    page.panel.slot_btnHotKey_click();
    EXPECT_TRUE(page.titles.isEmpty());

    page.select(page.component(QStringLiteral("key-0-2")));
    const TLDeviceConfig kl860 = currentDeviceConfigCopy();
    // Reloads a different model while the chooser is open, so the answer arrives for a component
    // that is no longer on the page.
    page.duringDialog = [&] { page.load(QStringLiteral("OB1260")); };
    page.panel.slot_btnHotKey_click();
    EXPECT_EQ(page.titles.size(), 1);
    // The chooser opened once, for the KL860 key, and its answer was dropped: the configuration is
    // exactly OB1260's defaults.
    EXPECT_EQ(currentDeviceConfig().tablet, defaults(QStringLiteral("OB1260")).tablet);
    EXPECT_NE(currentDeviceConfig().tablet.hardKeys.value(2), page.answer);
    // Across every load in this test and the dropped answer, no non-reload notification was sent.
    EXPECT_EQ(page.host.applied, 0);
    Q_UNUSED(kl860);
}

TEST(HotKeyPage, AModelWithoutLayoutClearsTheViewAndASubstituteForcesSoftKeysOff) {
    Page page;
    page.load(QStringLiteral("GD1260"));
    page.select(page.component(QStringLiteral("key-0-1")));
    // A name with no layout empties the view and drops the selection made in GD1260.
    page.load(QStringLiteral("NoSuchModel"));
    EXPECT_FALSE(page.panel.keyLayout()->layout());
    EXPECT_TRUE(page.panel.keyLayout()->picture().isNull());
    EXPECT_FALSE(page.panel.currentComponent());
    page.click(QPoint(100, 200));
    EXPECT_TRUE(page.panel.keyLayout()->selectedComponents().isEmpty());

    // The substituted model: the related model's picture, no soft keys to choose, soft keys off.
    const QString model = TLModelTable::instance().layoutSubstitutes().firstKey();
    const QString used = TLModelTable::instance().layoutSubstitute(model);
    TLDeviceConfig config = defaults(model);
    // Turns soft keys on, so loading must turn them off.
    config.tablet.enableFlags |= TLEnableSoftKeys;
    // Loaded by hand rather than through Page::load, so the configuration can be changed before
    // the page sees it.
    page.host.model = model;
    setCurrentDeviceConfig(config);
    page.panel.loadConfig(config);
    ASSERT_TRUE(page.panel.keyLayout()->layout());
    EXPECT_EQ(page.panel.keyLayout()->layout()->model, used);
    // The borrowed layout is shown without its virtual keys, so no soft key can be chosen.
    for (const TLLayoutComponentPtr& c : page.panel.keyLayout()->layout()->components) {
        const auto k = TLDesignLayout::toKey(c);
        EXPECT_FALSE(k && k->isVirtual);
    }
    // The soft-key switch is off and disabled, and the forced change reached the shared
    // configuration.
    EXPECT_FALSE(page.panel.switchButton(TLEnableSoftKeys)->state());
    EXPECT_FALSE(page.panel.switchButton(TLEnableSoftKeys)->isEnabled());
    EXPECT_EQ(currentDeviceConfig().tablet.enableFlags & TLEnableSoftKeys, 0u);
    // Exactly one non-reload notification was sent over all three loads in this test.
    EXPECT_EQ(page.host.applied, 1);
}

// Tab: reaches the page even from a child (focus navigation does not take it), shows the preview on
// the selected control's page, built once however long it is held, and goes on release, when the
// page hides, and on a mouse press.
TEST(HotKeyPage, HeldTabShowsThePreviewUntilReleased) {
    Page page;
    page.load(QStringLiteral("GD1260"));
    // Focus and window activation need a shown, exposed window, even on the offscreen platform.
    page.panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page.panel));
    TLHotkeyPreview* preview = page.panel.preview();
    EXPECT_TRUE(page.panel.hasFocus());

    struct Case {
        const char* component;
        int page;
        int entries; // of that page
    } cases[] = {{"key-1-4", TLHotkeyPreview::SoftKeyPage, 8},
                 {"dial-1-0", TLHotkeyPreview::DialPage, 2},
                 {"touch-1-2", TLHotkeyPreview::TouchPage, 5},
                 {"key-0-6", TLHotkeyPreview::HardKeyPage, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        page.select(page.component(QLatin1String(c.component)));
        const int builds = preview->builds();
        // Sent to a switch button, a child of the page, to show that the key still reaches the
        // page.
        key(page.panel.switchButton(TLEnableHardKeys), QEvent::KeyPress, Qt::Key_Tab);
        ASSERT_TRUE(preview->isVisible());
        // The preview must not take activation away from the page's window.
        EXPECT_FALSE(preview->isActiveWindow());
        EXPECT_EQ(preview->toolBox()->count(), 4);
        EXPECT_EQ(preview->toolBox()->currentIndex(), c.page);
        // Each toolbox title ends with its entry count in parentheses, such as "(8)" for the
        // GD1260 soft keys.
        EXPECT_TRUE(preview->toolBox()->itemText(c.page).endsWith(QStringLiteral("(%1)").arg(c.entries)));
        // The preview sits over the layout view's top-left corner, in global coordinates.
        EXPECT_EQ(preview->pos(), page.panel.keyLayout()->mapToGlobal(QPoint(0, 0)));
        // Five rounds of repeated presses and flagged release repeats while the key is held; none
        // may hide or rebuild the preview.
        for (int i = 0; i < 5; ++i) {
            key(&page.panel, QEvent::KeyPress, Qt::Key_Tab, true);
            key(preview, QEvent::KeyRelease, Qt::Key_Tab, true);
            key(&page.panel, QEvent::KeyPress, Qt::Key_Tab, false); // repeats some systems do not flag
        }
        EXPECT_TRUE(preview->isVisible());
        // The preview is built once for the first press, however many repeats follow.
        EXPECT_EQ(preview->builds(), builds + 1);
        // X11 repeats a held key as release and press pairs, not always flagged as repeats.
        key(preview, QEvent::KeyRelease, Qt::Key_Tab);
        key(preview, QEvent::KeyPress, Qt::Key_Tab);
        // Waits past any delayed hide, so a release quickly followed by a press counts as still
        // held.
        QTest::qWait(150);
        EXPECT_TRUE(preview->isVisible());
        key(preview, QEvent::KeyRelease, Qt::Key_Tab); // the grabbed keyboard delivers it here
        EXPECT_TRUE(waitUntilHidden(preview));
    }
    // Shows the preview again and reads the dial page's labels in child order.
    const QStringList dialLines = [&] {
        key(&page.panel, QEvent::KeyPress, Qt::Key_Tab);
        QStringList out;
        for (QLabel* l : preview->toolBox()->widget(TLHotkeyPreview::DialPage)->findChildren<QLabel*>())
            out << l->text();
        return out;
    }();
    EXPECT_EQ(dialLines.value(0), QStringLiteral("  Dial1"));
    // Only the first pair's line carries the asterisk.
    EXPECT_TRUE(dialLines.value(1).startsWith(QStringLiteral("   *[Action1] ")));
    EXPECT_TRUE(dialLines.value(2).startsWith(QStringLiteral("    [Action2] ")));

    // A dialog that took the focus gives it back to the page, so the next Tab works.
    page.duringDialog = [&] {
        // A dialog with a focused line edit, opened while the chooser runs and closed when the
        // lambda returns.
        QDialog dialog(&page.panel);
        QLineEdit edit(&dialog);
        dialog.show();
        dialog.activateWindow();
        edit.setFocus();
        QTest::qWait(20);
    };
    page.select(page.component(QStringLiteral("key-0-1")));
    page.panel.slot_btnHotKey_click();
    // Reactivates the window, which the dialog took; the page must then get its focus back.
    page.panel.activateWindow();
    EXPECT_TRUE(waitUntilFocus(&page.panel));
    page.duringDialog = nullptr;
    // Tab reaches the page from any widget of its window, focused or not.
    key(page.panel.hotKeyButton(), QEvent::KeyPress, Qt::Key_Tab);
    EXPECT_TRUE(preview->isVisible());
    key(preview, QEvent::KeyRelease, Qt::Key_Tab);
    EXPECT_TRUE(waitUntilHidden(preview));

    // A mouse press on the preview hides it at once, with no wait.
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(preview, &press);
    EXPECT_FALSE(preview->isVisible());

    key(&page.panel, QEvent::KeyPress, Qt::Key_Tab);
    ASSERT_TRUE(preview->isVisible());
    // Hiding the page also hides a preview that is showing.
    page.panel.hide();
    EXPECT_FALSE(preview->isVisible());
    key(&page.panel, QEvent::KeyPress, Qt::Key_Tab); // a hidden page shows nothing
    EXPECT_FALSE(preview->isVisible());
}

// Screenshots of the page for a look (build/screenshots/hotkey-*.png), and one contact sheet.
TEST(HotKeyPage, ContactSheet) {
    // Screenshots go beside the build's binary directory; mkpath creates the folder if needed.
    const QString dir = QStringLiteral(TL_TEST_BIN_DIR "/../screenshots");
    QDir().mkpath(dir);
    Page page;
    // A fixed page size, so every shot fits a 700 × 520 cell of the sheet.
    page.panel.resize(700, 500);
    struct Shot {
        QString model;
        bool outlines;
        const char* select;
    };
    const QString substituted = TLModelTable::instance().layoutSubstitutes().firstKey();
    const QList<Shot> shots = {
        {QStringLiteral("IP420"), true, nullptr},
        {QStringLiteral("KL860"), true, "key-0-3"},
        {QStringLiteral("OB1260"), false, "dial-2-0"},
        {QStringLiteral("GL860"), true, "key-1-4"},
        {QStringLiteral("GD1260"), true, "touch-1-5"},
        {QStringLiteral("GD1260"), false, "dial-1-0"},
        {QStringLiteral("CV270"), true, "key-0-2"},
        {QStringLiteral("KL640-Wireless"), false, "key-0-1"},
        {substituted, true, "dial-1-0"},
    };
    const int cols = 3;
    // Three columns with the row count rounded up: nine shots give 3 × 3 cells, a 2100 × 1560
    // sheet, each cell 20 pixels taller than a shot to leave room for its caption.
    QImage sheet(cols * 700, ((shots.size() + cols - 1) / cols) * 520, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter sp(&sheet);
    for (int i = 0; i < shots.size(); ++i) {
        const Shot& s = shots.at(i);
        page.load(s.model);
        // Sets outlines in the shared configuration, then reloads the page with it so the drawing
        // follows.
        editCurrentDeviceConfig([&](TLDeviceConfig& c) { c.common.showComponentLayout = s.outlines; });
        page.panel.loadConfig(currentDeviceConfig());
        if (s.select)
            page.select(page.component(QLatin1String(s.select)));
        const QImage shot = page.panel.grab().toImage();
        // The shot's index is part of the file name, so the two GD1260 shots do not overwrite each
        // other.
        shot.save(QStringLiteral("%1/hotkey-%2-%3.png").arg(dir, s.model, QString::number(i)));
        sp.drawImage((i % cols) * 700, (i / cols) * 520, shot);
        sp.drawText((i % cols) * 700 + 8, (i / cols) * 520 + 512,
                    QStringLiteral("%1  outlines %2  %3").arg(s.model, s.outlines ? "on" : "off", s.select));
    }
    // Painting must end before the sheet is saved.
    sp.end();
    // Only the sheet's save is checked; the saves of single shots are not.
    EXPECT_TRUE(sheet.save(dir + QStringLiteral("/hotkey-contact-sheet.png")));
}
