#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>

// One tablet model of the family: what the device answers when asked for its indexed strings, and
// the product data the driver keeps about it (pen model, pen-display monitor identity).
struct TLModelInfo {
    QString name;       // model name as used for file names (after the rename of shared names)
    QString deviceName; // indexed string 2 as the device answers it
    QString series;
    quint16 productId = 0;
    QString string3;  // indexed string 3
    QString string23; // indexed string 23
    quint8 coordBytes = 2;
    quint32 maxX = 0;
    quint32 maxY = 0;
    quint16 infoWord0 = 0;
    quint16 infoWord1 = 0;
    quint8 info4 = 2;
    quint8 keyCount = 0;     // express-key positions, the dial keys included
    quint8 dialKeyCount = 0; // positions that are dial keys: one per dial
    quint8 info6 = 0;        // non-zero: touch pad
    quint8 info8 = 0;        // number of soft keys printed on the surface
    quint16 inputReportLength = 13;
    quint16 outputReportLength = 8;
    QString penModel;
    QString monitorIdentity; // pen displays: 3-letter vendor code + 4 hex digits
    quint32 monitorCode = 0; // pen displays: numeric product code of the monitor

    bool isDisplay() const { return productId > 1000; }
    int hardKeyCount() const { return keyCount > dialKeyCount ? keyCount - dialKeyCount : 0; }
    int dialCount() const { return dialKeyCount; }
    int softKeyCount() const { return info8; }
    bool hasTouch() const { return info6 != 0; }

    // Raw answers of the device: indexed string 20 (tablet information record), 22 (coordinate
    // width record), and the UTF-16 strings 2, 3 and 23. indexedString() returns an empty array for
    // any other index.
    QByteArray string20Record() const;
    QByteArray string22Record() const;
    QByteArray indexedString(int index) const;
};

struct TLPenModelInfo {
    QString name; // also the base name of the pen picture
    QString description;
};

// The family's model table, read from the product data embedded into the configuration library.
class TLModelTable {
public:
    // The embedded table (loaded on first use; empty when the embedded data is broken).
    static const TLModelTable& instance();

    // Parses a table in the JSON format of the embedded data. On failure returns false, fills
    // *error when given and leaves the table unchanged.
    bool loadJson(const QByteArray& json, QString* error = nullptr);

    QString maker() const { return m_maker; }
    const QList<TLModelInfo>& models() const { return m_models; }
    const QList<TLPenModelInfo>& pens() const { return m_pens; }
    // Case-insensitive lookup by model name; nullptr when unknown.
    const TLModelInfo* findByName(const QString& name) const;
    // Every model that answers with this product id, in table order.
    QList<const TLModelInfo*> findByProductId(quint16 productId) const;
    // The model name the driver uses for a device: the device's string 2, except where two products
    // share one name string and the product id picks a distinct name.
    QString renamedModel(const QString& deviceName, quint16 productId) const;
    // Reverse of renamedModel: the name string the device answers for a model name.
    QString deviceNameOf(const QString& modelName) const;

    // The model whose layout the settings page shows for a model that has none of its own there (its
    // soft keys are then switched off); empty for every other model. Case-insensitive.
    QString layoutSubstitute(const QString& modelName) const;
    // Model name -> substitute layout's model name, as listed.
    const QMap<QString, QString>& layoutSubstitutes() const { return m_layoutSubstitutes; }

    // Pen-display monitors: identity fragments (matched by substring) and numeric product codes.
    const QStringList& penDisplayIdentities() const { return m_penDisplayIdentities; }
    const QList<quint32>& penDisplayCodes() const { return m_penDisplayCodes; }
    bool isPenDisplayMonitor(const QString& identity, quint32 productCode) const;

    // UTF-16 little-endian bytes of a string as the device sends it (no terminator), cut to fit a
    // buffer of maxBytes with room for a terminating zero.
    static QByteArray utf16Bytes(const QString& text, int maxBytes = 32);

private:
    struct Rename {
        QString deviceName;
        quint16 productId = 0;
        QString name;
    };
    QString m_maker;
    QList<TLModelInfo> m_models;
    QList<TLPenModelInfo> m_pens;
    QList<Rename> m_renames;
    QMap<QString, QString> m_layoutSubstitutes;
    QStringList m_penDisplayIdentities;
    QList<quint32> m_penDisplayCodes;
};
