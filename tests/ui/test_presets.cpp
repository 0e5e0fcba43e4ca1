// The preset selector button and the preset dialog, offscreen.
#include "config/TLConfigHolders.h"
#include "config/TLPresetList.h"
#include "ui/ITLPageHost.h"
#include "ui/TLMenuAction.h"
#include "ui/TLPreseteSelector.h"
#include "ui/TLSelectorButton.h"
#include "ui/TLUiServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// A stub page host in which only currentTabletContext matters. It reports the model and claims a
// tablet only when model is non-empty, so a test picks the defaults of new presets by setting
// model.
struct FakeHost : ITLPageHost {
    QString model; // empty: no tablet
    void notifyConfigChanged(bool) override {}
    bool currentTabletContext(TLTabletContext& c) const override {
        c.model = model;
        return !model.isEmpty();
    }
    void refreshScreens() override {}
    void showTip(const QString&, bool) override {}
};

// Builds a preset for the given path. A null name falls back to the path's last '/' section, so
// "/bin/p3" is named "p3". Passing "" instead keeps the name empty, which is how the
// trailing-slash preset below gets no name.
TLAppPresetPtr preset(const QString& path, const QString& name = QString()) {
    auto p = std::make_shared<TLAppPreset>();
    p->path = path;
    p->name = name.isNull() ? path.section('/', -1) : name;
    return p;
}

// Reduces presets to their paths so lists compare by value with EXPECT_EQ, whatever preset objects
// they hold.
QStringList paths(const QList<TLAppPresetPtr>& list) {
    QStringList out;
    for (const TLAppPresetPtr& p : list)
        out << p->path;
    return out;
}

// Finds the button by object name and clicks it. An unknown name dereferences a null pointer, so
// the names must match the dialog's object names.
void click(QWidget* parent, const char* name) {
    parent->findChild<QAbstractButton*>(QLatin1String(name))->click();
}

class Presets : public ::testing::Test {
protected:
    // The preset list and current index are global and outlive a test, so they are reset here. The
    // four running programs include two named gimp in different folders, and the default-config
    // service knows only model "TM-10".
    void SetUp() override {
        clearAppPresets();
        setCurrentAppPresetIndex(-1);
        TLUiServices::setRunningPrograms([] {
            return QList<TLRunningProgram>{{"krita", "/opt/krita/bin/krita", QIcon()},
                                           {"gimp", "/usr/bin/gimp", QIcon()},
                                           {"painter", "/home/u/.wine/drive_c/Painter/painter.exe", QIcon()},
                                           {"gimp", "/opt/gimp/bin/gimp", QIcon()}};
        });
        TLUiServices::setDefaultConfig([](const QString& model, TLDeviceConfig& c) {
            if (model != "TM-10")
                return false;
            c.pen.buttons[1] = TLAction(TLActionKey, "Default", 0);
            return true;
        });
    }
    void TearDown() override {
        // Clears both services so later tests do not see these fakes.
        TLUiServices::setRunningPrograms({});
        TLUiServices::setDefaultConfig({});
    }
    // Selects the running program in row and adds it.
    static void addRow(TLPreseteSelector& d, int row) {
        // The cases imply the table's row order differs from the service's order: rows 0 and 1 are
        // /opt/gimp and /usr/bin/gimp, row 2 is krita and row 3 is painter.
        d.processTable()->setCurrentCell(row, 0);
        click(&d, "btnAdd");
    }
    FakeHost host;
};

} // namespace

