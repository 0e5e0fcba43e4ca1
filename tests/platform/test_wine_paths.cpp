// Windows paths of programs run by Wine, resolved through the process's prefix.
#include "platform/linux/TLProcProcessInfo.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(WinePaths, ResolvedThroughThePrefixOfTheProcess) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    // The expected path is built from the canonical root, so a temporary directory reached through
    // a symlink still gives the same string as a resolved path.
    const QString root = QDir(prefix.path()).canonicalPath();
    ASSERT_TRUE(QDir().mkpath(root + "/drive_c/Apps/Paint"));
    ASSERT_TRUE(QDir().mkpath(root + "/dosdevices"));
    // The relative link dosdevices/c: points at drive_c and maps drive C into the prefix; no d:
    // link is made, so the D: case must resolve to nothing.
    ASSERT_TRUE(QFile::link("../drive_c", root + "/dosdevices/c:"));
    QFile exe(root + "/drive_c/Apps/Paint/paint.exe");
    // The file has to exist, since a path to a missing file (missing.exe) is expected to resolve
    // to an empty string.
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.close();

    // A process that runs in the prefix's program folder, as Wine's loader does.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // WINEPREFIX is set only in the child's environment, so the prefix has to be found through
    // that process and not through the test's own.
    env.insert("WINEPREFIX", root);
    child.setProcessEnvironment(env);
    // The relative path Paint\paint.exe resolves against this folder, drive_c/Apps.
    child.setWorkingDirectory(root + "/drive_c/Apps");
    child.start("sleep", {"30"});
    ASSERT_TRUE(child.waitForStarted(5000));
    const int32_t pid = int32_t(child.processId());

    TLProcProcessInfo info;
    const std::string expected = (root + "/drive_c/Apps/Paint/paint.exe").toStdString();
    struct Case {
        const char* windowsPath;
        std::string unixPath;
    } cases[] = {
        {"C:\\Apps\\Paint\\paint.exe", expected},
        {"c:\\Apps\\Paint\\paint.exe", expected},
        {"Paint\\paint.exe", expected}, // relative to the process's folder
        {"C:\\Apps\\Paint\\missing.exe", ""},
        {"D:\\paint.exe", ""}, // no such drive
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(info.wineUnixPath(pid, c.windowsPath), c.unixPath) << c.windowsPath;
    // A pid of -1 names no process, so even a path that exists elsewhere gives an empty result.
    EXPECT_EQ(info.wineUnixPath(-1, "C:\\Apps\\Paint\\paint.exe"), "");
    child.kill();
    child.waitForFinished(5000);
}
