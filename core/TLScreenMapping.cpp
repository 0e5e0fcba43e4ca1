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
    // A monitor without an identity clears the stored one: keeping the bytes of the monitor chosen
    // before would make the next start pick that monitor again.
    for (int i = 0; i < 7; ++i)
        m.monitorIdentity[size_t(1 + i)] = identity.size() == 7 ? quint8(identity[i]) : 0;
    const quint32 code = all ? 0 : entry.productCode;
    for (int i = 0; i < 4; ++i)
        m.monitorIdentity[size_t(8 + i)] = quint8(code >> (8 * i));

    // The screen area is kept in the monitor's own pixels.
    const QRect monitor(QPoint(0, 0), m.monitorRect.size());
    if (monitor.width() > 0) {
        const QRect cut = m.screenRect.isEmpty() ? QRect() : m.screenRect.intersected(monitor);
        m.screenRect = cut.isEmpty() ? monitor : cut;
    }
    return index;
}

int tlNextMonitorIndex(int current, int screenCount) {
    if (screenCount < 2)
        return -1;
    // The last choice is "all monitors"; the cycle runs over the single monitors only, and from
    // "all monitors" (or an index out of range) it starts again at the first.
    const int next = current + 1;
    return (current < 0 || next >= screenCount) ? 0 : next;
}
