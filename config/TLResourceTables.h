#pragma once

#include "config/TLDesignLayout.h"

#include <QImage>
#include <QMap>
#include <QMutex>
#include <QReadWriteLock>
#include <QSharedPointer>
#include <QString>

// The start-up tables of product pictures and tablet layouts, filled once from the resources
// (":/res/image/pen/", ":/res/image/tablet/", ":/res/layout/") and read by the settings pages.
// Pictures are QImage so that nothing here needs a GUI connection. A picture is decoded when it is
// first asked for and kept from then on: the program in the tray holds none of the other models'.
class TLResourceTables {
public:
    static TLResourceTables& instance();

    // Fills both tables from <root>/image/pen, <root>/image/tablet and <root>/layout, replacing what
    // was there. Pictures that are not readable images and layouts that fail to parse are left out.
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
    QMap<QString, QString> m_pictures;       // upper-cased file name -> path
    mutable QMap<QString, QImage> m_decoded; // the pictures asked for so far
    mutable QMutex m_decodeLock;
    QMap<QString, QSharedPointer<const TLDesignLayout>> m_layouts; // upper-cased file name
};

// Shorthands for the process-wide tables; the first use builds them from ":/res" when start-up
// has not done so.
void buildResourceTables();
QImage tabletPicture(const QString& name);
QSharedPointer<const TLDesignLayout> tabletLayout(const QString& model);
