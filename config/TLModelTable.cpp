/*
 * Loads the tablet model table from a JSON resource built into the program and answers lookups on
 * it. instance builds one const table on first use. loadJson checks every entry with the read
 * helpers and the cross-field rules, and copies the result in only when the whole document passes,
 * so a failed load leaves the previous contents. Each model serves its numbered descriptor data
 * through indexedString. Lookups scan in file order; model and substitute names match regardless
 * of case, while rename entries match exactly.
 */
#include "config/TLModelTable.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <limits>

// Q_INIT_RESOURCE may only be used outside any namespace, which is why this helper sits at global
// scope.
static void initProductResources() {
    // The product data lives in a static library; make sure its resources are linked in.
    Q_INIT_RESOURCE(tl_product);
}

namespace {

// Numbers may be written as JSON numbers or as "0x..." strings.
bool readNumber(const QJsonObject& o, const char* key, quint32 maxValue, quint32* out, bool required) {
    const QJsonValue v = o.value(QLatin1String(key));
    // An absent key leaves *out untouched, so an optional field keeps whatever value it had.
    if (v.isUndefined())
        return !required;
    qint64 n = -1;
    if (v.isDouble()) {
        const double d = v.toDouble();
        // JSON numbers arrive as doubles: 3.0 is accepted as 3, while 2.5 and -1 fail.
        if (d < 0 || d != static_cast<double>(static_cast<qint64>(d)))
            return false;
        n = static_cast<qint64>(d);
    } else if (v.isString()) {
        bool ok = false;
        // Base 0 follows the C prefixes: "0x1F" gives 31, but a leading zero means octal, so "010"
        // gives 8.
        n = v.toString().toLongLong(&ok, 0);
        if (!ok)
            return false;
    } else {
        return false;
    }
    // For a quint8 field maxValue is 255, so 300 fails instead of wrapping.
    if (n < 0 || n > static_cast<qint64>(maxValue))
        return false;
    *out = static_cast<quint32>(n);
    return true;
}

template <typename T>
bool readField(const QJsonObject& o, const char* key, T* out, bool required = true) {
    // Starting from *out lets an absent optional field keep its default, and the limit comes from
    // T, for example 65535 for quint16.
    quint32 v = *out;
    if (!readNumber(o, key, std::numeric_limits<T>::max(), &v, required))
        return false;
    *out = static_cast<T>(v);
    return true;
}

bool readString(const QJsonObject& o, const char* key, QString* out, bool required = true) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return !required;
    if (!v.isString())
        return false;
    *out = v.toString();
    return true;
}

