// Export, import and reset on a real settings folder. A refused or failing import must leave every
// byte of the folder as it was; a good one replaces exactly the files it carries.
#include "config/TLConfigFiles.h"
#include "config/TLSettingsTransfer.h"

#include "TLConfigTestData.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Status = TLSettingsTransfer::Status;

// True only when the file opened and every byte was written.
bool writeBytes(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// A file that cannot be read gives "<missing>" instead of empty data, so a missing file never
// matches an expected empty one.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every path below root with its kind, link target, permissions and contents.
QByteArray treeHash(const QString& root) {
    QStringList lines;
    // Hidden and system entries such as FIFOs are included, so that every kind of change in the
    // folder shows in the hash.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // Each line starts with the path relative to root and the permission bits in hex.
        QString line = path.mid(root.size()) + ' ' + QString::number(int(info.permissions()), 16);
        // A link is recorded by its target, not its contents, so a write through a link to a file
        // outside root leaves the hash unchanged.
        if (info.isSymLink())
            line += " -> " + info.symLinkTarget();
        else if (info.isFile())
            line += ' ' + QCryptographicHash::hash(readBytes(path), QCryptographicHash::Sha256).toHex();
        else
            line += info.isDir() ? " dir" : " special";
        lines << line;
    }
    // Sorting makes the result independent of the order the iterator walks the folder.
    lines.sort();
    return lines.join('\n').toUtf8();
}

// Builds a preset document of kind 1 whose path is /usr/bin/ followed by the name.
QByteArray presetXml(const QString& name) {
    TLAppPreset p;
    p.name = name;
    p.kind = 1;
    p.path = QStringLiteral("/usr/bin/") + name;
    return TLConfigFiles::presetDocument(p);
}

class SettingsTransfer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The config root and the default folder are redirected into the temporary folder;
        // TearDown clears both overrides so later tests see the normal locations.
        root = dir.filePath(QStringLiteral("conf"));
        TLConfigFiles::setUserConfigRootOverride(root);
        TLConfigFiles::setDefaultConfigDirOverride(dir.filePath(QStringLiteral("default")));
        // Read after the override is set, so both folders lie under root.
        usr = TLConfigFiles::userModelDir();
        app = TLConfigFiles::presetDir();
    }
    void TearDown() override {
        TLConfigFiles::setUserConfigRootOverride(QString());
        TLConfigFiles::setDefaultConfigDirOverride(QString());
    }

    // A settings folder of two models, two presets and the common file.
    void fillFolder() {
        TLDeviceConfig c = filledDeviceConfig();
        ASSERT_TRUE(writeBytes(usr + "/GD1060.xml", TLConfigFiles::modelDocument(c)));
        // The second model file gets a different work area, so the two model files differ.
        c.mapping.workRect = QRect(0, 0, 50, 50);
        ASSERT_TRUE(writeBytes(usr + "/KL1260.xml", TLConfigFiles::modelDocument(c)));
        ASSERT_TRUE(writeBytes(app + "/krita.xml", presetXml("krita")));
        ASSERT_TRUE(writeBytes(app + "/gimp.xml", presetXml("gimp")));
        ASSERT_TRUE(writeBytes(root + "/comm.xml", TLConfigFiles::commonSettingsDocument(c.common)));
    }

    // Writes the encoded package to in.tlpkg beside root, so it never shows in root's hash; each
    // call overwrites the same file.
    QString package(const QList<TLPackageEntry>& entries) {
        QByteArray bytes;
        EXPECT_TRUE(TLSettingsPackage::encode(entries, bytes));
        const QString path = dir.filePath(QStringLiteral("in.tlpkg"));
        EXPECT_TRUE(writeBytes(path, bytes));
        return path;
    }

    QTemporaryDir dir;
    QString root, usr, app;
};

