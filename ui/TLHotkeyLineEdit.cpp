/*
 * Turns key presses into a combination text such as "Ctrl+Shift+Z" and refuses every other way of
 * entering text. keyPressEvent records the modifier keys it saw pressed in m_heldKeys
 * (keyReleaseEvent and focusOutEvent clear them) and merges them with the event's modifier flags.
 * It names the key through keyName, and showCapture writes the result. keyName tries keypad names,
 * then the function-key table, then the key's first-level character from the current layout or a
 * US fallback, and keeps only the characters characterName accepts. emittableNames collects every
 * name these helpers can give.
 */
#include "ui/TLHotkeyLineEdit.h"
#include "ui/TLUiServices.h"

#include <QHash>
#include <QKeyEvent>

namespace {

// Keys named by what they do rather than by a character.
const QHash<int, QString>& functionKeys() {
    // Built once on first use; Tab and Backtab share a name, as do Return and Enter, so the
    // table's values hold duplicates.
    static const QHash<int, QString> table = [] {
        QHash<int, QString> t;
        for (int i = 1; i <= 12; ++i)
            t.insert(Qt::Key_F1 + i - 1, QStringLiteral("F%1").arg(i));
        const std::pair<int, const char*> named[] = {
            {Qt::Key_Escape, "Esc"},    {Qt::Key_Tab, "Tab"},
            {Qt::Key_Backtab, "Tab"},   {Qt::Key_Backspace, "Backspace"},
            {Qt::Key_Return, "Enter"},  {Qt::Key_Enter, "Enter"},
            {Qt::Key_Insert, "Inst"},   {Qt::Key_Delete, "Del"},
            {Qt::Key_Pause, "Pause"},   {Qt::Key_Print, "Print"},
            {Qt::Key_Clear, "Clear"},   {Qt::Key_Home, "Home"},
            {Qt::Key_End, "End"},       {Qt::Key_Left, "Left"},
            {Qt::Key_Up, "Up"},         {Qt::Key_Right, "Right"},
            {Qt::Key_Down, "Down"},     {Qt::Key_PageUp, "PgUp"},
            {Qt::Key_PageDown, "PgDn"}, {Qt::Key_CapsLock, "Caps"},
            {Qt::Key_NumLock, "Num"},   {Qt::Key_ScrollLock, "Scroll"},
            {Qt::Key_Menu, "Apps"},     {Qt::Key_Space, "Space"},
        };
        for (const auto& n : named)
            t.insert(n.first, QLatin1String(n.second));
        return t;
    }();
    return table;
}

// Keypad keys other than the digits that the injector sends as keypad keys.
QString keypadName(int key) {
    switch (key) {
    case Qt::Key_Plus:
        return QStringLiteral("+");
    case Qt::Key_Asterisk:
        return QStringLiteral("*");
    case Qt::Key_Slash:
        return QStringLiteral("/");
    case Qt::Key_Period:
        return QStringLiteral(".");
    default:
        return QString();
    }
}

// The unshifted character of a US key, for when the layout cannot be asked.
char usBase(int key) {
    // Each character of shifted sits at the same index as its unshifted character in base, e.g.
    // '@' at index 1 maps to '2'; the loop stops at the terminating zero.
    static const char shifted[] = "!@#$%^&*()_+{}|:\"<>?~";
    static const char base[] = "1234567890-=[]\\;',./`";
    for (int i = 0; shifted[i]; ++i)
        if (key == shifted[i])
            return base[i];
    // Qt key codes for Latin letters are the upper-case codes, so 'A'..'Z' become lower case;
    // other printable codes stand for themselves, and anything else gives 0.
    if (key >= 'A' && key <= 'Z')
        return char(key - 'A' + 'a');
    if (key > 0x20 && key < 0x7F)
        return char(key);
    return 0;
}

// The name of a first-level character; empty when the injector could not type it back.
QString characterName(char c) {
    // Letters are expected in lower case and come back upper case ('q' gives "Q"); three
    // punctuation keys get word names, and any other character, such as '!', gives an empty name.
    if (c >= 'a' && c <= 'z')
        return QString(QChar(c - 'a' + 'A'));
    if (c >= '0' && c <= '9')
        return QString(QChar(c));
    switch (c) {
    case ';':
        return QStringLiteral("Semicolon");
    case '.':
        return QStringLiteral("Period");
    case '/':
        return QStringLiteral("Slash");
    case '-':
    case '=':
    case '[':
    case ']':
    case '\'':
    case ',':
    case '`':
    case '\\':
        return QString(QChar(c));
    default:
        return QString();
    }
}

// keyName returns an empty name for these, so pressing Ctrl alone captures only the modifier.
bool isModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

// Only these keys change m_heldKeys; AltGr and the Hyper keys count as modifier keys in
// isModifierKey but map to no Modifier bit.
int modifierOfKey(int key) {
    switch (key) {
    case Qt::Key_Control:
        return TLHotkeyLineEdit::ModCtrl;
    case Qt::Key_Shift:
        return TLHotkeyLineEdit::ModShift;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return TLHotkeyLineEdit::ModWin;
    case Qt::Key_Alt:
        return TLHotkeyLineEdit::ModAlt;
    default:
        return 0;
    }
}

} // namespace

