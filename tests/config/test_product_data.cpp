// One pass over all product data: the model table, and for every model its layout, picture, pen
// picture and default model file, plus the contents of TLTablet.rcc.
#include "config/TLConfigFiles.h"
#include "config/TLModelTable.h"
#include "config/TLResourceTables.h"
#include "core/TLReportDecoder.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Lists only plain files, by bare name and sorted by name, that match one glob in a folder; the
// same call serves resource paths under ":/" and real folders on disk.
QStringList resourceFiles(const QString& dir, const QString& pattern) {
    return QDir(dir).entryList({pattern}, QDir::Files, QDir::Name);
}

// Builds {1, ..., n}, e.g. range1(3) = {1, 2, 3}, and an empty set for n <= 0. Comparing a set of
// ids against it proves the ids run from 1 to the count with no gap and no stray value.
QSet<int> range1(int n) {
    QSet<int> s;
    for (int i = 1; i <= n; ++i)
        s.insert(i);
    return s;
}

// Reads width bytes from offset as a little-endian number, e.g. bytes 0x10 0x27 with width 2 give
// 0x2710. Each byte goes through quint8 first so that bytes of 0x80 and above are not
// sign-extended into the high bits.
quint32 readLe(const QByteArray& b, int offset, int width) {
    quint32 v = 0;
    for (int i = 0; i < width; ++i)
        v |= quint32(quint8(b.at(offset + i))) << (8 * i);
    return v;
}

// Fills the decoder context from one model record. hasKeys and hasDialKeys are not stored in the
// record and are derived from the two counts being non-zero.
TLTabletContext contextOf(const TLModelInfo& m) {
    TLTabletContext c;
    c.productId = m.productId;
    c.model = m.name;
    c.coordBytes = m.coordBytes;
    c.keyCount = m.keyCount;
    c.dialKeyCount = m.dialKeyCount;
    c.info6 = m.info6;
    c.info8 = m.info8;
    c.hasKeys = m.keyCount != 0;
    c.hasDialKeys = m.dialKeyCount != 0;
    return c;
}

