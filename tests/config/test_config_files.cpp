/*
 * Tests TLConfigFiles, which reads and writes device model files, application preset files and
 * common settings as XML. Before each test the fixture points the default and user directories
 * into a temporary directory, installs a fake screen list and clears the icon provider. Afterwards
 * it undoes those settings and also resets the process-wide presets and current configuration, so
 * no test sees another's state. The tests check round trips, exact written bytes, removal of text
 * a file cannot carry, malformed input, monitor re-identification on load, preset loading and
 * saving, name checks and saves that fail partway.
 */
#include "config/TLConfigFiles.h"
#include "config/TLConfigHolders.h"
#include "config/TLSystemLanguage.h"

#include "TLConfigTestData.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// A screen list source whose answers the tests set directly; screenList ignores its bool argument
// and returns screens as they are.
class FakeScreens : public ITLScreenListSource {
public:
    QList<TLScreenInfo> screens;
    // The letter-case test expects primary as the loaded primaryScreenRect, and virtualSize as the
    // desktop size when no screen is listed.
    QRect primary{0, 0, 1920, 1080};
    QSize virtualSize{1920, 1080};
    QList<TLScreenInfo> screenList(bool) const override { return screens; }
    QRect primaryScreenGeometry() const override { return primary; }
    QSize primaryVirtualSize() const override { return virtualSize; }
};

// Every screen gets the same 5760x1200 physical desktop, which the letter-case test expects as
// desktopSize whenever a screen is listed. penDisplay sets both pen-display flags at once.
TLScreenInfo screen(int index, const QString& identity, bool penDisplay = false, quint32 productCode = 0) {
    TLScreenInfo s;
    s.index = index;
    s.identity = identity;
    s.physicalDesktop = QRect(0, 0, 5760, 1200);
    s.penDisplay = s.penDisplayMonitor = penDisplay;
    s.productCode = productCode;
    return s;
}

// Puts the index in byte 0 and up to seven characters after it, leaving the rest zero. Index 1
// with "ABC" is written as 01-41-42-43 followed by eight 00 pairs.
std::array<quint8, 12> identityBytes(quint8 index, const QByteArray& text) {
    std::array<quint8, 12> id{};
    id[0] = index;
    for (int i = 0; i < 7 && i < text.size(); ++i)
        id[size_t(1 + i)] = quint8(text[i]);
    return id;
}

bool writeBytes(const QString& path, const QByteArray& data) {
    QFile f(path);
    // True only when the file opens and every byte is written, so a short write counts as a
    // failure.
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray readBytes(const QString& path) {
    QFile f(path);
    // A marker instead of empty bytes for a file that cannot be opened, so a missing file never
    // equals an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// What a model file reproduces: everything but the common settings and the run-time fields.
TLDeviceConfig persistedPart(TLDeviceConfig c) {
    // Only common is reset; a model read leaves it at its default, so a read-back record equals
    // this one.
    c.common = TLCommonSettings();
    return c;
}

class ConfigFiles : public ::testing::Test {
protected:
    // The overrides must be set before any TLConfigFiles call, because every path the tests check
    // derives from them. Only the default directory is created here; DirectoriesAreCreatedOnDemand
    // expects the user root to be absent at first.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        defaultDir = tmp.filePath("default");
        userRoot = tmp.filePath("user/conf");
        QDir().mkpath(defaultDir);
        TLConfigFiles::setDefaultConfigDirOverride(defaultDir);
        TLConfigFiles::setUserConfigRootOverride(userRoot);
        screens = std::make_shared<FakeScreens>();
        TLConfigFiles::setScreenListSource(screens);
        // With no icon provider, loading presets asks for no icons unless a test installs one.
        TLConfigFiles::setIconProvider(nullptr);
    }
    void TearDown() override {
        // Empty strings drop the overrides, so the built-in locations apply again.
        TLConfigFiles::setDefaultConfigDirOverride(QString());
        TLConfigFiles::setUserConfigRootOverride(QString());
        TLConfigFiles::setScreenListSource(nullptr);
        TLConfigFiles::setIconProvider(nullptr);
        // The presets and current configuration are process-wide, so they are cleared for the next
        // test.
        clearAppPresets();
        setCurrentDeviceConfig(TLDeviceConfig());
    }
    QString path(const QString& name) const { return tmp.filePath(name); }

    QTemporaryDir tmp;
    QString defaultDir;
    QString userRoot;
    std::shared_ptr<FakeScreens> screens;
};

} // namespace

// Reading the two roots creates nothing. The first call to presetDir creates both the usr and the
// app subdirectories.
TEST_F(ConfigFiles, DirectoriesAreCreatedOnDemand) {
    EXPECT_EQ(TLConfigFiles::userConfigRoot(), userRoot);
    EXPECT_EQ(TLConfigFiles::defaultConfigDir(), defaultDir);
    EXPECT_FALSE(QDir(userRoot).exists());
    EXPECT_EQ(TLConfigFiles::presetDir(), userRoot + "/app");
    EXPECT_TRUE(QDir(userRoot + "/usr").exists());
    EXPECT_TRUE(QDir(userRoot + "/app").exists());
    EXPECT_EQ(TLConfigFiles::userModelDir(), userRoot + "/usr");

    // Without overrides only the endings are compared, because the prefix depends on the home
    // directory of the environment.
    TLConfigFiles::setDefaultConfigDirOverride(QString());
    TLConfigFiles::setUserConfigRootOverride(QString());
    EXPECT_TRUE(TLConfigFiles::defaultConfigDir().endsWith("/conf/default"));
    EXPECT_TRUE(TLConfigFiles::userConfigRoot().endsWith("/TALVO/TLTablet/conf"))
        << TLConfigFiles::userConfigRoot().toStdString();
}

