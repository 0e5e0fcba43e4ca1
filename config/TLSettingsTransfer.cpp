/*
 * Moves the user's settings files into and out of a settings package, and resets a model to its
 * shipped settings. Export scans the user model and preset folders and keeps each file whose name
 * passes the package rules and that parses as its kind. It adds the common file only when
 * something else was found, and encodes the result. Import reads and decodes a package and checks
 * every entry and its target path. It then writes all files to QSaveFile staging copies and
 * commits them only after every one is written, so a refusal or a failed staging leaves the
 * existing files as they were.
 */
#include "config/TLSettingsTransfer.h"

#include "config/TLConfigFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>
#include <vector>

namespace {

using Status = TLSettingsTransfer::Status;
using Result = TLSettingsTransfer::Result;

Result failure(Status status, const QString& detail) {
    return {status, detail};
}

const QString kCommonFile = QStringLiteral("comm.xml");

// Reads a regular file of at most cap bytes. Anything else (a FIFO would block, a device could be
// endless) is refused before it is opened.
bool readRegularFile(const QString& path, qint64 cap, QByteArray& data, QString* why = nullptr) {
    // QFileInfo follows symbolic links, so a link to a regular file is accepted.
    const QFileInfo info(path);
    if (!info.isFile()) {
        if (why)
            *why = info.exists() ? QStringLiteral("not a regular file") : QStringLiteral("no such file");
        return false;
    }
    if (info.size() > cap) {
        if (why)
            *why = QStringLiteral("larger than %1 bytes").arg(cap);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (why)
            *why = file.errorString();
        return false;
    }
    // Reading one byte past the cap catches a file that grew after the size check.
    data = file.read(cap + 1);
    if (file.error() != QFileDevice::NoError) {
        if (why)
            *why = file.errorString();
        return false;
    }
    if (data.size() > cap) {
        if (why)
            *why = QStringLiteral("larger than %1 bytes").arg(cap);
        return false;
    }
    return true;
}

// Whether data reads as a file of the entry's kind.
bool readsAs(quint32 type, const QByteArray& data) {
    switch (type) {
    case TLSettingsPackage::UserModelFile: {
        TLDeviceConfig config;
        // A file counts as its kind only when the matching parser accepts it; the parsed result is
        // thrown away.
        return TLConfigFiles::parseModel(data, config);
    }
    case TLSettingsPackage::PresetFile: {
        TLAppPreset preset;
        return TLConfigFiles::parsePreset(data, preset);
    }
    case TLSettingsPackage::CommonFile: {
        TLCommonSettings common;
        return TLConfigFiles::parseCommonSettings(data, common);
    }
    default:
        return false;
    }
}

// The entry for a file, when an export may carry it.
bool exportable(quint32 type, const QFileInfo& file, TLPackageEntry& entry) {
    if (!TLSettingsPackage::nameError(type, file.fileName().toUtf8()).isEmpty())
        return false;
    QByteArray data;
    if (!readRegularFile(file.filePath(), TLSettingsPackage::MaxEntrySize, data) || data.isEmpty() ||
        !readsAs(type, data))
        return false;
    entry = {type, file.fileName(), data};
    return true;
}

void collectDirectory(const QString& dir, quint32 type, QList<TLPackageEntry>& entries) {
    const QFileInfoList files =
        QDir(dir).entryInfoList({QStringLiteral("*.xml")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& file : files) {
        TLPackageEntry entry;
        if (exportable(type, file, entry))
            entries.append(entry);
    }
}

QString targetDirectory(quint32 type) {
    switch (type) {
    case TLSettingsPackage::UserModelFile:
        return TLConfigFiles::userModelDir();
    case TLSettingsPackage::PresetFile:
        return TLConfigFiles::presetDir();
    case TLSettingsPackage::CommonFile:
        TLConfigFiles::userModelDir(); // creates the user root
        return TLConfigFiles::userConfigRoot();
    default:
        return QString();
    }
}

} // namespace

QList<TLPackageEntry> TLSettingsTransfer::collectEntries() {
    QList<TLPackageEntry> entries;
    collectDirectory(TLConfigFiles::userModelDir(), TLSettingsPackage::UserModelFile, entries);
    collectDirectory(TLConfigFiles::presetDir(), TLSettingsPackage::PresetFile, entries);
    // Without a model or preset file nothing is exported, not even the common file.
    if (entries.isEmpty())
        return entries;
    TLPackageEntry common;
    if (exportable(TLSettingsPackage::CommonFile,
                   QFileInfo(TLConfigFiles::userConfigRoot() + '/' + kCommonFile), common))
        entries.append(common);
    return entries;
}

Result TLSettingsTransfer::exportTo(const QString& packagePath) {
    const QList<TLPackageEntry> entries = collectEntries();
    if (entries.isEmpty())
        return failure(Status::NothingToExport, QStringLiteral("no model or preset file to export"));
    QByteArray package;
    QString why;
    if (!TLSettingsPackage::encode(entries, package, &why))
        return failure(Status::WriteFailed, why);
    if (!TLConfigFiles::writeWholeFile(packagePath, package))
        return failure(Status::WriteFailed, QStringLiteral("cannot write %1").arg(packagePath));
    return {Status::Done, QStringLiteral("%1 files").arg(entries.size())};
}

Result TLSettingsTransfer::importFrom(const QString& packagePath, const ImportOptions& options) {
    QByteArray bytes;
    QString why;
    if (!readRegularFile(packagePath, TLSettingsPackage::MaxPackageSize, bytes, &why)) {
        // Too large for a package is a refusal, not a read failure.
        const bool tooLarge = QFileInfo(packagePath).isFile() &&
                              QFileInfo(packagePath).size() > TLSettingsPackage::MaxPackageSize;
        // For example, a 40 MiB regular file is refused as Invalid, while a missing path or a
        // directory is Unreadable.
        return failure(tooLarge ? Status::Invalid : Status::Unreadable, why);
    }
    const TLSettingsPackage::Decoded decoded = TLSettingsPackage::decode(bytes);
    if (!decoded.ok())
        return failure(Status::Invalid, decoded.error);

    struct Target {
        QString path;
        const TLPackageEntry* entry;
    };
    std::vector<Target> targets;
    for (const TLPackageEntry& e : decoded.entries) {
        // Unknown types give no folder and are left out, while the rest of the package still
        // imports.
        const QString dir = targetDirectory(e.type);
        if (dir.isEmpty())
            continue; // a kind of file this program does not know: nothing to write
        // Each known entry must parse as its kind before anything is written; one bad entry
        // refuses the whole package.
        if (!readsAs(e.type, e.data))
            return failure(Status::Invalid, QStringLiteral("\"%1\" is not a settings file").arg(e.name));
        const QString path = dir + QLatin1Char('/') + e.name;
        // The parent of the joined path must be the target folder itself. nameError already
        // refuses slashes, "." and "..", and this comparison of the resolved paths is a second
        // check.
        if (QDir::cleanPath(QFileInfo(path).absolutePath()) !=
            QDir::cleanPath(QFileInfo(dir).absoluteFilePath()))
            return failure(Status::Invalid, QStringLiteral("\"%1\" leaves its folder").arg(e.name));
        // The pointer stays valid because decoded is const and outlives targets.
        targets.push_back({path, &e});
    }
    // A target that exists must be a file (or a link to one) before anything is written.
    for (const Target& t : targets) {
        // A directory at a target path would make its commit fail after other files were already
        // replaced, so it is refused before anything is staged.
        const QFileInfo info(t.path);
        if (info.exists() && !info.isFile())
            return failure(Status::WriteFailed, QStringLiteral("%1 is not a regular file").arg(t.path));
    }

    std::vector<std::unique_ptr<QSaveFile>> staged;
    // Cancelling every staged file discards its temporary copy, so an abandoned import changes no
    // target.
    auto abandon = [&staged](const QString& detail) {
        for (auto& f : staged)
            f->cancelWriting();
        return failure(Status::WriteFailed, detail);
    };
    for (const Target& t : targets) {
        auto file = std::make_unique<QSaveFile>(t.path);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return abandon(QStringLiteral("cannot write %1: %2").arg(t.path, file->errorString()));
        // Owner read-write, and group and others read-only, for each staged copy.
        file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                             QFileDevice::ReadOther);
        const bool written =
            file->write(t.entry->data) == t.entry->data.size() && file->error() == QFileDevice::NoError;
        // The file joins staged before the checks so that abandon also cancels it.
        staged.push_back(std::move(file));
        // afterStaging receives the number of files staged so far, 1 for the first. Returning
        // false abandons the import as a write failure.
        if (!written || (options.afterStaging && !options.afterStaging(int(staged.size()))))
            return abandon(QStringLiteral("cannot write %1").arg(t.path));
    }
    // Every file is written; now each one replaces its target in a single rename.
    int committed = 0;
    for (auto& f : staged) {
        // A failed commit stops here. Earlier targets are already replaced and the message gives
        // their count. The remaining staged files are discarded when staged is destroyed.
        if (!f->commit())
            return failure(Status::WriteFailed, QStringLiteral("cannot replace %1 (%2 of %3 files replaced)")
                                                    .arg(f->fileName())
                                                    .arg(committed)
                                                    .arg(staged.size()));
        ++committed;
    }
    return {Status::Done, QStringLiteral("%1 files").arg(committed)};
}

Result TLSettingsTransfer::resetModel(const QString& model) {
    // The name must be a plain file name before it is joined into a path under the user model
    // folder.
    if (!TLConfigFiles::isPlainFileName(model))
        return failure(Status::NoDefaults, QStringLiteral("\"%1\" is not a model name").arg(model));
    TLDeviceConfig defaults;
    if (!TLConfigFiles::loadDefaultConfig(model, defaults))
        return failure(Status::NoDefaults, QStringLiteral("no shipped settings for %1").arg(model));
    const QString path = TLConfigFiles::userModelDir() + QLatin1Char('/') + model + QStringLiteral(".xml");
    if (!TLConfigFiles::writeModelFile(defaults, path))
        return failure(Status::WriteFailed, QStringLiteral("cannot write %1").arg(path));
    // Besides rewriting the model file, a reset deletes every preset file and then the common
    // file.
    TLConfigFiles::deleteAllPresetFiles();
    QFile::remove(TLConfigFiles::userConfigRoot() + QLatin1Char('/') + kCommonFile);
    return {};
}
