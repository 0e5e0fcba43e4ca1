// Application kinds, preset matching and the foreground tracker over a fake desktop.

#include "core/TLAppTracking.h"
#include "tests/support/TLFakeDesktop.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Builds a preset with only the fields that matching reads. The path and name default to empty, so
// a preset from `preset(k)` can match only by kind. The name exists only to tell otherwise equal
// presets apart in a test's description.
TLAppPresetPtr preset(int32_t kind, const QString& path = {}, const QString& name = {}) {
    auto p = std::make_shared<TLAppPreset>();
    p->kind = kind;
    p->path = path;
    p->name = name;
    return p;
}

// Builds a foreground record by hand, with the name set to the upper-cased complete base name. For
// example, "C:\\SAI2\\sai2.exe" gives "SAI2", the same form the tracker tests below expect from
// the tracker itself.
TLForegroundApp app(int32_t kind, const QString& path) {
    TLForegroundApp a;
    a.kind = kind;
    a.path = path;
    a.name = tlCompleteBaseName(path).toUpper();
    return a;
}

} // namespace

// In every variant row, the high byte of the kind is the family and the low byte equals the
// version in the name or path. For example, 0x612 goes with "CC 2018" (0x12 = 18), 0x70A with
// gimp-2.10 and 0x1203 with AZPAINTER3. A version with no variant row falls back to the plain
// family: Photoshop 2023 gives 6.
TEST(ApplicationKind, RulesInOrder) {
    struct Case {
        const char* name;
        const char* path;
        int32_t kind;
    };
    const Case cases[] = {
        {"SAI2", "C:\\SAI2\\sai2.exe", 0x102},
        {"SAI", "C:\\SAI\\sai.exe", 1},
        {"SAI2X", "", 1}, // only the exact name is the variant
        {"KRITA", "/usr/bin/krita", 2},
        {"SKETCHBOOKPRO", "C:\\Autodesk SketchBook Pro 2015\\SketchBookPro.exe", 0x30F},
        {"SKETCHBOOKPRO", "C:\\Autodesk SketchBook Pro 2016\\SketchBookPro.exe", 3},
        {"SKETCHBOOKPRO", "c:\\autodesk sketchbook pro 2015\\x.exe", 3}, // path texts keep their case
        {"MEDIBANGPAINTPRO", "", 4},
        {"CS_EX", "", 5},
        {"PHOTOSHOP", "C:\\Adobe\\Adobe Photoshop CC 2018\\Photoshop.exe", 0x612},
        {"PHOTOSHOP", "C:\\Adobe\\Adobe Photoshop CC 2019\\Photoshop.exe", 0x613},
        {"PHOTOSHOP", "C:\\Adobe\\Adobe Photoshop 2020\\Photoshop.exe", 0x614},
        {"PHOTOSHOP", "C:\\Adobe\\Adobe Photoshop 2021\\Photoshop.exe", 0x615},
        {"PHOTOSHOP", "C:\\Adobe\\Adobe Photoshop 2022\\Photoshop.exe", 0x616},
        {"PHOTOSHOP", "C:\\Adobe\\Adobe Photoshop 2023\\Photoshop.exe", 6},
        {"ILLUSTRATOR", "", 0xE},
        {"GIMP-2.10", "/usr/bin/gimp-2.10", 0x70A},
        {"GIMP", "/usr/bin/gimp", 7},
        {"FIREALPACA", "", 8},
        {"PAINTER 2021", "C:\\Program Files\\Corel\\Painter 2021\\Painter 2021.exe", 0x915},
        {"PAINTER", "C:\\Program Files\\Corel\\Painter\\Painter.exe", 9},
        {"PAINTER", "/opt/Corel/Painter/painter", 0xFFFF}, // the folder rule is a Windows path
        {"ARTRAGE", "", 0xA},
        {"CLIPSTUDIOPAINT", "", 0xB},
        {"MS_EXDEMO", "", 0xC},
        {"PAINTSTORM", "", 0xD},
        {"ARTWEAVER", "", 0x11},
        {"AZPAINTER3", "", 0x1203},
        {"AZPAINTER2", "", 0x1202},
        {"AZPAINTER", "", 0x12},
        {"BLACKINK", "", 0x13},
        {"MISCHIEF", "", 0x14},
        {"SPEEDYPAINTER", "", 0x15},
        {"SMOOTHDRAW", "", 0x16},
        {"HARMONYPREMIUM", "", 0x17},
        {"ILLUSTMASTER", "", 0x18},
        {"UDMPAINT", "", 0x19},
        {"ONENOTE", "", 0xC1},
        {"WHITEBOARD", "", 0xC2},
        {"INKSCAPE", "/usr/bin/inkscape", 0xFFFF},
        {"", "", 0xFFFF},
        {"MOSAIC", "", 1}, // "sai" anywhere in the name
    };
    // Each row is checked on its own. The name and path go into the failure message so a broken
    // rule points to its row.
    for (const Case& c : cases) {
        EXPECT_EQ(tlApplicationKind(QString::fromUtf8(c.name), QString::fromUtf8(c.path)), c.kind)
            << c.name << " " << c.path;
    }
}

