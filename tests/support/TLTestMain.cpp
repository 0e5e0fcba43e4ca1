#include <QApplication>
#include <QDir>
#include <QFile>
#include <QResource>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// One Qt Widgets application per test program (offscreen unless a test sets up X itself), with the
// external resource file registered the way the driver registers it.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Private runtime, data, configuration and cache directories for this test process and every
    // program it starts: test programs running in parallel never share a socket, a device
    // directory or a settings file, and none touches the user's own. Removed at the end.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tltest-XXXXXX"));
    if (!home.isValid())
        return 1;
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        const QString dir = home.filePath(QString::fromLatin1(name).toLower());
        if (!QDir().mkpath(dir) ||
            !QFile::setPermissions(dir,
                                   QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            return 1;
        qputenv(name, QFile::encodeName(dir));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setOrganizationName(QStringLiteral(TL_ORGANIZATION_NAME));
    QApplication::setApplicationName(QStringLiteral(TL_APPLICATION_NAME));
    QApplication app(argc, argv);
    QResource::registerResource(QStringLiteral(TL_TEST_BIN_DIR "/TLTablet.rcc"));
    return RUN_ALL_TESTS();
}