TEST_F(SettingsTransfer, ExportImportsAgainByteForByteIntoAnEmptyFolder) {
    fillFolder();
    // Left out: an empty file, a name too long for the package, a file that is not XML, a folder.
    ASSERT_TRUE(writeBytes(usr + "/empty.xml", ""));
    // This name is 32 bytes, more than the package's name limit allows.
    ASSERT_TRUE(writeBytes(usr + "/0123456789012345678901234567.xml", TLConfigFiles::modelDocument({})));
    ASSERT_TRUE(writeBytes(app + "/junk.xml", "not xml <"));
    ASSERT_TRUE(QDir().mkpath(app + "/folder.xml"));

    const QString out = dir.filePath(QStringLiteral("all.tlpkg"));
    ASSERT_EQ(TLSettingsTransfer::exportTo(out).status, Status::Done);
    const QByteArray bytes = readBytes(out);
    const TLSettingsPackage::Decoded d = TLSettingsPackage::decode(bytes);
    ASSERT_TRUE(d.ok()) << d.error.toStdString();
    QStringList names;
    for (const TLPackageEntry& e : d.entries)
        names << QString::number(e.type) + ':' + e.name;
    // Entries come out by type, model files 0, presets 1 and common 2, then by name.
    EXPECT_EQ(names,
              QStringList({"0:GD1060.xml", "0:KL1260.xml", "1:gimp.xml", "1:krita.xml", "2:comm.xml"}));
    // The size field at offset 12 must equal the file length.
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 12), quint32(bytes.size()));

    const QByteArray before = treeHash(root);
    // The whole folder is removed, so the import has to create its folders again.
    QDir(root).removeRecursively();
    ASSERT_EQ(TLSettingsTransfer::importFrom(out).status, Status::Done);
    for (const TLPackageEntry& e : d.entries) {
        // Types 0, 1 and 2 map to the model folder, the preset folder and root.
        const QString path = (e.type == 0 ? usr : e.type == 1 ? app : root) + '/' + e.name;
        EXPECT_EQ(readBytes(path), e.data) << e.name.toStdString();
        // The mask 0x7077 keeps the owner, group and other bits; each imported file must be
        // rw-r--r--.
        EXPECT_EQ(QFile::permissions(path) & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    // The hash differs because the four left-out entries were not brought back.
    EXPECT_NE(treeHash(root), before); // the left-out files did not come back
    EXPECT_FALSE(QFile::exists(app + "/junk.xml"));
}

TEST_F(SettingsTransfer, ExportNeedsAModelOrPresetFileAndReportsAFailedWrite) {
    // A folder with only the common file has nothing to export, and no output file may appear.
    ASSERT_TRUE(writeBytes(root + "/comm.xml", TLConfigFiles::commonSettingsDocument({})));
    const QString out = dir.filePath(QStringLiteral("x.tlpkg"));
    EXPECT_EQ(TLSettingsTransfer::exportTo(out).status, Status::NothingToExport);
    EXPECT_FALSE(QFile::exists(out));

    fillFolder();
    // Both a missing parent folder and an output name taken by a folder must give WriteFailed.
    EXPECT_EQ(TLSettingsTransfer::exportTo(dir.filePath(QStringLiteral("missing/x.tlpkg"))).status,
              Status::WriteFailed);
    ASSERT_TRUE(QDir().mkpath(out)); // the chosen name is a folder
    EXPECT_EQ(TLSettingsTransfer::exportTo(out).status, Status::WriteFailed);
}

TEST_F(SettingsTransfer, GoodPackageReplacesExactlyItsFilesAndWritesThroughLinks) {
    fillFolder();
    // The user keeps this preset in a dotfile repository and links it into the folder.
    const QString kept = dir.filePath(QStringLiteral("dotfiles-krita.xml"));
    // The preset is moved outside root and linked back under its old name.
    ASSERT_TRUE(QFile::rename(app + "/krita.xml", kept));
    ASSERT_TRUE(QFile::link(kept, app + "/krita.xml"));
    // Files not carried by the package are saved, so they can be checked as untouched.
    const QByteArray gimp = readBytes(app + "/gimp.xml");
    const QByteArray kl = readBytes(usr + "/KL1260.xml");

    TLDeviceConfig c;
    c.tabletModel = QStringLiteral("GD1060");
    const QByteArray model = TLConfigFiles::modelDocument(c);
    const QByteArray krita = presetXml("krita2");
    const QByteArray common = TLConfigFiles::commonSettingsDocument({});
    const QString in = package({{TLSettingsPackage::UserModelFile, "GD1060.xml", model},
                                {TLSettingsPackage::PresetFile, "krita.xml", krita},
                                {TLSettingsPackage::PresetFile, "new.xml", krita},
                                {TLSettingsPackage::CommonFile, "comm.xml", common}});
    const TLSettingsTransfer::Result r = TLSettingsTransfer::importFrom(in);
    ASSERT_EQ(r.status, Status::Done) << r.detail.toStdString();
    EXPECT_EQ(readBytes(usr + "/GD1060.xml"), model);
    EXPECT_EQ(readBytes(app + "/new.xml"), krita);
    EXPECT_EQ(readBytes(root + "/comm.xml"), common);
    // The link must remain a link, with the new contents written into the file it points to.
    EXPECT_TRUE(QFileInfo(app + "/krita.xml").isSymLink());
    EXPECT_EQ(readBytes(kept), krita);
    EXPECT_EQ(readBytes(app + "/gimp.xml"), gimp);
    EXPECT_EQ(readBytes(usr + "/KL1260.xml"), kl);
    // Only the link target and the package may remain at the top of the temporary folder, so no
    // staging file is left over.
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, QStringList({"dotfiles-krita.xml", "in.tlpkg"})) << "no temporary file stays behind";
}

