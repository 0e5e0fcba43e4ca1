#pragma once

#include "config/TLAction.h"
#include "ui/TLFramedDialog.h"

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class TLIndicateButton;

// The dialog that edits the action pairs of one dial (left and right turn) in four slots. Pairs
// beyond the fourth are not shown and are kept as they are.
class TLDialActionDlg : public TLFramedDialog {
    Q_OBJECT

public:
    static constexpr int SlotCount = 4;

    explicit TLDialActionDlg(QWidget* parent = nullptr);

    void setDial(int dialId, const TLDialSetting& setting);
    // The result after OK: the checked slots in order, then the pairs that were never shown; index 0.
    TLDialSetting dialEntry() const { return m_result; }

    QCheckBox* slotBox(int slot) const { return m_boxes[size_t(slot)]; }
    TLIndicateButton* slotButton(int slot, bool right) const {
        return right ? m_right[size_t(slot)] : m_left[size_t(slot)];
    }
    TLAction slotAction(int slot, bool right) const {
        return right ? m_pairs[size_t(slot)].second : m_pairs[size_t(slot)].first;
    }

    // How a slot's action is edited: returns true and the new action when the user accepted. The
    // default opens an action selector; tests replace it.
    using SlotEditor = std::function<bool(const QString& title, const TLAction& current, TLAction& result)>;
    void setSlotEditor(SlotEditor editor) { m_editor = std::move(editor); }

    void retranslate();

public slots:
    void on_btnCancel_clicked();
    void on_btnOK_clicked();
    void slot_btnl1_click();
    void slot_btnl2_click();
    void slot_btnl3_click();
    void slot_btnl4_click();
    void slot_btnr1_click();
    void slot_btnr2_click();
    void slot_btnr3_click();
    void slot_btnr4_click();

private:
    void editSlot(int slot, bool right);
    void refreshTexts();

    int m_dialId = 0;
    std::array<QCheckBox*, SlotCount> m_boxes{};
    std::array<TLIndicateButton*, SlotCount> m_left{};
    std::array<TLIndicateButton*, SlotCount> m_right{};
    std::array<TLActionPair, SlotCount> m_pairs{};
    QList<TLActionPair> m_hidden; // pairs after the fourth
    QLabel* m_labelLeft;
    QLabel* m_labelRight;
    QPushButton* m_btnCancel;
    QPushButton* m_btnOK;
    TLDialSetting m_result;
    SlotEditor m_editor;
};
