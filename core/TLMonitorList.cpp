/*
 * Builds the screen list: monitors from an injected source are converted to Qt types, then each Qt
 * screen is matched to the monitor whose info rectangle equals its geometry, and its pen-display
 * status is looked up in the model table. screenList gathers the Qt screens, runs the static join
 * and can grab one picture of the virtual desktop, cut into per-screen thumbnails, with one grab
 * per screen as the fallback. The primary-screen queries return empty values when Qt reports no
 * primary screen.
 */
#include "core/TLMonitorList.h"

#include "config/TLModelTable.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <utility>
#include <vector>

namespace {

QRect toQRect(const TLMonitorRect& r) {
    return QRect(r.x, r.y, r.width, r.height);
}

// angleBetween gives degrees and may be negative; dividing by 90 and wrapping maps it into 0..3,
// e.g. -90 gives -1 and then 3, and 270 gives 3.
int orientationIndex(QScreen* screen) {
    const int angle = screen->angleBetween(screen->nativeOrientation(), screen->orientation());
    return ((angle / 90) % 4 + 4) % 4;
}

// Moves a rectangle and its desktop so that the desktop starts at (0, 0).
void moveToOrigin(QRect& rect, QRect& desktop) {
    // Only a negative origin is shifted; a desktop already starting at or after 0 keeps its place.
    // Example: a desktop with left -1920 gives dx 1920, so a rectangle at x -1920 moves to 0.
    const int dx = desktop.left() < 0 ? -desktop.left() : 0;
    const int dy = desktop.top() < 0 ? -desktop.top() : 0;
    rect.translate(dx, dy);
    desktop.translate(dx, dy);
}

} // namespace

// A null table falls back to the shared instance, so screenList can always dereference m_table.
TLMonitorList::TLMonitorList(std::shared_ptr<ITLMonitorSource> source, const TLModelTable* table)
    : m_source(std::move(source)), m_table(table ? table : &TLModelTable::instance()) {}

QList<TLSystemMonitorInfo> TLMonitorList::systemMonitors() const {
    QList<TLSystemMonitorInfo> list;
    // Without a source the list stays empty, and every screen in joinScreens keeps its toolkit
    // rectangles.
    if (!m_source)
        return list;
    std::vector<TLSystemMonitor> monitors = m_source->systemMonitors();
    // The source's vector goes through tlFinishMonitorList before conversion, so the copies below
    // reflect whatever it changes.
    tlFinishMonitorList(monitors);
    for (const TLSystemMonitor& m : monitors) {
        TLSystemMonitorInfo info;
        info.index = m.index;
        info.identity = QString::fromStdString(m.identity);
        info.productCode = m.productCode;
        info.modeRect = toQRect(m.modeRect);
        info.infoRect = toQRect(m.infoRect);
        info.modeDesktop = toQRect(m.modeDesktop);
        info.infoDesktop = toQRect(m.infoDesktop);
        info.handle = static_cast<quintptr>(m.handle);
        info.orientation = m.orientation;
        info.edid = QByteArray(reinterpret_cast<const char*>(m.edid.data()), int(m.edid.size()));
        info.reflected = m.reflected;
        list.append(info);
    }
    return list;
}

QList<TLScreenInfo> TLMonitorList::joinScreens(const QList<TLToolkitScreen>& screens,
                                               const QList<TLSystemMonitorInfo>& monitors,
                                               const TLModelTable& table) {
    QList<TLScreenInfo> list;
    for (const TLToolkitScreen& screen : screens) {
        TLScreenInfo e;
        // The index is 1-based and follows the toolkit's order, not the system monitor's own
        // index.
        e.index = list.size() + 1;
        e.name = screen.name;
        e.geometry = screen.geometry;
        e.orientation = screen.orientation;
        e.physicalRect = screen.geometry;
        e.physicalDesktop = screen.virtualGeometry;
        // Without a system monitor the toolkit's space stands for the system's, so that the
        // system rectangles are never empty for a screen that exists.
        e.systemRect = screen.geometry;
        e.systemDesktop = screen.virtualGeometry;
        for (const TLSystemMonitorInfo& m : monitors) {
            // Matching uses exact rectangle equality and the first hit wins; a later monitor with
            // the same infoRect is never used.
            if (m.infoRect != screen.geometry)
                continue;
            e.physicalRect = m.modeRect;
            e.physicalDesktop = m.modeDesktop;
            e.systemRect = m.infoRect;
            e.systemDesktop = m.infoDesktop;
            e.identity = m.identity;
            e.productCode = m.productCode;
            e.handle = m.handle;
            e.orientation = m.orientation;
            e.edid = m.edid;
            e.reflected = m.reflected;
            break;
        }
        // The lookup runs after the match, so an unmatched screen is checked with an empty
        // identity and product code 0.
        e.penDisplay = e.penDisplayMonitor = table.isPenDisplayMonitor(e.identity, e.productCode);
        // The toolkit's virtual geometry decides whether to shift, but each desktop is then
        // shifted by its own negative offset.
        if (screen.virtualGeometry.left() < 0 || screen.virtualGeometry.top() < 0) {
            moveToOrigin(e.physicalRect, e.physicalDesktop);
            moveToOrigin(e.systemRect, e.systemDesktop);
        }
        list.append(e);
    }
    return list;
}

