/*
 * Builds the preset dialog by hand inside the framed window. It then loads a working copy of the
 * saved preset list and a snapshot of the running programs, sorted by name. Selecting a running
 * program puts its path in the read-only path box. Add, or a double-click on a program, turns that
 * path into a new preset; minus or a double-click on a user cell removes one, and C removes all.
 * Every change to the working list is followed by fillUserTable, so table column and list index
 * always agree. OK writes the copy back; Cancel drops it.
 */
#include "ui/TLPreseteSelector.h"
#include "config/TLPresetList.h"
#include "core/TLAppTracking.h"
#include "ui/ITLPageHost.h"
#include "ui/TLChildWidget.h"

#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <algorithm>

TLPreseteSelector::TLPreseteSelector(ITLPageHost* host, QWidget* parent)
    : TLFramedDialog(parent, 540, 520), m_host(host) {
    setObjectName(QStringLiteral("TLPreseteSelector"));
    setStyleSheet(QStringLiteral(
        "QLabel{font-size:12px;}#radioKey,#radioMouse,#radioMisc,#radioRun{font-size:14px;font-family:'Arial'"
        ";"
        "font-weight:bold;color:rgb(60,60,60);}QTableWidget::item:selected{background:rgb(222,225,230);color:"
        "rgb(50,50,50);}"));
    QFrame* f = frameWindow();
    // Both helpers capture the frame, so every control below is a child of it at a fixed pixel
    // rectangle.
    auto label = [f](const char* name, const QRect& r) { return tlChildWidget<QLabel>(f, name, r); };
    auto button = [f](const char* name, const QRect& r) { return tlChildWidget<QPushButton>(f, name, r); };
    m_labelUser = label("labelUser", {20, 40, 291, 16});
    m_tableUser = new QTableWidget(f);
    m_tableUser->setObjectName(QStringLiteral("tableUser"));
    m_tableUser->setGeometry(20, 62, 471, 54);
    m_tableUser->setShowGrid(false);
    m_tableUser->horizontalHeader()->hide();
    m_tableUser->verticalHeader()->hide();
    m_tableUser->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableUser->setSelectionMode(QAbstractItemView::SingleSelection);
    m_btnClear = button("btnClear", {498, 62, 24, 24});
    m_btnSub = button("btnSub", {498, 92, 24, 24});
    m_btnAdd = button("btnAdd", {498, 125, 24, 24});
    m_labelApps = label("labelApps", {20, 130, 301, 16});
    m_tableProcess = new QTableWidget(f);
    m_tableProcess->setObjectName(QStringLiteral("tableProcess"));
    m_tableProcess->setGeometry(20, 154, 501, 192);
    m_tableProcess->setColumnCount(1);
    m_tableProcess->verticalHeader()->hide();
    m_tableProcess->verticalHeader()->setDefaultSectionSize(28);
    m_tableProcess->setIconSize(QSize(48, 48));
    m_tableProcess->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableProcess->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableProcess->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableProcess->horizontalHeader()->setStretchLastSection(true);
    m_labelPath = label("labelPath", {20, 366, 251, 16});
    m_textAppPath = new QTextEdit(f);
    m_textAppPath->setObjectName(QStringLiteral("textAppPath"));
    m_textAppPath->setGeometry(20, 390, 501, 41);
    m_textAppPath->setReadOnly(true);
    // While this button stays hidden, the path box is filled only from the running-programs table.
    m_btnBrowse = button("btnBrowse", {20, 460, 75, 23});
    m_btnBrowse->hide();
    m_btnCancel = button("btnCancel", {340, 460, 75, 23});
    m_btnOK = button("btnOK", {446, 460, 75, 23});

    connect(m_tableProcess, &QTableWidget::itemSelectionChanged, this,
            &TLPreseteSelector::on_tableProcess_itemSelectionChanged);
    connect(m_tableProcess, &QTableWidget::itemDoubleClicked, this,
            &TLPreseteSelector::on_tableProcess_itemDoubleClicked);
    connect(m_tableUser, &QTableWidget::doubleClicked, this, &TLPreseteSelector::on_tableUser_doubleClicked);
    connect(m_btnClear, &QPushButton::clicked, this, &TLPreseteSelector::on_btnClear_clicked);
    connect(m_btnSub, &QPushButton::clicked, this, &TLPreseteSelector::on_btnSub_clicked);
    connect(m_btnAdd, &QPushButton::clicked, this, &TLPreseteSelector::on_btnAdd_clicked);
    connect(m_btnBrowse, &QPushButton::clicked, this, &TLPreseteSelector::on_btnBrowse_clicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &TLPreseteSelector::on_btnCancel_clicked);
    connect(m_btnOK, &QPushButton::clicked, this, &TLPreseteSelector::on_btnOK_clicked);

    // Runs after setColumnCount(1) on the process table, so its one header label has a column to
    // land on.
    retranslate();
    m_presets = appPresets();
    m_running = TLUiServices::runningPrograms();
    // Case-insensitive by name, then by exact path: "notepad" and "Notepad" compare equal by name,
    // so their paths decide the order and copies of one program sit side by side.
    std::sort(m_running.begin(), m_running.end(), [](const TLRunningProgram& a, const TLRunningProgram& b) {
        const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a.path < b.path;
    });
    fillProcessTable();
    fillUserTable();
}

