// The settings package codec: the exact bytes of a package, and every way a package from elsewhere
// is refused before any of it is used.
#include "config/TLSettingsPackage.h"

#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace TLSettingsPackage;

// Four bytes of v, little-endian, as every number in the package is stored.
QByteArray u32(quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
}

// Overwrites four bytes in place; offset + 4 must lie within the array.
void setU32(QByteArray& bytes, int offset, quint32 v) {
    qToLittleEndian(v, bytes.data() + offset);
}

// Cuts the name to NameFieldSize bytes and pads it with zeros; a name of exactly that size is left
// with no terminator, as one refused case relies on.
QByteArray nameField(const QByteArray& name) {
    QByteArray f = name.left(NameFieldSize);
    return f + QByteArray(NameFieldSize - f.size(), '\0');
}

// Keeps the name as raw bytes, so a package can carry names that encode would never write.
struct Raw {
    quint32 type;
    QByteArray name; // as stored, cut or padded to the field
    QByteArray data;
};

// A package laid out field by field, with whatever names and sizes the test gives it.
QByteArray rawPackage(const QList<Raw>& entries) {
    // The entry table and the data area are built side by side, and joined only once the total
    // size is known.
    QByteArray table, data;
    for (const Raw& e : entries) {
        // Each entry holds type, data size, name field and the data's offset within the data area,
        // e.g. 0, then 1234 after a first entry of 1234 bytes.
        table += u32(e.type) + u32(quint32(e.data.size())) + nameField(e.name) + u32(quint32(data.size()));
        data += e.data;
    }
    // The stored total counts header, table and data, so it equals the whole package length.
    const int total = HeaderSize + table.size() + data.size();
    // The header is the magic, version 1, total size and entry count, 20 bytes in all.
    return QByteArray("DARAREDU") + u32(1) + u32(quint32(total)) + u32(quint32(entries.size())) + table +
           data;
}

const QByteArray kXml("<?xml version=\"1.0\"?><Configure/>");

// A valid two-entry package; each refused case below changes one field of it.
QByteArray goodPackage() {
    return rawPackage({{UserModelFile, "GD1060.xml", kXml}, {CommonFile, "comm.xml", kXml}});
}

TEST(SettingsPackage, EncodesTheDocumentedLayoutByteForByte) {
    // The sizes give known fields: 1234 is 0x4D2 and 300 is 0x12C.
    const QByteArray model(1234, 'm');
    const QByteArray common(300, 'c');
    QByteArray package;
    ASSERT_TRUE(encode({{UserModelFile, "GD1060.xml", model}, {CommonFile, "comm.xml", common}}, package));

    // The total 0x66A = 1642 is 20 header bytes, plus 2 × 44 table bytes, plus 1234 and 300 data
    // bytes.
    const QByteArray header = QByteArray::fromHex("4441524152454455"
                                                  "01000000"
                                                  "6A060000"
                                                  "02000000");
    // The types are 0 for the model file and 2 for the common file; the second data offset 0x4D2
    // is the first entry's size.
    const QByteArray entry0 = QByteArray::fromHex("00000000"
                                                  "D2040000") +
                              nameField("GD1060.xml") + QByteArray::fromHex("00000000");
    const QByteArray entry1 = QByteArray::fromHex("02000000"
                                                  "2C010000") +
                              nameField("comm.xml") + QByteArray::fromHex("D2040000");
    // Compared as hex text so that a failure shows exactly which bytes differ.
    EXPECT_EQ(package.toHex().toStdString(),
              (header + entry0 + entry1 + model + common).toHex().toStdString());
    EXPECT_EQ(package.size(), 0x66A);
    // 108 = 20 + 2 × 44.
    EXPECT_EQ(package.mid(108, 4), "mmmm"); // the data area follows the two table entries

    const Decoded back = decode(package);
    ASSERT_TRUE(back.ok()) << back.error.toStdString();
    ASSERT_EQ(back.entries.size(), 2);
    EXPECT_EQ(back.entries[0], (TLPackageEntry{UserModelFile, "GD1060.xml", model}));
    EXPECT_EQ(back.entries[1], (TLPackageEntry{CommonFile, "comm.xml", common}));
}

