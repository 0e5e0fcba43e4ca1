#include "app/TLLanguage.h"
#include "app/TLPipelinePreview.h"
#include "config/TLConfigFiles.h"
#include "config/TLResourceTables.h"
#include "core/HidHandle.h"
#include "core/TLUsbListener.h"
#include "platform/linux/TLLinuxDeviceWatcher.h"
#include "platform/linux/TLLinuxHidService.h"

#include <QCoreApplication>
#include <QResource>
#include <QSocketNotifier>
#include <QTextStream>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &c, 1);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setOrganizationName(QStringLiteral(TL_ORGANIZATION_NAME));
    QCoreApplication::setApplicationName(QStringLiteral(TL_APPLICATION_NAME));
    QCoreApplication app(argc, argv);

    const QString rcc = QCoreApplication::applicationDirPath() + QStringLiteral("/TLTablet.rcc");
    if (!QResource::registerResource(rcc))
        QTextStream(stdout) << "resource file missing: " << rcc << Qt::endl;
    buildResourceTables();

    TLLanguage language;
    TLCommonSettings common;
    TLConfigFiles::readCommonSettings(common);
    language.applyStartupLanguage(common.language);

    tlSetHidService(tlCreateHidService());
    tlSetDeviceWatcherFactory(tlLinuxDeviceWatcherFactory());

    // Ctrl+C and SIGTERM end the event loop, so the tablet is closed and its reader joined.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) == 0) {
        auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
    }

    TLPipelinePreview preview;
    preview.start();
    const int rc = app.exec();
    preview.stop();
    return rc;
}