// With 15 presets the menu holds 14 items: "All Applications", the first twelve presets, then
// "Edit Options...". Item i for i from 1 to 12 is preset i-1, so item 12 is p11.
TEST_F(Presets, MenuListsTwelvePresetsAndItsLastEntryOpensTheDialog) {
    QList<TLAppPresetPtr> many;
    for (int i = 0; i < 15; ++i)
        many << preset(QStringLiteral("/bin/p%1").arg(i));
    setAppPresets(many);
    TLSelectorButton button;
    QSignalSpy selected(&button, &TLSelectorButton::selectChanged);
    QSignalSpy mark(&button, &TLSelectorButton::markClicked);
    button.rebuildMenu();
    const auto& items = button.menu()->items();
    ASSERT_EQ(items.size(), 14);
    EXPECT_EQ(items.first().text, QStringLiteral("All Applications"));
    EXPECT_EQ(items.at(12).text, QStringLiteral("p11"));
    EXPECT_EQ(items.at(12).secondText, QStringLiteral("[p11] /bin/p11"));
    EXPECT_EQ(items.last().text, QStringLiteral("Edit Options..."));
    for (const auto& item : items)
        EXPECT_FALSE(item.pixmap.isNull()) << item.text.toStdString(); // no icon: the preset picture

    // Menu item 3 is reported as index 3 and shows preset p2, one lower because item 0 is the All
    // entry.
    emit button.menu()->selectItem(3);
    EXPECT_EQ(selected.takeFirst().at(0).toInt(), 3);
    EXPECT_EQ(button.currentText(), QStringLiteral("p2"));
    EXPECT_EQ(button.currentToolTip(), QStringLiteral("[p2] /bin/p2"));
    // The last item raises markClicked, not selectChanged, and leaves the current text as it was.
    emit button.menu()->selectItem(13);
    EXPECT_EQ(mark.count(), 1);
    EXPECT_TRUE(selected.isEmpty());
    EXPECT_EQ(button.currentText(), QStringLiteral("p2"));

    // A press on the mark (bottom-right corner) asks for the dialog; on the picture it opens the menu.
    button.resize(36, 36);
    // (33, 33) lies in the bottom-right corner of the 36 by 36 button, where the mark is.
    QMouseEvent onMark(QEvent::MouseButtonPress, QPointF(33, 33), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(&button, &onMark);
    EXPECT_EQ(mark.count(), 2);
    // resetToAll reports index 0, so listeners see the All entry chosen.
    button.resetToAll();
    EXPECT_EQ(selected.takeFirst().at(0).toInt(), 0);
    EXPECT_EQ(button.currentText(), QStringLiteral("All Applications"));
}

// Every case opens a fresh dialog over the same two stored presets, acts, and checks the working
// list and one user-table column per preset. It then cancels and expects the stored list
// unchanged. Only the final part presses OK and commits.
TEST_F(Presets, DialogAddsRemovesClearsAndOnlyOkReplacesTheList) {
    const QString other = "/usr/local/bin/other";
    setAppPresets({preset(other), preset("/data/tools/", "")}); // the second has no base name
    struct Case {
        const char* what;
        std::function<void(TLPreseteSelector&)> act;
        QStringList working; // the dialog's list afterwards
    } cases[] = {
        {"add the selected program",
         [](TLPreseteSelector& d) { addRow(d, 1); },
         {other, "/data/tools/", "/usr/bin/gimp"}},
        {"add twice",
         [](TLPreseteSelector& d) {
             // A second add of the same path leaves one entry.
             addRow(d, 1);
             addRow(d, 1);
         },
         {other, "/data/tools/", "/usr/bin/gimp"}},
        {"a second program of the same name is refused",
         [](TLPreseteSelector& d) {
             // Row 0 is /opt/gimp/bin/gimp. The /usr/bin/gimp added after it shares the name gimp
             // and is not added.
             addRow(d, 0);
             addRow(d, 1);
         },
         {other, "/data/tools/", "/opt/gimp/bin/gimp"}},
        {"add with nothing selected",
         [](TLPreseteSelector& d) { click(&d, "btnAdd"); },
         {other, "/data/tools/"}},
        {"a Windows program by its Unix path",
         [](TLPreseteSelector& d) { addRow(d, 3); },
         {other, "/data/tools/", "/home/u/.wine/drive_c/Painter/painter.exe"}},
        {"double click adds",
         [](TLPreseteSelector& d) {
             // A double click adds the row just as btnAdd does, here row 2, krita.
             d.processTable()->setCurrentCell(2, 0);
             emit d.processTable()->itemDoubleClicked(d.processTable()->item(2, 0));
         },
         {other, "/data/tools/", "/opt/krita/bin/krita"}},
        {"remove the preset without a name",
         [](TLPreseteSelector& d) {
             // Presets are columns of the user table, so column 1 is the second preset, the
             // nameless "/data/tools/".
             d.userTable()->setCurrentCell(0, 1);
             click(&d, "btnSub");
         },
         {other}},
        {"remove with nothing selected",
         [](TLPreseteSelector& d) { click(&d, "btnSub"); },
         {other, "/data/tools/"}},
        {"clear", [](TLPreseteSelector& d) { click(&d, "btnClear"); }, {}},
    };
    for (const Case& c : cases) {
        const QList<TLAppPresetPtr> before = appPresets();
        TLPreseteSelector d(&host);
        // Before any action each stored preset has a column, so 2.
        EXPECT_EQ(d.userTable()->columnCount(), 2) << c.what; // every preset has its cell
        c.act(d);
        EXPECT_EQ(paths(d.presets()), c.working) << c.what;
        EXPECT_EQ(d.userTable()->columnCount(), c.working.size()) << c.what;
        click(&d, "btnCancel");
        // Cancel must leave the global list as it was before the dialog opened.
        EXPECT_EQ(paths(appPresets()), paths(before)) << c.what;
    }
    TLPreseteSelector d(&host);
    addRow(d, 2);
    click(&d, "btnOK");
    EXPECT_EQ(paths(appPresets()), QStringList({other, "/data/tools/", "/opt/krita/bin/krita"}));
}

// The three models trace the fallback. "" means no tablet, so the current config is used. "TM-10"
// gets the service's default, "Default". "NoFile" makes the service return false, so it falls back
// to "Current".
TEST_F(Presets, NewPresetsStartFromTheModelDefaultsOrTheCurrentConfiguration) {
    TLDeviceConfig current;
    current.pen.buttons[1] = TLAction(TLActionKey, "Current", 0);
    setCurrentDeviceConfig(current);
    struct Case {
        QString model;
        QString button;
    } cases[] = {{"", "Current"}, {"TM-10", "Default"}, {"NoFile", "Current"}};
    for (const Case& c : cases) {
        host.model = c.model;
        TLPreseteSelector d(&host);
        addRow(d, 2);
        ASSERT_EQ(d.presets().size(), 1);
        const TLAppPresetPtr p = d.presets().first();
        EXPECT_EQ(p->name, QStringLiteral("krita"));
        // The running program's icon is a null QIcon, yet the preset gets a non-null icon.
        EXPECT_FALSE(p->icon.isNull());
        EXPECT_EQ(p->config.pen.buttons.value(1).text, c.button) << c.model.toStdString();
    }
    // The Windows program's preset is named without ".exe".
    TLPreseteSelector d(&host);
    addRow(d, 3);
    EXPECT_EQ(d.presets().first()->name, QStringLiteral("painter"));
}

// After the list is replaced, tlReselectPreset finds the old current preset by path. It returns
// and sets its new index, for example 1 when /bin/a is removed, or -1 when the path is gone.
TEST_F(Presets, TheCurrentPresetIsFoundAgainByItsProgram) {
    setAppPresets({preset("/bin/a"), preset("/bin/b"), preset("/bin/c")});
    setCurrentAppPresetIndex(2);
    struct Case {
        const char* what;
        QList<TLAppPresetPtr> after;
        int index;
    } cases[] = {
        {"a preset before it removed", {preset("/bin/b"), preset("/bin/c")}, 1},
        {"reordered", {preset("/bin/c"), preset("/bin/a")}, 0},
        {"gone", {preset("/bin/a"), preset("/bin/b")}, -1},
        {"all gone", {}, -1},
    };
    for (const Case& c : cases) {
        // Each case starts again from a/b/c with c current, since the previous case replaced both.
        setAppPresets({preset("/bin/a"), preset("/bin/b"), preset("/bin/c")});
        setCurrentAppPresetIndex(2);
        const QString path = currentAppPreset()->path;
        setAppPresets(c.after);
        EXPECT_EQ(tlReselectPreset(path), c.index) << c.what;
        EXPECT_EQ(currentAppPresetIndex(), c.index) << c.what;
    }
    // An empty path matches nothing.
    EXPECT_EQ(tlReselectPreset(QString()), -1);
}