TEST(ProductData, EveryModelHasConsistentTableEntryLayoutPicturesAndDefaultFile) {
    const TLModelTable& table = TLModelTable::instance();
    // These counts are fixed to the product table, and the resource counts after the loop repeat
    // 27, so a model added to the table needs all of them changed together.
    ASSERT_EQ(table.models().size(), 27);
    ASSERT_EQ(table.penDisplayIdentities().size(), 8);
    ASSERT_EQ(table.penDisplayCodes().size(), 10);
    const QSet<quint16> accepted{0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0008,
                                 0x0009, 0x000B, 0x1001, 0x1002, 0x1004, 0x1005, 0x1006};
    // A monitor identity is three capital letters and four hex digits; the hex part must equal
    // monitorCode, e.g. a tail of "12F0" needs monitorCode 0x12F0.
    const QRegularExpression identityForm(QStringLiteral("^[A-Z]{3}[0-9A-F]{4}$"));
    // Model names become file names for layouts, pictures and default files, so they are held to
    // letters, digits and hyphens.
    const QRegularExpression fileNameForm(QStringLiteral("^[A-Za-z0-9-]+$"));
    QSet<QString> pens;
    for (const TLPenModelInfo& p : table.pens())
        pens.insert(p.name);

    // build() fills the layout and picture tables; every tabletLayout and tabletPicture lookup
    // below depends on it having run.
    TLResourceTables tables;
    tables.build();
    // Counts models whose table name differs from the name the device reports; exactly one is
    // expected after the loop.
    int renamed = 0;

    for (const TLModelInfo& m : table.models()) {
        // Adds the model name to every failure reported in this iteration, since one test walks
        // all models.
        SCOPED_TRACE(m.name.toStdString());
        // --- table entry
        EXPECT_TRUE(fileNameForm.match(m.name).hasMatch());
        EXPECT_TRUE(accepted.contains(m.productId));
        EXPECT_LE(m.deviceName.size(), 15); // answered in a 32-byte buffer with its terminator
        EXPECT_LE(m.string3.size(), 15);
        EXPECT_LE(m.string23.size(), 15);
        // The device name plus product id must lead back to this same model, and the model name
        // must lead back to the device name.
        EXPECT_EQ(table.renamedModel(m.deviceName, m.productId), m.name);
        EXPECT_EQ(table.deviceNameOf(m.name), m.deviceName);
        // A renamed model shares its device name with another product, so only product id 0x000B
        // tells the two apart, and its own name must be the longer one.
        if (m.name != m.deviceName) {
            ++renamed;
            EXPECT_EQ(m.productId, 0x000B);
            EXPECT_GT(m.name.size(), m.deviceName.size());
            EXPECT_TRUE(table.findByName(m.deviceName)) << "the shared name string names another product";
        }
        EXPECT_TRUE(pens.contains(m.penModel));
        // maxX must fit in the coordinate width: 0xFFFFFF for 3-byte coordinates, 0xFFFF
        // otherwise.
        EXPECT_LE(m.maxX, m.coordBytes == 3 ? 0xFFFFFFu : 0xFFFFu);
        EXPECT_GE(m.inputReportLength, m.coordBytes == 3 ? 13 : 9);
        // A model counts as a display exactly when it has a monitor identity, and each display's
        // identity and code must both be listed among the pen-display entries.
        EXPECT_EQ(m.isDisplay(), !m.monitorIdentity.isEmpty());
        if (m.isDisplay()) {
            EXPECT_TRUE(identityForm.match(m.monitorIdentity).hasMatch());
            EXPECT_EQ(m.monitorCode, m.monitorIdentity.mid(3).toUInt(nullptr, 16));
            EXPECT_TRUE(table.penDisplayIdentities().contains(m.monitorIdentity));
            EXPECT_TRUE(table.penDisplayCodes().contains(m.monitorCode));
        }

        // --- the device's raw answers, read back with the record's byte layout
        const QByteArray s20 = m.indexedString(20), s22 = m.indexedString(22);
        const int w = m.coordBytes;
        // String 20 holds X and Y of w bytes each, two 16-bit words and five single bytes, so at
        // least 2w + 9 bytes: 13 for w = 2, 15 for w = 3.
        ASSERT_GE(s20.size(), 2 * w + 9);
        ASSERT_LE(s20.size(), 32);
        ASSERT_LE(s22.size(), 16);
        // Byte 2 of string 22 is non-zero exactly for 3-byte coordinates.
        EXPECT_EQ(s22.at(2) != 0, w == 3);
        EXPECT_EQ(readLe(s20, 0, w), m.maxX);
        EXPECT_EQ(readLe(s20, w, w), m.maxY);
        EXPECT_EQ(readLe(s20, 2 * w, 2), m.infoWord0);
        EXPECT_EQ(readLe(s20, 2 * w + 2, 2), m.infoWord1);
        const char tail[5] = {char(m.info4), char(m.keyCount), char(m.info6), char(m.dialKeyCount),
                              char(m.info8)};
        // The five single bytes start at 2w + 4, e.g. offsets 8 to 12 for w = 2, in the order
        // info4, keyCount, info6, dialKeyCount, info8.
        EXPECT_EQ(QByteArray(s20.constData() + 2 * w + 4, 5), QByteArray(tail, 5));
        // String 2 is the device name in UTF-16, so its byte count is halved to get the code
        // units.
        const QByteArray s2 = m.indexedString(2);
        EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(s2.constData()), s2.size() / 2),
                  m.deviceName);

        // --- every express-key position decodes to a hard key 1..K-D or to a distinct dial 1..D
        const TLTabletContext ctx = contextOf(m);
        QSet<int> dialsSeen;
        // Position n sets only bit n - 1 of a 32-bit mask, written little-endian into bytes 4 to
        // 7; e.g. n = 10 gives mask 0x200, bytes 00 02 00 00.
        for (int n = 1; n <= m.keyCount; ++n) {
            const quint32 mask = 1u << (n - 1);
            const std::vector<uint8_t> report{
                9, 0x42, 1, 1, uint8_t(mask), uint8_t(mask >> 8), uint8_t(mask >> 16), uint8_t(mask >> 24),
                0};
            const TLDataPacketPtr packet = decodeKey(report, &ctx);
            ASSERT_TRUE(packet) << "key position " << n;
            // Positions up to the hard-key count must decode as that key number; the rest must
            // decode as dials, whose numbers together must be exactly 1 to dialCount.
            if (n <= m.hardKeyCount()) {
                auto key = std::dynamic_pointer_cast<TLKeyDataPacket>(packet);
                ASSERT_TRUE(key) << "key position " << n;
                EXPECT_EQ(key->key, n);
            } else {
                auto dial = std::dynamic_pointer_cast<TLDialDataPacket>(packet);
                ASSERT_TRUE(dial) << "key position " << n;
                dialsSeen.insert(dial->dial);
            }
        }
        EXPECT_EQ(dialsSeen, range1(m.dialCount()));

        // --- layout
        const auto layout = tables.tabletLayout(m.name);
        ASSERT_TRUE(layout) << "no layout";
        const QImage picture = tables.tabletPicture(m.name);
        ASSERT_FALSE(picture.isNull()) << "no picture";
        // Pen pictures share the picture table with tablet pictures, under "pen_" followed by the
        // pen model name.
        EXPECT_FALSE(tables.tabletPicture(QStringLiteral("pen_") + m.penModel).isNull()) << "no pen picture";
        EXPECT_EQ(layout->model, m.name);
        EXPECT_EQ(layout->vendorId, TL_FAMILY_VENDOR_ID);
        EXPECT_EQ(layout->productId, m.productId);
        // Layout rectangles are in the picture's pixel coordinates, so the work area and each
        // component must be non-empty and lie inside the image.
        const QRect bounds = picture.rect();
        EXPECT_TRUE(!layout->workRect.isEmpty() && bounds.contains(layout->workRect));
        QSet<int> hard, soft, dials, touchEvents;
        for (const TLLayoutComponentPtr& c : layout->components) {
            EXPECT_TRUE(!c->rect.isEmpty() && bounds.contains(c->rect)) << "component " << c->id;
            // Each component is sorted by kind into hard keys, soft keys, dials or touch events;
            // the id sets are checked against the model's counts after the loop.
            if (auto k = TLDesignLayout::toKey(c)) {
                (k->isVirtual ? soft : hard).insert(k->id);
                if (k->isVirtual) {
                    // A soft key may not cover the active area, where it would overlap pen input.
                    EXPECT_FALSE(k->rect.intersects(layout->workRect)) << "soft key over the active area";
                }
            } else if (auto d = TLDesignLayout::toDial(c)) {
                dials.insert(d->id);
                // The ring fills the rectangle; the radius is the key in its middle.
                EXPECT_EQ(d->rect.width(), d->rect.height());
                EXPECT_GT(d->radius, 0);
                // The key inside the ring must be narrower than the ring, e.g. a 40 by 40 ring
                // needs a radius below 20.
                EXPECT_LT(2 * d->radius, qMin(d->rect.width(), d->rect.height()));
            } else if (auto t = TLDesignLayout::toTouch(c)) {
                // A touch model has one touch component, id 1, carrying events 1 to 5.
                EXPECT_EQ(t->id, 1);
                touchEvents.insert(t->event);
            }
        }
        // Each id set must run from 1 to its count, so gaps, duplicates lost in the set, or extra
        // ids all fail here.
        EXPECT_EQ(hard, range1(m.hardKeyCount()));
        EXPECT_EQ(soft, range1(m.softKeyCount()));
        EXPECT_EQ(dials, range1(m.dialCount()));
        EXPECT_EQ(touchEvents, m.hasTouch() ? range1(5) : QSet<int>());

        // --- default model file beside the program
        TLDeviceConfig config;
        // The default file sits at conf/default/<model>.xml under the test binary folder.
        ASSERT_TRUE(TLConfigFiles::readModelFile(
            QStringLiteral(TL_TEST_BIN_DIR "/conf/default/%1.xml").arg(m.name), config))
            << "no readable default file";
        EXPECT_EQ(config.tabletModel, m.name);
        EXPECT_EQ(config.vendorId, TL_FAMILY_VENDOR_ID);
        EXPECT_EQ(config.productId, m.productId);
        EXPECT_EQ(config.pen.penModel, m.penModel);
        EXPECT_EQ(config.pen.buttons.keys(), (QList<quint16>{1, 2}));
        // A feature's enable bit is set only when the model has at least one of it, e.g. hard keys
        // and dials without soft keys or touch give TLEnableHardKeys | TLEnableDials.
        const quint32 enable = (m.hardKeyCount() ? quint32(TLEnableHardKeys) : 0u) |
                               (m.softKeyCount() ? quint32(TLEnableSoftKeys) : 0u) |
                               (m.dialCount() ? quint32(TLEnableDials) : 0u) |
                               (m.hasTouch() ? quint32(TLEnableTouch) : 0u);
        EXPECT_EQ(config.tablet.enableFlags, enable);
        // Collects the keys of any map whose iterators offer key(), so each setting map can be
        // compared with the ids found in the layout.
        auto ids = [](const auto& map) {
            QSet<int> s;
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                s.insert(it.key());
            return s;
        };
        // The default file must hold a setting for every layout id of each kind and for no other
        // id.
        EXPECT_EQ(ids(config.tablet.hardKeys), hard);
        // The system pen is the default on this system.
        EXPECT_EQ(config.pen.deviceMode, quint32(TLDeviceModePen | TLDeviceModeInk));
        EXPECT_EQ(ids(config.tablet.softKeys), soft);
        EXPECT_EQ(ids(config.tablet.dials), dials);
        EXPECT_EQ(ids(config.tablet.touches), touchEvents);
        // Every dial setting in the default file must hold at least two pairs.
        for (const TLDialSetting& d : config.tablet.dials)
            EXPECT_GE(d.pairs.size(), 2);
    }
    EXPECT_EQ(renamed, 1);

    // --- the resource file holds exactly the product's files
    EXPECT_EQ(resourceFiles(QStringLiteral(":/res/layout"), QStringLiteral("*.xml")).size(), 27);
    EXPECT_EQ(resourceFiles(QStringLiteral(":/res/image/tablet"), QStringLiteral("*.png")).size(), 27);
    EXPECT_EQ(resourceFiles(QStringLiteral(":/res/image/pen"), QStringLiteral("*.png")).size(), pens.size());
    EXPECT_EQ(pens.size(), 4);
    for (const QString& pen : pens)
        EXPECT_FALSE(tables.tabletPicture(QStringLiteral("pen_") + pen).isNull()) << pen.toStdString();
    EXPECT_EQ(tables.layoutCount(), 27);
    // The picture table holds the 27 tablet pictures plus the 4 pen pictures.
    EXPECT_EQ(tables.pictureCount(), 27 + 4);
    EXPECT_FALSE(QImage(QStringLiteral(":/res/image/logo.png")).isNull());
    // Ten translation files are shipped.
    EXPECT_EQ(resourceFiles(QStringLiteral(":/res/lang"), QStringLiteral("*.qm")).size(), 10);
    // The default folder beside the binary must hold exactly one file per model.
    EXPECT_EQ(resourceFiles(QStringLiteral(TL_TEST_BIN_DIR "/conf/default"), QStringLiteral("*.xml")).size(),
              27);
}

