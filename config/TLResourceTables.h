#pragma once

#include "config/TLDesignLayout.h"

#include <QImage>
#include <QMap>
#include <QReadWriteLock>
#include <QSharedPointer>
#include <QString>

// The start-up tables of product pictures and tablet layouts, filled once from the resources
// (":/res/image/pen/", ":/res/image/tablet/", ":/res/layout/") and read by the settings pages.
// Pictures are QImage so that nothing here needs a GUI connection.
class TLResourceTables {
public:
    static TLResourceTables& instance();

    // Fills both tables from <root>/image/pen, <root>/image/tablet and <root>/layout, replacing what
    // was there. Pictures that fail to load and layouts that fail to parse are left out.
    void build(const QString& root = QStringLiteral(":/res"));
    bool isBuilt() const;

    // name + ".png", compared without regard to letter case; a null image when there is none.
    QImage tabletPicture(const QString& name) const;
    // model + ".xml", compared without regard to letter case; empty when there is none.
    QSharedPointer<const TLDesignLayout> tabletLayout(const QString& model) const;

    int pictureCount() const;
    int layoutCount() const;

private:
    mutable QReadWriteLock m_lock;
    bool m_built = false;
    QMap<QString, QImage> m_pictures;                              // upper-cased file name
    QMap<QString, QSharedPointer<const TLDesignLayout>> m_layouts; // upper-cased file name
};

// Shorthands for the process-wide tables; the first use builds them from ":/res" when start-up
// has not done so.
void buildResourceTables();
QImage tabletPicture(const QString& name);
QSharedPointer<const TLDesignLayout> tabletLayout(const QString& model);