TLHotkeyLineEdit::TLHotkeyLineEdit(QWidget* parent) : QLineEdit(parent) {
    // With the input method off, composed text does not arrive; inputMethodEvent also ignores any
    // that does.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
}

void TLHotkeyLineEdit::clearKeys() {
    m_heldKeys = 0;
    m_capturedMods = 0;
    m_capturedKey.clear();
    clear();
}

QString TLHotkeyLineEdit::modifierText(int modifiers) {
    QStringList parts;
    if (modifiers & ModCtrl)
        parts << QStringLiteral("Ctrl");
    if (modifiers & ModShift)
        parts << QStringLiteral("Shift");
    if (modifiers & ModWin)
        parts << QStringLiteral("Win");
    if (modifiers & ModAlt)
        parts << QStringLiteral("Alt");
    return parts.join(QLatin1Char('+'));
}

int TLHotkeyLineEdit::modifiersIn(const QString& combination) {
    int mods = 0;
    // Parts are trimmed and compared case-insensitively, "Meta" counts as Win, and parts that name
    // no modifier (the "S" in "Ctrl+Shift+S") are skipped.
    for (const QString& part : combination.split(QLatin1Char('+'))) {
        const QString p = part.trimmed().toUpper();
        if (p == QLatin1String("CTRL"))
            mods |= ModCtrl;
        else if (p == QLatin1String("SHIFT"))
            mods |= ModShift;
        else if (p == QLatin1String("WIN") || p == QLatin1String("META"))
            mods |= ModWin;
        else if (p == QLatin1String("ALT"))
            mods |= ModAlt;
    }
    return mods;
}

QString TLHotkeyLineEdit::keyName(int qtKey, Qt::KeyboardModifiers modifiers, quint32 scanCode) {
    if (isModifierKey(qtKey))
        return QString();
    // Keypad digits become "Num0".."Num9"; with the keypad flag, +, *, / and . keep their symbols
    // rather than main-key names such as "Period".
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return QStringLiteral("Num%1").arg(qtKey - Qt::Key_0);
        const QString name = keypadName(qtKey);
        if (!name.isEmpty())
            return name;
        if (qtKey == Qt::Key_Enter)
            return QStringLiteral("Enter");
        // Other keypad keys without Num Lock (arrows, Home, ...) are named as their main keys.
    }
    const auto fn = functionKeys().constFind(qtKey);
    if (fn != functionKeys().constEnd())
        return fn.value();
    // A character key: its first-level character in the current layout, else the US one.
    const quint32 sym = scanCode ? TLUiServices::baseKeysym(scanCode) : 0;
    char c = 0;
    if (sym > 0x20 && sym < 0x7F)
        c = char(sym);
    else if (sym == 0)
        c = usBase(qtKey);
    // The layout may report an upper-case letter, while characterName expects lower case.
    if (c >= 'A' && c <= 'Z')
        c = char(c - 'A' + 'a');
    return c ? characterName(c) : QString();
}