// A model listed with a substitute layout is shown on that model's picture with its soft keys off:
// the substitute must exist, have soft keys, and hold every key, dial and touch area of the model.
TEST(ProductData, LayoutSubstitutesCoverTheModelsTheyStandFor) {
    const TLModelTable& table = TLModelTable::instance();
    // An empty substitute list would let the loop below pass without checking anything.
    ASSERT_FALSE(table.layoutSubstitutes().isEmpty());
    TLResourceTables tables;
    tables.build();
    // Gathers component names, the map keys, of a layout; soft keys are dropped unless asked for,
    // while dials and touch areas always stay.
    auto names = [](const TLDesignLayout& layout, bool withSoftKeys) {
        QSet<QString> out;
        for (auto it = layout.components.cbegin(); it != layout.components.cend(); ++it) {
            const auto key = TLDesignLayout::toKey(it.value());
            if (withSoftKeys || !key || !key->isVirtual)
                out.insert(it.key());
        }
        return out;
    };
    // Keys are model names and values are the names of the models whose layouts stand in for them.
    for (auto it = table.layoutSubstitutes().cbegin(); it != table.layoutSubstitutes().cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const TLModelInfo* model = table.findByName(it.key());
        const TLModelInfo* substitute = table.findByName(it.value());
        ASSERT_TRUE(model && substitute);
        // The lower-cased model name must still find the same substitute.
        EXPECT_EQ(table.layoutSubstitute(it.key().toLower()), substitute->name);
        // Only a model with no soft keys of its own is shown on a layout that has soft keys.
        EXPECT_EQ(model->softKeyCount(), 0);
        EXPECT_GT(substitute->softKeyCount(), 0);
        const auto own = tables.tabletLayout(model->name);
        const auto used = tables.tabletLayout(substitute->name);
        ASSERT_TRUE(own && used);
        // Every non-soft component of the model's own layout must appear by name in the
        // substitute's layout, which may hold more.
        EXPECT_TRUE(names(*used, true).contains(names(*own, false)));
    }
    // A model with no substitute gets an empty name back.
    EXPECT_TRUE(table.layoutSubstitute(QStringLiteral("GD1260")).isEmpty());
}

} // namespace
