// sketchpad [--screenshot FILE] [--exit-after MS]
//
// A small drawing program that takes the pen through the Wintab library. With the driver running
// the pen draws (width from pressure, the eraser erases); without it the mouse draws. For demos
// and tests it can save a picture of its window and quit after a given time; it prints "ready"
// once its Wintab context is open (or "mouse" when there is none).
#include "tools/sketchpad/TLSketchpad.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>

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
    parser.addOptions({shot, exitAfter});
    parser.process(app);

    TLSketchpad pad;
    app.installNativeEventFilter(&pad);
    pad.show();
    const bool pen = pad.openContext();
    std::printf("%s\n", pen ? "ready" : "mouse");
    std::fflush(stdout);

    if (parser.isSet(exitAfter)) {
        const QString file = parser.value(shot);
        QTimer::singleShot(parser.value(exitAfter).toInt(), &app, [&] {
            if (!file.isEmpty()) {
                const bool saved = pad.grab().save(file);
                std::printf("screenshot %s %s packets=%d\n", saved ? "saved" : "failed", qPrintable(file),
                            pad.packetCount());
                std::fflush(stdout);
            }
            app.quit();
        });
    }
    return app.exec();
}