TEST_F(ConfigFiles, SavedFilesReadBackEveryStoredField) {
    const TLDeviceConfig filled = filledDeviceConfig();

    ASSERT_TRUE(TLConfigFiles::writeModelFile(filled, path("model.xml")));
    TLDeviceConfig model;
    ASSERT_TRUE(TLConfigFiles::readModelFile(path("model.xml"), model));
    // The comparison uses a copy with common cleared, because a model file does not carry the
    // common settings.
    EXPECT_TRUE(model == persistedPart(filled));
    // Dial pairs come back in order, including the pair whose second action is empty.
    EXPECT_EQ(model.tablet.dials.value(1).pairs, filled.tablet.dials.value(1).pairs);
    // Four decimals would round 0.03125 to 0.0313, so this checks that all five stored digits are
    // used.
    EXPECT_EQ(model.mapping.kcy, 0.03125);

    const QByteArray bytes = readBytes(path("model.xml"));
    // The declaration, the root element and the four-space indentation open the file.
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Configure>\n    <Pen "));
    EXPECT_TRUE(bytes.contains("        <Button id=\"1\">\n            <Action type=\"key\">"));
    // The ä of the run path is stored as its two UTF-8 bytes, not as a character reference.
    EXPECT_TRUE(bytes.contains("p\xc3\xa4int")); // UTF-8

    TLAppPreset preset;
    // 0x612 is 1554 in decimal, the form in which DocumentsHaveOneFixedLayout expects Base type to
    // be written.
    preset.kind = 0x612;
    preset.name = QStringLiteral("Päint Studio");
    preset.path = QStringLiteral("/opt/päint/bin/Päint Studio");
    preset.config = filled;
    ASSERT_TRUE(TLConfigFiles::writePresetFile(preset, path("preset.xml")));
    TLAppPreset readPreset;
    ASSERT_TRUE(TLConfigFiles::readPresetFile(path("preset.xml"), readPreset));
    EXPECT_EQ(readPreset.kind, preset.kind);
    EXPECT_EQ(readPreset.name, preset.name);
    EXPECT_EQ(readPreset.path, preset.path);
    TLDeviceConfig expected; // a preset stores only pen buttons and keys
    expected.pen.buttons = filled.pen.buttons;
    expected.tablet.hardKeys = filled.tablet.hardKeys;
    expected.tablet.softKeys = filled.tablet.softKeys;
    EXPECT_TRUE(readPreset.config == expected);
    // The platform attribute is fixed text, whatever the host.
    EXPECT_TRUE(readBytes(path("preset.xml")).contains("platform=\"Windows\""));

    ASSERT_TRUE(TLConfigFiles::writeCommonSettings(filled.common, path("comm.xml")));
    TLCommonSettings common;
    ASSERT_TRUE(TLConfigFiles::readCommonSettings(common, path("comm.xml")));
    EXPECT_TRUE(common == filled.common);
    // Every boolean and the language also survive in their default state.
    ASSERT_TRUE(TLConfigFiles::writeCommonSettings(TLCommonSettings{true, true, false, false, true, 0}));
    // Without a path, both calls use comm.xml in the user config root, the file
    // FailedSaveKeepsThePreviousFiles reads back.
    ASSERT_TRUE(TLConfigFiles::readCommonSettings(common));
    EXPECT_TRUE(common == (TLCommonSettings{true, true, false, false, true, 0}));
}

// The stored texts themselves, not only what reads back: other copies of the program and files
// already on disk depend on them (hexadecimal widths and case, decimals, separators, token order).
TEST_F(ConfigFiles, WrittenValuesUseTheFileEncodings) {
    TLDeviceConfig c = filledDeviceConfig();
    QDomDocument model;
    // modelDocument returns the bytes without writing a file. Parsing them lets each case pick one
    // attribute by tag and position.
    ASSERT_TRUE(model.setContent(TLConfigFiles::modelDocument(c)));
    TLAppPreset preset;
    preset.kind = 17;
    preset.name = QStringLiteral("n");
    preset.config = c;
    QDomDocument presetDoc;
    ASSERT_TRUE(presetDoc.setContent(TLConfigFiles::presetDocument(preset)));
    // A second document with all four flags, to check their full order, and with a single device
    // mode, written without a separator.
    c.tablet.enableFlags = TLEnableTouch | TLEnableDials | TLEnableSoftKeys | TLEnableHardKeys;
    c.pen.deviceMode = TLDeviceModePen;
    QDomDocument allFlags;
    ASSERT_TRUE(allFlags.setContent(TLConfigFiles::modelDocument(c)));
    // With no flags the enable attribute is still written, empty; the case checks this with
    // hasAttribute.
    c.tablet.enableFlags = 0;
    QDomDocument noFlags;
    ASSERT_TRUE(noFlags.setContent(TLConfigFiles::modelDocument(c)));

    struct Case {
        const QDomDocument& doc;
        const char* tag;
        int nth; // in document order
        const char* attribute;
        const char* value;
    };
    // Maps are written in key order with hard keys first: hard keys 1, 3 and 12 are Key #0 to #2,
    // and soft keys 2 and 65535 are #3 and #4. Action #1 is pen button 2's mouse action, and
    // Action #3 is hard key 3's empty action. Both touches are written with id 1 and tell apart
    // only by event.
    const Case cases[] = {
        {model, "Tablet", 0, "vid", "0x0a1b"},
        {model, "Tablet", 0, "pid", "0xfedc"},
        {model, "Tablet", 0, "enable", "pkey,dial,touch"},
        {allFlags, "Tablet", 0, "enable", "pkey,vkey,dial,touch"},
        {noFlags, "Tablet", 0, "enable", ""},
        {model, "Curve", 0, "param", "0.125,0.375,0.750,0.875"},
        {model, "WorkMode", 0, "device", "pen|ink"},
        {allFlags, "WorkMode", 0, "device", "pen"},
        {model, "WorkMode", 0, "relative", "true"},
        {model, "WorkMode", 0, "step", "-7"},
        {model, "Key", 0, "virtual", "false"},
        {model, "Key", 3, "virtual", "true"},
        {model, "Key", 4, "id", "65535"},
        {model, "Dial", 0, "index", "1"},
        {model, "Touch", 0, "id", "1"},
        {model, "Touch", 0, "event", "3"},
        {model, "Touch", 1, "id", "1"},
        {model, "Touch", 1, "event", "5"},
        {model, "Action", 1, "type", "mouse"},
        {model, "Action", 3, "type", "none"},
        {model, "Screen", 0, "id", "2"},
        {model, "Screen", 0, "rect", "-1920,40,1600,900"},
        {model, "Screen", 0, "identify", "02-41-42-43-31-32-46-65-78-56-34-ff"},
        {model, "Screen", 0, "kx", "0.50000"},
        {model, "Screen", 0, "ky", "0.75000"},
        {model, "Screen", 0, "kcx", "1.12500"},
        {model, "Screen", 0, "kcy", "0.03125"},
        {model, "Work", 0, "rect", "5,10,90,80"},
        {model, "Work", 0, "rotation", "3"},
        {presetDoc, "Base", 0, "type", "17"},
        {presetDoc, "Base", 0, "platform", "Windows"},
    };
    for (const Case& c : cases) {
        // item returns a null node past the last match, so a missing nth element fails the
        // assertion.
        const QDomElement e = c.doc.elementsByTagName(c.tag).item(c.nth).toElement();
        ASSERT_FALSE(e.isNull()) << c.tag << " #" << c.nth;
        // Presence is checked on its own, so an absent attribute is not taken for the empty value
        // of the noFlags case.
        EXPECT_TRUE(e.hasAttribute(c.attribute)) << c.tag << " #" << c.nth << " " << c.attribute;
        EXPECT_EQ(e.attribute(c.attribute), QString::fromUtf8(c.value))
            << c.tag << " #" << c.nth << " " << c.attribute;
    }
    // A mouse action stores its code as decimal element text.
    EXPECT_EQ(model.elementsByTagName("Action").item(1).toElement().text(), "8"); // the decimal code
    // The counts add up to zero only when the preset holds no dial, no touch and no curve.
    EXPECT_FALSE(presetDoc.elementsByTagName("Dial").count() + presetDoc.elementsByTagName("Touch").count() +
                 presetDoc.elementsByTagName("Curve").count());

    TLCommonSettings common;
    common.showComponentLayout = false;
    common.language = TLLanguageKorean;
    // The whole bytes are compared, so element order, indentation and the true/false spelling are
    // fixed. Korean is written as 7.
    EXPECT_EQ(TLConfigFiles::commonSettingsDocument(common),
              QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Configure>\n"
                         "    <ShowHotkeyMessage>true</ShowHotkeyMessage>\n"
                         "    <ShowComponentLayout>false</ShowComponentLayout>\n"
                         "    <DisablePenTilt>false</DisablePenTilt>\n"
                         "    <DisablePenPressure>false</DisablePenPressure>\n"
                         "    <UseSysScreenOrientation>true</UseSysScreenOrientation>\n"
                         "    <Language>7</Language>\n</Configure>\n"));
}