TEST_F(SettingsTransfer, RefusedOrFailingImportLeavesEveryByteOfTheFolder) {
    fillFolder();
    const QByteArray model = TLConfigFiles::modelDocument({});
    const QByteArray preset = presetXml("x");
    const QList<TLPackageEntry> three = {{TLSettingsPackage::UserModelFile, "GD1060.xml", model},
                                         {TLSettingsPackage::PresetFile, "krita.xml", preset},
                                         {TLSettingsPackage::PresetFile, "gimp.xml", preset}};
    // Each prepare runs before the hash is taken, so folders, FIFOs or links it adds inside root
    // count as the starting state.
    const struct {
        const char* what;
        Status expected;
        std::function<QString()> prepare; // returns the package path
        // In the first case the callable answers false once its index reaches 3, which is how that
        // case makes a write fail.
        TLSettingsTransfer::ImportOptions options;
    } cases[] = {
        {"the write after the second of three files fails",
         Status::WriteFailed,
         [&] { return package(three); },
         {[](int index) { return index < 3; }}},
        {"the second file is not a settings file",
         Status::Invalid,
         [&] {
             QList<TLPackageEntry> bad = three;
             // The first entry is valid, so nothing may be written before the second entry has
             // been checked.
             bad[1].data = "<not xml";
             return package(bad);
         },
         {}},
        {"a name that climbs out of the folder",
         Status::Invalid,
         [&] {
             QByteArray p;
             EXPECT_TRUE(TLSettingsPackage::encode(three, p));
             // Offset 20 + 44 + 8 is the name field of the second entry; all 9 bytes are replaced,
             // so only the name check can refuse the package.
             p.replace(20 + 44 + 8, 9, QByteArray("../../x\0\0", 9)); // "krita.xml" -> "../../x"
             const QString path = dir.filePath("climb.tlpkg");
             EXPECT_TRUE(writeBytes(path, p));
             return path;
         },
         {}},
        {"a package with an extra byte",
         Status::Invalid,
         [&] {
             const QString path = package(three);
             QFile f(path);
             // One byte appended makes the stored total disagree with the length.
             EXPECT_TRUE(f.open(QIODevice::Append) && f.write("x") == 1);
             return path;
         },
         {}},
        {"a target that is a folder",
         Status::WriteFailed,
         [&] {
             // Three valid entries come before the blocked target, and none of them may leave a
             // trace.
             EXPECT_TRUE(QDir().mkpath(app + "/new.xml"));
             QList<TLPackageEntry> e = three;
             e.append({TLSettingsPackage::PresetFile, "new.xml", preset});
             return package(e);
         },
         {}},
        {"a target that is a FIFO",
         Status::WriteFailed,
         [&] {
             EXPECT_EQ(::mkfifo(QFile::encodeName(app + "/fifo.xml").constData(), 0600), 0);
             QList<TLPackageEntry> e = three;
             e.append({TLSettingsPackage::PresetFile, "fifo.xml", preset});
             return package(e);
         },
         {}},
        {"a target that links to a folder",
         Status::WriteFailed,
         [&] {
             EXPECT_TRUE(QFile::link(dir.path(), app + "/away.xml"));
             QList<TLPackageEntry> e = three;
             e.append({TLSettingsPackage::PresetFile, "away.xml", preset});
             return package(e);
         },
         {}},
        // A FIFO would block a reader for ever; it is refused unopened.
        {"a package that is a FIFO",
         Status::Unreadable,
         [&] {
             const QString path = dir.filePath("pipe.tlpkg");
             EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
             return path;
         },
         {}},
        {"a package that is a device", Status::Unreadable, [] { return QStringLiteral("/dev/zero"); }, {}},
        {"a package over the size limit",
         Status::Invalid,
         [&] {
             const QString path = dir.filePath("huge.tlpkg");
             QFile f(path);
             // A zero-filled file one byte over the limit is refused by its size as Invalid, not
             // as Unreadable.
             EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(TLSettingsPackage::MaxPackageSize + 1));
             return path;
         },
         {}},
        {"no package at all", Status::Unreadable, [&] { return dir.filePath("none.tlpkg"); }, {}},
    };
    // All cases share one folder, and what an earlier prepare made stays, such as the new.xml
    // folder.
    for (const auto& c : cases) {
        const QString path = c.prepare();
        const QByteArray before = treeHash(root);
        const TLSettingsTransfer::Result r = TLSettingsTransfer::importFrom(path, c.options);
        EXPECT_EQ(r.status, c.expected) << c.what << ": " << r.detail.toStdString();
        // Compared as std::string so that a failure prints both trees.
        EXPECT_EQ(treeHash(root).toStdString(), before.toStdString()) << c.what;
    }
}

