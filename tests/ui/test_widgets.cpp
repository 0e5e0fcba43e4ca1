// The common widgets of the settings window on the offscreen platform.
#include "ui/TLAboutPanel.h"
#include "ui/TLDeviceSelector.h"
#include "ui/TLIndicateButton.h"
#include "ui/TLMenuAction.h"
#include "ui/TLSwitchButton.h"
#include "ui/TLTipMessageBox.h"
#include "ui/TLTitleBar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Runs the event loop until pred holds or timeoutMs passed; the result is pred's last value.
template <typename Pred>
bool waitUntil(Pred pred, int timeoutMs) {
    // Polls every 10 ms with qWait so queued events and timers run meanwhile. pred is tested again
    // after the loop, so success on the last tick still counts.
    QElapsedTimer t;
    t.start();
    while (!pred() && t.elapsed() < timeoutMs)
        QTest::qWait(10);
    return pred();
}

void sendMouse(QWidget* w, QEvent::Type type, const QPoint& local, Qt::MouseButtons buttons) {
    // The changed button is always LeftButton, and the buttons argument is the held state.
    // Releases pass NoButton because nothing is held after them.
    QMouseEvent e(type, local, w->mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

// The bar is 28 high and each button int(28 * 1.33) = 37 wide. Shown buttons pack leftward from
// the right edge in the order close, max, min, set, skipping hidden ones. The title is centred
// with a left margin equal to the buttons' width. Three buttons give a margin of 111 and a width
// of 578.
TEST(TitleBar, ButtonMasksLayOutFromTheRight) {
    QWidget window;
    window.resize(800, 600);
    TLTitleBar bar(&window);
    ASSERT_EQ(bar.size(), QSize(800, 28));
    const int w = static_cast<int>(28 * 1.33); // 37
    struct Case {
        int mask;
        QList<std::pair<BarBtnFlag, int>> shown; // button, its x
    } cases[] = {
        {BarBtnClose, {{BarBtnClose, 800 - w}}},
        {BarBtnClose | BarBtnMin | BarBtnSet,
         {{BarBtnClose, 800 - w}, {BarBtnMin, 800 - 2 * w}, {BarBtnSet, 800 - 3 * w}}},
        {BarBtnClose | BarBtnMax, {{BarBtnClose, 800 - w}, {BarBtnMax, 800 - 2 * w}}},
        {BarBtnNone, {}},
    };
    for (const Case& c : cases) {
        bar.setButtonMask(c.mask);
        for (BarBtnFlag f : {BarBtnClose, BarBtnMax, BarBtnMin, BarBtnSet}) {
            // A button is visible exactly when its bit is set in the mask.
            const bool expected = c.mask & f;
            EXPECT_EQ(!bar.button(f)->isHidden(), expected) << c.mask << " " << f;
        }
        for (const auto& [flag, x] : c.shown) {
            EXPECT_EQ(bar.button(flag)->geometry(), QRect(x, 0, w, 28)) << c.mask;
            EXPECT_EQ(bar.button(flag)->focusPolicy(), Qt::NoFocus);
        }
        const int left = w * c.shown.size();
        EXPECT_EQ(bar.titleLabel()->geometry(), QRect(left, 0, 800 - 2 * left, 28)) << c.mask;
    }
}

// With system moves turned off, the press and move sent below must shift the window through the
// bar's own mouse handling.
TEST(TitleBar, ButtonsReportTheirFlagAndDraggingMovesTheWindow) {
    QWidget window;
    window.resize(400, 300);
    window.move(100, 100);
    TLTitleBar bar(&window);
    bar.setSystemMoveEnabled(false);
    window.show();
    QSignalSpy clicked(&bar, &TLTitleBar::titleBarClicked);
    for (BarBtnFlag f : {BarBtnClose, BarBtnMin, BarBtnSet})
        bar.button(f)->click();
    ASSERT_EQ(clicked.size(), 3);
    EXPECT_EQ(clicked[0][0].value<BarBtnFlag>(), BarBtnClose);
    EXPECT_EQ(clicked[1][0].value<BarBtnFlag>(), BarBtnMin);
    EXPECT_EQ(clicked[2][0].value<BarBtnFlag>(), BarBtnSet);
    // The second signal argument is the clicked button's global top-left.
    EXPECT_EQ(clicked[0][1].toPoint(), bar.button(BarBtnClose)->mapToGlobal(QPoint(0, 0)));

    const QPoint start = window.pos();
    sendMouse(&bar, QEvent::MouseButtonPress, QPoint(50, 10), Qt::LeftButton);
    // The move's global position is the press's global position plus (30, 20), so the window must
    // move by that delta.
    QMouseEvent move(QEvent::MouseMove, QPoint(80, 30), bar.mapToGlobal(QPoint(50, 10)) + QPoint(30, 20),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &move);
    EXPECT_EQ(window.pos(), start + QPoint(30, 20));
    // After the release the drag ends, and the later move must not shift the window.
    sendMouse(&bar, QEvent::MouseButtonRelease, QPoint(80, 30), Qt::NoButton);
    // Moves after the release do nothing.
    QMouseEvent after(QEvent::MouseMove, QPoint(90, 30), QPoint(500, 500), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&bar, &after);
    EXPECT_EQ(window.pos(), start + QPoint(30, 20));
}

// The default size is 96 by 32. Both the left and the right click toggle the state, so it ends
// false after emitting true and then false.
TEST(SwitchButton, EachReleaseTogglesAndSignals) {
    TLSwitchButton s;
    EXPECT_EQ(s.size(), QSize(96, 32));
    EXPECT_FALSE(s.state());
    QSignalSpy spy(&s, &TLSwitchButton::stateChanged);
    QTest::mouseClick(&s, Qt::LeftButton);
    QTest::mouseClick(&s, Qt::RightButton);
    EXPECT_FALSE(s.state());
    ASSERT_EQ(spy.size(), 2);
    EXPECT_TRUE(spy[0][0].toBool());
    EXPECT_FALSE(spy[1][0].toBool());
    // setState changes the state without emitting, so the spy stays at 2.
    s.setState(true); // programmatic: quiet
    EXPECT_TRUE(s.state());
    EXPECT_EQ(spy.size(), 2);
}

TEST(IndicateButton, ArrowAreaTextAndClick) {
    TLIndicateButton b;
    EXPECT_EQ(b.size(), QSize(170, 36));
    // The arrow area is the rightmost tenth at full height: 17 of 170, then 20 of 200 at x 180.
    // The text label runs from x 16 up to the arrow area.
    EXPECT_EQ(b.arrowArea(), QRect(153, 0, 17, 36));
    b.show();
    b.resize(200, 40);
    EXPECT_EQ(b.arrowArea(), QRect(180, 0, 20, 40));
    b.setText(QStringLiteral("Pen"));
    EXPECT_EQ(b.findChild<QLabel*>("text")->text(), QStringLiteral("Pen"));
    EXPECT_EQ(b.findChild<QLabel*>("text")->geometry(), QRect(16, 0, 180 - 16, 40));
    QSignalSpy clicked(&b, &TLIndicateButton::click);
    // Only the left click counts.
    QTest::mouseClick(&b, Qt::RightButton);
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_EQ(clicked.size(), 1);
}

// A click needs a press on the button and a release inside its rectangle. (169, 35) is the last
// pixel inside, and x 170 is already outside.
TEST(IndicateButton, OnlyAReleaseInsideClicks) {
    TLIndicateButton b;
    b.show();
    const struct {
        QPoint release;
        int clicks;
    } cases[] = {
        {QPoint(100, 18), 1}, // inside
        {QPoint(169, 35), 1}, // the last pixel
        {QPoint(170, 18), 0}, // just right of it
        {QPoint(100, -1), 0}, // above
        {QPoint(-40, 80), 0}, // far off
    };
    for (const auto& c : cases) {
        QSignalSpy clicked(&b, &TLIndicateButton::click);
        sendMouse(&b, QEvent::MouseButtonPress, QPoint(20, 18), Qt::LeftButton);
        sendMouse(&b, QEvent::MouseButtonRelease, c.release, Qt::NoButton);
        EXPECT_EQ(clicked.size(), c.clicks) << c.release.x() << "," << c.release.y();
    }
    // A release without a press of its own (the press went elsewhere) is no click either.
    QSignalSpy clicked(&b, &TLIndicateButton::click);
    // This release has no matching press on the button.
    sendMouse(&b, QEvent::MouseButtonRelease, QPoint(100, 18), Qt::NoButton);
    EXPECT_EQ(clicked.size(), 0);
}

TEST(MenuAction, ChoosingARowHidesTheMenuAndReportsTheRow) {
    TLMenuAction menu;
    menu.setItems({{"one", "", {}}, {"two", "", {}}, {"three", "", {}}});
    // 284 wide. The height is 4 plus 38 per row plus 3, so 121 for three rows.
    EXPECT_EQ(menu.size(), QSize(284, 4 + 38 * 3 + 3));
    menu.show();
    QSignalSpy spy(&menu, &TLMenuAction::selectItem);
    const QPoint inRow1 = menu.rowRect(1).center();
    QTest::mouseMove(&menu, inRow1);
    sendMouse(&menu, QEvent::MouseMove, inRow1, Qt::NoButton);
    // The hovered row follows the pointer's move.
    EXPECT_EQ(menu.hoveredRow(), 1);
    sendMouse(&menu, QEvent::MouseButtonPress, inRow1, Qt::LeftButton);
    sendMouse(&menu, QEvent::MouseButtonRelease, inRow1, Qt::NoButton);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][0].toInt(), 1);
    EXPECT_FALSE(menu.isVisible());
}

