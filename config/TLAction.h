#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>

enum TLActionType : quint32 {
    TLActionNone = 0,
    TLActionKey = 1,
    TLActionMouse = 2,
    TLActionMisc = 3,
    TLActionRun = 4,
};

enum TLMouseAction : quint32 {
    TLMouseLeftClick = 1,
    TLMouseMiddleClick = 2,
    TLMouseRightClick = 3,
    TLMouseDoubleClick = 4,
    TLMouseWheelUp = 5,
    TLMouseWheelDown = 6,
    TLMouseCtrlWheelUp = 7,
    TLMouseCtrlWheelDown = 8,
};

enum TLMiscAction : quint32 {
    TLMiscMonitorSwitch = 1,
    TLMiscPenEraser = 2,
};

// One configurable action of a key, pen button, dial direction or touch gesture.
class TLAction {
    Q_DECLARE_TR_FUNCTIONS(TLAction)

public:
    TLAction() = default;
    // Keeps text only for key and run actions and code only for mouse and misc actions.
    TLAction(quint32 type, const QString& text, quint32 code);

    quint32 type = TLActionNone;
    QString text;
    quint32 code = 0;

    // Stored word of the type ("none", "key", "mouse", "misc", "run"); empty for unknown types.
    QString typeName() const;
    // Stored element text: the decimal code for mouse and misc actions, text otherwise.
    QString commandText() const;
    // Translated text shown to the user; empty for none and unknown actions.
    QString displayText() const;
    // The key combinations of a key action: text split at ";" keeping empty parts.
    QStringList keyCombinations() const;

    bool operator==(const TLAction& o) const { return type == o.type && text == o.text && code == o.code; }
    bool operator!=(const TLAction& o) const { return !(*this == o); }
};

// The two actions of one dial function, one per turning direction.
struct TLActionPair {
    TLAction first;
    TLAction second;
    bool operator==(const TLActionPair& o) const { return first == o.first && second == o.second; }
};

struct TLDialSetting {
    qint32 index = 0; // the active pair
    QList<TLActionPair> pairs;

    // An index outside 0..pairs-1 (also any index when there are no pairs) becomes 0.
    void normalizeIndex();
    bool operator==(const TLDialSetting& o) const { return index == o.index && pairs == o.pairs; }
};

enum TLTouchEvent : quint16 {
    TLTouchTopSlide = 1,
    TLTouchBottomSlide = 2,
    TLTouchLeftSlide = 3,
    TLTouchRightSlide = 4,
    TLTouchTwoFingersClick = 5,
};

// Translated display text of a touch gesture code; empty for unknown codes.
QString touchEventDisplayText(quint16 code);
