#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>

// One entry of the screen list: a toolkit screen joined with its system monitor.
struct TLScreenInfo {
    int index = 0;       // 1-based position in the list
    QString identity;    // EDID identity: PNP vendor code + 4 upper-case hex digits of the product code
    QString name;        // toolkit screen name
    int orientation = 0; // 0..3
    QRect physicalRect;
    QRect geometry; // toolkit geometry
    QRect physicalDesktop;
    QRect systemRect;
    QRect systemDesktop;
    quint32 productCode = 0;
    quintptr handle = 0;
    QImage thumbnail;       // may be null
    QByteArray edid;        // the monitor's 128-byte EDID base block; empty without one
    bool reflected = false; // the output's transform mirrors the picture
    // Both set together when the monitor is one of the family's pen displays.
    bool penDisplay = false;
    bool penDisplayMonitor = false;
};

// Where configuration and pen processing read the screen list from. The monitor list implements
// it for real; tests use a fake.
class ITLScreenListSource {
public:
    virtual ~ITLScreenListSource();
    virtual QList<TLScreenInfo> screenList(bool withThumbnails) const = 0;
    // Geometry of the primary screen, and the size of the toolkit's virtual desktop.
    virtual QRect primaryScreenGeometry() const = 0;
    virtual QSize primaryVirtualSize() const = 0;
};