void putLittleEndian(QByteArray& out, quint32 value, int width) {
    // putLittleEndian(out, 0x123456, 3) appends 0x56, 0x34, 0x12; any bytes above width are
    // dropped.
    for (int i = 0; i < width; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

QByteArray TLModelInfo::string20Record() const {
    // maxX and maxY take three bytes each only for 3-byte coordinates. With 2 bytes the record is
    // 4 + 4 + 5 = 13 bytes, padded to 14; with 3 bytes it is 6 + 4 + 5 = 15, padded to 16. The
    // single-byte fields keep only their low 8 bits.
    const int w = coordBytes == 3 ? 3 : 2;
    QByteArray out;
    putLittleEndian(out, maxX, w);
    putLittleEndian(out, maxY, w);
    putLittleEndian(out, infoWord0, 2);
    putLittleEndian(out, infoWord1, 2);
    out.append(static_cast<char>(info4));
    out.append(static_cast<char>(keyCount));
    out.append(static_cast<char>(info6));
    out.append(static_cast<char>(dialKeyCount));
    out.append(static_cast<char>(info8));
    if (out.size() % 2) // string descriptors carry whole UTF-16 units
        out.append('\0');
    return out;
}

QByteArray TLModelInfo::string22Record() const {
    QByteArray out(4, '\0');
    out[0] = 1;                                  // record version
    out[2] = static_cast<char>(coordBytes == 3); // non-zero: 3-byte coordinates
    return out;
}

QByteArray TLModelInfo::indexedString(int index) const {
    switch (index) {
    case 2:
        return TLModelTable::utf16Bytes(deviceName);
    case 3:
        return TLModelTable::utf16Bytes(string3);
    case 20:
        return string20Record();
    case 22:
        return string22Record();
    case 23:
        return TLModelTable::utf16Bytes(string23);
    // Any other index yields an empty array.
    default:
        return {};
    }
}

QByteArray TLModelTable::utf16Bytes(const QString& text, int maxBytes) {
    // Keeps one character fewer than would fit: maxBytes 64 gives 31 characters in 62 bytes, and
    // any maxBytes below 4 gives an empty array.
    const int maxChars = qMax(0, maxBytes / 2 - 1);
    const QString cut = text.left(maxChars);
    QByteArray out;
    out.reserve(cut.size() * 2);
    for (const QChar c : cut) {
        // Writes the low byte first, as in UTF-16LE.
        out.append(static_cast<char>(c.unicode() & 0xFF));
        out.append(static_cast<char>(c.unicode() >> 8));
    }
    return out;
}

const TLModelTable& TLModelTable::instance() {
    // The lambda runs once, on the first call, even when callers arrive concurrently. A missing
    // resource or a failed parse leaves an empty table; only the parse failure logs a warning.
    static const TLModelTable table = [] {
        initProductResources();
        TLModelTable t;
        QFile f(QStringLiteral(":/product/models.json"));
        if (f.open(QIODevice::ReadOnly)) {
            QString error;
            if (!t.loadJson(f.readAll(), &error))
                qWarning("model table: %s", qPrintable(error));
        }
        return t;
    }();
    return table;
}

bool TLModelTable::loadJson(const QByteArray& json, QString* error) {
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (!doc.isObject())
        return fail(QStringLiteral("not a JSON object: %1").arg(parseError.errorString()));
    const QJsonObject root = doc.object();

    // Everything is built into t, so an early return leaves *this as it was.
    TLModelTable t;
    if (!readString(root, "maker", &t.m_maker))
        return fail(QStringLiteral("maker"));

    // A missing or non-array "models" value reads as an empty array, so the table may end up with
    // no models; the other lists behave the same way.
    const QJsonArray models = root.value(QLatin1String("models")).toArray();
    for (const QJsonValue v : models) {
        const QJsonObject o = v.toObject();
        TLModelInfo m;
        // The chain stops at the first failure, and fields passed false are optional and keep
        // their defaults when absent. A non-object entry reads as an empty object and fails on
        // name.
        bool ok = readString(o, "name", &m.name) && readString(o, "deviceName", &m.deviceName) &&
                  readString(o, "series", &m.series, false) && readField(o, "productId", &m.productId) &&
                  readString(o, "string3", &m.string3) && readString(o, "string23", &m.string23, false) &&
                  readField(o, "coordBytes", &m.coordBytes) && readField(o, "maxX", &m.maxX) &&
                  readField(o, "maxY", &m.maxY) && readField(o, "infoWord0", &m.infoWord0) &&
                  readField(o, "infoWord1", &m.infoWord1) && readField(o, "info4", &m.info4, false) &&
                  readField(o, "keyCount", &m.keyCount) && readField(o, "dialKeyCount", &m.dialKeyCount) &&
                  readField(o, "info6", &m.info6) && readField(o, "info8", &m.info8) &&
                  readField(o, "inputReportLength", &m.inputReportLength) &&
                  readField(o, "outputReportLength", &m.outputReportLength, false) &&
                  readString(o, "penModel", &m.penModel) &&
                  readString(o, "monitorIdentity", &m.monitorIdentity, false) &&
                  readField(o, "monitorCode", &m.monitorCode, false);
        if (!ok || m.name.isEmpty())
            return fail(QStringLiteral("model %1: missing or malformed field").arg(m.name));
        if (m.coordBytes != 2 && m.coordBytes != 3)
            return fail(QStringLiteral("model %1: coordBytes must be 2 or 3").arg(m.name));
        // The limit matches the bytes string20Record writes: 0xFFFFFF for 3-byte coordinates,
        // 0xFFFF for 2-byte ones.
        const quint32 limit = m.coordBytes == 3 ? 0xFFFFFFu : 0xFFFFu;
        if (m.maxX > limit || m.maxY > limit)
            return fail(QStringLiteral("model %1: maxima do not fit the coordinate width").arg(m.name));
        if (m.dialKeyCount > m.keyCount)
            return fail(QStringLiteral("model %1: more dial keys than keys").arg(m.name));
        // Names must be unique regardless of case, so "ABC" after "abc" fails.
        if (t.findByName(m.name))
            return fail(QStringLiteral("model %1 listed twice").arg(m.name));
        t.m_models.append(m);
    }

    for (const QJsonValue v : root.value(QLatin1String("pens")).toArray()) {
        TLPenModelInfo p;
        const QJsonObject o = v.toObject();
        if (!readString(o, "name", &p.name) || !readString(o, "description", &p.description, false))
            return fail(QStringLiteral("pen entry"));
        t.m_pens.append(p);
    }
    for (const QJsonValue v : root.value(QLatin1String("renames")).toArray()) {
        Rename r;
        const QJsonObject o = v.toObject();
        if (!readString(o, "deviceName", &r.deviceName) || !readField(o, "productId", &r.productId) ||
            !readString(o, "name", &r.name))
            return fail(QStringLiteral("rename entry"));
        t.m_renames.append(r);
    }
    for (const QJsonValue v : root.value(QLatin1String("layoutSubstitutes")).toArray()) {
        const QJsonObject o = v.toObject();
        QString model, layout;
        // A model mapped to its own name, in any case, is rejected.
        if (!readString(o, "model", &model) || !readString(o, "layout", &layout) ||
            model.compare(layout, Qt::CaseInsensitive) == 0)
            return fail(QStringLiteral("layout substitute entry"));
        // An exact repeat of a model key replaces the earlier layout.
        t.m_layoutSubstitutes.insert(model, layout);
    }
    for (const QJsonValue v : root.value(QLatin1String("penDisplayIdentities")).toArray()) {
        // Empty fragments are refused because QString::contains with an empty string is true for
        // every identity.
        if (!v.isString() || v.toString().isEmpty())
            return fail(QStringLiteral("pen-display identity"));
        t.m_penDisplayIdentities.append(v.toString());
    }
    const QJsonArray codes = root.value(QLatin1String("penDisplayCodes")).toArray();
    for (int i = 0; i < codes.size(); ++i) {
        QJsonObject holder;
        // Each element is wrapped in a one-key object so that readNumber accepts it as either a
        // number or a string.
        holder.insert(QStringLiteral("c"), codes.at(i));
        quint32 code = 0;
        if (!readNumber(holder, "c", 0xFFFFFFFFu, &code, true))
            return fail(QStringLiteral("pen-display code"));
        t.m_penDisplayCodes.append(code);
    }
    *this = t;
    return true;
}

// The returned pointer refers into m_models and stays valid while the table is unchanged; for the
// table returned by instance(), that is the whole run.
const TLModelInfo* TLModelTable::findByName(const QString& name) const {
    for (const TLModelInfo& m : m_models) {
        if (m.name.compare(name, Qt::CaseInsensitive) == 0)
            return &m;
    }
    return nullptr;
}

// Several models may share a product id; all of them are returned in file order, and the list is
// empty when none match.
QList<const TLModelInfo*> TLModelTable::findByProductId(quint16 productId) const {
    QList<const TLModelInfo*> out;
    for (const TLModelInfo& m : m_models) {
        if (m.productId == productId)
            out.append(&m);
    }
    return out;
}

QString TLModelTable::renamedModel(const QString& deviceName, quint16 productId) const {
    for (const Rename& r : m_renames) {
        // Both fields must match exactly, case included; with no match the device name comes back
        // unchanged.
        if (r.productId == productId && r.deviceName == deviceName)
            return r.name;
    }
    return deviceName;
}

QString TLModelTable::deviceNameOf(const QString& modelName) const {
    for (const Rename& r : m_renames) {
        // The first rename with that model name wins, and an unmatched name comes back as given.
        if (r.name == modelName)
            return r.deviceName;
    }
    return modelName;
}

QString TLModelTable::layoutSubstitute(const QString& modelName) const {
    for (auto it = m_layoutSubstitutes.cbegin(); it != m_layoutSubstitutes.cend(); ++it) {
        // Keys that differ only in case can coexist in the map; the first in key order wins, and
        // an empty string is returned when none matches.
        if (it.key().compare(modelName, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return QString();
}

bool TLModelTable::isPenDisplayMonitor(const QString& identity, quint32 productCode) const {
    // Any listed fragment found anywhere in identity is enough, and an empty identity goes
    // straight to the code check.
    if (!identity.isEmpty()) {
        for (const QString& fragment : m_penDisplayIdentities) {
            if (identity.contains(fragment))
                return true;
        }
    }
    return m_penDisplayCodes.contains(productCode);
}
