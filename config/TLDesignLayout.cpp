/*
 * Turns an XML layout description into a TLDesignLayout. loadData scans the root's TABLET children
 * and sets the model, USB ids and work rectangle from each one. It then builds that element's KEY,
 * DIAL and TOUCH children into components through the parse helpers. Each component is filed under
 * the name that keyName, dialName or touchName makes from its own fields. The lookup accessors
 * rebuild the same name, so both sides depend on one format. Tag names match regardless of case
 * but attribute names do not, and components from repeated loads build up in the same map.
 */
#include "config/TLDesignLayout.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QStringList>

TLLayoutComponent::~TLLayoutComponent() = default;

namespace {

// "x,y,w,h" → rectangle parts; false unless there are exactly four.
bool parseRect(const QString& text, qint32 out[4]) {
    // A part that is not a number becomes 0 without failing: "1, 2, 30, 40" gives 1, 2, 30, 40,
    // while "a,b,c,d" gives four zeros and still returns true.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i)
        out[i] = parts.at(i).trimmed().toInt();
    return true;
}

quint16 parseHex16(QString text) {
    text = text.trimmed();
    // The prefix is optional, so "0x1A2B" and "1a2b" both give 0x1A2B. Text that is not
    // hexadecimal, or that exceeds 0xFFFF, gives 0.
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    return text.toUShort(nullptr, 16);
}

void setGeometry(TLLayoutComponent& c, const qint32 r[4]) {
    c.x = r[0];
    c.y = r[1];
    c.width = r[2];
    c.height = r[3];
    // rect is kept equal to the four separate fields, so either form can be read.
    c.rect = QRect(c.x, c.y, c.width, c.height);
}

TLLayoutComponentPtr parseKey(const QDomElement& e) {
    // All four attributes are required; an empty pointer makes loadData skip the element.
    if (!e.hasAttribute(QStringLiteral("id")) || !e.hasAttribute(QStringLiteral("rect")) ||
        !e.hasAttribute(QStringLiteral("radius")) || !e.hasAttribute(QStringLiteral("virtual")))
        return {};
    qint32 r[4];
    if (!parseRect(e.attribute(QStringLiteral("rect")), r))
        return {};
    const QStringList radius = e.attribute(QStringLiteral("radius")).split(QLatin1Char(','));
    // There must be exactly six comma-separated values, one per entry of shape; a non-number among
    // them becomes 0.
    if (radius.size() != 6)
        return {};
    auto key = QSharedPointer<TLLayoutKey>::create();
    key->id = e.attribute(QStringLiteral("id")).toInt();
    setGeometry(*key, r);
    for (int i = 0; i < 6; ++i)
        key->shape[static_cast<size_t>(i)] = radius.at(i).trimmed().toDouble();
    // Any value other than TRUE, in any case (for example "yes"), makes a hard key.
    key->isVirtual = e.attribute(QStringLiteral("virtual")).toUpper() == QLatin1String("TRUE");
    return key;
}

TLLayoutComponentPtr parseDial(const QDomElement& e) {
    if (!e.hasAttribute(QStringLiteral("id")) || !e.hasAttribute(QStringLiteral("r")) ||
        !e.hasAttribute(QStringLiteral("rect")))
        return {};
    qint32 r[4];
    if (!parseRect(e.attribute(QStringLiteral("rect")), r))
        return {};
    auto dial = QSharedPointer<TLLayoutDial>::create();
    dial->id = e.attribute(QStringLiteral("id")).toInt();
    // A value that is not a number, or that lies outside the 16-bit signed range, becomes 0.
    dial->radius = e.attribute(QStringLiteral("r")).toShort();
    setGeometry(*dial, r);
    return dial;
}

TLLayoutComponentPtr parseTouch(const QDomElement& e) {
    if (!e.hasAttribute(QStringLiteral("id")) || !e.hasAttribute(QStringLiteral("event")) ||
        !e.hasAttribute(QStringLiteral("rect")))
        return {};
    qint32 r[4];
    if (!parseRect(e.attribute(QStringLiteral("rect")), r))
        return {};
    auto touch = QSharedPointer<TLLayoutTouch>::create();
    touch->id = e.attribute(QStringLiteral("id")).toInt();
    touch->event = e.attribute(QStringLiteral("event")).toInt();
    setGeometry(*touch, r);
    return touch;
}

} // namespace

QString TLDesignLayout::keyName(bool isVirtual, int id) {
    // keyName(true, 5) gives "key-1-5" and keyName(false, 5) gives "key-0-5", so a hard key and a
    // soft key may share an id.
    return QStringLiteral("key-%1-%2").arg(isVirtual ? 1 : 0).arg(id);
}

QString TLDesignLayout::dialName(int id) {
    return QStringLiteral("dial-%1-0").arg(id);
}

QString TLDesignLayout::touchName(int id, int event) {
    // touchName(2, 7) gives "touch-2-7", so one id can hold several entries, one per event.
    return QStringLiteral("touch-%1-%2").arg(id).arg(event);
}

bool TLDesignLayout::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return loadData(file.readAll());
}

bool TLDesignLayout::loadData(const QByteArray& data) {
    QDomDocument doc;
    // On malformed XML nothing is changed and false is returned.
    if (!doc.setContent(data))
        return false;
    const QDomElement root = doc.documentElement();
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName().toUpper() != QLatin1String("TABLET"))
            continue;
        // Each attribute is taken only while every one before it was present.
        if (!e.hasAttribute(QStringLiteral("model")))
            continue;
        model = e.attribute(QStringLiteral("model"));
        if (!e.hasAttribute(QStringLiteral("vid")))
            continue;
        vendorId = parseHex16(e.attribute(QStringLiteral("vid")));
        if (!e.hasAttribute(QStringLiteral("pid")))
            continue;
        productId = parseHex16(e.attribute(QStringLiteral("pid")));
        if (!e.hasAttribute(QStringLiteral("workrect")))
            continue;
        qint32 r[4];
        // A bad work rectangle skips this element's components, although model and the ids were
        // already overwritten.
        if (!parseRect(e.attribute(QStringLiteral("workrect")), r))
            continue;
        workRect = QRect(r[0], r[1], r[2], r[3]);

        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            const QString tag = c.tagName().toUpper();
            TLLayoutComponentPtr comp;
            QString name;
            if (tag == QLatin1String("KEY")) {
                comp = parseKey(c);
                if (comp)
                    name = keyName(toKey(comp)->isVirtual, comp->id);
            } else if (tag == QLatin1String("DIAL")) {
                comp = parseDial(c);
                if (comp)
                    name = dialName(comp->id);
            } else if (tag == QLatin1String("TOUCH")) {
                comp = parseTouch(c);
                if (comp)
                    name = touchName(comp->id, toTouch(comp)->event);
            }
            // QMap::insert replaces an earlier component of the same name, so the last element
            // wins.
            if (comp)
                components.insert(name, comp);
        }
    }
    // Returns true even when no TABLET element or component was usable.
    return true;
}

QSharedPointer<TLLayoutKey> TLDesignLayout::toKey(const TLLayoutComponentPtr& c) {
    // Returns an empty pointer when c is empty or holds another kind.
    return qSharedPointerDynamicCast<TLLayoutKey>(c);
}

QSharedPointer<TLLayoutDial> TLDesignLayout::toDial(const TLLayoutComponentPtr& c) {
    return qSharedPointerDynamicCast<TLLayoutDial>(c);
}

QSharedPointer<TLLayoutTouch> TLDesignLayout::toTouch(const TLLayoutComponentPtr& c) {
    return qSharedPointerDynamicCast<TLLayoutTouch>(c);
}
