/*
 * Builds the settings window's services from one shared app tracker, one desktop icon lookup and
 * one X keymap, and registers them with the config files and the UI services. Each lambda captures
 * its shared_ptr, so tracker, icons and keymap live as long as the registered callbacks.
 */
#include "app/TLUiWiring.h"
#include "app/TLActionWiring.h"

#include "config/TLConfigFiles.h"
#include "core/TLAppTracking.h"
#include "platform/linux/TLDesktopProgramIcons.h"
#include "platform/linux/TLX11Keymap.h"
#include "ui/TLUiServices.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <memory>

namespace {

// Copies the pixels row by row into a 32-bit ARGB image at index y*width+x; for a 4x2 icon, pixel
// (1,1) is read from index 5.
QIcon toIcon(const TLIconPixels& pixels) {
    QImage img(int(pixels.width), int(pixels.height), QImage::Format_ARGB32);
    for (uint32_t y = 0; y < pixels.height; ++y)
        for (uint32_t x = 0; x < pixels.width; ++x)
            img.setPixel(int(x), int(y), pixels.argb[size_t(y) * pixels.width + x]);
    return QIcon(QPixmap::fromImage(img));
}

} // namespace

void tlInstallUiServices(const std::string& displayName) {
    std::shared_ptr<TLAppTracker> tracker = tlDriverAppTracker(displayName);
    auto icons = std::make_shared<TLDesktopProgramIcons>(
        displayName, [tracker](int32_t pid) { return tracker->processPath(pid).toStdString(); });
    auto iconFor = [icons](const QString& path) {
        TLIconPixels pixels;
        // A failed lookup yields a null QIcon.
        return icons->programIcon(path.toStdString(), pixels) ? toIcon(pixels) : QIcon();
    };
    TLConfigFiles::setIconProvider(iconFor);
    TLUiServices::setProgramIcon(iconFor);
    TLUiServices::setRunningPrograms([tracker] {
        QList<TLRunningProgram> programs;
        const QMap<QString, QString> running = tracker->runningApplications();
        // Each entry keeps the map's key and value, and its icon is looked up with the value as
        // the program path.
        for (auto it = running.cbegin(); it != running.cend(); ++it)
            programs.append({it.key(), it.value(), TLUiServices::programIcon(it.value())});
        return programs;
    });
    TLUiServices::setDefaultConfig([](const QString& model, TLDeviceConfig& config) {
        return TLConfigFiles::loadDefaultConfig(model, config);
    });
    auto keymap = std::make_shared<TLX11Keymap>(displayName);
    TLUiServices::setBaseKeysym([keymap](quint32 code) -> quint32 { return keymap->baseKeysym(code); });
}
