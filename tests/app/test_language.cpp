/*
 * Tests the language switcher TLLanguage against the shipped translations and checks the .ts
 * translation sources themselves. readTs parses a TS XML file into a map keyed by (context,
 * source), so a test can compare what QCoreApplication::translate returns after setLanguage with
 * the text the source file holds. The LanguageTest fixture gives each test a fresh TLLanguage, a
 * spy on languageChanged and a temporary folder for substitute .qm files that setResourcePrefix
 * points the loader at. The other tests check the locale-to-code mapping, that only the first
 * TLLanguage becomes the instance, that every language translates every text, and that lupdate run
 * over the code adds no text to en.ts and removes none.
 */
#include "app/TLLanguage.h"
#include "config/TLDeviceConfig.h"
#include "config/TLSystemLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Indexed by language code: code 0 is "en", 1 "zh_CN", 2 "zh_TW" and so on up to 9 "es".
// EveryTypeInstallsItsTranslation uses a code as the index, and 0 for codes out of range, to pick
// the .ts file whose text must appear.
const char* const kLanguages[] = {"en", "zh_CN", "zh_TW", "fr", "de", "it", "ja", "ko", "ru", "es"};

// The shipped translations, packed into the external resource file.
const QString kShippedPrefix = QStringLiteral(":/res/lang/");

QString tsPath(const QString& language) {
    // The macro's literal is joined with the rest at compile time, and %1 is filled in afterwards,
    // so "zh_TW" gives ".../resources/lang/zh_TW.ts" under the source tree.
    return QStringLiteral(TL_TEST_SOURCE_DIR "/resources/lang/%1.ts").arg(language);
}

// One message of a .ts file: the translated text and the type attribute of its translation
// element.
struct TsMessage {
    QString translation;
    QString type; // "unfinished", "obsolete", "vanished" or empty
};
using TsKey = QPair<QString, QString>; // context, source

// Reads a .ts file into (context, source) -> translation. False when it is not a readable TS file.
bool readTs(const QString& path, QString* language, QMap<TsKey, TsMessage>* messages) {
    // An open failure and an XML parse error both end in the same false.
    QFile file(path);
    QDomDocument doc;
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
        return false;
    const QDomElement root = doc.documentElement();
    // Any well-formed XML whose root is not a TS element is rejected rather than read as empty.
    if (root.tagName() != QLatin1String("TS"))
        return false;
    *language = root.attribute(QStringLiteral("language"));
    // Only context elements directly under the root are visited, and only message elements
    // directly under each context.
    for (QDomElement ctx = root.firstChildElement(QStringLiteral("context")); !ctx.isNull();
         ctx = ctx.nextSiblingElement(QStringLiteral("context"))) {
        // Every message of this context is keyed with this name; a context without a name element
        // gets an empty one.
        const QString name = ctx.firstChildElement(QStringLiteral("name")).text();
        for (QDomElement msg = ctx.firstChildElement(QStringLiteral("message")); !msg.isNull();
             msg = msg.nextSiblingElement(QStringLiteral("message"))) {
            // A message without a translation element gets a null element here, which yields an
            // empty text and an empty type.
            const QDomElement tr = msg.firstChildElement(QStringLiteral("translation"));
            // QMap::insert replaces an existing key, so when (context, source) repeats, the last
            // message in the file wins.
            messages->insert({name, msg.firstChildElement(QStringLiteral("source")).text()},
                             {tr.text(), tr.attribute(QStringLiteral("type"))});
        }
    }
    return true;
}

// The probe text for every language test: translate returns the installed translation, or "Left
// Click" itself when no installed translator has it.
QString leftClick() {
    return QCoreApplication::translate("TLAction", "Left Click");
}

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every fixture test copies or loads .qm files under kShippedPrefix, so all of them stop
        // here when the resource file is not registered.
        ASSERT_TRUE(QFile::exists(kShippedPrefix + "en.qm")) << "TLTablet.rcc not registered";
    }

    // A folder whose "en.qm" is really the French translation, so that loading it is visible.
    void makeFolder() {
        // ASSERT_TRUE in a void helper only returns from the helper; the calling test goes on
        // after a failure here.
        ASSERT_TRUE(dir.isValid());
        // The copy keeps the name "en.qm", so any load of English from this folder shows French
        // text.
        ASSERT_TRUE(QFile::copy(kShippedPrefix + "fr.qm", dir.filePath("en.qm")));
    }
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir dir;
    TLLanguage lang;
    // Declared after lang, so lang is already constructed when the spy connects to it.
    QSignalSpy spy{&lang, &TLLanguage::languageChanged};
};