TEST(MenuAction, OnlyAReleaseOnARowChoosesIt) {
    TLMenuAction menu;
    menu.setItems({{"one", "", {}}, {"two", "", {}}, {"three", "", {}}});
    const QPoint inRow1 = menu.rowRect(1).center();
    // One pixel above row 1 lies between the rows and belongs to neither.
    const QPoint gap(100, menu.rowRect(1).top() - 1); // between rows 0 and 1
    const struct {
        QPoint release;
        int row; // -1: nothing chosen, the menu stays open
    } cases[] = {
        {inRow1, 1},
        {menu.rowRect(2).center(), 2}, // slid to another row
        {gap, -1},
        {QPoint(menu.width() - 2, inRow1.y()), -1}, // right of the rows, still on the menu
        {QPoint(400, 400), -1},                     // off the menu
    };
    // The menu is shown again each round because a successful choice hides it. Each round presses
    // on row 1 and drags to the release point.
    for (const auto& c : cases) {
        menu.show();
        QSignalSpy spy(&menu, &TLMenuAction::selectItem);
        sendMouse(&menu, QEvent::MouseMove, inRow1, Qt::NoButton);
        sendMouse(&menu, QEvent::MouseButtonPress, inRow1, Qt::LeftButton);
        sendMouse(&menu, QEvent::MouseMove, c.release, Qt::LeftButton);
        sendMouse(&menu, QEvent::MouseButtonRelease, c.release, Qt::NoButton);
        // A release off every row chooses nothing and leaves the menu open.
        if (c.row < 0) {
            EXPECT_EQ(spy.size(), 0) << c.release.x() << "," << c.release.y();
            EXPECT_TRUE(menu.isVisible());
        } else {
            ASSERT_EQ(spy.size(), 1);
            EXPECT_EQ(spy[0][0].toInt(), c.row);
            EXPECT_FALSE(menu.isVisible());
        }
    }
}

