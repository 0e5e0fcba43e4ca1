#pragma once

#include "config/TLSettingsPackage.h"

#include <QList>
#include <QString>
#include <functional>

// Export, import and reset of the user's settings files, shared by the settings dialog and the
// command line.
//
// Export packs the model files of the user model directory (sorted by name), then the preset files,
// then "comm.xml". A file is left out when it is not a readable regular file, is empty or larger than
// an entry may be, has a name a package cannot carry, or does not read as its kind of file: so every
// package written here imports again. The package is written whole or not at all.
//
// Import checks the whole package before it writes anything: the format, every name, and every
// file with the reader of its kind. It then writes each file to a temporary file beside its target
// and, only when all of them are written, moves them into place, one rename each. A refused or
// failed import leaves the settings folder as it was. Targets that are symbolic links to files are
// written through; a target that is a directory or another kind of file stops the import before
// anything is written.
class TLSettingsTransfer {
public:
    enum class Status {
        Done,
        NothingToExport, // no model or preset file to export
        Unreadable,      // the package cannot be read (missing, not a regular file, no permission)
        Invalid,         // the package is refused
        WriteFailed,     // a file could not be written (the folder is unchanged unless detail says so)
        NoDefaults,      // reset: no shipped settings for the model
    };
    struct Result {
        Status status = Status::Done;
        QString detail; // what went wrong, for logs and the command line (not translated)
        bool ok() const { return status == Status::Done; }
    };

    // What an export of the current settings folder packs.
    static QList<TLPackageEntry> collectEntries();
    static Result exportTo(const QString& packagePath);

    struct ImportOptions {
        // Called after the index-th file (from 1) is written to its temporary file; false makes
        // that write count as failed. Tests use it to fail part-way.
        std::function<bool(int index)> afterStaging;
    };
    static Result importFrom(const QString& packagePath, const ImportOptions& options = {});

    // Writes the shipped settings of model as the user's model file and, only when that succeeded,
    // removes every preset file and "comm.xml".
    static Result resetModel(const QString& model);
};
