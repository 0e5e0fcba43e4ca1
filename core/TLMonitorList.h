#pragma once

#include "config/TLScreenList.h"
#include "platform/TLMonitorSource.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

class TLModelTable;

// One monitor of the window system, in the toolkit's types.
struct TLSystemMonitorInfo {
    int index = 0; // 1-based position in the list
    QString identity;
    quint32 productCode = 0;
    QRect modeRect;
    QRect infoRect;
    QRect modeDesktop;
    QRect infoDesktop;
    quintptr handle = 0;
    int orientation = 0;    // 0..3
    QByteArray edid;        // 128-byte EDID base block; empty without one
    bool reflected = false; // the output's transform mirrors the picture
};

// One toolkit screen as the join sees it.
struct TLToolkitScreen {
    QString name;
    QRect geometry;
    QRect virtualGeometry;
    int orientation = 0; // 0..3
};

// The monitor list: the window system's monitors, and the screen list that joins them with the
// toolkit's screens. Use it on the GUI thread.
class TLMonitorList : public ITLScreenListSource {
public:
    // source: where the system monitors come from (nullptr: none, every screen stays unmatched).
    // table: the pen-display identities and codes (nullptr: the family's model table).
    explicit TLMonitorList(std::shared_ptr<ITLMonitorSource> source, const TLModelTable* table = nullptr);

    // At most eight monitors, numbered from 1, each carrying the two bounding rectangles.
    QList<TLSystemMonitorInfo> systemMonitors() const;

    // One entry per toolkit screen, in the toolkit's order. With thumbnails, the virtual desktop is
    // grabbed once and every entry gets its part at a third of the screen's size.
    QList<TLScreenInfo> screenList(bool withThumbnails) const override;
    QRect primaryScreenGeometry() const override;
    QSize primaryVirtualSize() const override;

    // The join behind screenList, without thumbnails: each screen takes the rectangles, identity,
    // handle and orientation of the system monitor whose infoRect equals its geometry. Screens
    // without one keep the toolkit's geometry and virtual geometry in both the physical and the
    // system rectangles. When the virtual desktop has a negative left or top, the physical and
    // system rectangles are moved so that their desktops start at (0, 0); the toolkit geometry
    // stays as the toolkit reports it.
    static QList<TLScreenInfo> joinScreens(const QList<TLToolkitScreen>& screens,
                                           const QList<TLSystemMonitorInfo>& monitors,
                                           const TLModelTable& table);

private:
    std::shared_ptr<ITLMonitorSource> m_source;
    const TLModelTable* m_table = nullptr;
};
