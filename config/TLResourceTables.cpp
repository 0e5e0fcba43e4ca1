#include "config/TLResourceTables.h"

#include <QDir>
#include <QFileInfo>

TLResourceTables& TLResourceTables::instance() {
    static TLResourceTables tables;
    return tables;
}

void TLResourceTables::build(const QString& root) {
    QMap<QString, QImage> pictures;
    QMap<QString, QSharedPointer<const TLDesignLayout>> layouts;

    for (const QString& folder : {QStringLiteral("/image/pen"), QStringLiteral("/image/tablet")}) {
        const QDir dir(root + folder);
        const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        for (const QFileInfo& info : files) {
            QImage image;
            if (image.load(info.filePath()))
                pictures.insert(info.fileName().toUpper(), image);
        }
    }
    const QDir layoutDir(root + QStringLiteral("/layout"));
    const QFileInfoList files = layoutDir.entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    for (const QFileInfo& info : files) {
        auto layout = QSharedPointer<TLDesignLayout>::create();
        if (layout->load(info.filePath()))
            layouts.insert(info.fileName().toUpper(), layout);
    }

    QWriteLocker locker(&m_lock);
    m_pictures.swap(pictures);
    m_layouts.swap(layouts);
    m_built = true;
}

bool TLResourceTables::isBuilt() const {
    QReadLocker locker(&m_lock);
    return m_built;
}

QImage TLResourceTables::tabletPicture(const QString& name) const {
    QReadLocker locker(&m_lock);
    return m_pictures.value((name + QStringLiteral(".png")).toUpper());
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
