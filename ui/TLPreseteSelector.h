#pragma once

#include "config/TLConfigHolders.h"
#include "ui/TLFramedDialog.h"
#include "ui/TLUiServices.h"

#include <QModelIndex>

class ITLPageHost;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QTextEdit;

// The preset dialog: the programs that have presets, and the running programs to add from. It works
// on a copy of the preset list, which replaces the program's list only on OK.
class TLPreseteSelector : public TLFramedDialog {
    Q_OBJECT

public:
    TLPreseteSelector(ITLPageHost* host, QWidget* parent = nullptr);

    // The working copy.
    QList<TLAppPresetPtr> presets() const { return m_presets; }
    QTableWidget* userTable() const { return m_tableUser; }
    QTableWidget* processTable() const { return m_tableProcess; }
    QTextEdit* pathEdit() const { return m_textAppPath; }
    void retranslate();

public slots:
    void on_tableProcess_itemSelectionChanged();
    void on_btnCancel_clicked();
    void on_btnOK_clicked();
    void on_btnClear_clicked();
    void on_btnSub_clicked();
    void on_btnAdd_clicked();
    void on_btnBrowse_clicked();
    void on_tableProcess_itemDoubleClicked(QTableWidgetItem* item);
    void on_tableUser_doubleClicked(QModelIndex index);

private:
    void fillUserTable();
    void fillProcessTable();

    ITLPageHost* m_host;
    QList<TLAppPresetPtr> m_presets;
    QList<TLRunningProgram> m_running;
    QLabel *m_labelUser, *m_labelApps, *m_labelPath;
    QTableWidget* m_tableUser;
    QTableWidget* m_tableProcess;
    QTextEdit* m_textAppPath;
    QPushButton *m_btnClear, *m_btnSub, *m_btnAdd, *m_btnBrowse, *m_btnCancel, *m_btnOK;
};
