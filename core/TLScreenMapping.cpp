#include "core/TLScreenMapping.h"

int tlMonitorChoiceCount(const QList<TLScreenInfo>& screens) {
    return screens.size() >= 2 ? screens.size() + 1 : screens.size();
}

int tlFillRuntimeMapping(TLMappingConfig& m, const QList<TLScreenInfo>& screens,
                         const QRect& primaryScreenRect) {
    m.primaryScreenRect = primaryScreenRect;
    if (screens.isEmpty())
        return int(m.screenIndex);
    const int count = tlMonitorChoiceCount(screens);
    int index = int(m.screenIndex);
    if (index >= count)
        index = 0;
    m.screenIndex = quint16(index);

    const bool all = screens.size() >= 2 && index == screens.size();
    const TLScreenInfo& entry = all ? screens.first() : screens.at(index);
    m.monitorRect = all ? entry.physicalDesktop : entry.physicalRect;
    m.systemMonitorRect = all ? entry.systemDesktop : entry.systemRect;
    m.systemDesktopRect = entry.systemDesktop;
    m.desktopSize = entry.physicalDesktop.size();

    m.monitorIdentity[0] = quint8(index);
    QByteArray identity;
    if (all && count > 2)
        identity = tlAllMonitorsIdentity().toLocal8Bit();
    else if (!all && entry.identity.size() == 7)
        identity = entry.identity.toLocal8Bit();
    if (identity.size() == 7) {
        for (int i = 0; i < 7; ++i)
            m.monitorIdentity[size_t(1 + i)] = quint8(identity[i]);
    }
    if (!all && entry.productCode != 0) {
        for (int i = 0; i < 4; ++i)
            m.monitorIdentity[size_t(8 + i)] = quint8(entry.productCode >> (8 * i));
    }

    // The screen area is kept in the monitor's own pixels.
    const QRect monitor(QPoint(0, 0), m.monitorRect.size());
    if (monitor.width() > 0) {
        const QRect cut = m.screenRect.isEmpty() ? QRect() : m.screenRect.intersected(monitor);
        m.screenRect = cut.isEmpty() ? monitor : cut;
    }
    return index;
}