class TipBox : public ::testing::Test {
protected:
    void SetUp() override {
        // create hands out a single shared box. It is hidden and messages are enabled so each test
        // starts alike, and TearDown re-enables messages after tests that turn them off.
        box = TLTipMessageBox::create();
        box->hide();
        TLTipMessageBox::setEnabled(true);
    }
    void TearDown() override { TLTipMessageBox::setEnabled(true); }
    TLTipMessageBox* box = nullptr;
};

TEST_F(TipBox, SizeFollowsTheTextUpToTheCap) {
    EXPECT_EQ(TLTipMessageBox::instance(), box);
    EXPECT_EQ(TLTipMessageBox::create(), box); // one box for the program

    box->display(QStringLiteral("Configuration saved"));
    const QFontMetrics fm(box->label()->font());
    const QRect b = fm.boundingRect(QStringLiteral("Configuration saved"));
    // The box is the text's bounding size plus 72 horizontally and 24 vertically. The label sits
    // at (32, 12), and the box rests 8 px above the bottom of the available area, centred within 1
    // px.
    EXPECT_EQ(box->size(), QSize(b.width() + 8 + 64, b.height() + 24));
    EXPECT_EQ(box->label()->pos(), QPoint(32, 12));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(box->geometry().bottom(), area.bottom() - 8);
    EXPECT_NEAR(box->geometry().center().x(), area.center().x(), 1);

    const QString longText(200, QLatin1Char('W'));
    box->display(longText);
    // 200 'W's exceed the cap, so the width stops at MaxWidth. The text is elided with an ellipsis
    // and the label stays inside the box.
    EXPECT_EQ(box->width(), TLTipMessageBox::MaxWidth);
    EXPECT_TRUE(box->label()->text().endsWith(QChar(0x2026))) << box->label()->text().toStdString();
    EXPECT_LE(box->label()->x() + box->label()->width(), TLTipMessageBox::MaxWidth);
}

