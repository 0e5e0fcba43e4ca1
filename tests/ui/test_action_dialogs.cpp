// The action selector, its key capture and the dial dialog, offscreen.
#include "core/TLKeyNames.h"
#include "platform/linux/TLXTestKeyboard.h"
#include "ui/TLActionSelector.h"
#include "ui/TLDialActionDlg.h"
#include "ui/TLHotkeyLineEdit.h"
#include "ui/TLIndicateButton.h"
#include "ui/TLTitleBar.h"
#include "ui/TLUiServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <X11/keysym.h>
#include <gtest/gtest.h>

namespace {

// One key event as the X11 platform delivers it: key, modifiers held during the event, the native key
// code. Press = true.
struct Key {
    // press selects KeyPress or KeyRelease. mods are the modifiers Qt reports as held during this
    // event, not the ones the event changes.
    bool press;
    int key;
    Qt::KeyboardModifiers mods;
    // scan is the native key code. With 0 the capture has no layout entry to look up and must name
    // the key from the Qt key alone, as in "Shift+1 without the layout".
    quint32 scan = 0;
    // A repeated press stands for keyboard auto-repeat; the capture is expected to ignore it.
    bool repeat = false;
};

// The event carries no text, so the capture must name the key from key, modifiers and scan code.
// sendEvent delivers synchronously, so the field's text can be checked on the next line.
void send(QWidget* w, const Key& k) {
    QKeyEvent e(k.press ? QEvent::KeyPress : QEvent::KeyRelease, k.key, k.mods, k.scan, 0, 0, QString(),
                k.repeat);
    QApplication::sendEvent(w, &e);
}

// findChild searches recursively by object name. A missing child fails the test with its name and
// yields null.
template <typename T>
T* child(QWidget* parent, const char* name) {
    T* w = parent->findChild<T*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// QAbstractButton::click toggles and emits clicked synchronously, so the dialog has reacted before
// the next step.
void click(QWidget* parent, const char* name) {
    child<QAbstractButton>(parent, name)->click();
}

} // namespace

TEST(KeyCapture, NamesKeysAndModifiersAsTheInjectorReadsThem) {
    // A fake layout: key code 10 carries "1" at its first level (and "!" above), 38 carries "a".
    TLUiServices::setBaseKeysym([](quint32 code) -> quint32 {
        return code == 10 ? '1' : code == 38 ? 'a' : 0;
    });
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const auto ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, meta = Qt::MetaModifier;
    struct Case {
        const char* what;
        QList<Key> keys;
        const char* boxes; // ticked modifier boxes: "S" Shift, "C" Ctrl
        const char* shown;
        const char* row; // what Add puts in the list
    } cases[] = {
        {"Ctrl+Shift+S",
         {{true, Qt::Key_Control, none}, {true, Qt::Key_Shift, ctrl}, {true, Qt::Key_S, ctrl | shift}},
         "",
         "Ctrl+Shift+S",
         "Ctrl+Shift+S"},
        {"Shift box and S", {{true, Qt::Key_S, none}}, "S", "S", "Shift+S"},
        {"Shift held with the Shift box", {{true, Qt::Key_S, shift}}, "S", "S", "Shift+S"},
        {"Ctrl box and a held Shift are joined in order",
         {{true, Qt::Key_S, shift}},
         "C",
         "S",
         "Ctrl+Shift+S"},
        {"keypad 5", {{true, Qt::Key_5, Qt::KeypadModifier}}, "", "Num5", "Num5"},
        {"main 5", {{true, Qt::Key_5, none}}, "", "5", "5"},
        {"Win+E as Meta", {{true, Qt::Key_Meta, none}, {true, Qt::Key_E, meta}}, "", "Win+E", "Win+E"},
        {"Win+E as Super without a modifier bit",
         {{true, Qt::Key_Super_L, none}, {true, Qt::Key_E, none}},
         "",
         "Win+E",
         "Win+E"},
        {"Win+Shift+S", {{true, Qt::Key_S, meta | shift}}, "", "Shift+Win+S", "Shift+Win+S"},
        {"Shift+1 names the key, not the character",
         {{true, Qt::Key_Exclam, shift, 10}},
         "",
         "Shift+1",
         "Shift+1"},
        {"Shift+1 without the layout", {{true, Qt::Key_Exclam, shift, 0}}, "", "Shift+1", "Shift+1"},
        {"a letter by its key code", {{true, Qt::Key_A, ctrl, 38}}, "", "Ctrl+A", "Ctrl+A"},
        {"Backspace", {{true, Qt::Key_Backspace, none}}, "", "Backspace", "Backspace"},
        {"a released modifier is no longer held",
         {{true, Qt::Key_Control, none}, {false, Qt::Key_Control, ctrl}, {true, Qt::Key_Z, none}},
         "",
         "Z",
         "Z"},
        {"auto-repeat is ignored",
         {{true, Qt::Key_Z, ctrl}, {true, Qt::Key_X, ctrl, 0, true}},
         "",
         "Ctrl+Z",
         "Ctrl+Z"},
        {"only modifiers",
         {{true, Qt::Key_Control, none}, {true, Qt::Key_Alt, ctrl}},
         "",
         "Ctrl+Alt",
         "Ctrl+Alt"},
    };
    for (const Case& c : cases) {
        TLActionSelector dlg;
        // A keyboard action with empty text opens the dialog in keyboard mode with an empty list.
        // The later check that Add produced exactly one row relies on this.
        dlg.setAction(TLAction(TLActionKey, QString(), 0));
        // The boxes are ticked before any key arrives. Add then joins them with the captured key,
        // with Ctrl before Shift: the "C" box plus S pressed with Shift held shows "S" but adds
        // "Ctrl+Shift+S".
        if (QString(c.boxes).contains('S'))
            child<QCheckBox>(&dlg, "checkShift")->setChecked(true);
        if (QString(c.boxes).contains('C'))
            child<QCheckBox>(&dlg, "checkCtl")->setChecked(true);
        // The keys go straight to the capture field, in order, so earlier presses decide which
        // modifiers count as held.
        for (const Key& k : c.keys)
            send(dlg.hotKeyEdit(), k);
        EXPECT_EQ(dlg.hotKeyEdit()->text(), QString(c.shown)) << c.what;
        // Add moves the field's combination into the list and empties the field, which the last
        // check confirms.
        click(&dlg, "btnAdd");
        ASSERT_EQ(dlg.hotKeyList()->count(), 1) << c.what;
        EXPECT_EQ(dlg.hotKeyList()->item(0)->text(), QString(c.row)) << c.what;
        EXPECT_TRUE(dlg.hotKeyEdit()->text().isEmpty()) << c.what;
    }
    // The default lookup is restored so later tests do not see the fake layout.
    TLUiServices::setBaseKeysym({});
}

TEST(KeyCapture, FocusOutForgetsHeldModifiersAndTheFieldTakesNoText) {
    TLActionSelector dlg;
    dlg.setAction(TLAction(TLActionKey, QString(), 0));
    TLHotkeyLineEdit* edit = dlg.hotKeyEdit();
    // Ctrl is pressed and no release follows; the focus-out below must drop it from the held set.
    send(edit, {true, Qt::Key_Control, Qt::NoModifier});
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(edit, &out);
    // The release happened in another window; the next key comes without Ctrl.
    send(edit, {true, Qt::Key_Z, Qt::NoModifier});
    EXPECT_EQ(edit->text(), QStringLiteral("Z"));

    // No context menu, no drops and no input method: none of these can put text into the field.
    EXPECT_EQ(edit->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(edit->acceptDrops());
    EXPECT_FALSE(edit->testAttribute(Qt::WA_InputMethodEnabled));
    // The committed "hello" and the middle-button release, which would paste the X selection in a
    // plain line edit, must both leave the field at "Z".
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("hello"));
    QApplication::sendEvent(edit, &typed);
    QMouseEvent middle(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::MiddleButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(edit, &middle);
    EXPECT_EQ(edit->text(), QStringLiteral("Z"));
}

TEST(KeyCapture, EveryNameTheCaptureEmitsIsTypedBackAsTheSameKey) {
    // Name -> virtual key (the injector's table) -> keysym (the X keyboard) must give the key the
    // capture saw: the character itself, the keypad digit, or the named function key.
    const std::map<QString, unsigned long> functionSyms = {
        {"Esc", XK_Escape},
        {"Tab", XK_Tab},
        {"Backspace", XK_BackSpace},
        {"Enter", XK_Return},
        {"Inst", XK_Insert},
        {"Del", XK_Delete},
        {"Pause", XK_Pause},
        {"Print", XK_Print},
        {"Clear", XK_Clear},
        {"Home", XK_Home},
        {"End", XK_End},
        {"Left", XK_Left},
        {"Up", XK_Up},
        {"Right", XK_Right},
        {"Down", XK_Down},
        {"PgUp", XK_Prior},
        {"PgDn", XK_Next},
        {"Caps", XK_Caps_Lock},
        {"Num", XK_Num_Lock},
        {"Scroll", XK_Scroll_Lock},
        {"Apps", XK_Menu},
        {"Space", XK_space},
        {"Semicolon", XK_semicolon},
        {"Period", XK_period},
        {"Slash", XK_slash},
        {"+", XK_KP_Add},
        {"*", XK_KP_Multiply},
        {"/", XK_KP_Divide},
        {".", XK_KP_Decimal},
    };
    // Each name the capture can emit must go through the injector's table and the X keyboard and
    // come back as the same key. More than 80 names guards against an empty or cut-down list.
    const QStringList names = TLHotkeyLineEdit::emittableNames();
    ASSERT_GT(names.size(), 80);
    for (const QString& name : names) {
        int32_t vk = 0;
        // The name table is looked up in upper case, so "Esc" is found as "ESC".
        ASSERT_TRUE(tlKeyCodeForName(name.toUpper().toStdString(), vk)) << name.toStdString();
        const unsigned long sym = TLXTestKeyboard::keysymFor(uint16_t(vk), false);
        unsigned long expected = 0;
        // "Num" followed by one digit is a keypad key: "Num5" expects XK_KP_0 + 5, which is
        // XK_KP_5. "Num" alone has size 3 and falls through to Num_Lock in functionSyms.
        if (name.startsWith("Num") && name.size() == 4)
            expected = XK_KP_0 + (name.at(3).unicode() - '0');
        else if (name.size() >= 2 && name.startsWith('F') && name.mid(1).toInt() > 0)
            expected = XK_F1 + name.mid(1).toInt() - 1;
        else if (functionSyms.count(name))
            expected = functionSyms.at(name);
        else if (name.size() == 1)
            expected = name.at(0).toLower().unicode();
        // An expected value of 0 means the name fit no rule above, and it is reported as a failure
        // on its own.
        EXPECT_NE(expected, 0u) << name.toStdString();
        EXPECT_EQ(sym, expected) << name.toStdString();
    }
}

TEST(ActionSelector, ReturnsWhatTheFormShows) {
    QTemporaryDir dir;
    const QString tool = dir.filePath("tool");
    {
        QFile f(tool);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    // A file created by QFile gets no execute bit, so it is a regular file that cannot run.
    const QString notExecutable = dir.filePath("data.txt");
    QFile(notExecutable).open(QIODevice::WriteOnly);
    const QString desktop = dir.filePath("tool.desktop");
    // The .desktop copy shares the script's contents and execute permission, yet is expected to be
    // refused.
    QFile::copy(tool, desktop);
    QFile(desktop).setPermissions(QFile(tool).permissions());
    // The symlink points at the executable script, and is expected to be stored as the link path
    // given.
    const QString link = dir.filePath("link");
    QFile::link(tool, link);

    struct Case {
        const char* what;
        TLAction preset;
        std::function<void(TLActionSelector&)> edit;
        bool accepted;
        TLAction result;
    } cases[] = {
        {"untouched mouse Ctrl+wheel down", TLAction(TLActionMouse, {}, 8), [](TLActionSelector&) {}, true,
         TLAction(TLActionMouse, {}, 8)},
        {"untouched Ctrl+wheel up", TLAction(TLActionMouse, {}, 7), [](TLActionSelector&) {}, true,
         TLAction(TLActionMouse, {}, 7)},
        {"wheel up without Ctrl", TLAction(TLActionMouse, {}, 7),
         [](TLActionSelector& d) { child<QCheckBox>(&d, "checkCtl")->setChecked(false); }, true,
         TLAction(TLActionMouse, {}, 5)},
        {"Ctrl stays off a click", TLAction(),
         [](TLActionSelector& d) {
             // Ctrl is ticked while wheel down is chosen, then right click is picked. The stored
             // code is plain 3, so Ctrl does not carry over onto a click.
             click(&d, "radioMouse");
             click(&d, "radioWheelDown");
             child<QCheckBox>(&d, "checkCtl")->setChecked(true);
             click(&d, "radioRClick");
         },
         true, TLAction(TLActionMouse, {}, 3)},
        {"mouse with nothing chosen shows and stores Left Click", TLAction(),
         [](TLActionSelector& d) {
             click(&d, "radioMouse");
             EXPECT_TRUE(child<QAbstractButton>(&d, "radioLClick")->isChecked());
         },
         true, TLAction(TLActionMouse, {}, 1)},
        {"switch with nothing chosen shows and stores Screen Switch", TLAction(),
         [](TLActionSelector& d) {
             click(&d, "radioMisc");
             EXPECT_TRUE(child<QAbstractButton>(&d, "radioScreenSwitch")->isChecked());
         },
         true, TLAction(TLActionMisc, {}, 1)},
        {"pen/eraser", TLAction(),
         [](TLActionSelector& d) {
             click(&d, "radioMisc");
             click(&d, "radioBrushSwitch");
         },
         true, TLAction(TLActionMisc, {}, 2)},
        {"keyboard without rows stores None", TLAction(TLActionKey, "Ctrl+Z", 0),
         [](TLActionSelector& d) { click(&d, "btnClear"); }, true, TLAction()},
        {"two rows and one removed", TLAction(TLActionKey, "Ctrl+Z;;B; ", 0),
         [](TLActionSelector& d) {
             // From "Ctrl+Z;;B; " only two rows are shown, so the empty and blank entries are
             // dropped. Adding Ctrl+C and removing row 1 (B) leaves "Ctrl+Z;Ctrl+C".
             EXPECT_EQ(d.hotKeyList()->count(), 2);
             send(d.hotKeyEdit(), {true, Qt::Key_C, Qt::ControlModifier});
             click(&d, "btnAdd");
             d.hotKeyList()->setCurrentRow(1);
             click(&d, "btnSub");
         },
         true, TLAction(TLActionKey, "Ctrl+Z;Ctrl+C", 0)},
        {"a capture that was not added keeps the dialog open", TLAction(TLActionKey, "A", 0),
         [](TLActionSelector& d) {
             // B is captured but never added, and OK is refused while a capture is pending.
             send(d.hotKeyEdit(), {true, Qt::Key_B, Qt::NoModifier});
         },
         false, TLAction()},
        {"a ninth combination is refused", TLAction(TLActionKey, "1;2;3;4;5;6;7;8", 0),
         [](TLActionSelector& d) {
             // Eight rows is the limit, so Add leaves the list unchanged. clearKeys empties the
             // field so that the pending capture does not block OK, as it does in the case above.
             send(d.hotKeyEdit(), {true, Qt::Key_9, Qt::NoModifier});
             click(&d, "btnAdd");
             d.hotKeyEdit()->clearKeys();
         },
         true, TLAction(TLActionKey, "1;2;3;4;5;6;7;8", 0)},
        {"run an executable file", TLAction(),
         [&](TLActionSelector& d) {
             click(&d, "radioRun");
             d.appEdit()->setText(tool);
         },
         true, TLAction(TLActionRun, tool, 0)},
        {"run through a link", TLAction(),
         [&](TLActionSelector& d) {
             click(&d, "radioRun");
             d.appEdit()->setText(link);
         },
         true, TLAction(TLActionRun, link, 0)},
        {"a bare name in the program locations", TLAction(),
         [&](TLActionSelector& d) {
             click(&d, "radioRun");
             // The bare name "sh" is accepted because it is found in the program locations, and it
             // is stored as typed, not as a full path.
             d.appEdit()->setText("sh");
         },
         true, TLAction(TLActionRun, "sh", 0)},
        {"empty run path keeps the dialog open", TLAction(),
         [](TLActionSelector& d) { click(&d, "radioRun"); }, false, TLAction()},
        {"a file that cannot run", TLAction(),
         [&](TLActionSelector& d) {
             click(&d, "radioRun");
             d.appEdit()->setText(notExecutable);
         },
         false, TLAction()},
        {"a desktop entry", TLAction(),
         [&](TLActionSelector& d) {
             click(&d, "radioRun");
             d.appEdit()->setText(desktop);
         },
         false, TLAction()},
        {"a directory", TLAction(),
         [&](TLActionSelector& d) {
             click(&d, "radioRun");
             d.appEdit()->setText(dir.path());
         },
         false, TLAction()},
        {"none", TLAction(TLActionMouse, {}, 3), [](TLActionSelector& d) { click(&d, "radioNone"); }, true,
         TLAction()},
    };
    // Each case starts from a fresh dialog, so rows and choices never carry over between cases.
    for (const Case& c : cases) {
        TLActionSelector dlg;
        dlg.setAction(c.preset);
        c.edit(dlg);
        click(&dlg, "btnOK");
        // OK must both set isAccepted and give the dialog the Accepted result. The action is
        // compared only when the form was accepted.
        EXPECT_EQ(dlg.isAccepted(), c.accepted) << c.what;
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accepted) << c.what;
        if (c.accepted) {
            EXPECT_EQ(dlg.action().type, c.result.type) << c.what;
            EXPECT_EQ(dlg.action().code, c.result.code) << c.what;
            EXPECT_EQ(dlg.action().text, c.result.text) << c.what;
        }
    }
}

TEST(ActionSelector, EnablesTheControlsOfTheChosenKindAndBrowseFillsThePath) {
    TLActionSelector dlg;
    dlg.setAction(TLAction(TLActionMouse, {}, 1));
    // With left click chosen, the key field and Ctrl box are disabled. The wheel enables Ctrl but
    // not Shift. Run enables the path field and disables the mouse choices.
    EXPECT_FALSE(dlg.hotKeyEdit()->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(&dlg, "checkCtl")->isEnabled());
    click(&dlg, "radioWheelUp");
    EXPECT_TRUE(child<QCheckBox>(&dlg, "checkCtl")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(&dlg, "checkShift")->isEnabled());
    click(&dlg, "radioRun");
    EXPECT_TRUE(dlg.appEdit()->isEnabled());
    EXPECT_FALSE(child<QAbstractButton>(&dlg, "radioLClick")->isEnabled());

    // The chooser is replaced so Browse needs no file dialog. An empty string acts as a cancel and
    // leaves the path unchanged.
    TLUiServices::setProgramChooser([](QWidget*) { return QStringLiteral("/usr/bin/env"); });
    click(&dlg, "btnBrowse");
    EXPECT_EQ(dlg.appEdit()->text(), QStringLiteral("/usr/bin/env")); // slashes stay slashes
    TLUiServices::setProgramChooser([](QWidget*) { return QString(); });
    click(&dlg, "btnBrowse");
    EXPECT_EQ(dlg.appEdit()->text(), QStringLiteral("/usr/bin/env"));
    // The default chooser is restored for later tests.
    TLUiServices::setProgramChooser({});

    // Cancel and the title bar's close button reject.
    for (const char* name : {"btnCancel", "close"}) {
        TLActionSelector d;
        d.setAction(TLAction(TLActionMouse, {}, 2));
        click(&d, name);
        EXPECT_EQ(d.result(), QDialog::Rejected) << name;
        EXPECT_FALSE(d.isAccepted()) << name;
    }
}

TEST(DialDialog, KeepsEveryPairItDidNotShow) {
    // pair(n) makes a distinct left and right key action, so every kept pair can be told apart in
    // the result.
    auto pair = [](int n) {
        return TLActionPair{TLAction(TLActionKey, QStringLiteral("L%1").arg(n), 0),
                            TLAction(TLActionKey, QStringLiteral("R%1").arg(n), 0)};
    };
    QList<TLActionPair> six;
    for (int i = 1; i <= 6; ++i)
        six << pair(i);
    struct Case {
        const char* what;
        TLDialSetting in;
        QList<int> uncheck; // slots to uncheck
        QList<int> check;   // slots to check
        QList<int> out;     // numbers of the resulting pairs (0 = an empty pair)
    } cases[] = {
        {"six pairs untouched", {0, six}, {}, {}, {1, 2, 3, 4, 5, 6}},
        {"six pairs, slot 2 unchecked", {3, six}, {1}, {}, {1, 3, 4, 5, 6}},
        {"index outside the pairs", {7, {pair(1), pair(2)}}, {}, {}, {1, 2}},
        {"two pairs, first unchecked", {1, {pair(1), pair(2)}}, {0}, {}, {2}},
        {"an empty slot checked", {0, {pair(1)}}, {}, {2}, {1, 0}},
        {"no pairs", {0, {}}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        TLDialActionDlg dlg;
        dlg.setDial(2, c.in);
        // A slot box starts ticked exactly when the slot holds a pair.
        for (int i = 0; i < TLDialActionDlg::SlotCount; ++i)
            EXPECT_EQ(dlg.slotBox(i)->isChecked(), i < c.in.pairs.size()) << c.what << i;
        for (int s : c.uncheck)
            dlg.slotBox(s)->setChecked(false);
        for (int s : c.check)
            dlg.slotBox(s)->setChecked(true);
        click(&dlg, "btnOK");
        const TLDialSetting out = dlg.dialEntry();
        // The result index is 0 in every case, even when the input index was 7 with only two
        // pairs.
        EXPECT_EQ(out.index, 0) << c.what;
        QList<TLActionPair> expected;
        for (int n : c.out)
            expected << (n ? pair(n) : TLActionPair());
        EXPECT_EQ(out.pairs, expected) << c.what;
    }
}

TEST(DialDialog, EditsASlotThroughTheSelectorAndShowsItsText) {
    TLDialActionDlg dlg;
    // This is dial 1 with one pair: left A, right mouse code 5. The title and the left button text
    // come from these.
    dlg.setDial(1, {0, {{TLAction(TLActionKey, "A", 0), TLAction(TLActionMouse, {}, 5)}}});
    EXPECT_EQ(dlg.titleBar()->title(), QStringLiteral("[Dial 1]"));
    EXPECT_EQ(dlg.slotButton(0, false)->text(), QStringLiteral("A"));
    QString seenTitle;
    TLAction seenCurrent;
    // The editor stands in for the selector. It receives the title and the current action.
    // Returning true stores result; returning false leaves the slot unchanged.
    dlg.setSlotEditor([&](const QString& title, const TLAction& current, TLAction& result) {
        seenTitle = title;
        seenCurrent = current;
        result = TLAction(TLActionMouse, {}, TLMouseRightClick);
        return true;
    });
    // emit expands to nothing, so this is a plain click on the right button of slot 0. The editor
    // sees the title "Dial R1" and the current action, mouse code 5.
    emit dlg.slotButton(0, true)->click();
    EXPECT_EQ(seenTitle, QStringLiteral("Dial R1"));
    EXPECT_EQ(seenCurrent, TLAction(TLActionMouse, {}, 5));
    EXPECT_EQ(dlg.slotButton(0, true)->text(), TLAction(TLActionMouse, {}, 3).displayText());
    // This editor fills in result but returns false, so the left slot keeps "A".
    dlg.setSlotEditor([](const QString&, const TLAction&, TLAction& result) {
        result = TLAction(TLActionKey, "Z", 0);
        return false; // cancelled
    });
    emit dlg.slotButton(0, false)->click();
    click(&dlg, "btnOK");
    ASSERT_EQ(dlg.dialEntry().pairs.size(), 1);
    EXPECT_EQ(dlg.dialEntry().pairs[0].first, TLAction(TLActionKey, "A", 0));
    EXPECT_EQ(dlg.dialEntry().pairs[0].second, TLAction(TLActionMouse, {}, 3));
}
