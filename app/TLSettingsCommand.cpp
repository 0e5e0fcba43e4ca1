/*
 * Parses the settings options of the command line and runs them. Each run prints exactly one line,
 * to standard output on success with exit code 0, or to standard error with exit code 2. Parsing
 * keeps at most one option and its argument; a second option or a missing argument turns the
 * result into Malformed. After a successful import or reset, and after an import that failed while
 * writing, the reload message is offered to a running copy through the caller's callback. A
 * successful line notes whether that copy took it.
 */
#include "app/TLSettingsCommand.h"

#include "app/TLSettingsWiring.h"
#include "config/TLSettingsTransfer.h"

#include <QTextStream>
#include <cstdio>

namespace {

// The exit code of every failure, whatever its cause.
constexpr int Failed = 2;

int succeed(const QString& line) {
    QTextStream(stdout) << line << Qt::endl;
    return 0;
}

int fail(const QString& line) {
    QTextStream(stderr) << line << Qt::endl;
    return Failed;
}

QString withDetail(const QString& text, const QString& detail) {
    return detail.isEmpty() ? text : text + QStringLiteral(": ") + detail;
}

QString reloadNote(bool told) {
    return told ? QStringLiteral("; the running program reloaded them") : QString();
}

} // namespace

TLSettingsCommand tlParseSettingsCommand(const QStringList& arguments) {
    TLSettingsCommand command;
    // Index 0 is the program name. Unknown arguments are skipped so that toolkit options can sit
    // anywhere on the line.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        TLSettingsCommand::Kind kind = TLSettingsCommand::None;
        if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            kind = TLSettingsCommand::Help;
        else if (a == QLatin1String("--export"))
            kind = TLSettingsCommand::Export;
        else if (a == QLatin1String("--import"))
            kind = TLSettingsCommand::Import;
        else if (a == QLatin1String("--reset"))
            kind = TLSettingsCommand::Reset;
        else
            continue;
        // A second recognised option, even a repeat of the first, makes the whole line Malformed;
        // "--help --help" is refused as well.
        if (command.kind != TLSettingsCommand::None)
            return {TLSettingsCommand::Malformed, QStringLiteral("one option at a time")};
        command.kind = kind;
        if (kind == TLSettingsCommand::Help)
            continue;
        // An option needs a following non-empty argument. For example, "TLTablet --export a.tlpkg"
        // gives Export with "a.tlpkg", while "TLTablet --export" gives Malformed with "--export
        // needs an argument". The ++i consumes the argument, so it is never read as an option
        // itself.
        if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty())
            return {TLSettingsCommand::Malformed, a + QStringLiteral(" needs an argument")};
        command.argument = arguments.at(++i);
    }
    return command;
}

QString tlSettingsCommandUsage() {
    return QStringLiteral("Usage: TLTablet [option]\n"
                          "Without an option the tablet driver starts (or shows the running one).\n"
                          "  --export FILE   write all settings into the settings package FILE\n"
                          "  --import FILE   replace the settings with those of the package FILE\n"
                          "  --reset MODEL   reset the settings of a tablet model to the defaults\n"
                          "  --version       print the version\n"
                          "  --help          show this list\n"
                          "A running driver reloads its settings after --import and --reset.\n"
                          "Exit status: 0 on success, 2 when the package is refused or a file cannot be "
                          "written.");
}

int tlRunSettingsCommand(const TLSettingsCommand& command,
                         const std::function<bool(const QByteArray& message)>& tellRunningCopy) {
    using Status = TLSettingsTransfer::Status;
    // Returns false without a callback, or when the callback reports the message undelivered; that
    // decides whether the reload note is appended.
    auto tell = [&] { return tellRunningCopy && tellRunningCopy(QByteArray(TLSettingsReloadMessage)); };
    switch (command.kind) {
    case TLSettingsCommand::Help:
        return succeed(tlSettingsCommandUsage());
    case TLSettingsCommand::Export: {
        const TLSettingsTransfer::Result r = TLSettingsTransfer::exportTo(command.argument);
        if (r.ok())
            return succeed(
                QStringLiteral("Settings export completed: %1 (%2)").arg(command.argument, r.detail));
        if (r.status == Status::NothingToExport)
            return fail(QStringLiteral("No Settings are exported, please save them first"));
        return fail(withDetail(QStringLiteral("Settings export abort"), r.detail));
    }
    case TLSettingsCommand::Import: {
        const TLSettingsTransfer::Result r = TLSettingsTransfer::importFrom(command.argument);
        if (r.ok())
            return succeed(QStringLiteral("Settings import completed: %1 (%2)%3")
                               .arg(command.argument, r.detail, reloadNote(tell())));
        if (r.status == Status::Invalid)
            return fail(withDetail(QStringLiteral("Invalid package file"), r.detail));
        if (r.status == Status::WriteFailed)
            tell(); // the final renames may have replaced some files
        return fail(withDetail(QStringLiteral("Settings import abort"), r.detail));
    }
    case TLSettingsCommand::Reset: {
        const TLSettingsTransfer::Result r = TLSettingsTransfer::resetModel(command.argument);
        if (r.ok())
            return succeed(QStringLiteral("Settings of %1 reset to the defaults%2")
                               .arg(command.argument, reloadNote(tell())));
        return fail(withDetail(QStringLiteral("Settings reset abort"), r.detail));
    }
    case TLSettingsCommand::Malformed:
        // The reason from parsing goes first, then the usage text, both to standard error with
        // exit code 2.
        return fail(command.argument + QStringLiteral("\n") + tlSettingsCommandUsage());
    case TLSettingsCommand::None:
        break;
    }
    // None runs nothing and exits with 0.
    return 0;
}
