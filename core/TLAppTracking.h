#pragma once

#include "config/TLConfigHolders.h"
#include "platform/TLWindowSystem.h"

#include <QList>
#include <QMap>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class ITLProcessInfo;

// Application kind codes: below 256 a family by itself; from 256 on the high byte is the family and
// the low byte a variant. Family 0xFF (TLAppKindUnknown, 0xFFFF) means unknown.

// The program in the foreground.
struct TLForegroundApp {
    QString name;                    // complete base name, upper-cased
    int32_t kind = TLAppKindUnknown; // application kind
    QString path;                    // full path of the program
};

// File name of a path; both "/" and "\" separate folders (Windows programs under Wine carry
// Windows paths).
QString tlFileName(const QString& path);
// The file name without an executable extension (".exe", ".AppImage", any case). Other dots stay,
// so "gimp-2.10" keeps its version.
QString tlCompleteBaseName(const QString& path);
// Application kind of a program from its upper-cased complete base name and its full path.
int32_t tlApplicationKind(const QString& upperName, const QString& path);
// A kind reduced to its family: codes above 255 give their high byte.
uint16_t tlAppKindFamily(int32_t kind);
// The first preset that fits the foreground program: the same path, or the same family when that
// family is known (neither 0 nor 255). Null when none fits.
TLAppPresetPtr tlMatchPreset(const TLForegroundApp& app, const QList<TLAppPresetPtr>& presets);
// True when the upper-cased base name belongs to one of the programs that must not get digitizer
// input when the pen comes near (conferencing and office programs).
bool tlIsDigitizerExceptionProgram(const QString& upperName);

// Finds the foreground program, the program a process runs, and the programs a user may want a
// preset for. Used from one thread at a time (the window system connection is the caller's).
class TLAppTracker {
public:
    TLAppTracker(std::shared_ptr<ITLWindowSystem> windows, std::shared_ptr<ITLProcessInfo> processes);

    // The program of the foreground window. False when there is no foreground window, its process
    // is unknown, or the program's name cannot be found.
    bool foregroundApplication(TLForegroundApp& app);
    // The preset for the foreground program, or null (also when there is no foreground program).
    TLAppPresetPtr matchPreset(const QList<TLAppPresetPtr>& presets);
    // The program a process runs: its executable, or for a Windows program run by Wine the Windows
    // program named on the command line. Empty when it cannot be read.
    QString processPath(int32_t pid);
    // Application name -> program path of the running programs that show a window, without the
    // well-known helper programs, the driver's own programs and other users' processes.
    QMap<QString, QString> runningApplications();
    // Whether the foreground program is one of the digitizer exception programs, cached per window
    // under the pointer (at most 8192 answers are kept).
    bool digitizerExceptionApplies();

    // The driver's own program names, left out of the running applications.
    static const QStringList& ownProgramNames();
    // Executable names that are never listed (helpers of Windows desktops run under Wine).
    static bool isIgnoredName(const QString& name);

private:
    std::shared_ptr<ITLWindowSystem> m_windows;
    std::shared_ptr<ITLProcessInfo> m_processes;
    std::unordered_map<TLWindowId, bool> m_exceptionCache;
};
