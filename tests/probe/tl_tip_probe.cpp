#include "ui/TLTipMessageBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextStream>
#include <QTimer>

// A stand-in for two programs in the tip box's focus test, run on a real X server:
//   tl_tip_probe edit         a text field that takes the focus; prints "ready", then "text <contents>"
//                             whenever the contents change
//   tl_tip_probe tip TEXT     shows TEXT in the tip box; prints "shown"; ends after 3 s
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("edit")) {
        QLineEdit edit;
        edit.setWindowTitle(QStringLiteral("drawing program"));
        edit.setGeometry(100, 100, 300, 40);
        QObject::connect(&edit, &QLineEdit::textChanged,
                         [&](const QString& t) { out << "text " << t << Qt::endl; });
        edit.show();
        edit.activateWindow();
        edit.setFocus();
        QTimer::singleShot(500, [&] { out << "ready" << Qt::endl; });
        return app.exec();
    }
    if (mode == QLatin1String("tip") && argc > 2) {
        TLTipMessageBox* box = TLTipMessageBox::create();
        box->display(QString::fromLocal8Bit(argv[2]));
        QTimer::singleShot(300, [&] { out << "shown " << (box->isVisible() ? 1 : 0) << Qt::endl; });
        QTimer::singleShot(3000, &app, &QCoreApplication::quit);
        return app.exec();
    }
    return 2;
}
