// The desktop entries pass the desktop's own validator, and an installation puts every part where
// the program and the desktop look for it.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DesktopFiles, EntriesAreValidAndNeverAnnounceAWindow) {
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate not installed (package desktop-file-utils)";
    for (const char* name : {"tltablet.desktop", "tltablet-autostart.desktop"}) {
        const QString path = QStringLiteral(TL_TEST_SOURCE_DIR "/resources/desktop/") + QLatin1String(name);
        QProcess p;
        p.start(validator, {path});
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitCode(), 0) << name << ": " << p.readAllStandardOutput().toStdString();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The first start maps no window: a launcher must not wait for one.
        EXPECT_TRUE(f.readAll().contains("\nStartupNotify=false\n")) << name;
    }
}

TEST(DesktopFiles, InstallationIsComplete) {
    QTemporaryDir dest;
    ASSERT_TRUE(dest.isValid());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DESTDIR"), dest.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("cmake"), {QStringLiteral("--install"), QStringLiteral(TL_TEST_BIN_DIR "/.."),
                                      QStringLiteral("--prefix"), QStringLiteral("/usr")});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QString root = dest.path();
    const char* expected[] = {
        "/usr/bin/TLTablet",
        "/usr/bin/tlvinputd",
        "/usr/lib/tltablet/TLTablet.rcc",
        "/usr/lib/tltablet/conf/default/GD1060.xml",
        "/usr/lib/udev/rules.d/70-tltablet.rules",
        "/usr/lib/systemd/user/tlvinputd.service",
        "/usr/share/applications/tltablet.desktop",
        "/etc/xdg/autostart/tltablet.desktop",
        "/usr/share/icons/hicolor/16x16/apps/tltablet.png",
        "/usr/share/icons/hicolor/256x256/apps/tltablet.png",
    };
    for (const char* f : expected)
        EXPECT_TRUE(QFileInfo::exists(root + QLatin1String(f))) << f;
    // The link leads to the program beside its resource file.
    EXPECT_EQ(QFileInfo(root + "/usr/bin/TLTablet").canonicalFilePath(),
              QFileInfo(root + "/usr/lib/tltablet/TLTablet").canonicalFilePath());
    QFile unit(root + "/usr/lib/systemd/user/tlvinputd.service");
    ASSERT_TRUE(unit.open(QIODevice::ReadOnly));
    EXPECT_TRUE(unit.readAll().contains("ExecStart=/usr/bin/tlvinputd"));
}