// Attributes come in one fixed order, so the same record always gives the same bytes.
TEST_F(ConfigFiles, DocumentsHaveOneFixedLayout) {
    TLDeviceConfig c;
    c.pen.penModel = QStringLiteral("P");
    c.pen.buttons[1] = TLAction(TLActionMouse, QString(), 1);
    c.pen.deviceMode = TLDeviceModePen | TLDeviceModeInk;
    c.pen.relative = true;
    c.pen.step = 7;
    c.tabletModel = QStringLiteral("T");
    c.vendorId = 0x0a1b;
    c.productId = 3;
    c.tablet.enableFlags = TLEnableDials | TLEnableTouch;
    c.tablet.hardKeys[2] = TLAction(TLActionKey, QStringLiteral("Ctrl+A"), 0);
    // An empty soft key is kept and written as an Action of type none with no text.
    c.tablet.softKeys[1] = TLAction();
    TLDialSetting dial;
    TLActionPair pair;
    pair.first = TLAction(TLActionKey, QStringLiteral("["), 0);
    pair.second = TLAction(TLActionKey, QStringLiteral("]"), 0);
    dial.pairs << pair;
    c.tablet.dials[1] = dial;
    // Touch key 3 is written as event 3, with element id 1.
    c.tablet.touches[3] = TLAction(TLActionMisc, QString(), 5);
    c.mapping.screenIndex = 1;
    c.mapping.screenRect = QRect(0, 0, 1920, 1080);
    c.mapping.monitorIdentity = identityBytes(1, "ABC");
    c.mapping.ky = 0.5;
    c.mapping.kcx = 0.0;
    c.mapping.kcy = 1.2;
    c.mapping.workRect = QRect(0, 0, 100, 100);
    c.mapping.rotation = 90;
    // Defaults that were never set are still written: curve 0.000,0.500,0.500,1.000, kx 1.00000,
    // Dial index 0. pid 3 is padded to 0x0003, and hard key 2 comes before soft key 1.
    EXPECT_EQ(
        TLConfigFiles::modelDocument(c).toStdString(),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<Configure>\n"
        "    <Pen model=\"P\">\n"
        "        <Button id=\"1\">\n"
        "            <Action type=\"mouse\">1</Action>\n"
        "        </Button>\n"
        "        <Curve param=\"0.000,0.500,0.500,1.000\"/>\n"
        "        <WorkMode device=\"pen|ink\" relative=\"true\" step=\"7\"/>\n"
        "    </Pen>\n"
        "    <Tablet model=\"T\" vid=\"0x0a1b\" pid=\"0x0003\" enable=\"dial,touch\">\n"
        "        <Key id=\"2\" virtual=\"false\">\n"
        "            <Action type=\"key\">Ctrl+A</Action>\n"
        "        </Key>\n"
        "        <Key id=\"1\" virtual=\"true\">\n"
        "            <Action type=\"none\"/>\n"
        "        </Key>\n"
        "        <Dial id=\"1\" index=\"0\">\n"
        "            <ActionPair>\n"
        "                <Action type=\"key\">[</Action>\n"
        "                <Action type=\"key\">]</Action>\n"
        "            </ActionPair>\n"
        "        </Dial>\n"
        "        <Touch id=\"1\" event=\"3\">\n"
        "            <Action type=\"misc\">5</Action>\n"
        "        </Touch>\n"
        "    </Tablet>\n"
        "    <Mapping>\n"
        "        <Screen id=\"1\" rect=\"0,0,1920,1080\" identify=\"01-41-42-43-00-00-00-00-00-00-00-00\" "
        "kx=\"1.00000\" ky=\"0.50000\" kcx=\"0.00000\" kcy=\"1.20000\"/>\n"
        "        <Work rect=\"0,0,100,100\" rotation=\"90\"/>\n"
        "    </Mapping>\n"
        "</Configure>\n");

    TLAppPreset preset;
    preset.kind = 0x612;
    // The name carries &, < and >, and the path carries double quotes; all of them must be escaped
    // in attributes.
    preset.name = QStringLiteral("Päint & <Co>");
    preset.path = QStringLiteral("/opt/p\"a\"/x");
    preset.config.pen.buttons[2] = TLAction(TLActionRun, QStringLiteral("/bin/a & b"), 0);
    preset.config.tablet.softKeys[4] = TLAction(TLActionKey, QStringLiteral("Alt+<"), 0);
    // The root element is Appliction, the same name the parse tests give to parsePreset. Base
    // holds the kind in decimal before name, path and platform.
    EXPECT_EQ(TLConfigFiles::presetDocument(preset).toStdString(),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<Appliction>\n"
              "    <Base type=\"1554\" name=\"P\xc3\xa4int &amp; &lt;Co&gt;\" path=\"/opt/p&quot;a&quot;/x\" "
              "platform=\"Windows\"/>\n"
              "    <Pen>\n"
              "        <Button id=\"2\">\n"
              "            <Action type=\"run\">/bin/a &amp; b</Action>\n"
              "        </Button>\n"
              "    </Pen>\n"
              "    <Tablet>\n"
              "        <Key id=\"4\" virtual=\"true\">\n"
              "            <Action type=\"key\">Alt+&lt;</Action>\n"
              "        </Key>\n"
              "    </Tablet>\n"
              "</Appliction>\n");
}

