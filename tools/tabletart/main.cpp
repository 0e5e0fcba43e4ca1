/*
 * Renders PNG pictures from the tablet layouts and the model table. With "--ui" and exactly two
 * directories it only calls drawUiPictures and prints each path it reports as failed. Otherwise it
 * draws one tablet per *.xml layout whose base name matches a model, then every pen of the table
 * and then the logo. A failure marks the run as failed but never stops the remaining pictures.
 */
#include "TLTabletArt.h"
#include "config/TLDesignLayout.h"
#include "config/TLModelTable.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTransform>
#include <cstdio>

// tl_tabletart <layout dir> <image dir>
// tl_tabletart --ui <image dir> <icon dir>
// Writes <image dir>/tablet/<Model>.png for every layout, <image dir>/pen/pen_<Pen>.png for the pens of
// the model table and <image dir>/logo.png. Exit code 1 when any picture could not be made.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // The UI mode needs argc of exactly 4. "--ui" with one directory gives argc 3, which falls
    // through and is read as a layout directory and an image directory.
    if (argc == 4 && QString::fromLatin1(argv[1]) == QLatin1String("--ui")) {
        QStringList failed;
        const bool ok = TLTabletArt::drawUiPictures(QString::fromLocal8Bit(argv[2]),
                                                    QString::fromLocal8Bit(argv[3]), &failed);
        for (const QString& f : failed)
            std::fprintf(stderr, "tl_tabletart: cannot write %s\n", qPrintable(f));
        return ok ? 0 : 1;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: tl_tabletart <layout dir> <image dir>\n");
        return 2;
    }
    const QDir layoutDir(QString::fromLocal8Bit(argv[1]));
    const QDir imageDir(QString::fromLocal8Bit(argv[2]));
    const TLModelTable& table = TLModelTable::instance();
    // With no models no layout can match a name, so the run stops before creating any directory.
    if (table.models().isEmpty()) {
        std::fprintf(stderr, "tl_tabletart: the model table is empty\n");
        return 1;
    }
    // mkpath also succeeds when the folder already exists, so reruns work. Both folders are made
    // before drawing so that save() never fails for a missing directory.
    if (!imageDir.mkpath(QStringLiteral("tablet")) || !imageDir.mkpath(QStringLiteral("pen"))) {
        std::fprintf(stderr, "tl_tabletart: cannot create %s\n", argv[2]);
        return 1;
    }

    bool ok = true;
    // Only regular .xml files are taken, sorted by name, so pictures and errors come out in a
    // stable order.
    const QFileInfoList layouts = layoutDir.entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    for (const QFileInfo& info : layouts) {
        TLDesignLayout layout;
        TLTabletArt::Canvas canvas;
        // completeBaseName drops only the last suffix, so "GD1060.v2.xml" looks up the model
        // "GD1060.v2".
        const TLModelInfo* model = table.findByName(info.completeBaseName());
        // Short-circuit order: an unknown model skips loading the file, and a bad layout skips
        // reading the canvas.
        if (!model || !layout.load(info.filePath()) || !TLTabletArt::readCanvas(info.filePath(), &canvas)) {
            std::fprintf(stderr, "tl_tabletart: cannot use %s\n", qPrintable(info.filePath()));
            ok = false;
            continue;
        }
        const QImage image = TLTabletArt::drawTablet(layout, canvas, *model, table.maker());
        const QString out = imageDir.filePath(QStringLiteral("tablet/%1.png").arg(model->name));
        if (!image.save(out)) {
            std::fprintf(stderr, "tl_tabletart: cannot write %s\n", qPrintable(out));
            ok = false;
        }
    }
    // The index i goes to drawPen along with the name, so the picture can depend on the pen's
    // position in the table.
    for (int i = 0; i < table.pens().size(); ++i) {
        const QString name = table.pens().at(i).name;
        const QString out = imageDir.filePath(QStringLiteral("pen/pen_%1.png").arg(name));
        // The pen page shows the pen upright, tip down.
        if (!TLTabletArt::drawPen(name, i).transformed(QTransform().rotate(-90)).save(out)) {
            std::fprintf(stderr, "tl_tabletart: cannot write %s\n", qPrintable(out));
            ok = false;
        }
    }
    // A failed logo save prints no message; it only sets the exit code to 1.
    if (!TLTabletArt::drawLogo(256).save(imageDir.filePath(QStringLiteral("logo.png"))))
        ok = false;
    return ok ? 0 : 1;
}