TEST_F(LanguageTest, EveryTypeInstallsItsTranslation) {
    QString tsLanguage;
    QMap<TsKey, TsMessage> ru;
    // The Russian text is read up front so the loop and the final switch can both compare against
    // it.
    ASSERT_TRUE(readTs(tsPath("ru"), &tsLanguage, &ru));
    const QString russian = ru.value({"TLAction", "Left Click"}).translation;
    ASSERT_FALSE(russian.isEmpty());

    // Every code of the table, plus codes outside it that fall back to English.
    const qint32 types[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 42, -1, TLLanguageNone};
    for (qint32 type : types) {
        // Any code outside 0..9, such as 42 or -1, indexes "en"; 3 indexes "fr".
        const QString file = QString::fromLatin1(kLanguages[type >= 0 && type <= 9 ? type : 0]);
        QMap<TsKey, TsMessage> msgs;
        ASSERT_TRUE(readTs(tsPath(file), &tsLanguage, &msgs)) << file.toStdString();
        // Cleared every round so the count below is that of this one call.
        spy.clear();
        EXPECT_TRUE(lang.setLanguage(type)) << type;
        ASSERT_EQ(spy.count(), 1) << type;
        // The signal carries the requested code, not the fallback: setLanguage(42) announces 42,
        // and currentLanguage then reports 42.
        EXPECT_EQ(spy.at(0).at(0).toInt(), type);
        EXPECT_EQ(lang.currentLanguage(), type);
        // The text from the compiled .qm must equal the one in the .ts source, so the two cannot
        // drift apart unnoticed.
        EXPECT_EQ(leftClick(), msgs.value({"TLAction", "Left Click"}).translation) << type;
        if (type == TLLanguageRussian) {
            EXPECT_EQ(leftClick(), russian);
        }
    }
    // Switching to the installed language again reloads it and announces it again.
    spy.clear();
    EXPECT_TRUE(lang.setLanguage(TLLanguageRussian));
    EXPECT_TRUE(lang.setLanguage(TLLanguageRussian));
    // One emission for each of the two calls, although the language did not change.
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(leftClick(), russian);
}

TEST_F(LanguageTest, UnknownTypeLoadsTheEnglishFile) {
    makeFolder();
    // The copied "en.qm" is French, so French text below proves that code 42 loaded "en.qm" from
    // this folder and not from the shipped resource.
    lang.setResourcePrefix(dir.path()); // no trailing slash: the setter adds it
    EXPECT_TRUE(lang.setLanguage(42));
    QString l;
    QMap<TsKey, TsMessage> fr;
    ASSERT_TRUE(readTs(tsPath("fr"), &l, &fr));
    EXPECT_EQ(leftClick(), fr.value({"TLAction", "Left Click"}).translation);
}