// Texts with characters a file cannot carry (taken in through character references, or set by a
// program) are stored without them, so every saved file reads back as the same record.
TEST_F(ConfigFiles, SavedTextsAlwaysReadBack) {
    struct Case {
        const char* reference; // as written in a file
        QString kept;          // what the record holds after reading it
    };
    // U+FFFF, U+FFFE, U+FDD0 and U+1FFFF are dropped. Tab, newline and carriage return are kept. A
    // four-byte UTF-8 character stays as its surrogate pair, and é references read as the plain
    // letter.
    const Case cases[] = {
        {"a&#xFFFF;b", "ab"},
        {"a&#xFFFE;b", "ab"},
        {"&#xFDD0;a&#x1FFFF;", "a"},
        {"a&#x9;b&#xA;c", "a\tb\nc"},
        {"a&#13;b", "a\rb"},
        {"\xF0\x9F\x98\x80", QString::fromUtf8("\xF0\x9F\x98\x80")}, // a pair of surrogates stays
        {"&#xE9;t&#xE9;", QString::fromUtf8("\xC3\xA9t\xC3\xA9")},
    };
    for (const Case& c : cases) {
        const QByteArray ref(c.reference);
        // The same text goes into an attribute and into element text on both the pen and the
        // tablet, so every reading path sees it; virtual="false" makes the key a hard key.
        const QByteArray model = "<Configure><Pen model=\"" + ref +
                                 "\"><Button id=\"1\"><Action type=\"run\">" + ref +
                                 "</Action></Button></Pen><Tablet model=\"" + ref +
                                 "\"><Key id=\"1\" virtual=\"false\"><Action type=\"key\">" + ref +
                                 "</Action></Key></Tablet></Configure>";
        TLDeviceConfig read;
        // parseModel takes the bytes directly; here they come with no XML declaration.
        ASSERT_TRUE(TLConfigFiles::parseModel(model, read)) << c.reference;
        EXPECT_EQ(read.pen.penModel, c.kept) << c.reference;
        EXPECT_EQ(read.pen.buttons.value(1).text, c.kept) << c.reference;
        EXPECT_EQ(read.tabletModel, c.kept) << c.reference;
        TLDeviceConfig again;
        // Writing the reduced record and parsing it again must give the same fields, so a saved
        // file never reads back as something else.
        ASSERT_TRUE(TLConfigFiles::parseModel(TLConfigFiles::modelDocument(read), again)) << c.reference;
        EXPECT_EQ(again.pen.penModel, read.pen.penModel) << c.reference;
        EXPECT_EQ(again.pen.buttons, read.pen.buttons) << c.reference;
        EXPECT_EQ(again.tabletModel, read.tabletModel) << c.reference;
        EXPECT_EQ(again.tablet.hardKeys, read.tablet.hardKeys) << c.reference;

        const QByteArray presetFile =
            "<Appliction><Base type=\"3\" name=\"" + ref + "\" path=\"" + ref + "\"/></Appliction>";
        TLAppPreset preset;
        ASSERT_TRUE(TLConfigFiles::parsePreset(presetFile, preset)) << c.reference;
        EXPECT_EQ(preset.name, c.kept) << c.reference;
        EXPECT_EQ(preset.path, c.kept) << c.reference;
        TLAppPreset presetAgain;
        ASSERT_TRUE(TLConfigFiles::parsePreset(TLConfigFiles::presetDocument(preset), presetAgain));
        EXPECT_EQ(presetAgain.name, preset.name) << c.reference;
        EXPECT_EQ(presetAgain.path, preset.path) << c.reference;
    }

    // White space alone reads as no text, also from a character data section.
    TLDeviceConfig blank;
    // The CDATA section holds only a space and a tab.
    ASSERT_TRUE(
        TLConfigFiles::parseModel("<Configure><Pen><Button id=\"1\"><Action type=\"run\"><![CDATA[ \t ]]>"
                                  "</Action></Button></Pen></Configure>",
                                  blank));
    // The action keeps its run type, with null text and code 0.
    EXPECT_EQ(blank.pen.buttons.value(1), TLAction(TLActionRun, QString(), 0));

    // A record set by the program itself: what cannot be stored is left out of the file.
    TLAppPreset set;
    // 0x1 is a control character that XML 1.0 cannot carry, and 0xD800 is an unpaired surrogate;
    // both are dropped along with U+FFFF.
    set.name = QStringLiteral("n") + QChar(0xFFFF) + QChar(0x1) + QChar(0xD800);
    set.path = QStringLiteral("/p") + QChar(0xFFFE);
    TLAppPreset stored;
    ASSERT_TRUE(TLConfigFiles::parsePreset(TLConfigFiles::presetDocument(set), stored));
    EXPECT_EQ(stored.name, QStringLiteral("n"));
    EXPECT_EQ(stored.path, QStringLiteral("/p"));
}

TEST_F(ConfigFiles, MissingOrMalformedFilesLeaveTheRecordUnchanged) {
    // Empty, not XML, an unclosed element, a declaration with no root, and a root that is never
    // closed.
    const QByteArray contents[] = {"", "not xml at all", "<Configure><Pen model=\"x\"></Configure>",
                                   "<?xml version=\"1.0\"?>", "<Configure><Pen model=\"x\"/>"};
    const TLDeviceConfig filled = filledDeviceConfig();
    TLAppPreset filledPreset;
    filledPreset.name = QStringLiteral("keep");
    filledPreset.config = filled;
    int n = 0;
    for (const QByteArray& content : contents) {
        const QString file = path(QStringLiteral("bad%1.xml").arg(n++));
        ASSERT_TRUE(writeBytes(file, content));
        // Each bad file is tried, and so is a path that does not exist.
        for (const QString& p : {file, path("does-not-exist.xml")}) {
            TLDeviceConfig model = filled;
            EXPECT_FALSE(TLConfigFiles::readModelFile(p, model)) << content.constData();
            // The whole record is compared, so a read that fails partway must not have filled any
            // field.
            EXPECT_TRUE(model == filled);
            TLAppPreset preset = filledPreset;
            EXPECT_FALSE(TLConfigFiles::readPresetFile(p, preset));
            // filledPreset never sets kind, so this also checks that a default TLAppPreset holds
            // 0xFFFF.
            EXPECT_TRUE(preset.config == filled && preset.name == filledPreset.name && preset.kind == 0xFFFF);
            TLCommonSettings common = filled.common;
            EXPECT_FALSE(TLConfigFiles::readCommonSettings(common, p));
            EXPECT_TRUE(common == filled.common);
        }
    }
}