void TLPreseteSelector::retranslate() {
    setTitle(tr("Application Hotkey Presets"));
    m_labelUser->setText(tr("Specify applications"));
    m_labelApps->setText(tr("Running applications"));
    m_labelPath->setText(tr("Path"));
    m_btnClear->setText(QStringLiteral("C"));
    m_btnClear->setToolTip(tr("Clear all"));
    m_btnSub->setText(QStringLiteral("-"));
    m_btnSub->setToolTip(tr("Remove"));
    m_btnAdd->setText(QStringLiteral("+"));
    m_btnAdd->setToolTip(tr("Add"));
    m_btnBrowse->setText(tr("Browse"));
    m_btnCancel->setText(tr("Cancel"));
    m_btnOK->setText(tr("OK"));
    m_tableProcess->setHorizontalHeaderLabels({tr("Application")});
}

void TLPreseteSelector::fillProcessTable() {
    // Row i shows m_running[i]; the selection handler depends on this, and the table is never
    // re-sorted.
    m_tableProcess->setRowCount(m_running.size());
    for (int i = 0; i < m_running.size(); ++i) {
        const TLRunningProgram& r = m_running.at(i);
        // Programs without an icon of their own get one looked up from their path.
        auto* item =
            new QTableWidgetItem(r.icon.isNull() ? TLUiServices::programIcon(r.path) : r.icon, r.name);
        item->setData(Qt::UserRole, r.path);
        m_tableProcess->setItem(i, 0, item);
    }
}

void TLPreseteSelector::fillUserTable() {
    // Rebuilt from scratch on every change, so column i is always preset i even after a removal in
    // the middle.
    m_tableUser->clear();
    m_tableUser->setRowCount(1);
    // A 48 px row with 48 px columns gives square cells around the 24 px icons.
    m_tableUser->setRowHeight(0, 48);
    // One cell per preset, whatever its name: the column is the preset's place in the list.
    m_tableUser->setColumnCount(m_presets.size());
    for (int i = 0; i < m_presets.size(); ++i) {
        const TLAppPresetPtr& p = m_presets.at(i);
        m_tableUser->setColumnWidth(i, 48);
        auto* cell = new QLabel;
        cell->setAlignment(Qt::AlignCenter);
        const QIcon icon = p->icon.isNull() ? TLUiServices::programIcon(p->path) : p->icon;
        cell->setPixmap(icon.pixmap(24, 24));
        // A preset without a name shows its path as the tooltip instead.
        cell->setToolTip(p->name.isEmpty() ? p->path : p->name);
        m_tableUser->setCellWidget(0, i, cell);
    }
}

void TLPreseteSelector::on_tableProcess_itemSelectionChanged() {
    // currentRow() is -1 when no row is current; that, or any row past the snapshot, leaves the
    // path box as it was.
    const int row = m_tableProcess->currentRow();
    if (row >= 0 && row < m_running.size())
        m_textAppPath->setPlainText(m_running.at(row).path);
}

void TLPreseteSelector::on_btnAdd_clicked() {
    // Blank text and a path that already has a preset are both ignored, so adding twice does
    // nothing.
    const QString path = m_textAppPath->toPlainText().trimmed();
    if (path.isEmpty() || tlPresetIndexForPath(m_presets, path) >= 0)
        return;
    // The preset's name comes from the file name of the path, not from the running-program entry.
    const QString name = tlCompleteBaseName(path);
    // The preset is stored under its name: a second program of the same name would overwrite it.
    if (name.isEmpty() || tlPresetNameTaken(m_presets, name))
        return;
    auto preset = std::make_shared<TLAppPreset>();
    preset->name = name;
    preset->path = path;
    // The kind is chosen from the upper-cased name together with the full path.
    preset->kind = tlApplicationKind(name.toUpper(), path);
    preset->icon = TLUiServices::programIcon(path);
    // With a connected tablet whose model has a default configuration, the new preset starts from
    // that default; with no host, no tablet, or no default, it starts from a copy of the current
    // device configuration.
    TLTabletContext context;
    const bool connected = m_host && m_host->currentTabletContext(context);
    if (!connected || !TLUiServices::defaultConfig(context.model, preset->config))
        preset->config = currentDeviceConfigCopy();
    // Only the working copy changes here; the saved list is untouched until OK.
    m_presets.append(preset);
    fillUserTable();
}

void TLPreseteSelector::on_tableProcess_itemDoubleClicked(QTableWidgetItem*) {
    // Order matters: the selection handler first copies the double-clicked row's path into the
    // box, and the add then reads it from there.
    on_tableProcess_itemSelectionChanged();
    on_btnAdd_clicked();
}

void TLPreseteSelector::on_btnSub_clicked() {
    // currentColumn() may still point past the end after a rebuild, so the column is checked
    // against the list and the current index must also be valid.
    const int column = m_tableUser->currentColumn();
    if (column < 0 || column >= m_presets.size() || !m_tableUser->currentIndex().isValid())
        return;
    // Relies on column i being preset i, as fillUserTable builds it.
    m_presets.removeAt(column);
    fillUserTable();
}

void TLPreseteSelector::on_tableUser_doubleClicked(QModelIndex) {
    // The clicked index is not used; removal goes by the table's current column, which the
    // double-click has just set.
    on_btnSub_clicked();
}

void TLPreseteSelector::on_btnClear_clicked() {
    m_presets.clear();
    fillUserTable();
}

void TLPreseteSelector::on_btnBrowse_clicked() {
    // An empty path (nothing chosen) leaves the box unchanged.
    const QString path = TLUiServices::chooseProgram(this);
    if (!path.isEmpty())
        m_textAppPath->setPlainText(path);
}

void TLPreseteSelector::on_btnOK_clicked() {
    // The whole working list replaces the saved one, removals included, before the dialog closes.
    setAppPresets(m_presets);
    accept();
}

void TLPreseteSelector::on_btnCancel_clicked() {
    // The working copy is simply dropped; the saved list was never touched.
    reject();
}