TEST_F(SettingsTransfer, ResetWritesTheDefaultsBeforeItRemovesAnything) {
    // The default-folder override points here, so this file acts as the shipped default for
    // GD1060.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("default")));
    TLDeviceConfig defaults;
    defaults.tabletModel = QStringLiteral("GD1060");
    defaults.mapping.workRect = QRect(1, 2, 3, 4);
    ASSERT_TRUE(writeBytes(dir.filePath("default/GD1060.xml"), TLConfigFiles::modelDocument(defaults)));
    fillFolder();

    // No shipped file for the model, or the user's file cannot be replaced: nothing changes.
    const QByteArray before = treeHash(root);
    // KL1260 has no shipped default; a name with path parts gets NoDefaults too, even though that
    // path reaches a real file.
    EXPECT_EQ(TLSettingsTransfer::resetModel(QStringLiteral("KL1260")).status, Status::NoDefaults);
    EXPECT_EQ(TLSettingsTransfer::resetModel(QStringLiteral("../default/GD1060")).status, Status::NoDefaults);
    EXPECT_EQ(treeHash(root), before);
    // The user's model file is swapped for a folder, so writing the defaults must fail, and the
    // unchanged hash shows nothing was removed first.
    ASSERT_TRUE(QFile::remove(usr + "/GD1060.xml") && QDir().mkpath(usr + "/GD1060.xml"));
    const QByteArray blocked = treeHash(root);
    EXPECT_EQ(TLSettingsTransfer::resetModel(QStringLiteral("GD1060")).status, Status::WriteFailed);
    EXPECT_EQ(treeHash(root), blocked);
    ASSERT_TRUE(QDir(usr + "/GD1060.xml").removeRecursively());

    // A reset that succeeds writes the shipped model file, removes every preset and the common
    // file, and keeps other models' files.
    ASSERT_EQ(TLSettingsTransfer::resetModel(QStringLiteral("GD1060")).status, Status::Done);
    TLDeviceConfig reset;
    ASSERT_TRUE(TLConfigFiles::readModelFile(usr + "/GD1060.xml", reset));
    EXPECT_EQ(reset.mapping.workRect, QRect(1, 2, 3, 4));
    EXPECT_TRUE(QDir(app).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(root + "/comm.xml"));
    EXPECT_TRUE(QFile::exists(usr + "/KL1260.xml")) << "other models keep their files";
}

} // namespace
