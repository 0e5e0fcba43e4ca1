/*
 * Keeps two process-wide lookup tables built from a resource root: picture paths and parsed tablet
 * layouts, both keyed by upper-cased file name. build() scans the folders without holding a lock
 * and then swaps the new maps in under the write lock, so readers see either the old tables or the
 * new ones whole. Lookups share the read lock, and a separate mutex guards the cache of decoded
 * pictures, each of which is decoded on its first request.
 */
#include "config/TLResourceTables.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

TLResourceTables& TLResourceTables::instance() {
    static TLResourceTables tables;
    return tables;
}

void TLResourceTables::build(const QString& root) {
    QMap<QString, QString> pictures;
    QMap<QString, QSharedPointer<const TLDesignLayout>> layouts;

    // Both folders feed one map, so a tablet picture replaces a pen picture that has the same file
    // name.
    for (const QString& folder : {QStringLiteral("/image/pen"), QStringLiteral("/image/tablet")}) {
        const QDir dir(root + folder);
        const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        for (const QFileInfo& info : files) {
            // The header only: decoding waits until the picture is shown.
            QImageReader reader(info.filePath());
            if (reader.canRead() && reader.size().isValid())
                pictures.insert(info.fileName().toUpper(), info.filePath());
        }
    }
    const QDir layoutDir(root + QStringLiteral("/layout"));
    const QFileInfoList files = layoutDir.entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    for (const QFileInfo& info : files) {
        auto layout = QSharedPointer<TLDesignLayout>::create();
        if (layout->load(info.filePath()))
            layouts.insert(info.fileName().toUpper(), layout);
    }

    // m_decoded is cleared under the write lock because its images came from the paths that are
    // being replaced.
    QWriteLocker locker(&m_lock);
    {
        QMutexLocker decoded(&m_decodeLock);
        m_decoded.clear();
    }
    m_pictures.swap(pictures);
    m_layouts.swap(layouts);
    m_built = true;
}

bool TLResourceTables::isBuilt() const {
    QReadLocker locker(&m_lock);
    return m_built;
}

QImage TLResourceTables::tabletPicture(const QString& name) const {
    // For example, the names "Model" and "model" both give the key "MODEL.PNG".
    const QString key = (name + QStringLiteral(".png")).toUpper();
    QReadLocker locker(&m_lock);
    const auto path = m_pictures.constFind(key);
    if (path == m_pictures.constEnd())
        return QImage();
    // The read lock stays held while decoding, so build() cannot swap the tables in the meantime.
    // The mutex makes concurrent first requests for one picture decode it only once.
    QMutexLocker decoded(&m_decodeLock);
    auto it = m_decoded.find(key);
    if (it == m_decoded.end())
        it = m_decoded.insert(key, QImage(*path));
    return *it;
}

QSharedPointer<const TLDesignLayout> TLResourceTables::tabletLayout(const QString& model) const {
    QReadLocker locker(&m_lock);
    return m_layouts.value((model + QStringLiteral(".xml")).toUpper());
}

int TLResourceTables::pictureCount() const {
    QReadLocker locker(&m_lock);
    return m_pictures.size();
}

int TLResourceTables::layoutCount() const {
    QReadLocker locker(&m_lock);
    return m_layouts.size();
}

void buildResourceTables() {
    TLResourceTables::instance().build();
}

static TLResourceTables& builtTables() {
    TLResourceTables& tables = TLResourceTables::instance();
    if (!tables.isBuilt())
        tables.build();
    return tables;
}

QImage tabletPicture(const QString& name) {
    return builtTables().tabletPicture(name);
}

QSharedPointer<const TLDesignLayout> tabletLayout(const QString& model) {
    return builtTables().tabletLayout(model);
}
