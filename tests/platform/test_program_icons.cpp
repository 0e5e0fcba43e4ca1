// Program icons: the window icon property, desktop entries and the icon theme.
#include "platform/TLProgramIcons.h"
#include "platform/linux/TLDesktopProgramIcons.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds one record as the property holds it: width, height, then pixels. count overrides the
// default w*h, so records that are short or carry no pixels can be built.
std::vector<unsigned long> entry(unsigned long w, unsigned long h, unsigned long fill,
                                 size_t count = SIZE_MAX) {
    std::vector<unsigned long> v{w, h};
    const size_t n = count == SIZE_MAX ? size_t(w * h) : count;
    v.insert(v.end(), n, fill);
    return v;
}

// Concatenates records into one property value, in order.
std::vector<unsigned long> join(std::initializer_list<std::vector<unsigned long>> parts) {
    std::vector<unsigned long> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace

// Cases trace the pick for a target of 48. Among 16, 48 and 128 the exact 48 wins. Among 16, 32
// and 256 the distances are 32, 16 and 208, so 32 wins. The second record of the length case
// claims 0xFFFFFFFF by 0xFFFFFFFF pixels, far more than its 2 numbers, so the scan stops and keeps
// the 8×8. "too short" needs 2304 pixels but has 100.
TEST(ProgramIcons, WindowIconPropertyPicksTheSizeNearest48AndSurvivesBadData) {
    struct Case {
        const char* what;
        std::vector<unsigned long> data;
        uint32_t width; // 0: none usable
        uint32_t pixel;
    } cases[] = {
        {"three sizes", join({entry(16, 16, 1), entry(48, 48, 2), entry(128, 128, 3)}), 48, 2},
        {"nearest from below", join({entry(16, 16, 1), entry(32, 32, 2), entry(256, 256, 3)}), 32, 2},
        {"a side of 0 is skipped", join({entry(0, 5, 9, 0), entry(64, 64, 4)}), 64, 4},
        {"sides above 512 are skipped", join({entry(600, 1, 9), entry(24, 24, 5)}), 24, 5},
        {"a length beyond the data ends the scan", join({entry(8, 8, 6), {0xFFFFFFFFul, 0xFFFFFFFFul, 1, 2}}),
         8, 6},
        {"too short", entry(48, 48, 7, 100), 0, 0},
        {"empty", {}, 0, 0},
        {"one number", {48}, 0, 0},
    };
    for (const Case& c : cases) {
        TLIconPixels icon;
        const bool found = tlPickWindowIcon(c.data, 48, icon);
        EXPECT_EQ(found, c.width != 0) << c.what;
        if (!found)
            continue;
        EXPECT_EQ(icon.width, c.width) << c.what;
        // An ASSERT, because front() below needs a non-empty vector.
        ASSERT_EQ(icon.argb.size(), size_t(c.width) * icon.height) << c.what;
        EXPECT_EQ(icon.argb.front(), c.pixel) << c.what;
    }
}

TEST(ProgramIcons, DesktopEntryAndIconTheme) {
    QTemporaryDir home;
    const QString data = home.filePath("data");
    // The old values are saved so they can be restored at the end. XDG_DATA_DIRS points at a
    // directory that does not exist, so only the temporary data home is searched.
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME"), oldDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", data.toUtf8());
    qputenv("XDG_DATA_DIRS", home.filePath("none").toUtf8());
    QDir().mkpath(data + "/applications/sub");
    QDir().mkpath(data + "/icons/hicolor/48x48/apps");
    QDir().mkpath(home.filePath("bin"));
    const QString program = home.filePath("bin/painter");
    QFile p(program);
    ASSERT_TRUE(p.open(QIODevice::WriteOnly));
    p.close();
    auto write = [](const QString& path, const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write(data + "/applications/other.desktop", "[Desktop Entry]\nExec=/usr/bin/other\nIcon=other\n");
    // The Exec line wraps the program in env and quotes, with a field code after it, yet it must
    // still match the program's path. The action section's Icon=wrong must not be taken for the
    // entry's icon.
    write(data + "/applications/sub/painter.desktop",
          "[Desktop Entry]\nName=Painter\nExec=env A=1 \"" + program.toUtf8() +
              "\" %F\nIcon=painter-icon\n"
              "[Desktop Action New]\nExec=/usr/bin/other\nIcon=wrong\n");
    // Matched only through StartupWMClass against the program "/opt/x/sketcher", which differs in
    // case from "Sketcher", so the match ignores case.
    write(data + "/applications/byclass.desktop",
          "[Desktop Entry]\nExec=launcher\nStartupWMClass=Sketcher\nIcon=sk\n");
    QImage img(48, 48, QImage::Format_ARGB32);
    img.fill(qRgba(10, 20, 30, 255));
    ASSERT_TRUE(img.save(data + "/icons/hicolor/48x48/apps/painter-icon.png"));

    EXPECT_EQ(TLDesktopProgramIcons::desktopIconName(program.toStdString()), "painter-icon");
    EXPECT_EQ(TLDesktopProgramIcons::desktopIconName("/opt/x/sketcher"), "sk");
    EXPECT_EQ(TLDesktopProgramIcons::desktopIconName("/opt/x/unknown"), "");
    EXPECT_EQ(TLDesktopProgramIcons::themeIconFile("painter-icon", "hicolor"),
              (data + "/icons/hicolor/48x48/apps/painter-icon.png").toStdString());
    // A name that climbs out with ".." finds no file, even though the icon exists one level down.
    EXPECT_EQ(TLDesktopProgramIcons::themeIconFile("../painter-icon", "hicolor"), "");

    // Without a display the files decide.
    TLDesktopProgramIcons icons(":99999");
    TLIconPixels pixels;
    // With no usable display, the desktop entry gives the icon name and the hicolor 48x48 file
    // gives pixels of the colour filled in above.
    ASSERT_TRUE(icons.programIcon(program.toStdString(), pixels));
    EXPECT_EQ(pixels.width, 48u);
    EXPECT_EQ(pixels.argb.at(0), uint32_t(qRgba(10, 20, 30, 255)));
    EXPECT_FALSE(icons.programIcon("/opt/x/unknown", pixels));
    qputenv("XDG_DATA_HOME", oldHome);
    qputenv("XDG_DATA_DIRS", oldDirs);
}
