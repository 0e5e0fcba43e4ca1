// Opens the display adjustment dialog without the settings window: against the emulated monitor
// (the default) or, with --real, the first monitor of the X display.
#include "TLEmulatedDdcBackend.h"
#include "display/TLDDCControl.h"
#include "display/TLDDCControlDlg.h"
#include "platform/linux/TLXRandrMonitorSource.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QResource>
#include <QTimer>
#include <cstdio>

// Exits with 0 when the dialog is accepted, 2 when it is not, and 1 when --real finds no monitor
// with an EDID.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Opens the display adjustment dialog."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("real"), QStringLiteral("Adjust the first monitor of the X display.")});
    parser.addOption({QStringLiteral("mode"), QStringLiteral("Emulated monitor: normal, silent or slow."),
                      QStringLiteral("mode"), QStringLiteral("normal")});
    parser.addOption({QStringLiteral("preset"),
                      QStringLiteral("Colour preset value of the emulated monitor (11 = User)."),
                      QStringLiteral("value"), QStringLiteral("5")});
    parser.addOption({QStringLiteral("buses"), QStringLiteral("Emulated buses: ok, none or denied."),
                      QStringLiteral("state"), QStringLiteral("ok")});
    parser.addOption({QStringLiteral("grab"),
                      QStringLiteral("Save a picture of the dialog to FILE and quit."),
                      QStringLiteral("file")});
    parser.process(app);
    // The return value is not checked, so the dialog still opens when the bundle is absent.
    QResource::registerResource(QCoreApplication::applicationDirPath() + QStringLiteral("/TLTablet.rcc"));

    std::vector<uint8_t> edid;
    // Kept as is for --real; the emulated path replaces it with a factory bound to its own worker.
    TLDDCControlDlg::ControlFactory factory = createDDCControl;
    // Created on both paths because the end of main reads its log, though only on the emulated
    // path.
    auto monitor = std::make_shared<TLEmulatedMonitor>();
    if (parser.isSet(QStringLiteral("real"))) {
        TLXRandrMonitorSource source;
        const auto monitors = source.systemMonitors();
        // Only the first monitor the source lists is considered.
        if (monitors.empty() || monitors.front().edid.empty()) {
            std::fprintf(stderr, "no monitor with an EDID on this display\n");
            return 1;
        }
        edid = monitors.front().edid;
    } else {
        const QString mode = parser.value(QStringLiteral("mode"));
        // Any other mode string, such as "fast", falls back to Normal.
        monitor->setMode(mode == QLatin1String("silent") ? TLEmulatedMonitor::Mode::Silent
                         : mode == QLatin1String("slow") ? TLEmulatedMonitor::Mode::Slow
                                                         : TLEmulatedMonitor::Mode::Normal);
        // A value that is not a number becomes 0 through toInt.
        monitor->setRegister(0x14, parser.value(QStringLiteral("preset")).toInt(), 11);
        const QString buses = parser.value(QStringLiteral("buses"));
        // An unknown state falls back to Ok, as the mode does.
        const TLDdcStatus busState = buses == QLatin1String("none")     ? TLDdcStatus::NoBuses
                                     : buses == QLatin1String("denied") ? TLDdcStatus::NoPermission
                                                                        : TLDdcStatus::Ok;
        edid = monitor->edid();
        // Each backend the worker builds shares the one monitor, so changes made in the dialog
        // reach the monitor whose log is printed at the end.
        auto worker = std::make_shared<TLDDCWorker>([monitor, busState]() -> std::unique_ptr<ITLDdcBackend> {
            TLEmulatedDdcBackend::Setup setup;
            setup.monitors = {monitor};
            setup.buses = busState;
            return std::make_unique<TLEmulatedDdcBackend>(std::move(setup));
        });
        // Every control the dialog asks for shares this single worker.
        factory = [worker] { return std::make_shared<TLDDCControl>(worker); };
    }

    TLDDCControlDlg dlg(nullptr, edid, factory);
    const QString grab = parser.value(QStringLiteral("grab"));
    // The --grab path shows the dialog, saves a picture after 300 ms and rejects it, so an
    // untouched run ends with 2.
    if (!grab.isEmpty()) {
        dlg.initialise();
        dlg.show();
        // Capturing by reference is valid because exec blocks until the dialog is done.
        QTimer::singleShot(300, &dlg, [&] {
            dlg.grab().save(grab);
            dlg.done(QDialog::Rejected);
        });
        return dlg.exec() == QDialog::Accepted ? 0 : 2;
    }
    const int result = dlg.showMonitor();
    // A real monitor keeps no log, so nothing is printed for --real.
    if (!parser.isSet(QStringLiteral("real")))
        std::printf("%s", monitor->logText().c_str());
    return result == QDialog::Accepted ? 0 : 2;
}
