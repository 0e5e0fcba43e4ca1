#pragma once

#include <QMap>
#include <QRect>
#include <QSharedPointer>
#include <QString>
#include <array>
#include <cstdint>

// One control drawn on a tablet picture: an express or soft key, a dial, or a touch area.
class TLLayoutComponent {
public:
    enum Type : qint32 { Key = 1, Dial = 2, Touch = 3 };

    explicit TLLayoutComponent(qint32 componentType) : type(componentType) {}
    virtual ~TLLayoutComponent();

    QString label; // empty after parsing
    qint32 type = 0;
    qint32 id = 0; // the id the configuration uses for this key, dial or touch strip
    qint32 x = 0;
    qint32 y = 0;
    qint32 width = 0;
    qint32 height = 0;
    QRect rect; // x, y, width, height in picture coordinates
};

class TLLayoutKey : public TLLayoutComponent {
public:
    TLLayoutKey() : TLLayoutComponent(Key) {}
    bool isVirtual = false; // soft key printed on the tablet surface
    // Corners top-left, top-right, bottom-right, bottom-left: non-zero rounded, 0 square; then the x
    // and y corner radii.
    std::array<double, 6> shape{};
};

class TLLayoutDial : public TLLayoutComponent {
public:
    TLLayoutDial() : TLLayoutComponent(Dial) {}
    qint16 radius = 0; // the key in the middle; the ring around it fills the rectangle
};

class TLLayoutTouch : public TLLayoutComponent {
public:
    TLLayoutTouch() : TLLayoutComponent(Touch) {}
    qint32 event = 0; // TLTouchEvent code of the gesture area
};

using TLLayoutComponentPtr = QSharedPointer<TLLayoutComponent>;

// Where one tablet model's keys, dials and touch areas lie on its picture.
class TLDesignLayout {
public:
    QString model;
    quint16 vendorId = 0;
    quint16 productId = 0;
    QRect workRect; // active area of the picture
    // Keyed "key-<0 hard|1 soft>-<id>", "dial-<id>-0", "touch-<id>-<event>".
    QMap<QString, TLLayoutComponentPtr> components;

    // Parses a layout file and adds its components. False only when the file cannot be opened or
    // is not well-formed XML; elements that lack what they need are skipped.
    bool load(const QString& path);
    // Same, from bytes already in memory.
    bool loadData(const QByteArray& data);

    static QString keyName(bool isVirtual, int id);
    static QString dialName(int id);
    static QString touchName(int id, int event);

    TLLayoutComponentPtr component(const QString& name) const { return components.value(name); }
    QSharedPointer<TLLayoutKey> key(bool isVirtual, int id) const {
        return toKey(component(keyName(isVirtual, id)));
    }
    QSharedPointer<TLLayoutDial> dial(int id) const { return toDial(component(dialName(id))); }
    QSharedPointer<TLLayoutTouch> touch(int id, int event) const {
        return toTouch(component(touchName(id, event)));
    }

    // Type-checked down-casts: an empty pointer when the component is of another kind.
    static QSharedPointer<TLLayoutKey> toKey(const TLLayoutComponentPtr& c);
    static QSharedPointer<TLLayoutDial> toDial(const TLLayoutComponentPtr& c);
    static QSharedPointer<TLLayoutTouch> toTouch(const TLLayoutComponentPtr& c);
};