// Only program extensions are stripped, matched without regard to case (".exe" and ".EXE",
// ".AppImage"). Other dots stay, so "gimp-2.10" keeps its ".10" and "tool.sh" keeps ".sh". A path
// ending in a separator gives an empty name.
TEST(ApplicationKind, CompleteBaseNameStripsOnlyProgramExtensions) {
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/bin/gimp-2.10", "gimp-2.10"},
        {"C:\\Program Files\\SAI2\\sai2.exe", "sai2"},
        {"C:\\X\\SAI2.EXE", "SAI2"},
        {"/home/u/Apps/krita-5.2.2-x86_64.AppImage", "krita-5.2.2-x86_64"},
        {"/opt/app/tool.sh", "tool.sh"},
        {"krita", "krita"},
        {"/usr/bin/", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tlCompleteBaseName(QString::fromUtf8(c.first)).toStdString(), c.second) << c.first;
    // The version survives, so the version rule of the kind table still applies.
    const QString gimp = tlCompleteBaseName(QStringLiteral("/usr/bin/gimp-2.10")).toUpper();
    // The kind 0x70A is reached only because the ".10" survived the base-name step. Cutting at the
    // last dot would leave "GIMP-2" and miss the version rule.
    EXPECT_EQ(tlApplicationKind(gimp, QStringLiteral("/usr/bin/gimp-2.10")), 0x70A);
}

// Matching by kind goes through the family, so a family preset matches its variants. Unknown
// (0xFFFF), zero and family-255 kinds never match by kind. Those can match only through an exact,
// case-sensitive path.
TEST(MatchPreset, FamiliesUnknownKindsAndPaths) {
    const QString sai2 = QStringLiteral("C:\\SAI2\\sai2.exe");
    struct Case {
        const char* what;
        TLForegroundApp foreground;
        QList<TLAppPresetPtr> presets;
        // When the index is -1, the check expects a null pointer.
        int expected; // index into presets, -1 none
    };
    const Case cases[] = {
        {"variant 0x102 is family 1", app(0x102, sai2), {preset(1)}, 0},
        {"family 6 matches 0x612", app(6, QStringLiteral("C:\\PS\\Photoshop.exe")), {preset(0x612)}, 0},
        {"different family", app(2, QStringLiteral("/usr/bin/krita")), {preset(1)}, -1},
        {"unknown kinds never match by kind",
         app(0xFFFF, QStringLiteral("/usr/bin/foo")),
         {preset(0xFFFF)},
         -1},
        {"unknown kind matches by exact path",
         app(0xFFFF, QStringLiteral("/usr/bin/foo")),
         {preset(0xFFFF, QStringLiteral("/usr/bin/bar")), preset(0xFFFF, QStringLiteral("/usr/bin/foo"))},
         1},
        {"the path is compared exactly",
         app(0xFFFF, QStringLiteral("/usr/bin/foo")),
         {preset(0xFFFF, QStringLiteral("/usr/bin/Foo"))},
         -1},
        {"kind 0 never matches by kind", app(0, QStringLiteral("/x")), {preset(0)}, -1},
        {"family 255 never matches by kind", app(0xFF12, QStringLiteral("/x")), {preset(0xFF00)}, -1},
        {"the first match wins",
         app(2, QStringLiteral("/usr/bin/krita")),
         {preset(5), preset(2, {}, QStringLiteral("first")), preset(2, {}, QStringLiteral("second"))},
         1},
    };
    // Presets are compared as pointers, so the test checks which object was returned, not just
    // whether some preset with equal fields was found.
    for (const Case& c : cases) {
        const TLAppPresetPtr got = tlMatchPreset(c.foreground, c.presets);
        const TLAppPresetPtr want = c.expected < 0 ? nullptr : c.presets.at(c.expected);
        EXPECT_EQ(got, want) << c.what;
    }
}

// The tracker holds the same fake window system and process table that the tests change
// afterwards, so each change is seen by the next call.
class TrackerTest : public ::testing::Test {
protected:
    std::shared_ptr<TLFakeWindowSystem> windows = std::make_shared<TLFakeWindowSystem>();
    std::shared_ptr<TLFakeProcessInfo> processes = std::make_shared<TLFakeProcessInfo>();
    // This member must stay declared after windows and processes. Members are initialized in
    // declaration order, and moving it up would hand the tracker pointers that are still empty.
    TLAppTracker tracker{windows, processes};

