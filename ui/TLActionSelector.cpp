#include "ui/TLActionSelector.h"
#include "ui/TLChildWidget.h"
#include "ui/TLHotkeyLineEdit.h"
#include "ui/TLUiServices.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr int kMaxCombinations = 8;
}

TLActionSelector::TLActionSelector(QWidget* parent) : TLFramedDialog(parent, 480, 590) {
    setObjectName(QStringLiteral("TLActionSelector"));
    QFrame* f = frameWindow();
    setStyleSheet(QStringLiteral(
        "#radioKey,#radioMouse,#radioMisc,#radioRun,#radioNone{font-size:14px;font-weight:bold;"
        "color:rgb(60,60,60);}"));
    auto radio = [f](const char* name, const QRect& r) { return tlChildWidget<QRadioButton>(f, name, r); };
    auto button = [f](const char* name, const QRect& r) {
        auto* b = tlChildWidget<QPushButton>(f, name, r);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    auto check = [f](const char* name, const QRect& r) {
        auto* b = tlChildWidget<QCheckBox>(f, name, r);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    // Lines between the kinds, and above the buttons.
    const int lineY[] = {218, 336, 416, 490, 536};
    for (int i = 0; i < 5; ++i) {
        auto* line = new QWidget(f);
        line->setObjectName(i ? QStringLiteral("widget_%1").arg(i + 1) : QStringLiteral("widget"));
        line->setGeometry(20, lineY[i], 440, 1);
        line->setStyleSheet(QStringLiteral("background-color: rgb(147, 147, 147);"));
    }
    m_radioKey = radio("radioKey", {24, 40, 200, 32});
    m_list = new QListWidget(f);
    m_list->setObjectName(QStringLiteral("listHotKey"));
    m_list->setGeometry(94, 80, 321, 81);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_btnClear = button("btnClear", {424, 80, 24, 24});
    m_btnSub = button("btnSub", {424, 110, 24, 24});
    m_btnAdd = button("btnAdd", {424, 170, 24, 24});
    m_checkShift = check("checkShift", {90, 170, 61, 16});
    m_editHotKey = new TLHotkeyLineEdit(f);
    m_editHotKey->setObjectName(QStringLiteral("editHotKey"));
    m_editHotKey->setGeometry(244, 170, 171, 24);
    m_checkCtl = check("checkCtl", {90, 200, 71, 16});
    m_checkMeta = check("checkMeta", {170, 200, 80, 16});
    m_checkAlt = check("checkAlt", {250, 200, 91, 16});
    m_radioMouse = radio("radioMouse", {24, 220, 200, 32});
    m_radioLClick = radio("radioLClick", {90, 260, 125, 31});
    m_radioMClick = radio("radioMClick", {210, 260, 125, 31});
    m_radioRClick = radio("radioRClick", {340, 260, 125, 31});
    m_radioWheelUp = radio("radioWheelUp", {90, 300, 125, 31});
    m_radioWheelDown = radio("radioWheelDown", {210, 300, 125, 31});
    m_radioDbClick = radio("radioDbClick", {340, 300, 125, 31});
    m_radioMisc = radio("radioMisc", {24, 340, 200, 32});
    m_radioScreenSwitch = radio("radioScreenSwitch", {90, 380, 121, 31});
    m_radioBrushSwitch = radio("radioBrushSwitch", {210, 380, 131, 31});
    m_radioRun = radio("radioRun", {24, 420, 300, 32});
    m_editApp = new QLineEdit(f);
    m_editApp->setObjectName(QStringLiteral("editApp"));
    m_editApp->setGeometry(90, 460, 291, 24);
    m_btnBrowse = button("btnBrowse", {390, 460, 61, 24});
    m_radioNone = radio("radioNone", {24, 494, 300, 32});
    m_btnCancel = button("btnCancel", {270, 550, 75, 23});
    m_btnOK = button("btnOK", {376, 550, 75, 23});

    m_kinds = new QButtonGroup(this);
    m_kinds->addButton(m_radioKey, TLActionKey);
    m_kinds->addButton(m_radioMouse, TLActionMouse);
    m_kinds->addButton(m_radioMisc, TLActionMisc);
    m_kinds->addButton(m_radioRun, TLActionRun);
    m_kinds->addButton(m_radioNone, TLActionNone);
    for (QAbstractButton* b : m_kinds->buttons())
        b->setFocusPolicy(Qt::NoFocus);
    m_mouse = new QButtonGroup(this);
    m_mouse->addButton(m_radioLClick, TLMouseLeftClick);
    m_mouse->addButton(m_radioMClick, TLMouseMiddleClick);
    m_mouse->addButton(m_radioRClick, TLMouseRightClick);
    m_mouse->addButton(m_radioDbClick, TLMouseDoubleClick);
    m_mouse->addButton(m_radioWheelUp, TLMouseWheelUp);
    m_mouse->addButton(m_radioWheelDown, TLMouseWheelDown);
    m_switch = new QButtonGroup(this);
    m_switch->addButton(m_radioScreenSwitch, TLMiscMonitorSwitch);
    m_switch->addButton(m_radioBrushSwitch, TLMiscPenEraser);

    connect(m_kinds, &QButtonGroup::idClicked, this, &TLActionSelector::slot_action_buttonClicked);
    connect(m_mouse, &QButtonGroup::idClicked, this, &TLActionSelector::slot_mouse_buttonClicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &TLActionSelector::on_btnCancel_clicked);
    connect(m_btnOK, &QPushButton::clicked, this, &TLActionSelector::on_btnOK_clicked);
    connect(m_btnBrowse, &QPushButton::clicked, this, &TLActionSelector::on_btnBrowse_clicked);
    connect(m_btnClear, &QPushButton::clicked, this, &TLActionSelector::on_btnClear_clicked);
    connect(m_btnSub, &QPushButton::clicked, this, &TLActionSelector::on_btnSub_clicked);
    connect(m_btnAdd, &QPushButton::clicked, this, &TLActionSelector::on_btnAdd_clicked);
    connect(m_checkShift, &QCheckBox::stateChanged, this, &TLActionSelector::on_checkShift_stateChanged);
    connect(m_checkCtl, &QCheckBox::stateChanged, this, &TLActionSelector::on_checkCtl_stateChanged);
    connect(m_checkMeta, &QCheckBox::stateChanged, this, &TLActionSelector::on_checkMeta_stateChanged);
    connect(m_checkAlt, &QCheckBox::stateChanged, this, &TLActionSelector::on_checkAlt_stateChanged);

    retranslate();
    setAction(TLAction());
    m_editHotKey->setFocus();
}

bool TLActionSelector::choose(QWidget* parent, const QString& title, const TLAction& current,
                              TLAction& result) {
    TLActionSelector selector(parent);
    selector.setTitle(title);
    selector.setAction(current);
    if (selector.exec() != QDialog::Accepted)
        return false;
    result = selector.action();
    return true;
}

void TLActionSelector::retranslate() {
    m_radioKey->setText(tr("Keyboard"));
    m_btnClear->setText(QStringLiteral("C"));
    m_btnClear->setToolTip(tr("Clear all"));
    m_btnSub->setText(QStringLiteral("-"));
    m_btnSub->setToolTip(tr("Remove"));
    m_btnAdd->setText(QStringLiteral("+"));
    m_btnAdd->setToolTip(tr("Add"));
    m_checkShift->setText(tr("Shift"));
    m_checkCtl->setText(tr("Ctrl"));
    m_checkMeta->setText(tr("Win"));
    m_checkAlt->setText(tr("Alt"));
    m_radioMouse->setText(tr("Mouse"));
    m_radioLClick->setText(tr("Left Click"));
    m_radioMClick->setText(tr("Middle Click"));
    m_radioRClick->setText(tr("Right Click"));
    m_radioWheelUp->setText(tr("Wheel Up"));
    m_radioWheelDown->setText(tr("Wheel Down"));
    m_radioDbClick->setText(tr("Double Click"));
    m_radioMisc->setText(tr("Switch"));
    m_radioScreenSwitch->setText(tr("Screen Switch"));
    m_radioBrushSwitch->setText(tr("Pen/Eraser"));
    m_radioRun->setText(tr("Execute Application"));
    m_btnBrowse->setText(tr("Browse"));
    m_radioNone->setText(tr("None"));
    m_btnCancel->setText(tr("Cancel"));
    m_btnOK->setText(tr("OK"));
    if (!m_customTitle)
        TLFramedDialog::setTitle(tr("Hot Key Selector"));
}

void TLActionSelector::setTitle(const QString& title) {
    m_customTitle = true;
    TLFramedDialog::setTitle(title);
}

void TLActionSelector::enableKind(int kind) {
    const bool key = kind == TLActionKey;
    for (QWidget* w : std::initializer_list<QWidget*>{m_list, m_btnClear, m_btnSub, m_btnAdd, m_checkShift,
                                                      m_checkCtl, m_checkMeta, m_checkAlt, m_editHotKey})
        w->setEnabled(key);
    for (QAbstractButton* b : m_mouse->buttons())
        b->setEnabled(kind == TLActionMouse);
    for (QAbstractButton* b : m_switch->buttons())
        b->setEnabled(kind == TLActionMisc);
    m_editApp->setEnabled(kind == TLActionRun);
    m_btnBrowse->setEnabled(kind == TLActionRun);
}

void TLActionSelector::setAction(const TLAction& action) {
    enableKind(int(action.type));
    switch (action.type) {
    case TLActionKey: {
        m_radioKey->setChecked(true);
        m_list->clear();
        for (const QString& piece : action.keyCombinations())
            if (!piece.trimmed().isEmpty())
                m_list->addItem(piece);
        if (m_list->count())
            m_list->setCurrentRow(m_list->count() - 1);
        break;
    }
    case TLActionMouse: {
        m_radioMouse->setChecked(true);
        quint32 code = action.code;
        if (code == TLMouseCtrlWheelUp || code == TLMouseCtrlWheelDown) {
            m_checkCtl->setEnabled(true);
            m_checkCtl->setChecked(true);
            code = code == TLMouseCtrlWheelUp ? TLMouseWheelUp : TLMouseWheelDown;
        }
        if (QAbstractButton* b = m_mouse->button(int(code)))
            b->setChecked(true);
        else
            m_radioLClick->setChecked(true);
        if (code == TLMouseWheelUp || code == TLMouseWheelDown)
            m_checkCtl->setEnabled(true);
        break;
    }
    case TLActionMisc:
        m_radioMisc->setChecked(true);
        (action.code == TLMiscPenEraser ? m_radioBrushSwitch : m_radioScreenSwitch)->setChecked(true);
        break;
    case TLActionRun:
        m_radioRun->setChecked(true);
        m_editApp->setText(action.text);
        break;
    default:
        m_radioNone->setChecked(true);
        break;
    }
}

void TLActionSelector::slot_action_buttonClicked(int id) {
    enableKind(id);
    // A kind always shows a choice, and that choice is what OK stores.
    if (id == TLActionMouse && !m_mouse->checkedButton())
        m_radioLClick->setChecked(true);
    if (id == TLActionMisc && !m_switch->checkedButton())
        m_radioScreenSwitch->setChecked(true);
    if (id == TLActionMouse && (m_radioWheelUp->isChecked() || m_radioWheelDown->isChecked()))
        m_checkCtl->setEnabled(true);
    if (id == TLActionKey)
        m_editHotKey->setFocus();
}

void TLActionSelector::slot_mouse_buttonClicked(int) {
    m_checkCtl->setEnabled(m_radioWheelUp->isChecked() || m_radioWheelDown->isChecked());
}

int TLActionSelector::tickedModifiers() const {
    int mods = 0;
    if (m_checkCtl->isChecked())
        mods |= TLHotkeyLineEdit::ModCtrl;
    if (m_checkShift->isChecked())
        mods |= TLHotkeyLineEdit::ModShift;
    if (m_checkMeta->isChecked())
        mods |= TLHotkeyLineEdit::ModWin;
    if (m_checkAlt->isChecked())
        mods |= TLHotkeyLineEdit::ModAlt;
    return mods;
}

void TLActionSelector::on_btnAdd_clicked() {
    if (m_editHotKey->text().isEmpty() || m_list->count() >= kMaxCombinations)
        return;
    // The held modifiers and the ticked ones together, always in the same order.
    const int mods = m_editHotKey->capturedModifiers() | tickedModifiers();
    QString row = TLHotkeyLineEdit::modifierText(mods);
    const QString key = m_editHotKey->capturedKey();
    if (!key.isEmpty())
        row = row.isEmpty() ? key : row + QLatin1Char('+') + key;
    if (!row.isEmpty()) {
        m_list->addItem(row);
        m_list->setCurrentRow(m_list->count() - 1);
    }
    m_editHotKey->clearKeys();
    m_editHotKey->setFocus();
}

void TLActionSelector::on_btnSub_clicked() {
    const int row = m_list->currentRow();
    if (row >= 0)
        delete m_list->takeItem(row);
    if (m_list->count())
        m_list->setCurrentRow(m_list->count() - 1);
}

void TLActionSelector::on_btnClear_clicked() {
    m_list->clear();
    m_editHotKey->clearKeys();
}

void TLActionSelector::updateBoxesInUse() {
    m_editHotKey->setCheckBoxesInUse(tickedModifiers() != 0);
}
void TLActionSelector::on_checkShift_stateChanged(int) {
    updateBoxesInUse();
}
void TLActionSelector::on_checkCtl_stateChanged(int) {
    updateBoxesInUse();
}
void TLActionSelector::on_checkMeta_stateChanged(int) {
    updateBoxesInUse();
}
void TLActionSelector::on_checkAlt_stateChanged(int) {
    updateBoxesInUse();
}

void TLActionSelector::on_btnBrowse_clicked() {
    const QString path = TLUiServices::chooseProgram(this);
    if (path.isEmpty())
        return;
    m_editApp->setText(path);
    if (!TLUiServices::isRunnableProgram(path))
        m_editApp->selectAll();
}

void TLActionSelector::on_btnOK_clicked() {
    const int kind = m_kinds->checkedId();
    if (kind == TLActionKey && !m_editHotKey->text().isEmpty()) {
        // A captured combination that was not added: the user adds or clears it first.
        m_editHotKey->setFocus();
        m_editHotKey->selectAll();
        return;
    }
    TLAction result;
    switch (kind) {
    case TLActionKey: {
        QStringList rows;
        for (int i = 0; i < m_list->count(); ++i)
            rows << m_list->item(i)->text();
        if (!rows.isEmpty())
            result = TLAction(TLActionKey, rows.join(QLatin1Char(';')), 0);
        break;
    }
    case TLActionMouse: {
        quint32 code = m_mouse->checkedId() > 0 ? quint32(m_mouse->checkedId()) : quint32(TLMouseLeftClick);
        if (m_checkCtl->isChecked() && code == TLMouseWheelUp)
            code = TLMouseCtrlWheelUp;
        else if (m_checkCtl->isChecked() && code == TLMouseWheelDown)
            code = TLMouseCtrlWheelDown;
        result = TLAction(TLActionMouse, QString(), code);
        break;
    }
    case TLActionMisc:
        result = TLAction(TLActionMisc, QString(),
                          m_radioBrushSwitch->isChecked() ? TLMiscPenEraser : TLMiscMonitorSwitch);
        break;
    case TLActionRun: {
        const QString path = m_editApp->text().trimmed();
        if (!TLUiServices::isRunnableProgram(path)) {
            // Nothing that could run: keep the dialog open on the path.
            m_editApp->setFocus();
            m_editApp->selectAll();
            return;
        }
        result = TLAction(TLActionRun, path, 0);
        break;
    }
    default:
        break;
    }
    m_action = result;
    m_accepted = true;
    accept();
}

void TLActionSelector::on_btnCancel_clicked() {
    reject();
}
