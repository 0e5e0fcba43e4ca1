/*
 * Edits one dial's left and right action pairs in four fixed slots. setDial copies the first four
 * pairs into m_pairs and ticks their boxes, and keeps any further pairs aside in m_hidden. Each
 * slot button goes through editSlot to the replaceable m_editor, which changes only m_pairs and
 * the button texts. OK builds a TLDialSetting from the ticked slots followed by the hidden pairs
 * and stores it for dialEntry; Cancel and the title bar's close button reject without touching it.
 */
#include "ui/TLDialActionDlg.h"
#include "ui/TLActionSelector.h"
#include "ui/TLIndicateButton.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

TLDialActionDlg::TLDialActionDlg(QWidget* parent) : TLFramedDialog(parent, 580, 330) {
    setObjectName(QStringLiteral("TLDialActionDlg"));
    QFrame* f = frameWindow();
    m_labelLeft = new QLabel(f);
    m_labelLeft->setObjectName(QStringLiteral("labelLeft"));
    m_labelLeft->setGeometry(120, 40, 101, 36);
    m_labelRight = new QLabel(f);
    m_labelRight->setObjectName(QStringLiteral("labelRight"));
    m_labelRight->setGeometry(380, 40, 101, 36);
    for (int i = 0; i < SlotCount; ++i) {
        // Rows are 40 pixels apart from y=88, so slot 0 sits at 88 and slot 3 at 208. The box is 4
        // pixels lower so it lines up with the 32-pixel buttons.
        const int y = 88 + 40 * i;
        auto* box = new QCheckBox(f);
        box->setObjectName(QStringLiteral("checkBox%1").arg(i + 1));
        box->setGeometry(30, y + 4, 21, 24);
        m_boxes[size_t(i)] = box;
        for (bool right : {false, true}) {
            auto* b = new TLIndicateButton(f);
            b->setObjectName(QStringLiteral("btn_%1%2").arg(right ? 'r' : 'l').arg(i + 1));
            b->setGeometry(right ? 320 : 70, y, 230, 32);
            b->setRadius(4, 4);
            b->setDirection(right);
            (right ? m_right : m_left)[size_t(i)] = b;
            // i and right are captured by value, so each of the eight buttons edits its own slot
            // and side.
            connect(b, &TLIndicateButton::click, this, [this, i, right] { editSlot(i, right); });
        }
    }
    m_btnCancel = new QPushButton(f);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnCancel->setGeometry(360, 280, 80, 26);
    m_btnOK = new QPushButton(f);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->setGeometry(470, 280, 80, 26);
    connect(m_btnCancel, &QPushButton::clicked, this, &TLDialActionDlg::on_btnCancel_clicked);
    connect(m_btnOK, &QPushButton::clicked, this, &TLDialActionDlg::on_btnOK_clicked);
    // The default editor opens the selector with no parent widget.
    m_editor = [](const QString& title, const TLAction& current, TLAction& result) {
        return TLActionSelector::choose(nullptr, title, current, result);
    };
    retranslate();
}

void TLDialActionDlg::retranslate() {
    // Example: dial 2 gives the title "[Dial 2]" in the current language. setDial calls this again
    // so that the new id shows.
    setTitle(QStringLiteral("[%1 %2]").arg(tr("Dial")).arg(m_dialId));
    m_labelLeft->setText(tr("Left"));
    m_labelRight->setText(tr("Right"));
    m_btnCancel->setText(tr("Cancel"));
    m_btnOK->setText(tr("OK"));
    refreshTexts();
}

void TLDialActionDlg::setDial(int dialId, const TLDialSetting& setting) {
    m_dialId = dialId;
    m_hidden.clear();
    // The pairs are shown whatever the active index says: an index that points nowhere must not
    // make OK erase them.
    for (int i = 0; i < SlotCount; ++i) {
        // Example: six pairs fill and tick slots 0 to 3 and put pairs 4 and 5 in m_hidden. Two
        // pairs tick slots 0 and 1 and leave slots 2 and 3 as default pairs with their boxes
        // unticked.
        const bool used = i < setting.pairs.size();
        m_pairs[size_t(i)] = used ? setting.pairs.at(i) : TLActionPair();
        m_boxes[size_t(i)]->setChecked(used);
    }
    for (int i = SlotCount; i < setting.pairs.size(); ++i)
        m_hidden << setting.pairs.at(i);
    retranslate();
}

void TLDialActionDlg::refreshTexts() {
    for (int i = 0; i < SlotCount; ++i) {
        m_left[size_t(i)]->setText(m_pairs[size_t(i)].first.displayText());
        m_right[size_t(i)]->setText(m_pairs[size_t(i)].second.displayText());
    }
}

void TLDialActionDlg::editSlot(int slot, bool right) {
    const QString title =
        tr("Dial") +
        QStringLiteral(" %1%2").arg(right ? QStringLiteral("R") : QStringLiteral("L")).arg(slot + 1);
    TLActionPair& pair = m_pairs[size_t(slot)];
    TLAction result;
    // A cancelled editor leaves the pair as it was. Editing does not tick the slot's box, so an
    // unticked slot stays out of the result even after an edit.
    if (!m_editor(title, right ? pair.second : pair.first, result))
        return;
    (right ? pair.second : pair.first) = result;
    refreshTexts();
}

void TLDialActionDlg::slot_btnl1_click() {
    editSlot(0, false);
}
void TLDialActionDlg::slot_btnl2_click() {
    editSlot(1, false);
}
void TLDialActionDlg::slot_btnl3_click() {
    editSlot(2, false);
}
void TLDialActionDlg::slot_btnl4_click() {
    editSlot(3, false);
}
void TLDialActionDlg::slot_btnr1_click() {
    editSlot(0, true);
}
void TLDialActionDlg::slot_btnr2_click() {
    editSlot(1, true);
}
void TLDialActionDlg::slot_btnr3_click() {
    editSlot(2, true);
}
void TLDialActionDlg::slot_btnr4_click() {
    editSlot(3, true);
}

void TLDialActionDlg::on_btnOK_clicked() {
    TLDialSetting result;
    for (int i = 0; i < SlotCount; ++i)
        if (m_boxes[size_t(i)]->checkState() == Qt::Checked)
            result.pairs << m_pairs[size_t(i)];
    result.pairs << m_hidden;
    result.index = 0;
    m_result = result;
    accept();
}

void TLDialActionDlg::on_btnCancel_clicked() {
    reject();
}
