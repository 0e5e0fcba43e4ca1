#include "app/MainWindow.h"
#include "app/SingleApplication.h"
#include "app/TLDriverSetup.h"
#include "app/TLLanguage.h"
#include "app/TLUiWiring.h"
#include "app/TLWintabWiring.h"
#include "config/TLConfigFiles.h"
#include "config/TLConfigHolders.h"
#include "config/TLResourceTables.h"
#include "platform/linux/TLLinuxDesktopSession.h"
#include "ui/TLTipMessageBox.h"

#include <QFile>
#include <QResource>
#include <QScreen>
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

// Ctrl+C and SIGTERM end the event loop, so the manager shuts the pipeline down in order.
void quitOnSignals(QCoreApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
}

} // namespace

int main(int argc, char* argv[]) {
    // Without a display the pipeline still runs (tablets, injection through the virtual input
    // device); the window then lives on the offscreen platform.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setOrganizationName(QStringLiteral(TL_ORGANIZATION_NAME));
    QCoreApplication::setApplicationName(QStringLiteral(TL_APPLICATION_NAME));
    QGuiApplication::setDesktopFileName(QStringLiteral("tltablet"));
    // Version and path stay out of the instance's name: an installed copy and one from a build tree
    // are the same program and must never both run (both would read the tablet and inject).
    SingleApplication app(argc, argv, true,
                          SingleApplication::User | SingleApplication::ExcludeAppVersion |
                              SingleApplication::ExcludeAppPath,
                          1000);
    if (app.isSecondary()) {
        switch (app.deliverOrTakeOver(QByteArray(MainWindow::ShowMessage), 1000)) {
        case SingleApplication::Delivery::Delivered:
            return 0;
        case SingleApplication::Delivery::Failed:
            return 1;
        case SingleApplication::Delivery::TookOver:
            break;
        }
    }

    const QString rcc = QCoreApplication::applicationDirPath() + QStringLiteral("/TLTablet.rcc");
    if (!QResource::registerResource(rcc))
        QTextStream(stdout) << "resource file missing: " << rcc << Qt::endl;
    buildResourceTables();
    TLLanguage language;
    TLCommonSettings common;
    TLConfigFiles::readCommonSettings(common);
    language.applyStartupLanguage(common.language);
    // Program icons for the presets read below, and the settings pages' other services.
    tlInstallUiServices(std::string());
    const QList<TLAppPresetPtr> presets = TLConfigFiles::loadAllPresets();
    if (!presets.isEmpty())
        setAppPresets(presets);

    QFile qss(QStringLiteral(":/res/qss/TLTablet.qss"));
    if (qss.open(QIODevice::ReadOnly | QIODevice::Text))
        app.setStyleSheet(QString::fromUtf8(qss.readAll()));
    quitOnSignals(app);

    TLDriverOptions driver;
    // Drawing programs that load the Wintab library get the pen through the driver's Wintab server.
    driver.makeWintabPublisher = [] { return tlDriverWintabPublisher(); };
    // Hot-key messages come from the worker thread; the tip box takes them on the GUI thread.
    driver.hotkeyMessage = [](const QString& text) { TLTipMessageBox::request(text, false); };
    MainWindow::Options options;
    options.setup = std::make_shared<TLDriverSetup>(std::move(driver));
    options.services = options.setup->managerServices();
    options.session = tlCreateDesktopSession();
    MainWindow window(std::move(options));
    QObject::connect(&app, &SingleApplication::receivedMessage, &window, &MainWindow::slot_receivedMessage);
    app.setQuitOnLastWindowClosed(false);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = window.frameGeometry();
        r.moveCenter(screen->geometry().center());
        window.move(r.topLeft());
    }
    // The program lives in the tray; without a tray the window is the only way to reach it.
    if (window.showAtStart())
        window.show();
    return app.exec();
}
