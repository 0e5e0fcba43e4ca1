#pragma once

#include "config/TLAction.h"
#include "ui/TLFramedDialog.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;
class TLHotkeyLineEdit;

// The dialog that edits one action: key combinations, a mouse action, a switch, a program to run,
// or nothing. What it returns is always what the form showed when OK was pressed.
class TLActionSelector : public TLFramedDialog {
    Q_OBJECT

public:
    explicit TLActionSelector(QWidget* parent = nullptr);
    // Shows the selector titled title over parent, starting from current. True, with the chosen
    // action in result, when the user pressed OK; false, result untouched, otherwise.
    static bool choose(QWidget* parent, const QString& title, const TLAction& current, TLAction& result);

    void setTitle(const QString& title);
    void setAction(const TLAction& action);
    // The result; valid after the dialog was accepted.
    TLAction action() const { return m_action; }
    bool isAccepted() const { return m_accepted; }

    // Parts of the form, for the pages' tests.
    TLHotkeyLineEdit* hotKeyEdit() const { return m_editHotKey; }
    QListWidget* hotKeyList() const { return m_list; }
    QLineEdit* appEdit() const { return m_editApp; }

    void retranslate();

public slots:
    void on_btnCancel_clicked();
    void on_btnOK_clicked();
    void on_btnBrowse_clicked();
    void slot_action_buttonClicked(int id);
    void slot_mouse_buttonClicked(int id);
    void on_btnClear_clicked();
    void on_btnSub_clicked();
    void on_btnAdd_clicked();
    void on_checkShift_stateChanged(int arg1);
    void on_checkCtl_stateChanged(int arg1);
    void on_checkMeta_stateChanged(int arg1);
    void on_checkAlt_stateChanged(int arg1);

private:
    void enableKind(int kind);
    void updateBoxesInUse();
    int tickedModifiers() const;

    QButtonGroup* m_kinds;
    QButtonGroup* m_mouse;
    QButtonGroup* m_switch;
    QRadioButton *m_radioKey, *m_radioMouse, *m_radioMisc, *m_radioRun, *m_radioNone;
    QRadioButton *m_radioLClick, *m_radioMClick, *m_radioRClick, *m_radioWheelUp, *m_radioWheelDown,
        *m_radioDbClick;
    QRadioButton *m_radioScreenSwitch, *m_radioBrushSwitch;
    QListWidget* m_list;
    QPushButton *m_btnClear, *m_btnSub, *m_btnAdd, *m_btnBrowse, *m_btnCancel, *m_btnOK;
    QCheckBox *m_checkShift, *m_checkCtl, *m_checkMeta, *m_checkAlt;
    TLHotkeyLineEdit* m_editHotKey;
    QLineEdit* m_editApp;
    TLAction m_action;
    bool m_accepted = false;
    bool m_customTitle = false;
};
