/*
 * Gives the action records of the configuration their text forms. The constructor keeps only the
 * field that matters for the type; typeName and commandText give the type word and element text
 * that the configuration writer stores, while displayText builds the translated label shown to the
 * user. It also splits key actions into combinations, brings a dial's index back into range and
 * labels touch gestures.
 */
#include "config/TLAction.h"

#include <algorithm>

namespace {

// File name without directories and without its last extension; both separators are accepted so
// that paths imported from another system still show a sensible name.
QString completeBaseName(const QString& path) {
    // lastIndexOf gives -1 when a separator is missing, so the later of the two wins and with
    // neither, mid(0) keeps the whole path: "C:\\Apps\\paint.tool.exe" gives "paint.tool".
    const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString fileName = path.mid(slash + 1);
    // Only the last dot ends the base name; a name like ".rc" gives an empty string.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

} // namespace

// Any other type is kept as given but stores neither text nor code, which stay at their defaults.
TLAction::TLAction(quint32 t, const QString& s, quint32 c) : type(t) {
    switch (t) {
    case TLActionKey:
    case TLActionRun:
        text = s;
        break;
    case TLActionMouse:
    case TLActionMisc:
        code = c;
        break;
    default:
        break;
    }
}

QString TLAction::typeName() const {
    switch (type) {
    case TLActionNone:
        return QStringLiteral("none");
    case TLActionKey:
        return QStringLiteral("key");
    case TLActionMouse:
        return QStringLiteral("mouse");
    case TLActionMisc:
        return QStringLiteral("misc");
    case TLActionRun:
        return QStringLiteral("run");
    default:
        return QString();
    }
}

QString TLAction::commandText() const {
    // Mouse and misc actions are stored as their decimal code, for example code 3 as "3".
    if (type == TLActionMouse || type == TLActionMisc)
        return QString::number(code);
    return text;
}

QString TLAction::displayText() const {
    switch (type) {
    case TLActionKey:
        return text;
    case TLActionMouse:
        switch (code) {
        case TLMouseLeftClick:
            return TLAction::tr("Left Click");
        case TLMouseMiddleClick:
            return TLAction::tr("Middle Click");
        case TLMouseRightClick:
            return TLAction::tr("Right Click");
        case TLMouseDoubleClick:
            return TLAction::tr("Double Click");
        case TLMouseWheelUp:
            return TLAction::tr("Wheel Up");
        case TLMouseWheelDown:
            return TLAction::tr("Wheel Down");
        case TLMouseCtrlWheelUp:
            // Only "Wheel Up" and "Wheel Down" are translated; the "Ctrl+" prefix stays as
            // written.
            return QStringLiteral("Ctrl+") + TLAction::tr("Wheel Up");
        case TLMouseCtrlWheelDown:
            return QStringLiteral("Ctrl+") + TLAction::tr("Wheel Down");
        default:
            return QString();
        }
    case TLActionMisc:
        switch (code) {
        case TLMiscMonitorSwitch:
            return TLAction::tr("Monitor Switch");
        case TLMiscPenEraser:
            return TLAction::tr("Pen/Eraser");
        default:
            return QString();
        }
    case TLActionRun:
        // Run actions show a translated label followed by the program's file name without
        // directories or last extension.
        return TLAction::tr("Appliction") + QStringLiteral(": ") + completeBaseName(text);
    default:
        return QString();
    }
}

QStringList TLAction::keyCombinations() const {
    // Empty parts are kept, so "Ctrl+C;;Alt+F4" gives three entries with an empty middle one, and
    // empty text gives one empty entry.
    return text.split(QLatin1Char(';'), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

void TLDialSetting::normalizeIndex() {
    // With no pairs, every index fails the size check and becomes 0.
    if (index < 0 || index >= pairs.size())
        index = 0;
}

QString touchEventDisplayText(quint16 code) {
    switch (code) {
    case TLTouchTopSlide:
        return TLAction::tr("TopSlide");
    case TLTouchBottomSlide:
        return TLAction::tr("BottomSlide");
    case TLTouchLeftSlide:
        return TLAction::tr("LeftSlide");
    case TLTouchRightSlide:
        return TLAction::tr("RightSlide");
    case TLTouchTwoFingersClick:
        return TLAction::tr("TowFingersClick");
    default:
        return QString();
    }
}