// Small model documents read into a filled record; each check names what must (not) change.
TEST_F(ConfigFiles, ModelFileEdgeCases) {
    using Check = std::function<void(const TLDeviceConfig&, const TLDeviceConfig& before)>;
    struct Case {
        const char* xml;
        Check check;
    };
    // Each check receives the parsed record and the filled record it started from.
    const Case cases[] = {
        {"<Configure><Tablet enable=\"dial\"/></Configure>",
         [](auto& c, auto&) { EXPECT_EQ(c.tablet.enableFlags, quint32(TLEnableDials)); }},
        {"<Configure><Tablet enable=\"vkey,pkey\"/></Configure>",
         [](auto& c, auto&) {
             // The flag names may come in any order.
             EXPECT_EQ(c.tablet.enableFlags, quint32(TLEnableHardKeys | TLEnableSoftKeys));
         }},
        {"<Configure><Tablet enable=\"xtouchxdialx\" vid=\"0A1B\" pid=\"0x1001\"/></Configure>",
         [](auto& c, auto&) {
             // Flag names are found inside the surrounding text, with no separators needed.
             EXPECT_EQ(c.tablet.enableFlags, quint32(TLEnableDials | TLEnableTouch));
             // A vid without the 0x prefix is still read as hexadecimal.
             EXPECT_EQ(c.vendorId, 0x0a1b);
             EXPECT_EQ(c.productId, 0x1001);
         }},
        {"<Configure><Tablet/></Configure>",
         [](auto& c, auto& b) {
             // An absent enable attribute clears every flag, while the absent model and pid keep
             // their values.
             EXPECT_EQ(c.tablet.enableFlags, 0u);
             EXPECT_EQ(c.tabletModel, b.tabletModel);
             EXPECT_EQ(c.productId, b.productId);
         }},
        {"<Configure><Pen><Curve param=\"0.1,0.2,0.3\"/></Pen></Configure>",
         [](auto& c, auto& b) { EXPECT_TRUE(c.pen.curve == b.pen.curve); }},
        {"<Configure><Pen><Curve param=\"0.1,0.2,nan,0.4\"/></Pen></Configure>",
         [](auto& c, auto& b) { EXPECT_TRUE(c.pen.curve == b.pen.curve); }},
        {"<Configure><Pen><Curve param=\"0.25,0.5,0.125,0.75\"/></Pen></Configure>",
         [](auto& c, auto&) {
             // param maps to start x, control x, control y and end y, with start y and end x fixed
             // at 0. The earlier cases with three values or a nan leave the whole curve as it was.
             EXPECT_EQ(c.pen.curve.start, QPointF(0.25, 0));
             EXPECT_EQ(c.pen.curve.control, QPointF(0.5, 0.125));
             EXPECT_EQ(c.pen.curve.end, QPointF(0, 0.75));
         }},
        {"<Configure><Pen><Curve param=\"-0.006,1.5,-2,1.006\"/></Pen></Configure>",
         [](auto& c, auto&) {
             // Values outside 0..1 are clamped: -0.006 becomes 0, 1.5 becomes 1, -2 becomes 0 and
             // 1.006 becomes 1.
             EXPECT_EQ(c.pen.curve.start, QPointF(0, 0));
             EXPECT_EQ(c.pen.curve.control, QPointF(1, 0));
             EXPECT_EQ(c.pen.curve.end, QPointF(0, 1));
         }},
        {"<Configure><Pen><Curve param=\"0.200,0.800,0.800,1.000\"/></Pen></Configure>",
         [](auto& c, auto&) {
             // Three stored decimals come back as the same doubles the editor wrote.
             EXPECT_EQ(c.pen.curve.start.x(), 0.2);
             EXPECT_EQ(c.pen.curve.control, QPointF(0.8, 0.8));
         }},
        {"<Configure><Pen><WorkMode device=\"Pen|InK\" step=\"3\"/></Pen></Configure>",
         [](auto& c, auto&) {
             // Device names match in any letter case, and pen|ink gives 3. A WorkMode without
             // relative reads it as false.
             EXPECT_EQ(c.pen.deviceMode, 3u);
             EXPECT_EQ(c.pen.step, 3);
             EXPECT_FALSE(c.pen.relative);
         }},
        {"<Configure><Pen><WorkMode device=\"pen\" relative=\"TRUE\"/></Pen></Configure>",
         [](auto& c, auto&) {
             EXPECT_EQ(c.pen.deviceMode, 1u);
             // Without a step attribute, step becomes 5 rather than keeping the earlier -7.
             EXPECT_EQ(c.pen.step, 5);
             EXPECT_TRUE(c.pen.relative);
         }},
        {"<Configure><Pen><WorkMode step=\"9\"/></Pen></Configure>",
         [](auto& c, auto& b) {
             // Without a device attribute the given step of 9 is ignored too, and both stay as
             // before, yet relative is still reset to false.
             EXPECT_EQ(c.pen.deviceMode, b.pen.deviceMode);
             EXPECT_EQ(c.pen.step, b.pen.step);
             EXPECT_FALSE(c.pen.relative);
         }},
        {"<Configure><Pen><Button id=\"1\"><Action type=\"mouse\">abc</Action></Button></Pen></Configure>",
         [](auto& c, auto&) { EXPECT_EQ(c.pen.buttons.value(1), TLAction(TLActionMouse, "", 0)); }},
        {"<Configure><Pen><Button id=\"1\"><Action>5</Action></Button><Button id=\"2\"><Action "
         "type=\"macro\">x</Action></Button><Button><Action type=\"none\"/></Button></Pen></Configure>",
         [](auto& c, auto& b) { EXPECT_EQ(c.pen.buttons, b.pen.buttons); }},
        {"<Configure><Pen><Button id=\"2\"><Action "
         "type=\"key\">Command+Option+A;Command+Command+Command+Option</Action>"
         "</Button></Pen></Configure>",
         [](auto& c, auto&) {
             // In this text the first two Command tokens become Ctrl and the first Option becomes
             // Alt, and the rest stay as written. The next case, with three Command tokens and one
             // Option, gives Ctrl+Ctrl+Command+Alt in the same way.
             EXPECT_EQ(c.pen.buttons.value(2).text, "Ctrl+Alt+A;Ctrl+Command+Command+Option");
         }},
        {"<Configure><Pen><Button id=\"2\"><Action type=\"key\">Command+Command+Command+Option</Action>"
         "</Button></Pen></Configure>",
         [](auto& c, auto&) { EXPECT_EQ(c.pen.buttons.value(2).text, "Ctrl+Ctrl+Command+Alt"); }},
        {"<Configure><Mapping><Screen kx=\"2\" ky=\"-0.3\" kcx=\"1.2\" kcy=\"abc\" "
         "identify=\"01-02-03-04-05-06-07-08-09-0a-0b\"/></Mapping></Configure>",
         [](auto& c, auto& b) {
             // kx of 2 is capped at 1.2, and kcx at 1.2 stays. A negative ky becomes 0. An
             // unreadable kcy keeps its old value, and so does an identity with only eleven parts.
             EXPECT_EQ(c.mapping.kx, 1.2);
             EXPECT_EQ(c.mapping.ky, 0.0);
             EXPECT_EQ(c.mapping.kcx, 1.2);
             EXPECT_EQ(c.mapping.kcy, b.mapping.kcy);
             EXPECT_EQ(c.mapping.monitorIdentity, b.mapping.monitorIdentity);
             EXPECT_EQ(c.mapping.screenIndex, 0); // "id" absent
             EXPECT_EQ(c.mapping.screenRect, b.mapping.screenRect);
         }},
        {"<Configure><Mapping><Screen id=\"4\" rect=\"1,2,3\" identify=\"1ff-2-3-4-5-6-7-8-9-a-b-zz\"/>"
         "<Work rect=\"1,2,3,4\"/></Mapping></Configure>",
         [](auto& c, auto& b) {
             // A rect with three numbers is ignored, but the four-number Work rect is read. Each
             // identity part is read as hex and cut to its low byte, so 1ff gives 0xff and zz
             // gives 0. An absent rotation keeps the old value.
             EXPECT_EQ(c.mapping.screenIndex, 4);
             EXPECT_EQ(c.mapping.screenRect, b.mapping.screenRect);
             const std::array<quint8, 12> id{0xff, 2, 3, 4, 5, 6, 7, 8, 9, 0xa, 0xb, 0};
             EXPECT_EQ(c.mapping.monitorIdentity, id);
             EXPECT_EQ(c.mapping.workRect, QRect(1, 2, 3, 4));
             EXPECT_EQ(c.mapping.rotation, b.mapping.rotation);
         }},
        {"<Configure><Tablet><Dial id=\"1\" index=\"3\"><ActionPair><Action type=\"key\">A</Action><Action "
         "type=\"key\">B</Action></ActionPair><Junk/><ActionPair><Action type=\"bad\"/><Action "
         "type=\"misc\">1</Action></ActionPair></Dial><Dial "
         "id=\"4\"><ActionPair/></Dial></Tablet></Configure>",
         [](auto& c, auto& b) {
             const TLDialSetting d = c.tablet.dials.value(1);
             // index 3 reads back as 0 here. Junk is skipped, and an action of unknown type reads
             // as an empty action while its pair is kept.
             EXPECT_EQ(d.index, 0);
             ASSERT_EQ(d.pairs.size(), 2); // the pair without actions is skipped
             EXPECT_EQ(d.pairs[0].second, TLAction(TLActionKey, "B", 0));
             EXPECT_EQ(d.pairs[1].first, TLAction());
             EXPECT_EQ(d.pairs[1].second, TLAction(TLActionMisc, "", 1));
             EXPECT_EQ(c.tablet.dials.value(4), b.tablet.dials.value(4)); // no index: skipped
         }},
        {"<Configure><Tablet><Touch id=\"7\" event=\"2\"><Action type=\"run\">/bin/x</Action></Touch>"
         "<Key id=\"9\" virtual=\"TRUE\"><Action type=\"key\">Q</Action></Key>"
         "<Key id=\"1\" virtual=\"no\"><Action type=\"key\">R</Action></Key>"
         "<Key id=\"1\" virtual=\"no\"><Action type=\"key\">S</Action></Key>"
         "<Key id=\"5\"><Action type=\"key\">T</Action></Key></Tablet></Configure>",
         [](auto& c, auto& b) {
             // The event attribute, not the id, picks the key in touches.
             EXPECT_EQ(c.tablet.touches.value(2), TLAction(TLActionRun, "/bin/x", 0));
             // virtual matches true in any letter case and sends the key to softKeys; any other
             // value, such as no, makes it a hard key.
             EXPECT_EQ(c.tablet.softKeys.value(9), TLAction(TLActionKey, "Q", 0));
             EXPECT_EQ(c.tablet.hardKeys.value(1), TLAction(TLActionKey, "S", 0)); // later one wins
             // A Key without a virtual attribute goes into neither map.
             EXPECT_FALSE(c.tablet.hardKeys.contains(5) || c.tablet.softKeys.contains(5));
             // Hard key 1 already existed, so replacing it leaves the count as before.
             EXPECT_EQ(c.tablet.hardKeys.size(), b.tablet.hardKeys.size());
         }},
        {"<Other><pen model=\"lower\"/><TABLET model=\"upper\"/><mapping><Screen "
         "id=\"9\"/></mapping></Other>",
         [](auto& c, auto& b) {
             // The root name is not checked, and Pen and Tablet match in any letter case.
             EXPECT_EQ(c.pen.penModel, "lower");
             EXPECT_EQ(c.tabletModel, "upper");
             EXPECT_EQ(c.mapping.screenIndex, b.mapping.screenIndex); // "Mapping" is matched exactly
         }},
    };
    // Every case starts from the same filled record, so each field the XML leaves alone can be
    // compared to it.
    const TLDeviceConfig before = filledDeviceConfig();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        TLDeviceConfig config = before;
        // parseModel succeeds for every case here; odd content changes fields, never the result.
        ASSERT_TRUE(TLConfigFiles::parseModel(c.xml, config));
        c.check(config, before);
    }
}

