#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// The program's command line for scripts and dotfile managers:
//   TLTablet --export FILE    write every settings file into the package FILE
//   TLTablet --import FILE    replace the settings files with those of the package FILE
//   TLTablet --reset MODEL    put the tablet model's settings back to the shipped defaults
//   TLTablet --help           list these
// Each prints one line and exits with 0 on success, 2 otherwise. A running copy of the program is
// told to reload after an import or a reset. Arguments that are not these are left to the toolkit.
struct TLSettingsCommand {
    enum Kind { None, Help, Export, Import, Reset, Malformed };
    Kind kind = None;
    QString argument; // the file or model; for Malformed, what is wrong
};

TLSettingsCommand tlParseSettingsCommand(const QStringList& arguments);
QString tlSettingsCommandUsage();

// Runs a command other than None; the application object exists. tellRunningCopy sends a message to
// a running copy and says whether it was delivered. Returns the exit code.
int tlRunSettingsCommand(const TLSettingsCommand& command,
                         const std::function<bool(const QByteArray& message)>& tellRunningCopy);