TEST_F(LanguageTest, FailedSwitchKeepsThePreviousTranslation) {
    makeFolder();
    // de.qm: not a translation file; it.qm: a valid header with no messages (nothing to install);
    // zh.qm present but zh_TW.qm missing (the loader must not fall back to a shorter name);
    // ru.qm missing.
    writeFile("de.qm", QByteArray(64, '\x5a'));
    writeFile("it.qm", QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd"));
    // A German translation under the shorter name: if the loader tried "zh.qm" for zh_TW, German
    // text would replace the French and the check below would fail.
    ASSERT_TRUE(QFile::copy(kShippedPrefix + "de.qm", dir.filePath("zh.qm")));
    // Here with a trailing slash, in UnknownTypeLoadsTheEnglishFile without one; both forms reach
    // the same folder.
    lang.setResourcePrefix(dir.path() + "/");
    // English now loads the French copy, so before differs from the source text and a fall-through
    // to no translation at all would also show.
    ASSERT_TRUE(lang.setLanguage(TLLanguageEnglish));
    const QString before = leftClick();
    ASSERT_NE(before, QStringLiteral("Left Click"));

    const qint32 failing[] = {TLLanguageGerman, TLLanguageItalian, TLLanguageTraditionalChinese,
                              TLLanguageRussian};
    for (qint32 type : failing) {
        spy.clear();
        // Each failing switch must return false, emit nothing, leave the French text installed and
        // keep English as the current code.
        EXPECT_FALSE(lang.setLanguage(type)) << type;
        EXPECT_EQ(spy.count(), 0) << type;
        EXPECT_EQ(leftClick(), before) << type;
        EXPECT_EQ(lang.currentLanguage(), TLLanguageEnglish) << type;
    }
}

TEST_F(LanguageTest, StartupChoosesSystemDefaultThenStoredLanguage) {
    const qint32 sys = TLLanguage::systemDefaultLanguage();
    // The stored language must differ from the system default for the third case, so the two
    // candidates are never the same code.
    const qint32 other = sys == TLLanguageRussian ? TLLanguageKorean : TLLanguageRussian;
    struct Case {
        qint32 stored;
        QList<qint32> emitted;
    };
    // Stored none: only the system default is announced. Stored equal to it: announced once.
    // Stored other: the system default first, then the stored one.
    const Case cases[] = {{TLLanguageNone, {sys}}, {sys, {sys}}, {other, {sys, other}}};
    for (const Case& c : cases) {
        spy.clear();
        // The same TLLanguage goes through all three cases, so each one starts from the language
        // the previous one left.
        EXPECT_TRUE(lang.applyStartupLanguage(c.stored)) << c.stored;
        QList<qint32> emitted;
        for (const QList<QVariant>& args : spy)
            emitted << args.at(0).toInt();
        EXPECT_EQ(emitted, c.emitted) << c.stored;
        // Whatever was announced last is the language left in force.
        EXPECT_EQ(lang.currentLanguage(), c.emitted.last());
    }
}

TEST(Language, SystemDefaultFollowsTheLocale) {
    struct Case {
        const char* locale;
        qint32 type;
    };
    // Every Chinese region but mainland China maps to 2, every French or German region to its
    // language, and ru_RU, es_ES, en_US, pt_BR and "C" all map to 0.
    const Case cases[] = {
        {"zh_CN", 1}, {"zh_TW", 2}, {"zh_HK", 2}, {"zh_SG", 2}, {"fr_FR", 3}, {"fr_CA", 3},
        {"de_DE", 4}, {"de_AT", 4}, {"it_IT", 5}, {"ja_JP", 6}, {"ko_KR", 7}, {"ru_RU", 0},
        {"es_ES", 0}, {"en_US", 0}, {"pt_BR", 0}, {"C", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tlLanguageForLocale(QLocale(QString::fromLatin1(c.locale))), c.type) << c.locale;
    // The default takes the process's system locale through the same mapping.
    EXPECT_EQ(TLLanguage::systemDefaultLanguage(), tlLanguageForLocale(QLocale::system()));
}

TEST(Language, OneInstancePerProcess) {
    // Passes only when no TLLanguage is alive, which holds between tests because each fixture
    // destroys its own.
    EXPECT_EQ(TLLanguage::instance(), nullptr);
    {
        TLLanguage first;
        TLLanguage second;
        // The second object does not take over; the first one constructed stays the instance.
        EXPECT_EQ(TLLanguage::instance(), &first);
    }
    // With both gone the instance is cleared again.
    EXPECT_EQ(TLLanguage::instance(), nullptr);
}

// Texts that may read the same in a translation as in English (key names, abbreviations).
bool identicalIsRight(const QString& source) {
    // Words that are the same in some of the languages (French and German "Action", "Version",
    // Italian and Spanish "No").
    static const QSet<QString> same = {QStringLiteral("Ctrl+"), QStringLiteral("OK"),
                                       QStringLiteral("Version"), QStringLiteral("Action"),
                                       QStringLiteral("No")};
    // Whole-text match only: "OK" is exempt, a longer text that contains "OK" is not.
    return same.contains(source);
}

TEST(TranslationSources, EveryLanguageTranslatesEveryText) {
    QString enLanguage;
    QMap<TsKey, TsMessage> en;
    // en.ts is the reference for which texts must exist in every other file.
    ASSERT_TRUE(readTs(tsPath("en"), &enLanguage, &en));
    ASSERT_FALSE(en.isEmpty());
    for (const char* code : kLanguages) {
        const QString language = QString::fromLatin1(code);
        QString declared;
        QMap<TsKey, TsMessage> msgs;
        ASSERT_TRUE(readTs(tsPath(language), &declared, &msgs)) << code;
        // The language attribute must name the same code as the file, e.g. "de" inside de.ts.
        EXPECT_EQ(declared, language);
        // Compared both ways: a text missing from a translation fails as well as one that exists
        // only there.
        EXPECT_EQ(QSet<TsKey>(msgs.keyBegin(), msgs.keyEnd()), QSet<TsKey>(en.keyBegin(), en.keyEnd()))
            << code << " has a different set of texts than en.ts";
        for (auto it = msgs.cbegin(); it != msgs.cend(); ++it) {
            const QString where = language + ": " + it.key().first + " / " + it.key().second;
            // Messages marked unfinished, obsolete or vanished each fail with their type in the
            // message.
            EXPECT_TRUE(it->type.isEmpty()) << where.toStdString() << " is " << it->type.toStdString();
            EXPECT_FALSE(it->translation.isEmpty()) << where.toStdString();
            // English is exempt, since its translations may equal their sources.
            if (language != QLatin1String("en") && !identicalIsRight(it.key().second)) {
                EXPECT_NE(it->translation, it.key().second) << where.toStdString() << " left in English";
            }
        }
    }
}

// Fails when code gained or lost a translatable text without tools/update-translations.sh being run.
TEST(TranslationSources, AreCurrentWithTheCode) {
    // Searched for on PATH; without it the test is skipped rather than failed.
    const QString lupdate = QStandardPaths::findExecutable(QStringLiteral("lupdate"));
    if (lupdate.isEmpty())
        GTEST_SKIP() << "lupdate not installed";
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString copy = tmp.filePath("en.ts");
    // lupdate works on a copy in the temporary folder, so the en.ts in the source tree is never
    // rewritten.
    ASSERT_TRUE(QFile::copy(tsPath("en"), copy));
    // lupdate rewrites the copy in place, so it must be writable by its owner whatever permissions
    // came with it.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    QStringList args;
    const QDir source(QStringLiteral(TL_TEST_SOURCE_DIR));
    // Only folders that exist in the source tree are scanned; a missing one is left out of the
    // arguments.
    for (const char* folder : {"app", "core", "config", "ui", "display", "wintab_server"})
        if (source.exists(QString::fromLatin1(folder)))
            args << source.filePath(QString::fromLatin1(folder));
    // -no-obsolete drops texts that are no longer in the code from the copy, so they show up as
    // missing keys below.
    args << "-ts" << copy << "-no-obsolete"
         << "-silent";
    QProcess p;
    p.start(lupdate, args);
    // Waits up to 120000 ms, two minutes; false both on timeout and when the process could not be
    // started.
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    QString l;
    QMap<TsKey, TsMessage> before, after;
    // Only keys are compared: a changed translation of an existing text is neither added nor
    // removed.
    ASSERT_TRUE(readTs(tsPath("en"), &l, &before));
    ASSERT_TRUE(readTs(copy, &l, &after));
    QStringList added, removed;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before.contains(it.key()))
            added << it.key().first + " / " + it.key().second;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key()))
            removed << it.key().first + " / " + it.key().second;
    EXPECT_TRUE(added.isEmpty()) << "untranslated: " << added.join(", ").toStdString();
    EXPECT_TRUE(removed.isEmpty()) << "no longer in the code: " << removed.join(", ").toStdString();
}

} // namespace
