/*
 * Identifies programs from their executable paths and windows. tlFileName and tlCompleteBaseName
 * reduce a path to a name, tlApplicationKind turns the upper-cased name and the path into a kind
 * code, and tlMatchPreset compares kinds by family to pick a preset. TLAppTracker connects these
 * to the window system and the process information: it asks for the active window's process,
 * resolves that process's path through processPath (which looks inside Wine loaders), and derives
 * the name and kind from it. digitizerExceptionApplies caches its answer per window under the
 * pointer, and runningApplications narrows the process list to windowed programs of the same user.
 */
#include "core/TLAppTracking.h"

#include "platform/TLProcessInfo.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <set>

namespace {

// Paths and arguments from the process information arrive as std::string in the local 8-bit
// encoding; the explicit size converts the whole string.
QString fromLocal(const std::string& s) {
    return QString::fromLocal8Bit(s.data(), static_cast<int>(s.size()));
}

// Only the pattern is upper-cased here, so the test ignores case only when the caller has already
// upper-cased the name; e.g. "SketchBookPro" is searched for as "SKETCHBOOKPRO".
bool nameHas(const QString& upperName, const char* text) {
    return upperName.contains(QString::fromLatin1(text).toUpper());
}

// Unlike nameHas, this test is case-sensitive, so a path fragment must appear exactly as written.
bool pathHas(const QString& path, const QString& text) {
    return path.contains(text, Qt::CaseSensitive);
}

// The loader a Windows program runs in under Wine.
bool isWineLoader(const QString& fileName) {
    // The pattern is anchored at both ends, so it accepts only "wine", "wine64", "wine-preloader"
    // and "wine64-preloader"; a name such as "winecfg" does not match.
    static const QRegularExpression loader(QStringLiteral("^wine(64)?(-preloader)?$"));
    return loader.match(fileName).hasMatch();
}

bool hasExeSuffix(const QString& s) {
    return s.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
}

} // namespace

