#include <QApplication>
#include <QResource>
#include <gtest/gtest.h>

// One Qt Widgets application per test program (offscreen unless a test sets up X itself), with the
// external resource file registered the way the driver registers it.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setOrganizationName(QStringLiteral(TL_ORGANIZATION_NAME));
    QApplication::setApplicationName(QStringLiteral(TL_APPLICATION_NAME));
    QApplication app(argc, argv);
    QResource::registerResource(QStringLiteral(TL_TEST_BIN_DIR "/TLTablet.rcc"));
    return RUN_ALL_TESTS();
}
