/*
 * Keeps process-wide replaceable functions that UI code calls instead of reaching the system
 * directly, and each query falls back to a default when no function is installed. Every setter
 * stores into one function-local static Hooks instance, and every query checks whether its hook is
 * set before calling it. isRunnableProgram stands apart from the hooks and decides from the path
 * and the file system alone.
 */
#include "ui/TLUiServices.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
struct Hooks {
    TLUiServices::ProgramChooser chooser;
    TLUiServices::RunningPrograms running;
    TLUiServices::ProgramIcon icon;
    TLUiServices::DefaultConfig defaults;
    TLUiServices::BaseKeysym keysym;
};
Hooks& hooks() {
    // A function-local static is constructed on the first call, so a setter called at start-up
    // finds it ready.
    static Hooks h;
    return h;
}
} // namespace

void TLUiServices::setProgramChooser(ProgramChooser chooser) {
    hooks().chooser = std::move(chooser);
}

QString TLUiServices::chooseProgram(QWidget* parent) {
    if (hooks().chooser)
        return hooks().chooser(parent);
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setViewMode(QFileDialog::List);
    // Executable limits the files shown to ones that can be run, and AllDirs keeps every directory
    // listed so the user can browse into it.
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDotAndDotDot);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void TLUiServices::setRunningPrograms(RunningPrograms source) {
    hooks().running = std::move(source);
}
QList<TLRunningProgram> TLUiServices::runningPrograms() {
    return hooks().running ? hooks().running() : QList<TLRunningProgram>();
}

void TLUiServices::setProgramIcon(ProgramIcon source) {
    hooks().icon = std::move(source);
}
QIcon TLUiServices::programIcon(const QString& path) {
    QIcon icon;
    if (hooks().icon && !path.isEmpty())
        icon = hooks().icon(path);
    // An empty path falls back to the fallback icon, and so does a hook that returns a null icon.
    return icon.isNull() ? fallbackIcon() : icon;
}
QIcon TLUiServices::fallbackIcon() {
    QIcon icon(QStringLiteral(":/res/image/comm/AppPreset_32x32.png"));
    // The test is whether the icon lists any sizes, not whether it is null.
    if (icon.availableSizes().isEmpty()) {
        // Without the resource file (tests, a broken install) a plain square still shows the entry.
        QPixmap square(32, 32);
        square.fill(QColor(120, 120, 120));
        icon = QIcon(square);
    }
    return icon;
}

void TLUiServices::setDefaultConfig(DefaultConfig source) {
    hooks().defaults = std::move(source);
}
bool TLUiServices::defaultConfig(const QString& model, TLDeviceConfig& config) {
    // The checks short-circuit, so the hook never receives an empty model, and config is left
    // untouched when there is no hook.
    return hooks().defaults && !model.isEmpty() && hooks().defaults(model, config);
}

void TLUiServices::setBaseKeysym(BaseKeysym source) {
    hooks().keysym = std::move(source);
}
quint32 TLUiServices::baseKeysym(quint32 nativeScanCode) {
    return hooks().keysym ? hooks().keysym(nativeScanCode) : 0;
}

bool TLUiServices::isRunnableProgram(const QString& path) {
    const QString p = path.trimmed();
    if (p.isEmpty() || p.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive))
        return false;
    if (!p.contains(QLatin1Char('/')))
        return !QStandardPaths::findExecutable(p).isEmpty();
    const QFileInfo info(p);
    // QFileInfo follows links: the target must be a regular file we may run.
    return info.exists() && info.isFile() && info.isExecutable();
}
