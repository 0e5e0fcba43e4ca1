// The desktop entries pass the desktop's own validator, and an installation puts every part where
// the program and the desktop look for it.
#include <QDir>
#include <QDirIterator>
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

namespace {

// Runs `cmake --install` of this build into a DESTDIR with the given prefix. Empty on failure.
QString installInto(const QTemporaryDir& dest, const QString& prefix) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DESTDIR"), dest.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("cmake"), {QStringLiteral("--install"), QStringLiteral(TL_TEST_BIN_DIR "/.."),
                                      QStringLiteral("--prefix"), prefix});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << p.readAllStandardError().toStdString();
        return QString();
    }
    return dest.path();
}

// Every file below root, as paths relative to it.
QStringList filesBelow(const QString& root) {
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next().mid(root.size());
    return out;
}

} // namespace

TEST(DesktopFiles, InstallationIsComplete) {
    QTemporaryDir dest;
    ASSERT_TRUE(dest.isValid());
    const QString root = installInto(dest, QStringLiteral("/usr"));
    ASSERT_FALSE(root.isEmpty());
    const char* expected[] = {
        "/usr/bin/TLTablet",
        "/usr/bin/tlvinputd",
        "/usr/lib/tltablet/tlemulator",
        "/usr/share/tltablet/TLTablet.rcc",
        "/usr/share/tltablet/conf/default/GD1060.xml",
        "/usr/lib/udev/rules.d/70-tltablet.rules",
        "/usr/lib/modules-load.d/tltablet.conf",
        "/usr/lib/systemd/user/tlvinputd.service",
        "/usr/share/applications/tltablet.desktop",
        "/etc/xdg/autostart/tltablet.desktop",
        "/usr/share/icons/hicolor/16x16/apps/tltablet.png",
        "/usr/share/icons/hicolor/256x256/apps/tltablet.png",
    };
    for (const char* f : expected)
        EXPECT_TRUE(QFileInfo::exists(root + QLatin1String(f))) << f;
    // The emulator is a tool, not a command of the desktop.
    EXPECT_FALSE(QFileInfo::exists(root + "/usr/bin/tlemulator"));
    // The link leads to the program, and from the program's folder the compiled-in relative path
    // reaches its data.
    const QString program = QFileInfo(root + "/usr/bin/TLTablet").canonicalFilePath();
    EXPECT_EQ(program, QFileInfo(root + "/usr/lib/tltablet/TLTablet").canonicalFilePath());
    EXPECT_TRUE(
        QFileInfo::exists(QFileInfo(program).absolutePath() + "/" TL_DATA_FROM_PROGRAM "/TLTablet.rcc"));
    QFile unit(root + "/usr/lib/systemd/user/tlvinputd.service");
    ASSERT_TRUE(unit.open(QIODevice::ReadOnly));
    EXPECT_TRUE(unit.readAll().contains("ExecStart=/usr/bin/tlvinputd"));
    QFile modules(root + "/usr/lib/modules-load.d/tltablet.conf");
    ASSERT_TRUE(modules.open(QIODevice::ReadOnly));
    EXPECT_TRUE(modules.readAll().contains("\nuinput\n"));
}

TEST(DesktopFiles, AnotherPrefixKeepsEveryFileInside) {
    // A user installing into their own folder: nothing may land in /etc (which they cannot write)
    // or point into another tree.
    QTemporaryDir dest;
    ASSERT_TRUE(dest.isValid());
    const QString prefix = QStringLiteral("/home/user/.local");
    const QString root = installInto(dest, prefix);
    ASSERT_FALSE(root.isEmpty());
    const QStringList files = filesBelow(root);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& f : files)
        EXPECT_TRUE(f.startsWith(prefix + "/")) << f.toStdString();
    EXPECT_TRUE(files.contains(prefix + "/etc/xdg/autostart/tltablet.desktop"));
    QFile unit(root + prefix + "/lib/systemd/user/tlvinputd.service");
    ASSERT_TRUE(unit.open(QIODevice::ReadOnly));
    EXPECT_TRUE(unit.readAll().contains("ExecStart=" + prefix.toUtf8() + "/bin/tlvinputd"));
}