    // Each process with a window gets window id 5000 + pid, so pid 10 owns window 5010. Passing
    // window = false leaves the process without any client window.
    void addProcess(int32_t pid, const std::string& exe, std::vector<std::string> args = {},
                    uint32_t uid = 1000, bool window = true) {
        processes->processes[pid] = {exe, std::move(args), uid};
        if (window)
            windows->clients.push_back({static_cast<TLWindowId>(5000 + pid), pid});
    }
};

// Under Wine, the program is taken from the arguments rather than the loader's executable. A
// leading "/usr/bin/wine" argument is skipped. When no program is named, the loader's own path
// remains.
TEST_F(TrackerTest, ForegroundProgramAndWindowsProgramsUnderWine) {
    addProcess(10, "/usr/bin/krita");
    addProcess(11, "/usr/lib/wine/wine64-preloader", {"C:\\Program Files\\PaintTool SAI2\\sai2.exe", "-x"});
    addProcess(12, "/usr/bin/wine", {"/usr/bin/wine", "C:\\Corel\\Painter\\Painter.EXE"});
    addProcess(13, "/usr/bin/wine64-preloader", {"wine64-preloader"}); // no program named: the loader

    TLForegroundApp fg;
    // With nothing activated, the call fails and reports no foreground program.
    EXPECT_FALSE(tracker.foregroundApplication(fg)) << "no active window";
    windows->activate(99);
    // An active window whose process is not in the table also fails.
    EXPECT_FALSE(tracker.foregroundApplication(fg)) << "process gone";

    windows->activate(10);
    ASSERT_TRUE(tracker.foregroundApplication(fg));
    EXPECT_EQ(fg.name, QStringLiteral("KRITA"));
    EXPECT_EQ(fg.kind, 2);
    EXPECT_EQ(fg.path, QStringLiteral("/usr/bin/krita"));

    windows->activate(11);
    ASSERT_TRUE(tracker.foregroundApplication(fg));
    EXPECT_EQ(fg.name, QStringLiteral("SAI2"));
    EXPECT_EQ(fg.kind, 0x102);
    EXPECT_EQ(fg.path, QStringLiteral("C:\\Program Files\\PaintTool SAI2\\sai2.exe"));

    // The Windows path comes back exactly as given, including ".EXE" in upper case.
    EXPECT_EQ(tracker.processPath(12), QStringLiteral("C:\\Corel\\Painter\\Painter.EXE"));
    EXPECT_EQ(tracker.processPath(13), QStringLiteral("/usr/bin/wine64-preloader"));
}

// When the process table can map a Windows path to its file, that Unix path becomes the program's
// path both in the listing and in the foreground record. A preset made from the listing therefore
// matches the running program.
TEST_F(TrackerTest, WindowsProgramsAreKnownByTheUnixPathOfTheirFile) {
    const std::string unixPath = "/home/u/.wine/drive_c/Apps/Paint/paint.exe";
    processes->wineFiles["C:\\Apps\\Paint\\paint.exe"] = unixPath;
    processes->wineFiles["C:\\windows\\system32\\explorer.exe"] =
        "/home/u/.wine/drive_c/windows/system32/explorer.exe";
    addProcess(20, "/usr/bin/wine64-preloader", {"C:\\Apps\\Paint\\paint.exe"});
    addProcess(21, "/usr/bin/wine64-preloader", {"C:\\windows\\system32\\explorer.exe"});
    const QString expected = QString::fromStdString(unixPath);

    // The listing (where presets are made) and the foreground (where they are matched) agree.
    const QMap<QString, QString> apps = tracker.runningApplications();
    // Listing keys are the complete base name as written, so "paint.exe" is listed as "paint".
    // Explorer is left out because it lives in the Windows system folder.
    EXPECT_EQ(apps.value(QStringLiteral("paint")), expected);
    EXPECT_FALSE(apps.contains(QStringLiteral("explorer")));
    windows->activate(20);
    TLForegroundApp fg;
    ASSERT_TRUE(tracker.foregroundApplication(fg));
    EXPECT_EQ(fg.path, expected);
    EXPECT_EQ(fg.name, QStringLiteral("PAINT"));
    auto preset = std::make_shared<TLAppPreset>();
    preset->path = apps.value(QStringLiteral("paint"));
    // This preset sets only a path, so the match relies on the exact path it copied from the
    // listing.
    EXPECT_EQ(tracker.matchPreset({preset}), preset);
}

