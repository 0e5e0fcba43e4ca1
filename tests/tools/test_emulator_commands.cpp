// The emulator's command language: which lines it takes, which it refuses, and the reports the pen
// commands make (read by a client of the emulated device).
#include "platform/linux/TLLinuxHidService.h"
#include "tools/tablet-emulator/TLEmulator.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(EmulatorCommands, TakesWellFormedLinesAndRefusesTheRest) {
    const TLModelInfo* model = TLModelTable::instance().findByName(QStringLiteral("KL1260"));
    ASSERT_TRUE(model);
    QTemporaryDir dir;
    TLEmulatorOptions options;
    options.dir = dir.path().toStdString();
    options.tag = "commands";
    TLEmulator emu(*model, options);
    ASSERT_TRUE(emu.arrive());
    TLHidServiceOptions hidOptions;
    hidOptions.includeHidraw = false;
    hidOptions.userDeviceDirectory = options.dir;
    auto client = tlCreateHidService(hidOptions)->open(emu.interfacePath());
    ASSERT_TRUE(client);

    const struct {
        const char* line;
        bool ok;
        const char* report; // the report sent, "" when none
    } cases[] = {
        {"hover 100 200", true, "09 41 a0 64 00 00 c8 00 00 00 00 00 00"},
        {"hover 0x10 50% 5 -5", true, "09 41 a0 10 00 00"},
        {"down 1 2 300 1 -1", true, "09 41 a1 01 00 00 02 00 00 2c 01 01 ff"},
        {"hover 1 2 -99999999999 99999999999", true, "09 41 a0 01 00 00 02 00 00 00 00 80 7f"},
        {"up 1 2", true, "09 41 a0 01 00 00 02 00 00 00 00 00 00"},
        {"pen 0xA3 1 2 3 4 5", true, "09 41 a3 01 00 00 02 00 00 03 00 04 05"},
        {"out", true, "09 41 c0 01 00 00 02 00 00 00 00 00 00"},
        {"key 1 press", true, "09 42 01 01 01 00 00 00 00 00 00 00 00"},
        {"raw 09 42 01", true, "09 42 01"},
        {"wait 0x0", true, ""},
        {"   # a comment", true, ""},
        // Arguments a command does not take are refused, never dropped or moved.
        {"hover 1 2 5", false, ""},      // one tilt value
        {"up 1 2 300", false, ""},       // a pressure on lifting
        {"pen 0xA1 1 2 3 4", false, ""}, // one tilt value
        {"out 1", false, ""},
        {"key 1 press now", false, ""},
        // Numbers: decimal or 0x hex, in range, nothing after them.
        {"wait 1e3", false, ""},
        {"wait -1", false, ""},
        {"wait 99999999999999999999", false, ""},
        {"hover 101% 0", false, ""},
        {"hover 12abc 0", false, ""},
        {"raw 123", false, ""},
        {"raw zz", false, ""},
        {"raw", false, ""},
        {"key 0", false, ""},
        {"key 1 tap", false, ""},
        {"button 3", false, ""},
        {"touch 1", false, ""}, // the model has no touch pad
        {"nonsense", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(emu.execute(c.line), c.ok) << c.line;
        uint8_t buf[64] = {};
        const bool got = client->readReport(buf, sizeof buf, c.report[0] ? 2000 : 0);
        if (!c.report[0]) {
            EXPECT_FALSE(got) << c.line;
            continue;
        }
        ASSERT_TRUE(got) << c.line;
        const std::string expected = c.report;
        EXPECT_EQ(tlReportToHex(buf, sizeof buf).substr(0, expected.size()), expected) << c.line;
    }
}