TEST(SettingsPackage, RoundTripKeepsNamesTypesAndDataExactly) {
    // Covers non-ASCII names, binary data with NUL and 0xFF, an entry of exactly MaxEntrySize, an
    // upper-case extension, an unknown type 7, and one name under two types.
    const QList<TLPackageEntry> entries = {
        {UserModelFile, QStringLiteral("Zeichenbrett-ä.xml"), QByteArray("\0\x01\xff", 3)},
        {PresetFile, QStringLiteral("画图.XML"), QByteArray(MaxEntrySize, 'x')},
        {PresetFile, QStringLiteral("GD1060.xml"), "p"}, // the same name as a model file is another file
        {7, QStringLiteral("future.xml"), "kept"},
        {CommonFile, QStringLiteral("comm.xml"), "c"},
    };
    QByteArray package;
    ASSERT_TRUE(encode(entries, package));
    const Decoded back = decode(package);
    ASSERT_TRUE(back.ok()) << back.error.toStdString();
    // The list must come back equal, in the same order.
    EXPECT_EQ(back.entries, entries);
}

// Each case breaks one thing, and decode must then fail with no entries at all, never a partial
// list.
TEST(SettingsPackage, RefusesMalformedPackagesWhole) {
    ASSERT_TRUE(decode(goodPackage()).ok());
    // Byte offsets of the two table entries, directly after the 20-byte header.
    const int entry0 = HeaderSize, entry1 = HeaderSize + EntrySize;
    // The first case keeps 63 bytes, one short of a header plus one 44-byte entry.
    const struct {
        const char* what;
        std::function<QByteArray()> make;
    } cases[] = {
        {"shorter than a header and one entry", [] { return goodPackage().left(63); }},
        {"another magic", [] { return goodPackage().replace(0, 8, "DARAREDX"); }},
        {"an extra byte appended", [] { return goodPackage() + 'x'; }},
        {"the size field one short",
         [] {
             QByteArray p = goodPackage();
             // Offset 12 holds the total size.
             setU32(p, 12, quint32(p.size() - 1));
             return p;
         }},
        {"no entries",
         [] {
             QByteArray p = goodPackage();
             // Offset 16 holds the entry count.
             setU32(p, 16, 0);
             return p;
         }},
        // 20 + 44 * N wraps to 28 in 32 bits; a reader that trusts it walks far past the end.
        {"an entry count whose table size overflows 32 bits",
         [] {
             QByteArray p = goodPackage();
             setU32(p, 16, 0x05D1745E);
             return p;
         }},
        {"a table that runs past the end",
         [] {
             QByteArray p = goodPackage();
             // A count of 3 makes a third table entry that the package does not really contain.
             setU32(p, 16, 3);
             return p;
         }},
        {"entry sizes that do not add up",
         [=] {
             QByteArray p = goodPackage();
             // With the first size one too large, the sizes and offsets no longer tile the data
             // area.
             setU32(p, entry0 + 4, quint32(kXml.size() + 1));
             return p;
         }},
        {"an entry size past the end",
         [=] {
             QByteArray p = goodPackage();
             // A size near 2^32 points far beyond the end and overflows when added to the offset
             // in 32 bits.
             setU32(p, entry1 + 4, 0xFFFFFFF0u);
             return p;
         }},
        {"a zero-size entry",
         [] {
             // The total stays consistent here; only the empty entry is wrong.
             return rawPackage({{UserModelFile, "GD1060.xml", ""}, {CommonFile, "comm.xml", kXml + kXml}});
         }},
        {"an entry over the entry limit",
         [] {
             return rawPackage({{UserModelFile, "big.xml", QByteArray(MaxEntrySize + 1, ' ')}});
         }},
        {"the same file twice",
         [] {
             // The same type and name twice would make two writes to one file.
             return rawPackage({{PresetFile, "a.xml", kXml}, {PresetFile, "a.xml", kXml}});
         }},
    };
    for (const auto& c : cases) {
        const Decoded d = decode(c.make());
        EXPECT_FALSE(d.ok()) << c.what;
        EXPECT_TRUE(d.entries.isEmpty()) << c.what;
    }
}

