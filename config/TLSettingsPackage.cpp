/*
 * Encodes and decodes the settings package laid out in the header. encode() checks every entry and
 * the total size before writing a byte, then writes the header, the entry table and the data area
 * in that order. decode() checks the header, the entry count and all sizes against the file size
 * before it touches names or data. It fails as a whole with the first reason found.
 */
#include "config/TLSettingsPackage.h"

#include <QSet>
#include <QtEndian>
#include <cstring>

namespace TLSettingsPackage {

namespace {

// Eight magic bytes at offset 0 of every package, written and compared without a terminator.
const char kMagic[8] = {'D', 'A', 'R', 'A', 'R', 'E', 'D', 'U'};

// Reads four bytes at offset without a bounds check; decode calls it only after its size checks
// show that those bytes exist.
quint32 u32At(const QByteArray& bytes, qint64 offset) {
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

void appendU32(QByteArray& out, quint32 value) {
    char b[4];
    qToLittleEndian(value, b);
    out.append(b, 4);
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool validUtf8(const QByteArray& s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.constData());
    const int n = s.size();
    for (int i = 0; i < n;) {
        const unsigned char c = p[i];
        int more = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            // After E0 the next byte must be A0 or above, which refuses overlong three-byte forms.
            // After ED it must be 9F or below, which refuses the surrogates U+D800..U+DFFF.
            if (c == 0xE0)
                lo = 0xA0;
            else if (c == 0xED)
                hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            // After F0 the next byte must be 90 or above, which refuses overlong four-byte forms.
            // After F4 it must be 8F or below, so nothing above U+10FFFF passes.
            if (c == 0xF0)
                lo = 0x90;
            else if (c == 0xF4)
                hi = 0x8F;
        } else {
            // Lead bytes C0 and C1 (overlong two-byte forms), F5..FF and stray continuation bytes
            // 80..BF end up here.
            return false;
        }
        // The sequence needs bytes i..i+more. For example, a string of only E2 82 gives i = 0,
        // more = 2 and n = 2, and 2 >= 2 refuses it.
        if (i + more >= n) // the sequence is cut off
            return false;
        if (p[i + 1] < lo || p[i + 1] > hi)
            return false;
        for (int k = 2; k <= more; ++k)
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return false;
        i += more + 1;
    }
    return true;
}

bool isControl(QChar c) {
    const ushort u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

// Entries are told apart by where they go: their type and their name.
QString keyOf(quint32 type, const QString& name) {
    // The same name may appear once per type: "0/a.xml" and "1/a.xml" are distinct keys.
    return QString::number(type) + QLatin1Char('/') + name;
}

} // namespace

QString nameError(quint32 type, const QByteArray& utf8Name) {
    if (utf8Name.isEmpty())
        return QStringLiteral("empty file name");
    // The limit counts UTF-8 bytes, not characters. It leaves at least two zero bytes in the
    // 32-byte name field.
    if (utf8Name.size() > MaxNameBytes)
        return QStringLiteral("file name longer than %1 bytes").arg(MaxNameBytes);
    if (!validUtf8(utf8Name))
        return QStringLiteral("file name is not valid UTF-8");
    const QString name = QString::fromUtf8(utf8Name);
    for (QChar c : name)
        if (isControl(c))
            return QStringLiteral("control character in a file name");
    if (name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')))
        return QStringLiteral("file name \"%1\" is not a plain name").arg(name);
    if (!name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
        return QStringLiteral("file name \"%1\" does not end in .xml").arg(name);
    if (type == CommonFile && name != QLatin1String("comm.xml"))
        return QStringLiteral("common file named \"%1\" instead of comm.xml").arg(name);
    return QString();
}

bool encode(const QList<TLPackageEntry>& entries, QByteArray& package, QString* error) {
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const qint64 n = entries.size();
    if (n == 0)
        return fail(QStringLiteral("no entries"));
    if (n > MaxEntries)
        return fail(QStringLiteral("more than %1 entries").arg(MaxEntries));
    // Example: two entries of 100 and 300 bytes give 20 + 44 * 2 + 400 = 508.
    qint64 total = HeaderSize + EntrySize * n;
    QSet<QString> seen;
    for (const TLPackageEntry& e : entries) {
        const QString nameWhy = nameError(e.type, e.name.toUtf8());
        if (!nameWhy.isEmpty())
            return fail(nameWhy);
        if (e.data.isEmpty())
            return fail(QStringLiteral("\"%1\" is empty").arg(e.name));
        if (e.data.size() > MaxEntrySize)
            return fail(QStringLiteral("\"%1\" is larger than %2 bytes").arg(e.name).arg(MaxEntrySize));
        const QString key = keyOf(e.type, e.name);
        if (seen.contains(key))
            return fail(QStringLiteral("\"%1\" twice").arg(e.name));
        seen.insert(key);
        total += e.data.size();
    }
    // Checked before any byte is written, so a refusal leaves package untouched. The limit also
    // keeps total within quint32 and int.
    if (total > MaxPackageSize)
        return fail(QStringLiteral("larger than %1 bytes").arg(MaxPackageSize));

    QByteArray out;
    out.reserve(int(total));
    out.append(kMagic, 8);
    appendU32(out, Version);
    appendU32(out, quint32(total));
    appendU32(out, quint32(n));
    // Offsets count from the start of the data area: the first entry's offset is 0, and the
    // second's equals the first entry's size.
    quint32 offset = 0;
    for (const TLPackageEntry& e : entries) {
        appendU32(out, e.type);
        appendU32(out, quint32(e.data.size()));
        QByteArray field = e.name.toUtf8();
        // Names are at most 30 bytes, so the padding is at least two zeros and decode always finds
        // a terminator inside the field.
        field.append(QByteArray(NameFieldSize - field.size(), '\0'));
        out.append(field);
        appendU32(out, offset);
        offset += quint32(e.data.size());
    }
    for (const TLPackageEntry& e : entries)
        out.append(e.data);
    package = out;
    return true;
}

Decoded decode(const QByteArray& package) {
    Decoded result;
    // Every refusal clears the entries gathered so far, so a caller never receives part of a
    // package.
    auto fail = [&result](const QString& why) {
        result.entries.clear();
        result.error = why;
        return result;
    };
    const qint64 size = package.size();
    if (size < MinPackageSize)
        return fail(QStringLiteral("shorter than %1 bytes").arg(MinPackageSize));
    if (size > MaxPackageSize)
        return fail(QStringLiteral("larger than %1 bytes").arg(MaxPackageSize));
    // The size check above guarantees at least 64 bytes, so the comparison stays inside the
    // package.
    if (std::memcmp(package.constData(), kMagic, 8) != 0)
        return fail(QStringLiteral("not a settings package"));
    // Offset 12 holds the stated total size, after the magic bytes and the version.
    if (qint64(u32At(package, 12)) != size)
        return fail(QStringLiteral("the stated size %1 differs from the file size %2")
                        .arg(u32At(package, 12))
                        .arg(size));
    const qint64 n = u32At(package, 16);
    // Bounding n before any use keeps dataStart small: at most 20 + 44 * 4096 = 180244.
    if (n == 0 || n > MaxEntries)
        return fail(QStringLiteral("%1 entries").arg(n));
    const qint64 dataStart = HeaderSize + EntrySize * n;
    if (dataStart > size)
        return fail(QStringLiteral("the entry table runs past the end"));

    // Sizes first: the table and the data must make up the file exactly.
    qint64 sum = 0;
    for (qint64 i = 0; i < n; ++i) {
        const qint64 entrySize = u32At(package, HeaderSize + EntrySize * i + 4);
        if (entrySize == 0)
            return fail(QStringLiteral("entry %1 is empty").arg(i));
        if (entrySize > MaxEntrySize)
            return fail(QStringLiteral("entry %1 is larger than %2 bytes").arg(i).arg(MaxEntrySize));
        sum += entrySize;
    }
    // Since sum equals size minus dataStart, every entry's data lies inside the package and the
    // int casts below cannot overflow.
    if (dataStart + sum != size)
        return fail(QStringLiteral("the entries do not add up to the file size"));

    QSet<QString> seen;
    qint64 at = dataStart;
    for (qint64 i = 0; i < n; ++i) {
        const qint64 base = HeaderSize + EntrySize * i;
        TLPackageEntry e;
        e.type = u32At(package, base);
        const qint64 entrySize = u32At(package, base + 4);
        // The 32-byte name field starts 8 bytes into the entry, after the type and the size.
        const QByteArray field = package.mid(int(base + 8), NameFieldSize);
        const int nul = field.indexOf('\0');
        if (nul < 0)
            return fail(QStringLiteral("entry %1: the file name has no end").arg(i));
        const QByteArray name = field.left(nul);
        const QString why = nameError(e.type, name);
        if (!why.isEmpty())
            return fail(QStringLiteral("entry %1: %2").arg(i).arg(why));
        e.name = QString::fromUtf8(name);
        const QString key = keyOf(e.type, e.name);
        if (seen.contains(key))
            return fail(QStringLiteral("entry %1: \"%2\" twice").arg(i).arg(e.name));
        seen.insert(key);
        // Data is taken in entry order from the running position at, not from the stored offset.
        e.data = package.mid(int(at), int(entrySize));
        at += entrySize;
        result.entries.append(e);
    }
    return result;
}

} // namespace TLSettingsPackage