// These are left out of the listing: this process, the other two processes under /opt/tl,
// windowless processes, another user's processes, the Windows folder, ignored names, unreadable
// paths and windows owned by pid 0. Keys are added in pid order, and a later duplicate overwrites
// an earlier one, so /usr/local/bin/krita (pid 18) replaces pid 10.
TEST_F(TrackerTest, RunningApplicationsListsUserProgramsWithWindows) {
    processes->self = 2;
    addProcess(2, "/opt/tl/TLTablet");                 // this process
    addProcess(3, "/opt/tl/TLTablet");                 // another copy of the driver
    addProcess(4, "/opt/tl/tlemulator");               // one of the driver's programs
    addProcess(10, "/usr/bin/krita");                  // listed
    addProcess(11, "/usr/bin/gimp-2.10");              // listed with its version
    addProcess(12, "/usr/bin/sleep", {}, 1000, false); // no window
    addProcess(13, "/usr/bin/inkscape", {}, 0);        // another user's
    addProcess(14, "/usr/bin/wine64-preloader", {"C:\\windows\\system32\\explorer.exe"}); // Windows folder
    addProcess(15, "/usr/bin/wine64-preloader", {"C:\\Program Files\\Foxmail\\FOXMAIL.EXE"}); // ignored name
    addProcess(16, "/usr/bin/wine64-preloader", {"C:\\Program Files\\SAI2\\sai2.exe"}); // listed, cut at .exe
    addProcess(17, "/usr/bin/wine64-preloader", {"C:\\x\\plugin.dll.exe"});             // ".dll": not cut
    addProcess(18, "/usr/local/bin/krita"); // same name later: replaces 10
    addProcess(19, "");                     // path unreadable
    windows->clients.push_back({9999, 0});  // a window that names no process

    const QMap<QString, QString> apps = tracker.runningApplications();
    QMap<QString, QString> expected;
    expected.insert(QStringLiteral("krita"), QStringLiteral("/usr/local/bin/krita"));
    expected.insert(QStringLiteral("gimp-2.10"), QStringLiteral("/usr/bin/gimp-2.10"));
    expected.insert(QStringLiteral("sai2"), QStringLiteral("C:\\Program Files\\SAI2\\sai2.exe"));
    // ".exe" is not cut here because the name also contains ".dll".
    expected.insert(QStringLiteral("plugin.dll.exe"), QStringLiteral("C:\\x\\plugin.dll.exe"));
    EXPECT_EQ(apps, expected);

    // If the client windows cannot be read, the listing is empty rather than partial.
    windows->clientsReadable = false;
    EXPECT_TRUE(tracker.runningApplications().isEmpty());
}

// The answer is cached per window under the pointer, so a later change of foreground program does
// not change it for that window. The office, meeting and DingTalk programs (the last under Wine)
// answer yes, and krita answers no.
TEST_F(TrackerTest, DigitizerExceptionIsCachedPerWindowUnderThePointer) {
    addProcess(10, "/opt/wps-office/office6/wps");
    addProcess(11, "/usr/bin/krita");
    addProcess(12, "/opt/wemeet/bin/wemeetapp");
    addProcess(13, "/usr/bin/wine64-preloader", {"C:\\DingTalk\\DingTalk.exe"});

    windows->underCursor = 77;
    windows->activate(10);
    EXPECT_TRUE(tracker.digitizerExceptionApplies());
    // Same window under the pointer: the cached answer, without asking for the foreground again.
    windows->activate(11);
    const int queries = windows->activeQueries;
    EXPECT_TRUE(tracker.digitizerExceptionApplies());
    // An unchanged query count shows the cached answer was used without reading the active window
    // again.
    EXPECT_EQ(windows->activeQueries, queries);

    windows->underCursor = 78;
    EXPECT_FALSE(tracker.digitizerExceptionApplies());
    windows->underCursor = 79;
    windows->activate(12);
    EXPECT_TRUE(tracker.digitizerExceptionApplies());
    windows->underCursor = 80;
    windows->activate(13);
    EXPECT_TRUE(tracker.digitizerExceptionApplies());

    // No program found: no, and nothing is stored for the window.
    windows->underCursor = 81;
    // Activating 0 leaves no program to find. Because nothing is stored for window 81, activating
    // the office program then gives yes for the same window.
    windows->activate(0);
    EXPECT_FALSE(tracker.digitizerExceptionApplies());
    windows->activate(10);
    EXPECT_TRUE(tracker.digitizerExceptionApplies());

    // Past 8192 answers the cache starts over: window 77 is asked again.
    windows->activate(11);
    // The loop adds 8192 new windows to the five already stored, which passes the limit and clears
    // the cache. Window 77 is then checked again against krita, so it now answers false where its
    // stored answer was true.
    for (TLWindowId w = 100; w < 100 + 8192; ++w) {
        windows->underCursor = w;
        tracker.digitizerExceptionApplies();
    }
    windows->underCursor = 77;
    EXPECT_FALSE(tracker.digitizerExceptionApplies());
}
