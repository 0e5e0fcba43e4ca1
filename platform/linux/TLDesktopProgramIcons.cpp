/*
 * Finds pixel data for a program's icon by trying three sources in turn: the _NET_WM_ICON of an X
 * window whose process runs that executable, then the Icon name from a matching desktop entry
 * looked up in icon theme folders, and finally the pixmaps folders. windowIcon opens an X
 * connection on each call and reads 32-bit window properties through cardinals, which runs under
 * an X error trap, so a window that closes mid-query just yields an empty list. desktopIconName
 * and themeIconFile are static and read only files, so they also work with no display.
 * imageToPixels turns any file found into row-major ARGB pixels.
 */
#include "platform/linux/TLDesktopProgramIcons.h"
#include "platform/linux/TLX11Display.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QStandardPaths>
#include <QTextStream>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <climits>

namespace {

// Passed to tlPickWindowIcon as the preferred size, and used as the box that images larger than
// 512 pixels on a side are scaled down to fit.
constexpr uint32_t kWantedSize = 48;

// Resolves symbolic links and relative parts so two spellings of the same executable compare
// equal; a path that does not exist keeps its own text, so it can still match by exact text.
QString canonical(const QString& path) {
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? path : c;
}

// The user's data folder comes first and the system folders after it, so every search that walks
// this list finds a user's own desktop entry or icon before a system one; each list falls back to
// its usual default when its variable is unset or empty.
QStringList dataDirs() {
    QStringList dirs;
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share");
    dirs << home;
    QString rest = qEnvironmentVariable("XDG_DATA_DIRS");
    if (rest.isEmpty())
        rest = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& d : rest.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        dirs << d;
    return dirs;
}

// The program an Exec or TryExec value starts: its first word, without quotes and "env" settings.
QString execProgram(const QString& exec) {
    // The value is split on spaces only. For example "env LANG=C \"/opt/app/run\" %U" skips "env"
    // and "LANG=C" and gives /opt/app/run once the quotes are stripped; "env" is recognised by
    // file name, so /usr/bin/env is skipped the same way.
    const QStringList words = exec.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int i = 0;
    if (i < words.size() && QFileInfo(words[i]).fileName() == QLatin1String("env")) {
        ++i;
        while (i < words.size() && words[i].contains(QLatin1Char('=')))
            ++i;
    }
    // An Exec made only of env settings gives an empty name, and sameProgram never matches an
    // empty name.
    if (i >= words.size())
        return QString();
    QString w = words[i];
    if (w.size() > 1 && (w.startsWith(QLatin1Char('"')) || w.startsWith(QLatin1Char('\''))))
        w = w.mid(1, w.size() - 2);
    return w;
}

// A bare command name is looked up on PATH; if it is not found there, the result is empty and the
// two are not the same program.
bool sameProgram(const QString& candidate, const QString& program) {
    if (candidate.isEmpty())
        return false;
    QString path = candidate;
    if (!path.contains(QLatin1Char('/')))
        path = QStandardPaths::findExecutable(path);
    return !path.isEmpty() && canonical(path) == canonical(program);
}

// Images up to 512 pixels on a side keep their own size, and larger ones are scaled to fit within
// 48x48 keeping their aspect ratio. After the conversion to ARGB32, each pixel is one QRgb value,
// stored row by row with width values per row.
bool imageToPixels(const QImage& source, TLIconPixels& icon) {
    if (source.isNull())
        return false;
    QImage img = source;
    if (img.width() > 512 || img.height() > 512)
        img = img.scaled(kWantedSize, kWantedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    img = img.convertToFormat(QImage::Format_ARGB32);
    icon.width = uint32_t(img.width());
    icon.height = uint32_t(img.height());
    icon.argb.resize(size_t(icon.width) * icon.height);
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            icon.argb[size_t(y) * icon.width + size_t(x)] = row[x];
    }
    return true;
}

// Xlib hands back format-32 property items as unsigned long, one per item. A length of LONG_MAX/4
// (counted in 32-bit units) asks for the whole property. A property of any other format, or any X
// error during the read, gives an empty vector.
std::vector<unsigned long> cardinals(Display* dpy, Window w, Atom property) {
    std::vector<unsigned long> out;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    TLX11ErrorTrap trap(dpy);
    if (XGetWindowProperty(dpy, w, property, 0, LONG_MAX / 4, False, AnyPropertyType, &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        out.assign(values, values + count);
    }
    if (data)
        XFree(data);
    if (trap.failed())
        out.clear();
    return out;
}

} // namespace

TLDesktopProgramIcons::TLDesktopProgramIcons(std::string displayName,
                                             std::function<std::string(int32_t pid)> processPath)
    : m_display(std::move(displayName)), m_processPath(std::move(processPath)) {}

// Each theme pass in themeIconFile ends with the pixmaps folders, so a name with no file in either
// theme is still found there; an empty Qt theme name makes the first pass search the pixmaps
// folders only.
bool TLDesktopProgramIcons::programIcon(const std::string& programPath, TLIconPixels& icon) {
    if (programPath.empty())
        return false;
    if (windowIcon(programPath, icon))
        return true;
    const std::string name = desktopIconName(programPath);
    if (name.empty())
        return false;
    const QString theme = QIcon::themeName();
    for (const std::string& t : {theme.toStdString(), std::string("hicolor")}) {
        const std::string file = themeIconFile(name, t);
        if (!file.empty() && imageToPixels(QImage(QString::fromStdString(file)), icon))
            return true;
    }
    return false;
}

bool TLDesktopProgramIcons::windowIcon(const std::string& programPath, TLIconPixels& icon) {
    // With no display the result is false, and programIcon goes on to the desktop entry files.
    TLX11Connection dpy(tlOpenX11Display(m_display));
    if (!dpy)
        return false;
    Display* d = dpy.get();
    const QString program = canonical(QString::fromStdString(programPath));
    const Atom clientList = XInternAtom(d, "_NET_CLIENT_LIST", False);
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
    const Atom iconAtom = XInternAtom(d, "_NET_WM_ICON", False);
    // Windows are tried in the order _NET_CLIENT_LIST gives them. A window whose icon cannot be
    // picked does not end the search; the first window of a matching process that has a usable
    // icon wins.
    for (unsigned long w : cardinals(d, DefaultRootWindow(d), clientList)) {
        const std::vector<unsigned long> pid = cardinals(d, Window(w), pidAtom);
        // A pid of 0, or one that does not fit int32_t, cannot name a process, so that window is
        // skipped.
        if (pid.empty() || pid[0] == 0 || pid[0] > unsigned(INT32_MAX))
            continue;
        QString path;
        // The callback lets a caller map a process to the program it really runs; without one, the
        // /proc/<pid>/exe link gives the executable.
        if (m_processPath)
            path = QString::fromStdString(m_processPath(int32_t(pid[0])));
        else
            path = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid[0])).symLinkTarget();
        if (path.isEmpty() || canonical(path) != program)
            continue;
        if (tlPickWindowIcon(cardinals(d, Window(w), iconAtom), kWantedSize, icon))
            return true;
    }
    return false;
}