TEST_F(ConfigFiles, CommonAndPresetEdgeCases) {
    struct CommonCase {
        const char* xml;
        TLCommonSettings expected;
    };
    const qint32 sys = tlSystemDefaultLanguage();
    const TLCommonSettings base{true, false, true, false, true, 3};
    // 42 and -1 fall back to the system language, while abc reads as 0 and 9 is kept. The value
    // yes is not true, so DisablePenTilt turns false, while True and FALSE count as booleans. The
    // lower-case element name showhotkeymessage is not matched.
    const CommonCase common[] = {
        {"<x><Language>42</Language><DisablePenTilt>yes</DisablePenTilt></x>",
         {true, false, false, false, true, sys}},
        {"<x><Language>-1</Language><ShowComponentLayout>True</ShowComponentLayout></x>",
         {true, true, true, false, true, sys}},
        {"<x><Language>abc</Language><showhotkeymessage>false</showhotkeymessage></x>",
         {true, false, true, false, true, 0}},
        {"<x><Language>9</Language><UseSysScreenOrientation>FALSE</UseSysScreenOrientation></x>",
         {true, false, true, false, false, 9}},
    };
    for (const CommonCase& c : common) {
        TLCommonSettings s = base;
        ASSERT_TRUE(TLConfigFiles::parseCommonSettings(c.xml, s));
        EXPECT_TRUE(s == c.expected) << c.xml;
    }

    struct PresetCase {
        const char* type;
        qint32 kind;
    };
    // Type 0, 65535, a negative value and a non-number all read as 0xFFFF; only 17 is taken as
    // given.
    for (const PresetCase& c :
         {PresetCase{"0", 0xFFFF}, {"65535", 0xFFFF}, {"17", 17}, {"-3", 0xFFFF}, {"x", 0xFFFF}}) {
        TLAppPreset p;
        p.kind = 5;
        const QByteArray xml =
            QByteArray("<Appliction><Base type=\"") + c.type +
            "\" name=\"n\" path=\"/p\"/><Pen><Curve param=\"1,1,1,1\"/><Button id=\"2\"><Action "
            "type=\"misc\">2</Action></Button></Pen><Tablet model=\"m\" enable=\"pkey\"><Dial id=\"1\" "
            "index=\"0\"><ActionPair><Action type=\"key\">A</Action></ActionPair></Dial></Tablet>"
            "</Appliction>";
        ASSERT_TRUE(TLConfigFiles::parsePreset(xml, p));
        EXPECT_EQ(p.kind, c.kind) << c.type;
        EXPECT_EQ(p.name, "n");
        EXPECT_EQ(p.path, "/p");
        EXPECT_EQ(p.config.pen.buttons.value(2), TLAction(TLActionMisc, "", 2));
        EXPECT_TRUE(p.config.pen.curve == TLPressureCurve()); // only buttons are read for a preset
        // A preset also skips the Tablet attributes.
        EXPECT_TRUE(p.config.tabletModel.isEmpty() && p.config.tablet.enableFlags == 0);
        // Dials are read, and a pair with a single action still counts as one pair.
        EXPECT_EQ(p.config.tablet.dials.value(1).pairs.size(), 1);
    }
}

