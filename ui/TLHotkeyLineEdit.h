#pragma once

#include <QLineEdit>
#include <QStringList>

// The line edit that captures one key combination: each key press shows the held modifiers and the
// pressed key's name ("Ctrl+Shift+Z"). It never takes typed, pasted or dropped text.
//
// A key is named by the character at the first level of the key in the current layout (Shift+1 is
// "Shift+1" on every layout), so that typing the name back through the current keymap presses the
// same key. Only names the keyboard injector can send are produced.
class TLHotkeyLineEdit : public QLineEdit {
    Q_OBJECT

public:
    enum Modifier { ModCtrl = 1, ModShift = 2, ModWin = 4, ModAlt = 8 };

    explicit TLHotkeyLineEdit(QWidget* parent = nullptr);

    // Clears the held modifiers, the captured key and the text.
    void clearKeys();
    void setCheckBoxesInUse(bool inUse) { m_boxesInUse = inUse; }
    bool checkBoxesInUse() const { return m_boxesInUse; }

    // The capture: the modifiers held at the last key press (Modifier bits) and the key's name
    // (empty when only modifiers were pressed).
    int capturedModifiers() const { return m_capturedMods; }
    QString capturedKey() const { return m_capturedKey; }

    // "Ctrl", "Shift", "Win", "Alt" for the bits that are set, in that order, joined by "+".
    static QString modifierText(int modifiers);
    // The Modifier bits named in a combination text ("Ctrl+Shift+S" -> Ctrl | Shift).
    static int modifiersIn(const QString& combination);
    // The name of a key, or empty when the key has none. scanCode is the native key code, used to
    // find the key's first-level character.
    static QString keyName(int qtKey, Qt::KeyboardModifiers modifiers, quint32 scanCode);
    // Every name keyName can return.
    static QStringList emittableNames();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int eventModifiers(const QKeyEvent* event) const;
    void showCapture();

    int m_heldKeys = 0; // modifier keys pressed here and not yet released
    int m_capturedMods = 0;
    QString m_capturedKey;
    bool m_boxesInUse = false;
};
