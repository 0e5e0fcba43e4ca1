#include "app/TLDriverSetup.h"
#include "app/TLLanguage.h"
#include "app/TLWintabWiring.h"
#include "config/TLConfigFiles.h"
#include "config/TLResourceTables.h"
#include "core/TLApplicationManager.h"

#include <QGuiApplication>
#include <QResource>
#include <QSocketNotifier>
#include <QTextStream>
#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &c, 1);
}

void printTablet(TLApplicationManager& manager) {
    QTextStream out(stdout);
    const QList<TLTabletContext> tablets = manager.tabletContexts();
    if (tablets.isEmpty()) {
        out << "no tablet connected" << Qt::endl;
        return;
    }
    const TLTabletContext& c = tablets.first();
    out << "tablet " << c.model << " (max " << c.maxX << "x" << c.maxY << ")" << Qt::endl;
}

} // namespace

int main(int argc, char* argv[]) {
    // Without a display the pipeline still runs (tablets, injection through the virtual input
    // device); only the toolkit's screens are missing.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setOrganizationName(QStringLiteral(TL_ORGANIZATION_NAME));
    QCoreApplication::setApplicationName(QStringLiteral(TL_APPLICATION_NAME));
    QGuiApplication app(argc, argv);

    const QString rcc = QCoreApplication::applicationDirPath() + QStringLiteral("/TLTablet.rcc");
    if (!QResource::registerResource(rcc))
        QTextStream(stdout) << "resource file missing: " << rcc << Qt::endl;
    buildResourceTables();

    TLLanguage language;
    TLCommonSettings common;
    TLConfigFiles::readCommonSettings(common);
    language.applyStartupLanguage(common.language);

    // Ctrl+C and SIGTERM end the event loop, so the manager shuts the pipeline down in order.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) == 0) {
        auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
    }

    // Drawing programs that load the Wintab library get the pen through the driver's Wintab server.
    TLDriverOptions options;
    options.makeWintabPublisher = [] { return tlDriverWintabPublisher(); };
    TLDriverSetup setup(options);
    TLApplicationManager manager(setup.managerServices());
    QObject::connect(
        &manager, &TLApplicationManager::usbHotplug, &app,
        [&](bool) {
            printTablet(manager);
            setup.loadConfiguration(manager);
        },
        Qt::QueuedConnection);
    manager.initialize();
    manager.startWorker();
    printTablet(manager);
    setup.loadConfiguration(manager);
    return app.exec();
}