// The X server's side of this (a key typed right after a tip reaches the program that had the
// focus) is tested under Xvfb in the integration tests.
TEST_F(TipBox, NeverTakesFocusOrInput) {
    // The box must not take focus or input, must not activate on show, and is a tool window.
    const Qt::WindowFlags f = box->windowFlags();
    EXPECT_TRUE(f.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(f.testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(f.testFlag(Qt::Tool));
    EXPECT_TRUE(box->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
}

TEST_F(TipBox, HidesAfterItsTimeAndItsTimerRunsOnlyWhileShown) {
    EXPECT_FALSE(box->timerActive());
    TLTipMessageBox::setEnabled(false);
    // With messages off, an unforced request shows nothing.
    TLTipMessageBox::request(QStringLiteral("quiet"));
    QApplication::processEvents();
    EXPECT_FALSE(box->isVisible());
    // A forced message shows while messages are off; requests may come from any thread.
    std::thread([] { TLTipMessageBox::request(QStringLiteral("from a worker"), true); }).join();
    // The worker's request reaches the box through the event loop, so the test waits up to 2 s for
    // it. The box then hides on its own within 4 s and its timer stops.
    EXPECT_TRUE(waitUntil([&] { return box->isVisible(); }, 2000));
    EXPECT_EQ(box->label()->text(), QStringLiteral("from a worker"));
    EXPECT_TRUE(box->timerActive());
    EXPECT_TRUE(waitUntil([&] { return !box->isVisible(); }, 4000));
    EXPECT_FALSE(box->timerActive());
}

TEST(DeviceSelector, HeightFollowsTheRowsAndTheFirstIsCurrent) {
    TLDeviceSelector s;
    QImage picture(200, 120, QImage::Format_ARGB32);
    picture.fill(Qt::gray);
    s.setDevices({{"GD1060", picture}, {"KL1260", picture}, {"CV156", picture}});
    // Each row is 128 px, and the selector is 16 px taller than its list. The first row starts
    // current.
    EXPECT_EQ(s.height(), 3 * 128 + 16);
    EXPECT_EQ(s.list()->height(), 3 * 128);
    EXPECT_EQ(s.list()->currentRow(), 0);
    EXPECT_EQ(s.list()->count(), 3);

    // Many tablets on a small screen: the list stops at the screen's height.
    QList<TLDeviceSelector::Device> many;
    for (int i = 0; i < 30; ++i)
        many.append({QStringLiteral("GD1060"), picture});
    // Thirty rows would exceed the screen, so the height is capped at the available height while
    // all 30 rows stay in the list.
    s.setDevices(many);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(s.height(), area.height());
    EXPECT_EQ(s.list()->count(), 30);
}

TEST(DeviceSelector, ClosesOnAClickAndOnEscape) {
    TLDeviceSelector s;
    s.setDevices({{"GD1060", {}}, {"KL1260", {}}});
    QSignalSpy spy(&s, &TLDeviceSelector::itemClick);
    s.popup(QPoint(10, 10));
    ASSERT_TRUE(s.isVisible());
    s.list()->setCurrentRow(1);
    // Clicking an item emits its row and closes the selector.
    s.slot_devList_itemClicked(s.list()->item(1));
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][0].toInt(), 1);
    EXPECT_FALSE(s.isVisible());

    s.popup(QPoint(10, 10));
    // Escape closes the selector without emitting a row.
    QTest::keyClick(&s, Qt::Key_Escape);
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(spy.size(), 1);
}

TEST(AboutPanel, ShowsEitherTheProductOrTheConnectRequest) {
    TLAboutPanel about(nullptr);
    about.applyPageName();
    // After applyPageName the window title is the class name.
    EXPECT_EQ(about.windowTitle(), QStringLiteral("TLAboutPanel"));
    EXPECT_EQ(about.size(), QSize(700, 500));
    about.show();
    auto visible = [&](const char* name) {
        return about.findChild<QWidget*>(QLatin1String(name))->isVisible();
    };
    // The sequence false, true, false checks visibility in both directions. The product labels
    // show only when connected, and the connect request shows only when disconnected.
    for (bool connected : {false, true, false}) {
        about.setConnected(connected);
        for (const char* n : {"banner", "version", "company", "copyright"})
            EXPECT_EQ(visible(n), connected) << n;
        EXPECT_EQ(visible("widgetDisconnected"), !connected);
    }
    EXPECT_EQ(about.findChild<QLabel*>("version")->text(), QStringLiteral("Version: 3.0.4.24"));
    EXPECT_EQ(about.findChild<QLabel*>("company")->text(), QStringLiteral("Company: TALVO"));
    EXPECT_EQ(about.findChild<QLabel*>("connMsg")->text(), QStringLiteral("Please connect your tablet. "));
    EXPECT_TRUE(about.findChild<QLabel*>("labHelp")->text().contains(TLAboutPanel::supportAddress(0)));
    // Language 1 puts its own support address into the help text, distinct from language 0's.
    about.setLanguage(1);
    EXPECT_TRUE(about.findChild<QLabel*>("labHelp")->text().contains(TLAboutPanel::supportAddress(1)));
    EXPECT_NE(TLAboutPanel::supportAddress(0), TLAboutPanel::supportAddress(1));
}