TEST(SettingsPackage, RefusesEveryNameThatIsNotAPlainXmlFileName) {
    const struct {
        quint32 type;
        QByteArray name;
    } refused[] = {
        {UserModelFile, "../../../../../../.bashrc"}, // 25 bytes: fits the field
        {PresetFile, "../app/x.xml"},
        {PresetFile, "/etc/x.xml"},
        {PresetFile, "..\\x.xml"},
        {PresetFile, ""},
        {PresetFile, "."},
        {PresetFile, ".."},
        {PresetFile, "a\nb.xml"},
        {PresetFile, "a\x7f.xml"},
        {PresetFile, "a\xc2\x85.xml"},    // U+0085, a control character
        {PresetFile, "\xc0\xaf.xml"},     // an overlong "/"
        {PresetFile, "\xed\xa0\x80.xml"}, // a surrogate half
        {PresetFile, "a\xe4.xml"},        // Latin-1, not UTF-8
        {PresetFile, "notes.txt"},
        {PresetFile, "x.xml.sh"},
        {PresetFile, "012345678901234567890123456.xml"},  // 31 bytes: over the name limit
        {PresetFile, "0123456789012345678901234567.xml"}, // 32 bytes: no terminator in the field
        {CommonFile, "other.xml"},
        {CommonFile, "../comm.xml"},
    };
    for (const auto& c : refused) {
        // The name is stored as raw bytes in a one-entry package, so decode sees exactly these
        // bytes.
        const QByteArray package = rawPackage({{c.type, c.name, kXml}});
        EXPECT_FALSE(decode(package).ok()) << c.name.toHex().toStdString();
        // Names that survive the trip through a string (valid UTF-8) must be refused by encode too.
        QByteArray out;
        // Invalid UTF-8 turns into U+FFFD when made into a QString, so its bytes change, and such
        // names are checked by decode alone.
        if (QString::fromUtf8(c.name).toUtf8() == c.name) {
            EXPECT_FALSE(encode({{c.type, QString::fromUtf8(c.name), kXml}}, out))
                << c.name.toHex().toStdString();
        }
    }
    // The longest name that fits, and a hidden one, are fine.
    EXPECT_TRUE(decode(rawPackage({{PresetFile, "01234567890123456789012345.xml", kXml}})).ok());
    // ".xml" is accepted even with an empty stem; the name above it is 30 bytes, one under the 31
    // refused earlier.
    EXPECT_TRUE(decode(rawPackage({{PresetFile, ".xml", kXml}})).ok());
}

TEST(SettingsPackage, EncodeRefusesWhatNoReaderWouldAccept) {
    QByteArray out;
    QString why;
    // Refused in turn: no entries, an empty entry, and the same file twice.
    EXPECT_FALSE(encode({}, out, &why));
    EXPECT_FALSE(encode({{PresetFile, "a.xml", ""}}, out, &why));
    EXPECT_FALSE(encode({{PresetFile, "a.xml", "x"}, {PresetFile, "a.xml", "y"}}, out, &why));
    QList<TLPackageEntry> many;
    // The loop runs from 0 to MaxEntries inclusive, one entry over the limit.
    for (int i = 0; i <= MaxEntries; ++i)
        many.append({PresetFile, QStringLiteral("%1.xml").arg(i), "x"});
    EXPECT_FALSE(encode(many, out, &why));
    // 33 entries of 1 MiB are over the package limit although each entry is within its own.
    QList<TLPackageEntry> large;
    for (int i = 0; i < 33; ++i)
        large.append({PresetFile, QStringLiteral("%1.xml").arg(i), QByteArray(MaxEntrySize, 'x')});
    EXPECT_FALSE(encode(large, out, &why));
    // A refused encode must also report a reason through why.
    EXPECT_FALSE(why.isEmpty());
}

} // namespace
