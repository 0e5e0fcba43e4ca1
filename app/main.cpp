#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QResource>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QApplication::setOrganizationName(QStringLiteral(TL_ORGANIZATION_NAME));
    QApplication::setApplicationName(QStringLiteral(TL_APPLICATION_NAME));
    QApplication app(argc, argv);
    const QString rcc = QCoreApplication::applicationDirPath() + QStringLiteral("/TLTablet.rcc");
    if (!QResource::registerResource(rcc))
        QTextStream(stdout) << "resource file missing: " << rcc << Qt::endl;
    return 0;
}