TEST_F(ConfigFiles, UserFileIsFoundWhateverTheLetterCase) {
    TLDeviceConfig stored = filledDeviceConfig();
    // Two files whose names differ from the requested one only in letter case, one valid and one
    // broken; the load below must still succeed with the valid content.
    ASSERT_TRUE(TLConfigFiles::writeModelFile(stored, TLConfigFiles::userModelDir() + "/MODEL x-12.xml"));
    ASSERT_TRUE(writeBytes(TLConfigFiles::userModelDir() + "/model X-12.xml", "broken"));
    ASSERT_TRUE(TLConfigFiles::writeCommonSettings(stored.common));
    // Neither listed screen carries the stored identity, so the stored index stays.
    screens->screens = {screen(1, "AAA0001"), screen(2, "BBB0002")};

    TLDeviceConfig config;
    ASSERT_TRUE(TLConfigFiles::loadUserConfig("Model X-12", config));
    TLDeviceConfig expected = stored;
    // The run-time mapping fields are filled at load: the desktop size from the listed screens and
    // the primary rect from the source.
    expected.mapping.desktopSize = QSize(5760, 1200);
    expected.mapping.primaryScreenRect = screens->primary;
    EXPECT_TRUE(config == expected); // common settings folded in, monitor not found: index kept

    const TLDeviceConfig before = config;
    // A name that is a prefix of the stored one does not match, and no default file exists; both
    // failed loads leave config as it was.
    EXPECT_FALSE(TLConfigFiles::loadUserConfig("Model X-1", config));
    EXPECT_FALSE(TLConfigFiles::loadDefaultConfig("Model X-12", config));
    EXPECT_TRUE(config == before);

    screens->screens.clear();
    ASSERT_TRUE(TLConfigFiles::loadUserConfig("model x-12", config));
    // With no screens listed, the desktop size comes from the primary virtual size.
    EXPECT_EQ(config.mapping.desktopSize, screens->virtualSize);
}

TEST_F(ConfigFiles, UserFileReidentifiesTheMonitor) {
    const QString all = tlAllMonitorsIdentity();
    struct Case {
        const char* name;
        QByteArray identity;
        quint16 storedIndex;
        QList<TLScreenInfo> screens;
        quint16 expectedIndex;
    };
    // Expected results: a single match gives its position in the list counted from 0, so the third
    // screen gives 2. With several matches the stored index is kept when it is one of them and 0
    // is given otherwise. With no match the stored index stays. In the all-monitors case the
    // stored 2 is kept although the first screen carries that identity.
    const Case cases[] = {
        {"one candidate",
         "DEL40A1",
         0,
         {screen(1, "AAA0001"), screen(2, "XYZ0002"), screen(3, "DEL40A1")},
         2},
        {"several, stored is one",
         "DEL40A1",
         2,
         {screen(1, "DEL40A1"), screen(2, "XYZ"), screen(3, "DEL40A1")},
         2},
        {"several, stored is none",
         "DEL40A1",
         1,
         {screen(1, "DEL40A1"), screen(2, "XYZ"), screen(3, "DEL40A1")},
         0},
        {"no candidate", "DEL40A1", 1, {screen(1, "AAA0001"), screen(2, "BBB0002")}, 1},
        {"all monitors", all.toLatin1(), 2, {screen(1, all), screen(2, "BBB0002")}, 2},
        {"empty identity", "", 1, {screen(1, ""), screen(2, "")}, 1},
    };
    for (const Case& c : cases) {
        TLDeviceConfig stored;
        stored.mapping.screenIndex = c.storedIndex;
        // The identity bytes begin with the stored index, as in a file written for that screen.
        stored.mapping.monitorIdentity = identityBytes(quint8(c.storedIndex), c.identity);
        ASSERT_TRUE(TLConfigFiles::writeModelFile(stored, TLConfigFiles::userModelDir() + "/M.xml"));
        screens->screens = c.screens;
        TLDeviceConfig config;
        ASSERT_TRUE(TLConfigFiles::loadUserConfig("M", config));
        EXPECT_EQ(config.mapping.screenIndex, c.expectedIndex) << c.name;
        // Re-identification changes only the index; the identity bytes stay as stored.
        EXPECT_EQ(config.mapping.monitorIdentity, stored.mapping.monitorIdentity) << c.name;
    }
}

TEST_F(ConfigFiles, DefaultFileOfAPenDisplayChoosesItsMonitor) {
    struct Case {
        const char* name;
        quint16 productId;
        QList<TLScreenInfo> screens;
        quint16 expectedIndex;
        std::array<quint8, 12> expectedIdentity;
    };
    const std::array<quint8, 12> unchanged = identityBytes(1, "OLD0001");
    const QList<TLScreenInfo> list = {screen(1, "AAA0001"), screen(2, "TLV1A2B", true, 0x11223344),
                                      screen(3, "TLV9999", true, 7)};
    // Only product 0x1001 moves to the first pen-display monitor, at position 1. It takes that
    // monitor's identity, with the product code in the last four bytes, lowest byte first. Product
    // 0x1000, and 0x1002 with no pen-display monitor listed, keep the index and identity as
    // stored.
    const Case cases[] = {
        {"pen display", 0x1001, list, 1, {1, 'T', 'L', 'V', '1', 'A', '2', 'B', 0x44, 0x33, 0x22, 0x11}},
        {"tablet", 0x1000, list, 1, unchanged},
        {"no pen-display monitor", 0x1002, {screen(1, "AAA0001"), screen(2, "BBB0002")}, 1, unchanged},
    };
    for (const Case& c : cases) {
        TLDeviceConfig stored;
        stored.productId = c.productId;
        stored.mapping.screenIndex = 1;
        stored.mapping.monitorIdentity = unchanged;
        // The default file is named in upper case and loaded by a lower-case name.
        ASSERT_TRUE(TLConfigFiles::writeModelFile(stored, defaultDir + "/PD-16.xml"));
        screens->screens = c.screens;
        TLDeviceConfig config;
        ASSERT_TRUE(TLConfigFiles::loadDefaultConfig("pd-16", config)) << c.name;
        EXPECT_EQ(config.mapping.screenIndex, c.expectedIndex) << c.name;
        EXPECT_EQ(config.mapping.monitorIdentity, c.expectedIdentity) << c.name;
    }
}