QList<TLScreenInfo> TLMonitorList::screenList(bool withThumbnails) const {
    const QList<QScreen*> screens = QGuiApplication::screens();
    QList<TLToolkitScreen> toolkit;
    for (QScreen* screen : screens) {
        screen->setOrientationUpdateMask(Qt::PortraitOrientation | Qt::LandscapeOrientation |
                                         Qt::InvertedPortraitOrientation | Qt::InvertedLandscapeOrientation);
        toolkit.append(
            {screen->name(), screen->geometry(), screen->virtualGeometry(), orientationIndex(screen)});
    }
    // The system monitors are fetched anew on every call, so the join sees the current layout.
    QList<TLScreenInfo> list = joinScreens(toolkit, systemMonitors(), *m_table);
    if (!withThumbnails || screens.isEmpty())
        return list;

    // One picture of the whole virtual desktop for all entries. The grab rectangle is given
    // relative to the screen that grabs.
    QScreen* primary = QGuiApplication::primaryScreen();
    const QRect virtualGeometry = primary->virtualGeometry();
    // grabWindow(0, ...) takes coordinates relative to the grabbing screen. Example: primary at
    // (0,0) with a screen to its left at (-1920,0) gives virtual top-left (-1920,0), so the offset
    // is (-1920,0) and the grab spans the whole width.
    const QPoint offset = virtualGeometry.topLeft() - primary->geometry().topLeft();
    const QPixmap grab =
        primary->grabWindow(0, offset.x(), offset.y(), virtualGeometry.width(), virtualGeometry.height());
    const QImage desktop = grab.toImage();
    // The picture counts as whole only when its size in logical pixels equals the virtual size,
    // e.g. a 3840x1080 desktop at ratio 2 needs a 7680x2160 grab.
    const bool whole = !desktop.isNull() && grab.size() / grab.devicePixelRatio() == virtualGeometry.size();
    for (int i = 0; i < list.size(); ++i) {
        TLScreenInfo& e = list[i];
        // Thumbnails are a third of the screen; a screen under 3 pixels in either direction gets
        // none.
        const QSize size(e.geometry.width() / 3, e.geometry.height() / 3);
        if (size.isEmpty())
            continue;
        QImage part;
        if (whole) {
            // The picture may be in device pixels.
            const qreal dpr = grab.devicePixelRatio();
            // Geometry is made relative to the virtual desktop and scaled by the ratio: a screen
            // at (1920,0) of 1920x1080 with ratio 1.5 copies (2880,0,2880,1620).
            const QRect g = e.geometry.translated(-virtualGeometry.topLeft());
            part = desktop.copy(QRect(qRound(g.x() * dpr), qRound(g.y() * dpr), qRound(g.width() * dpr),
                                      qRound(g.height() * dpr)));
        } else if (i < screens.size()) {
            // The window system would not hand out the whole desktop at once: one grab per screen.
            part = screens[i]->grabWindow(0).toImage();
        }
        if (!part.isNull())
            e.thumbnail = part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return list;
}

QRect TLMonitorList::primaryScreenGeometry() const {
    QScreen* primary = QGuiApplication::primaryScreen();
    // Null when Qt has no screens; an empty rectangle is returned then.
    return primary ? primary->geometry() : QRect();
}

QSize TLMonitorList::primaryVirtualSize() const {
    QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->virtualSize() : QSize();
}