QStringList TLHotkeyLineEdit::emittableNames() {
    QStringList names;
    // Digits and letters go first; later groups skip names already listed, since the function
    // table repeats "Tab" and "Enter" and characterName repeats the digits.
    for (int i = 0; i <= 9; ++i)
        names << QString::number(i) << QStringLiteral("Num%1").arg(i);
    for (char c = 'A'; c <= 'Z'; ++c)
        names << QString(QChar(c));
    for (const QString& n : functionKeys())
        if (!names.contains(n))
            names << n;
    for (int key : {Qt::Key_Plus, Qt::Key_Asterisk, Qt::Key_Slash, Qt::Key_Period})
        if (!names.contains(keypadName(key)))
            names << keypadName(key);
    // Walks every printable ASCII character to pick up the punctuation names characterName allows.
    for (char c = 0x21; c < 0x7F; ++c) {
        const QString n = characterName(c);
        if (!n.isEmpty() && !names.contains(n))
            names << n;
    }
    return names;
}

int TLHotkeyLineEdit::eventModifiers(const QKeyEvent* event) const {
    const Qt::KeyboardModifiers m = event->modifiers();
    // Starts from the modifier keys seen pressed here, so a modifier whose own press was recorded
    // counts even if the event's flags lack it.
    int mods = m_heldKeys;
    if (m & Qt::ControlModifier)
        mods |= ModCtrl;
    if (m & Qt::ShiftModifier)
        mods |= ModShift;
    if (m & Qt::MetaModifier)
        mods |= ModWin;
    if (m & Qt::AltModifier)
        mods |= ModAlt;
    return mods;
}

void TLHotkeyLineEdit::keyPressEvent(QKeyEvent* event) {
    // Accepted without calling QLineEdit, so no key types text or is passed on to the parent;
    // auto-repeats are dropped so a held key does not recapture.
    event->accept();
    if (event->isAutoRepeat())
        return;
    const int key = event->key();
    m_heldKeys |= modifierOfKey(key);
    m_capturedMods = eventModifiers(event);
    // Each press replaces the capture; pressing Ctrl, then Shift, yields "Ctrl+Shift" with an
    // empty key.
    m_capturedKey = keyName(key, event->modifiers(), event->nativeScanCode());
    showCapture();
}

void TLHotkeyLineEdit::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
    if (event->isAutoRepeat())
        return;
    m_heldKeys &= ~modifierOfKey(event->key());
}

void TLHotkeyLineEdit::focusOutEvent(QFocusEvent* event) {
    // A release that happens elsewhere never reaches us.
    m_heldKeys = 0;
    QLineEdit::focusOutEvent(event);
}

void TLHotkeyLineEdit::showCapture() {
    // The held modifiers, with Shift left to its box while the boxes are in use (the box adds it).
    int mods = m_capturedMods;
    // Example: Ctrl+Shift+Z shows "Ctrl+Z" while the boxes are in use.
    if (m_boxesInUse)
        mods &= ~ModShift;
    QString text = modifierText(mods);
    if (!m_capturedKey.isEmpty())
        text = text.isEmpty() ? m_capturedKey : text + QLatin1Char('+') + m_capturedKey;
    setText(text);
}

void TLHotkeyLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    event->ignore();
}
void TLHotkeyLineEdit::mousePressEvent(QMouseEvent* event) {
    // Focus only: no selection paste from a middle click.
    setFocus(Qt::MouseFocusReason);
    event->accept();
}
// Mouse release, context menu and drag events are consumed without the base handlers, so no
// selection, menu or drop can change the text.
void TLHotkeyLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
void TLHotkeyLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}
void TLHotkeyLineEdit::dragEnterEvent(QDragEnterEvent* event) {
    event->ignore();
}
void TLHotkeyLineEdit::dropEvent(QDropEvent* event) {
    event->ignore();
}