TEST_F(ConfigFiles, PresetsOfMissingProgramsAreNotLoadedButTheirFilesAreKept) {
    const QString program = path("bin/painter");
    QDir().mkpath(path("bin"));
    ASSERT_TRUE(writeBytes(program, "#!/bin/sh\n"));
    TLAppPreset kept;
    kept.name = QStringLiteral("painter");
    kept.path = program;
    kept.kind = 2;
    kept.config.pen.buttons[1] = TLAction(TLActionKey, "E", 0);
    TLAppPreset gone = kept;
    gone.name = QStringLiteral("uninstalled");
    gone.path = path("bin/uninstalled");
    const QString dir = TLConfigFiles::presetDir();
    ASSERT_TRUE(TLConfigFiles::writePresetFile(kept, dir + "/painter.xml"));
    ASSERT_TRUE(TLConfigFiles::writePresetFile(gone, dir + "/uninstalled.xml"));
    // A truncated preset file, which is skipped on load.
    ASSERT_TRUE(writeBytes(dir + "/broken.xml", "<Appliction>"));
    QStringList iconRequests;
    // The provider records each path it is asked for and returns an icon that is not null.
    TLConfigFiles::setIconProvider([&](const QString& p) {
        iconRequests << p;
        QPixmap pixmap(4, 4);
        pixmap.fill(Qt::red);
        return QIcon(pixmap);
    });

    // Only the preset whose program file exists is loaded; the other two files give no preset.
    const QList<TLAppPresetPtr> presets = TLConfigFiles::loadAllPresets();
    ASSERT_EQ(presets.size(), 1);
    EXPECT_EQ(presets[0]->name, "painter");
    EXPECT_EQ(presets[0]->config.pen.buttons.value(1), TLAction(TLActionKey, "E", 0));
    EXPECT_FALSE(presets[0]->icon.isNull());
    // One icon request, for the loaded preset's program path only.
    EXPECT_EQ(iconRequests, QStringList({program}));
    EXPECT_TRUE(QFile::exists(dir + "/uninstalled.xml"));

    // A preset the user removed (its program is there) loses its file; the preset of a program on a
    // disk that is not mounted now keeps it, and comes back with the disk.
    TLAppPreset removed = kept;
    removed.name = QStringLiteral("removed");
    ASSERT_TRUE(TLConfigFiles::writePresetFile(removed, dir + "/removed.xml"));
    setAppPresets(presets);
    TLDeviceConfig current = filledDeviceConfig();
    setCurrentDeviceConfig(current);
    ASSERT_TRUE(TLConfigFiles::saveAllConfiguration("Model X-12"));
    // broken.xml, which never parsed, is removed along with removed.xml.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList({"painter.xml", "uninstalled.xml"}));
    TLDeviceConfig saved;
    // The model file is named after the argument and placed in the user model directory.
    ASSERT_TRUE(TLConfigFiles::readModelFile(TLConfigFiles::userModelDir() + "/Model X-12.xml", saved));
    EXPECT_TRUE(saved == persistedPart(current));

    // An empty model name makes the whole save fail.
    EXPECT_FALSE(TLConfigFiles::saveAllConfiguration(QString()));
}

TEST_F(ConfigFiles, NamesCannotLeadOutOfTheirDirectory) {
    // A preset name that would climb from the app directory into usr.
    auto evil = std::make_shared<TLAppPreset>();
    evil->name = QStringLiteral("../usr/Model");
    auto fine = std::make_shared<TLAppPreset>();
    fine->name = QStringLiteral("fine");
    setAppPresets({evil, fine});
    // Names with .. or a slash fail the save, and no comm.xml is written above the user root.
    EXPECT_FALSE(TLConfigFiles::saveAllConfiguration("../comm"));
    EXPECT_FALSE(TLConfigFiles::saveAllConfiguration("a/b"));
    // A plain model name succeeds even though one preset name is rejected; that preset simply gets
    // no file.
    EXPECT_TRUE(TLConfigFiles::saveAllConfiguration("Model"));
    EXPECT_FALSE(QFile::exists(userRoot + "/comm.xml"));
    TLDeviceConfig model;
    ASSERT_TRUE(TLConfigFiles::readModelFile(TLConfigFiles::userModelDir() + "/Model.xml", model));
    EXPECT_TRUE(model.pen.buttons.isEmpty()); // the current configuration, not the preset
    EXPECT_EQ(QDir(TLConfigFiles::presetDir()).entryList(QDir::Files), QStringList({"fine.xml"}));
}

// A disk that fills up while saving: writes past a small size limit fail. The previous files must
// come through whole, and preset files must not be deleted before their replacements exist.
TEST_F(ConfigFiles, FailedSaveKeepsThePreviousFiles) {
    const QString modelFile = TLConfigFiles::userModelDir() + "/Model.xml";
    const QString presetFile = TLConfigFiles::presetDir() + "/painter.xml";
    const QString commonFile = userRoot + "/comm.xml";
    TLAppPreset preset;
    preset.name = QStringLiteral("painter");
    preset.path = QStringLiteral("/usr/bin/painter");
    // The previous versions are written before the size limit is set, so they are complete.
    ASSERT_TRUE(TLConfigFiles::writeModelFile(TLDeviceConfig(), modelFile));
    ASSERT_TRUE(TLConfigFiles::writePresetFile(preset, presetFile));
    ASSERT_TRUE(TLConfigFiles::writeCommonSettings(TLCommonSettings()));
    const QByteArray oldModel = readBytes(modelFile);
    const QByteArray oldPreset = readBytes(presetFile);
    const QByteArray oldCommon = readBytes(commonFile);

    preset.config = filledDeviceConfig();
    setAppPresets({std::make_shared<TLAppPreset>(preset)});
    setCurrentDeviceConfig(filledDeviceConfig());

    // RLIMIT_FSIZE caps the size of any file the process writes. Beyond 64 bytes a write raises
    // SIGXFSZ, which ends the process by default; with the signal ignored, the write fails
    // instead.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool savedAll = TLConfigFiles::saveAllConfiguration("Model");
    const bool savedCommon = TLConfigFiles::writeCommonSettings(filledDeviceConfig().common);
    // The limit and the handler are restored right after the two saves, before anything is read
    // back or reported.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(savedAll);
    EXPECT_FALSE(savedCommon);
    // Each previous file is compared byte for byte, so a replacement written only in part would
    // show.
    EXPECT_EQ(readBytes(modelFile), oldModel);
    EXPECT_EQ(readBytes(presetFile), oldPreset);
    EXPECT_EQ(readBytes(commonFile), oldCommon);
    // No temporary or extra files remain in either directory.
    EXPECT_EQ(QDir(TLConfigFiles::presetDir()).entryList(QDir::Files), QStringList({"painter.xml"}));
    EXPECT_EQ(QDir(TLConfigFiles::userModelDir()).entryList(QDir::Files), QStringList({"Model.xml"}));
}