std::string TLDesktopProgramIcons::desktopIconName(const std::string& programPath) {
    const QString program = QString::fromStdString(programPath);
    const QString base = QFileInfo(program).fileName();
    // Every applications folder is walked recursively, in dataDirs order. The first entry that has
    // an Icon and matches the program is returned, so user entries win over system ones.
    for (const QString& dir : dataDirs()) {
        QDirIterator it(dir + QStringLiteral("/applications"), {QStringLiteral("*.desktop")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            // Files over 1 MiB are skipped without being read.
            if (f.size() > 1024 * 1024 || !f.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            QTextStream in(&f);
            bool inEntry = false;
            QString exec, tryExec, wmClass, iconName;
            while (!in.atEnd()) {
                const QString line = in.readLine().trimmed();
                // Only keys inside the [Desktop Entry] group count, so the Exec lines of other
                // groups such as desktop actions are ignored. A key that appears twice keeps its
                // last value.
                if (line.startsWith(QLatin1Char('['))) {
                    inEntry = line == QLatin1String("[Desktop Entry]");
                    continue;
                }
                if (!inEntry)
                    continue;
                const int eq = line.indexOf(QLatin1Char('='));
                if (eq <= 0)
                    continue;
                const QString key = line.left(eq).trimmed();
                const QString value = line.mid(eq + 1).trimmed();
                if (key == QLatin1String("Exec"))
                    exec = value;
                else if (key == QLatin1String("TryExec"))
                    tryExec = value;
                else if (key == QLatin1String("StartupWMClass"))
                    wmClass = value;
                else if (key == QLatin1String("Icon"))
                    iconName = value;
            }
            if (iconName.isEmpty())
                continue;
            // StartupWMClass is compared with the executable's file name, ignoring case; for
            // example StartupWMClass=Editor matches /opt/editor/editor even when neither Exec nor
            // TryExec names that path.
            if (sameProgram(tryExec, program) || sameProgram(execProgram(exec), program) ||
                (!wmClass.isEmpty() && wmClass.compare(base, Qt::CaseInsensitive) == 0))
                return iconName.toStdString();
        }
    }
    return {};
}

// An absolute Icon value is returned as it is when the file exists. Any other name containing a
// slash is refused, so a name can never climb out of the theme folders.
std::string TLDesktopProgramIcons::themeIconFile(const std::string& iconName, const std::string& theme) {
    const QString name = QString::fromStdString(iconName);
    if (name.startsWith(QLatin1Char('/')))
        return QFileInfo(name).isFile() ? iconName : std::string();
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    QStringList bases;
    const QString home = QDir::homePath() + QStringLiteral("/.icons");
    bases << home;
    for (const QString& d : dataDirs())
        bases << d + QStringLiteral("/icons");
    // Sizes near 48 come first. Every size and extension in one base folder is tried before the
    // next base folder, so ~/.icons wins over system themes even when it only has a worse size.
    static const char* const sizes[] = {"48x48", "64x64", "32x32", "128x128", "96x96",   "256x256",
                                        "24x24", "22x22", "16x16", "512x512", "scalable"};
    if (!theme.empty()) {
        for (const QString& base : bases)
            for (const char* size : sizes)
                for (const char* ext : {".png", ".svg", ".xpm"}) {
                    const QString file = QStringLiteral("%1/%2/%3/apps/%4%5")
                                             .arg(base, QString::fromStdString(theme), QLatin1String(size),
                                                  name, QLatin1String(ext));
                    // A file that exists but does not load as an image is passed over.
                    if (QFileInfo(file).isFile() && !QImage(file).isNull())
                        return file.toStdString();
                }
    }
    // The pixmaps fallback prefers .xpm over .svg, unlike the theme folders.
    for (const QString& d : dataDirs())
        for (const char* ext : {".png", ".xpm", ".svg"}) {
            const QString file = d + QStringLiteral("/pixmaps/") + name + QLatin1String(ext);
            if (QFileInfo(file).isFile() && !QImage(file).isNull())
                return file.toStdString();
        }
    return {};
}
