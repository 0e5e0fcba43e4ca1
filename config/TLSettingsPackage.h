#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// A settings package (".tlpkg"): every settings file of the user in one file, little-endian.
//
//   header, 20 bytes     "DARAREDU" (no terminator), version (1), total size of the file, entry count N
//   entry table          N entries of 44 bytes: type, data size (> 0), file name (UTF-8, at most 30
//                        bytes, zero-padded to 32), offset of the data from the start of the data area
//   data area            the files' contents one after another in entry order
//   total size = 20 + 44 * N + the sum of the data sizes
//
// Packages come from other machines and other people, so decoding trusts nothing: every count, size
// and name is checked before a byte is used, and a package either decodes whole or not at all.
// Readers take the data in entry order; the stored offsets are written but not relied on.

struct TLPackageEntry {
    quint32 type = 0;
    QString name; // a plain file name, see TLSettingsPackage::nameError
    QByteArray data;
    bool operator==(const TLPackageEntry& o) const {
        return type == o.type && name == o.name && data == o.data;
    }
};

namespace TLSettingsPackage {

enum EntryType : quint32 {
    UserModelFile = 0, // into the user model directory
    PresetFile = 1,    // into the preset directory
    CommonFile = 2,    // the common file, always named "comm.xml"
};

constexpr int HeaderSize = 20;
constexpr int EntrySize = 44;
constexpr int NameFieldSize = 32;
constexpr int MaxNameBytes = 30;
constexpr quint32 Version = 1;
// The smallest package: a header and one entry.
constexpr qint64 MinPackageSize = HeaderSize + EntrySize;
// Limits of what is written and accepted: no settings file comes near them, and a reader never has
// to hold more than this in memory.
constexpr qint64 MaxPackageSize = 32 * 1024 * 1024;
constexpr qint64 MaxEntrySize = 1024 * 1024;
constexpr qint64 MaxEntries = 4096;

// Why an entry of this type may not carry this name (UTF-8 bytes as stored), or an empty string
// when it may. A name must be 1..30 bytes of valid UTF-8 without control characters, must not be
// "." or "..", must not contain "/" or "\", and must end in ".xml"; a common file must be
// "comm.xml".
QString nameError(quint32 type, const QByteArray& utf8Name);

// The package of entries, or false (with the reason) when an entry is empty, too large or
// badly named, two entries share type and name, or the package would exceed the limits.
bool encode(const QList<TLPackageEntry>& entries, QByteArray& package, QString* error = nullptr);

struct Decoded {
    QList<TLPackageEntry> entries;
    QString error; // empty when the package is valid
    bool ok() const { return error.isEmpty(); }
};

// The entries of a package, or the first reason it is refused. Entries of unknown types are kept
// (with valid names); what to do with them is the reader's choice.
Decoded decode(const QByteArray& package);

} // namespace TLSettingsPackage