QString tlFileName(const QString& path) {
    // Takes the later of the last '/' and the last '\'. With neither, both give -1 and mid(0)
    // returns the whole path. E.g. "C:\Apps\x.exe" gives "x.exe".
    const int cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

QString tlCompleteBaseName(const QString& path) {
    QString name = tlFileName(path);
    // At most one suffix is removed, once: "a.exe.exe" becomes "a.exe", and "tool.AppImage"
    // becomes "tool".
    for (const QLatin1String suffix : {QLatin1String(".exe"), QLatin1String(".AppImage")}) {
        if (name.endsWith(suffix, Qt::CaseInsensitive)) {
            name.chop(suffix.size());
            break;
        }
    }
    return name;
}

int32_t tlApplicationKind(const QString& name, const QString& path) {
    // The rules are tried in order and the first hit returns. A name that contains several
    // patterns therefore takes the earliest one: any name containing "SAI" gives 1, except exactly
    // "SAI2", which gives 0x102 (family 1, variant 2).
    const QString n = name.toUpper();
    if (nameHas(n, "sai"))
        return n == QLatin1String("SAI2") ? 0x102 : 1;
    if (nameHas(n, "krita"))
        return 2;
    if (nameHas(n, "SketchBookPro"))
        return pathHas(path, QStringLiteral("Autodesk SketchBook Pro 2015")) ? 0x30F : 3;
    if (nameHas(n, "MediBangPaint"))
        return 4;
    if (nameHas(n, "CS_EX"))
        return 5;
    if (nameHas(n, "Photoshop")) {
        if (pathHas(path, QStringLiteral("Photoshop CC 2018")))
            return 0x612;
        if (pathHas(path, QStringLiteral("Photoshop CC 2019")))
            return 0x613;
        // Years 2020 to 2022 map to year - 464: 2020 gives 1556 = 0x614 and 2022 gives 0x616, all
        // in family 6 like the plain code 6.
        for (int year = 2020; year <= 2022; ++year) {
            if (pathHas(path, QStringLiteral("Photoshop %1").arg(year)))
                return year - 464;
        }
        return 6;
    }
    if (nameHas(n, "Illustrator"))
        return 0xE;
    if (nameHas(n, "GIMP"))
        return nameHas(n, "GIMP-2.10") ? 0x70A : 7;
    if (nameHas(n, "FireAlpaca"))
        return 8;
    // This rule tests the path, with a Windows separator in the pattern, rather than the name.
    if (pathHas(path, QStringLiteral("Corel\\Painter")))
        return nameHas(n, "Painter 2021") ? 0x915 : 9;
    // The table is walked in order, and the first entry whose text appears in the name wins.
    static const std::pair<const char*, int32_t> plain[] = {
        {"ArtRage", 0xA},        {"CLIPStudioPaint", 0xB}, {"MS_EXDemo", 0xC},       {"Paintstorm", 0xD},
        {"Artweaver", 0x11},     {"AzPainter", 0x12},      {"BlackInk", 0x13},       {"Mischief", 0x14},
        {"SpeedyPainter", 0x15}, {"SmoothDraw", 0x16},     {"HarmonyPremium", 0x17}, {"IllustMaster", 0x18},
        {"UDMPaint", 0x19},      {"OneNote", 0xC1},        {"WhiteBoard", 0xC2},
    };
    for (const auto& rule : plain) {
        if (!nameHas(n, rule.first))
            continue;
        // The entry with code 0x12 is refined by longer names: when the name also has the entry's
        // text followed by 3 it gives 0x1203, followed by 2 it gives 0x1202, and both stay in
        // family 0x12.
        if (rule.second == 0x12) {
            if (nameHas(n, "AzPainter3"))
                return 0x1203;
            if (nameHas(n, "AzPainter2"))
                return 0x1202;
        }
        return rule.second;
    }
    return TLAppKindUnknown;
}

uint16_t tlAppKindFamily(int32_t kind) {
    const uint16_t k = static_cast<uint16_t>(kind);
    // E.g. 0x613 gives family 6, 7 stays 7, and TLAppKindUnknown (0xFFFF) gives 0xFF. A negative
    // kind is first truncated to 16 bits.
    return k > 255 ? static_cast<uint16_t>((k >> 8) & 0xFF) : k;
}

TLAppPresetPtr tlMatchPreset(const TLForegroundApp& app, const QList<TLAppPresetPtr>& presets) {
    const uint16_t f = tlAppKindFamily(app.kind);
    // Presets are checked in list order and the first fit returns, so a family fit early in the
    // list wins over a path fit further down. Families 0 and 255 can only fit by path.
    for (const TLAppPresetPtr& preset : presets) {
        if (!preset)
            continue;
        // The full paths are compared exactly, including case.
        if (preset->path == app.path)
            return preset;
        const uint16_t p = tlAppKindFamily(preset->kind);
        if (p == f && p != 0 && p != 255)
            return preset;
    }
    return nullptr;
}

bool tlIsDigitizerExceptionProgram(const QString& upperName) {
    // These are substring tests on the upper-cased name, so any name that contains one of these
    // texts counts.
    for (const char* text : {"DingTalk", "wemeetapp", "WPS", "WPP"}) {
        if (nameHas(upperName, text))
            return true;
    }
    return false;
}

TLAppTracker::TLAppTracker(std::shared_ptr<ITLWindowSystem> windows,
                           std::shared_ptr<ITLProcessInfo> processes)
    : m_windows(std::move(windows)), m_processes(std::move(processes)) {}

QString TLAppTracker::processPath(int32_t pid) {
    // A missing process service or a non-positive pid gives an empty path, which the callers treat
    // as failure.
    if (!m_processes || pid <= 0)
        return {};
    const QString exe = fromLocal(m_processes->executablePath(pid));
    // Only a Wine loader is looked into. Any other executable, or an empty result, is returned as
    // it is.
    if (exe.isEmpty() || !isWineLoader(tlFileName(exe)))
        return exe;
    // Wine runs the Windows program in its loader; the program is named on the command line.
    for (const std::string& arg : m_processes->commandLine(pid)) {
        // The first argument that ends in ".exe" and is not itself a loader is taken as the
        // program; the arguments after it are not looked at.
        const QString a = fromLocal(arg);
        if (hasExeSuffix(a) && !isWineLoader(tlFileName(a))) {
            // Presets know a Windows program by the Unix path of its file, as the program list
            // shows it: a Windows path is resolved through the process's prefix.
            const QString unixPath = fromLocal(m_processes->wineUnixPath(pid, arg));
            // When the prefix cannot resolve the argument, the argument is returned as written.
            return unixPath.isEmpty() ? a : unixPath;
        }
    }
    // When no Windows program is named on the command line, the loader's own path stands.
    return exe;
}

bool TLAppTracker::foregroundApplication(TLForegroundApp& app) {
    if (!m_windows)
        return false;
    TLWindowId window = 0;
    int32_t pid = 0;
    if (!m_windows->activeWindowProcess(window, pid))
        return false;
    const QString path = processPath(pid);
    // The upper-cased name is what tlApplicationKind expects, and it is also what gets stored in
    // app.name.
    const QString name = tlCompleteBaseName(path).toUpper();
    // On failure app is left unchanged.
    if (path.isEmpty() || name.isEmpty())
        return false;
    app.name = name;
    app.path = path;
    app.kind = tlApplicationKind(name, path);
    return true;
}

TLAppPresetPtr TLAppTracker::matchPreset(const QList<TLAppPresetPtr>& presets) {
    // An empty preset list returns before the window system is asked anything.
    if (presets.isEmpty())
        return nullptr;
    TLForegroundApp app;
    if (!foregroundApplication(app))
        return nullptr;
    return tlMatchPreset(app, presets);
}

bool TLAppTracker::digitizerExceptionApplies() {
    // The cache key is the window under the pointer, while the answer comes from the active
    // window's process. A key of 0 means no window and bypasses the cache.
    const TLWindowId key = m_windows ? m_windows->windowUnderCursor() : 0;
    if (key != 0) {
        const auto it = m_exceptionCache.find(key);
        if (it != m_exceptionCache.end())
            return it->second;
    }
    TLWindowId window = 0;
    int32_t pid = 0;
    if (!m_windows || !m_windows->activeWindowProcess(window, pid))
        return false;
    const QString path = processPath(pid);
    if (path.isEmpty())
        return false;
    const bool answer = tlIsDigitizerExceptionProgram(tlCompleteBaseName(path).toUpper());
    // Without a window under the pointer there is nothing to key the answer on.
    if (key != 0) {
        // Once more than 8192 answers are held, the whole cache is dropped instead of being
        // trimmed, so its size stays near that bound.
        if (m_exceptionCache.size() > 8192)
            m_exceptionCache.clear();
        m_exceptionCache[key] = answer;
    }
    return answer;
}

const QStringList& TLAppTracker::ownProgramNames() {
    static const QStringList names = {QStringLiteral("TLTablet"), QStringLiteral("tlvinputd"),
                                      QStringLiteral("tlemulator")};
    return names;
}

bool TLAppTracker::isIgnoredName(const QString& name) {
    // The set is built once, on the first call. Names are stored lower-cased so they can be
    // compared with the lower-cased argument.
    static const QSet<QString> ignored = [] {
        const char* names[] = {"360DesktopLite64.exe",
                               "360huabao.exe",
                               "AdobeIPCBroker.exe",
                               "Adobe Spaces Helper.exe",
                               "ApplicationFrameHost.exe",
                               "conhost.exe",
                               "CS5ServiceManager.exe",
                               "Calculator.exe",
                               "clangbackend.exe",
                               "Foxmail.exe",
                               "explorer.exe",
                               "jusched.exe",
                               "Microsoft.Alm.Shared.Remoting.RemoteContainer.exe",
                               "Microsoft.VsHub.Server.HttpHost.exe",
                               "Microsoft.VsHub.Server.HttpHostx64.exe",
                               "node.exe",
                               "QQWBUserCenter.exe",
                               "QQExternel.exe",
                               "mspdbsrv.exe",
                               "Notepad3.exe",
                               "ScriptedSandbox64.exe",
                               "SystemSettings.exe",
                               "TXPlatform.exe",
                               "vcpkgsrv.exe",
                               "vctip.exe",
                               "vmware-tray.exe",
                               "VsHub.exe",
                               "xlbrowsershell.exe",
                               "yundetectservice.exe",
                               "hppusg.exe",
                               "baidunetdiskhost.exe",
                               "WeChatApp.exe",
                               "WeChatAppEx.exe",
                               "WechatBrowser.exe",
                               "WeChatPlayer.exe",
                               "v2ray.exe",
                               "v2rayN.exe",
                               "v2ray_privoxy.exe",
                               "TLTablet.exe",
                               "VCDDaemon.exe",
                               "vmware.exe",
                               "YoudaoDict.exe",
                               "YoudaoDictHelper.exe"};
        QSet<QString> set;
        for (const char* n : names)
            set.insert(QString::fromLatin1(n).toLower());
        return set;
    }();
    // Wine keeps Windows names in whatever case they were installed with.
    return ignored.contains(name.toLower());
}

QMap<QString, QString> TLAppTracker::runningApplications() {
    QMap<QString, QString> result;
    std::vector<TLClientWindow> windows;
    // A missing service or a failed window listing gives an empty map.
    if (!m_windows || !m_processes || !m_windows->clientWindows(windows))
        return result;
    // Owning a top-level application window is what makes a process a program with a user
    // interface.
    std::set<int32_t> withWindows;
    for (const TLClientWindow& w : windows) {
        if (w.pid > 0)
            withWindows.insert(w.pid);
    }
    // The tracker's own process is skipped, and so is any other process running the same
    // executable as this one.
    const int32_t ownPid = m_processes->ownPid();
    const uint32_t ownUid = m_processes->ownUid();
    const std::string ownExe = m_processes->executablePath(ownPid);
    for (const int32_t pid : m_processes->processIds()) {
        if (pid == ownPid || !withWindows.count(pid))
            continue;
        uint32_t uid = 0;
        // A process whose owner cannot be read is skipped, just like one owned by another user.
        if (!m_processes->ownerUid(pid, uid) || uid != ownUid)
            continue;
        if (!ownExe.empty() && m_processes->executablePath(pid) == ownExe)
            continue;
        const QString path = processPath(pid);
        QString name = tlFileName(path);
        // Programs under the Windows system folder are left out, whether the path is a Windows
        // path or points into a Wine prefix's drive_c; the match ignores case.
        if (name.isEmpty() || path.contains(QLatin1String("C:\\Windows\\"), Qt::CaseInsensitive) ||
            path.contains(QLatin1String("/drive_c/windows/"), Qt::CaseInsensitive) || isIgnoredName(name) ||
            ownProgramNames().contains(name))
            continue;
        // Unless the name contains ".dll" anywhere, the first ".exe" and everything after it are
        // cut off; exe > 0 leaves a name that starts with ".exe" unchanged. E.g. "App.exe" becomes
        // "App".
        if (!name.contains(QLatin1String(".dll"), Qt::CaseInsensitive)) {
            const int exe = name.indexOf(QLatin1String(".exe"), 0, Qt::CaseInsensitive);
            if (exe > 0)
                name.truncate(exe);
        }
        // QMap keys are unique, so when two programs share a name, the one that comes later in
        // processIds() keeps its path.
        result.insert(name, path);
    }
    return result;
}
