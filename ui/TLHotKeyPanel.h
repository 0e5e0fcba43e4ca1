#pragma once

#include "config/TLDesignLayout.h"
#include "ui/TLPanel.h"

#include <QSharedPointer>
#include <functional>

class QGroupBox;
class QLabel;
class TLHotkeyPreview;
class TLIndicateButton;
class TLKeyLayoutPanel;
class TLSelectorButton;
class TLSwitchButton;

// The hot-key page: the connected tablet's picture with its controls, the assignment of the selected
// control, the four group switches, and the preview of every assignment while Tab is held.
//
// Keys follow the selected application preset; dials and touch gestures always belong to the device
// configuration (only it runs them), so their edits go there whatever preset is selected.
class TLHotKeyPanel : public TLPanel {
    Q_OBJECT

public:
    // The dialogs the page opens. chooseAction edits action (preselected) and returns whether the
    // user accepted; editDial does the same for a dial's setting. By default the action selector and
    // the dial action dialog; tests replace them.
    struct Dialogs {
        std::function<bool(QWidget* parent, const QString& title, TLAction& action)> chooseAction;
        std::function<bool(QWidget* parent, int dialId, TLDialSetting& setting)> editDial;
    };

    explicit TLHotKeyPanel(ITLPageHost* host, QWidget* parent = nullptr);
    ~TLHotKeyPanel() override;

    void setDialogs(Dialogs dialogs) { m_dialogs = std::move(dialogs); }

    void loadConfig(const TLDeviceConfig& config) override;
    void retranslate() override;
    void refreshPresets(int index) override;

    TLKeyLayoutPanel* keyLayout() const { return m_keyLayout; }
    TLIndicateButton* hotKeyButton() const { return m_btnHotKey; }
    TLHotkeyPreview* preview() const { return m_preview; }
    TLSwitchButton* switchButton(int bit) const;
    TLLayoutComponentPtr currentComponent() const { return m_current; }
    // The layout shown for a model: its own, or the substitute of the model table (then
    // softKeysForced is set).
    static QSharedPointer<const TLDesignLayout> layoutFor(const QString& model, bool* softKeysForced);
    // What the assignment button shows for a component, from the given tablet settings.
    static QString componentText(const TLLayoutComponent& component, const TLTabletConfig& tablet);
    // The tablet settings the page shows and edits: the device's, with the keys of the selected
    // preset when there is one.
    static TLTabletConfig effectiveTablet();

public slots:
    void slot_keyLayout_componentSelected(bool selected);
    void slot_btnHotKey_click();
    void slot_stateChanged_PKey(bool state);
    void slot_stateChanged_VKey(bool state);
    void slot_stateChanged_Dial(bool state);
    void slot_stateChanged_Touch(bool state);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setEnableBit(quint32 bit, bool on);
    void placeButton();
    void retranslateForm();

    Dialogs m_dialogs;
    QLabel* m_label;
    TLKeyLayoutPanel* m_keyLayout;
    TLIndicateButton* m_btnHotKey;
    TLHotkeyPreview* m_preview;
    QGroupBox* m_groupBox;
    QLabel* m_labelPKey;
    QLabel* m_labelVKey;
    QLabel* m_labelDial;
    QLabel* m_labelTouch;
    QLabel* m_labelLine;
    TLSwitchButton* m_sbtnPKey;
    TLSwitchButton* m_sbtnVKey;
    TLSwitchButton* m_sbtnDial;
    TLSwitchButton* m_sbtnTouch;
    TLSelectorButton* m_widgetAppPreset;
    TLLayoutComponentPtr m_current;
};
