#include "penlink/TLAppClassifier.h"

#include <gtest/gtest.h>

namespace {

struct ClassCase {
    const char* path;
    uint32_t version; // the executable's product version, major * 256 + minor
    uint32_t knownApp, appId, pathId;
};

TEST(PenlinkClassifier, NamesAndPaths) {
    const ClassCase cases[] = {
        {"/usr/bin/sketcher", 0, 0, 0, 0xFFFF},
        {"/opt/PaintToolSAI.exe", 0, 1, 1, 1}, // the name contains SAI.EXE
        {"/opt/sai2.exe", 0, 1, 258, 258},
        {"/opt/2020/Photoshop.exe", 0, 1, 6, 1556},
        {"/opt/2018-2023/tool", 0, 0, 0, 1559}, // the last year found wins
        {"/opt/2021/sai.exe", 0, 1, 1, 1},      // an executable name beats a year
        {"/home/u/AzPainter3.exe", 0, 1, 18, 0x1203},
        {"/home/u/azpainter2.exe", 0, 1, 18, 0x1202},
        {"/opt/BlackInk.exe", 0, 1, 19, 19},
        {"/opt/SpeedyPainter.exe", 0, 1, 21, 21},
        {"/opt/HarmonyPremium.exe", 0, 1, 23, 23},
        {"/usr/local/bin/krita", 0, 1, 2, 0xFFFF},
        {"/opt/Paintstorm", 0, 1, 13, 0xFFFF},
        {"/opt/CLIPStudioPaint.exe", 266, 0, 11, 0xFFFF}, // known only from 1.11 on
        {"/opt/CLIPStudioPaint.exe", 267, 1, 11, 0xFFFF},
        {"/opt/krita/sketcher", 0, 0, 0, 0xFFFF}, // only the file name counts for the name
        {"sai.exe", 0, 0, 0, 1},                  // no separator: no file name, but the path matches
        {"C:\\Program Files\\SAI\\sai.exe", 0, 1, 1, 1},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.path);
        uint32_t version = c.version;
        const TLNameClass byName = TLAppClassifier::classifyByName(
            TLAppClassifier::upperFileName(c.path), [](void* v) { return *static_cast<uint32_t*>(v); },
            &version);
        EXPECT_EQ(byName.knownApp, c.knownApp);
        EXPECT_EQ(byName.appId, c.appId);
        EXPECT_EQ(TLAppClassifier::classifyByPath(c.path), c.pathId);
    }
}

TEST(PenlinkClassifier, ProductVersionText) {
    const std::pair<const char*, uint32_t> cases[] = {
        {"1.10.5", 266}, {"1.11.0", 267}, {"2.0", 512}, {"3", 0}, {"", 0}, {"1.x.2", 256}, {"10.3.1.4", 2563},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TLAppClassifier::parseProductVersion(c.first), c.second) << c.first;
}

} // namespace
