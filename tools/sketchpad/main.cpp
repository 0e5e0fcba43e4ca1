// sketchpad [--screenshot FILE] [--exit-after MS] [--size WxH]
//
// A small drawing program that takes the pen through the Wintab library. With the driver running
// the pen draws (width from pressure, the eraser erases); without it the mouse draws. For demos
// and tests it can save a picture of its window when it quits (after a given time, or when it is
// asked to end with SIGTERM or SIGINT); it prints "ready" once its Wintab context is open (or
// "mouse" when there is none).
#include "tools/sketchpad/TLSketchpad.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCommandLineParser>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &c, 1);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("sketchpad"));
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption shot(QStringLiteral("screenshot"),
                            QStringLiteral("Save the window to FILE before quitting."),
                            QStringLiteral("FILE"));
    QCommandLineOption exitAfter(QStringLiteral("exit-after"), QStringLiteral("Quit after MS milliseconds."),
                                 QStringLiteral("MS"));
    QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Window size, e.g. 1280x1024."),
                                  QStringLiteral("WxH"));
    parser.addOptions({shot, exitAfter, sizeOption});
    parser.process(app);

    TLSketchpad pad;
    app.installNativeEventFilter(&pad);
    if (parser.isSet(sizeOption)) {
        const QStringList wh = parser.value(sizeOption).split(QLatin1Char('x'));
        if (wh.size() == 2 && wh[0].toInt() > 0 && wh[1].toInt() > 0)
            pad.resize(wh[0].toInt(), wh[1].toInt());
    }
    pad.show();
    const bool pen = pad.openContext();
    std::printf("%s\n", pen ? "ready" : "mouse");
    std::fflush(stdout);

    // SIGTERM and SIGINT end the event loop, so the picture is still saved.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) == 0) {
        auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
    }
    const QString file = parser.value(shot);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &pad, [file, &pad] {
        if (file.isEmpty())
            return;
        const bool saved = pad.grab().save(file);
        std::printf("screenshot %s %s packets=%d\n", saved ? "saved" : "failed", qPrintable(file),
                    pad.packetCount());
        std::fflush(stdout);
    });
    if (parser.isSet(exitAfter))
        QTimer::singleShot(parser.value(exitAfter).toInt(), &app, &QCoreApplication::quit);
    return app.exec();
}
