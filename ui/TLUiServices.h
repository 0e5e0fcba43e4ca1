#pragma once

#include "config/TLDeviceConfig.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <functional>

class QWidget;

// A program that runs now and shows a window, as the preset dialog lists it.
struct TLRunningProgram {
    QString name; // base name
    QString path; // full path of the program file
    QIcon icon;
};

// What the pages and dialogs need from the program around them, as replaceable functions. The
// program installs the real ones at start; tests install fakes, so no page or dialog ever blocks
// in a system dialog or reads the desktop. Every hook has a harmless default.
class TLUiServices {
public:
    // Asks the user for a program file; empty when cancelled. Default: a file dialog.
    using ProgramChooser = std::function<QString(QWidget* parent)>;
    static void setProgramChooser(ProgramChooser chooser);
    static QString chooseProgram(QWidget* parent);

    // The running programs that show a window. Default: none.
    using RunningPrograms = std::function<QList<TLRunningProgram>()>;
    static void setRunningPrograms(RunningPrograms source);
    static QList<TLRunningProgram> runningPrograms();

    // The icon of a program file. Default: none. programIcon never returns a null icon: it falls back
    // to the preset picture.
    using ProgramIcon = std::function<QIcon(const QString& path)>;
    static void setProgramIcon(ProgramIcon source);
    static QIcon programIcon(const QString& path);
    static QIcon fallbackIcon();

    // The shipped default configuration of a tablet model. Default: none (false).
    using DefaultConfig = std::function<bool(const QString& model, TLDeviceConfig& config)>;
    static void setDefaultConfig(DefaultConfig source);
    static bool defaultConfig(const QString& model, TLDeviceConfig& config);

    // The symbol at the first level of a key (X key code) in the current keyboard layout; 0 when
    // unknown. Default: unknown.
    using BaseKeysym = std::function<quint32(quint32 nativeScanCode)>;
    static void setBaseKeysym(BaseKeysym source);
    static quint32 baseKeysym(quint32 nativeScanCode);

    // Whether path names something a run action can start: an executable regular file (links and
    // scripts included) or a bare name found in the standard program locations. Desktop entries
    // are refused, their arguments would be lost.
    static bool isRunnableProgram(const QString& path);
};
