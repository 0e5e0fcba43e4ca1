#pragma once

#include "config/TLDeviceConfig.h"
#include "config/TLScreenList.h"

#include <QList>
#include <QRect>

// Number of entries the monitor choice offers: one per screen, plus "all monitors" when there are
// two or more screens (the last entry).
int tlMonitorChoiceCount(const QList<TLScreenInfo>& screens);

// Fills the run-time fields of a mapping from its stored screen index and the screen list, the way
// the mapping page does when a monitor is chosen: an index beyond the choices falls back to the
// first monitor; monitorRect, the two system rectangles, desktopSize and primaryScreenRect come from
// the chosen entry (the whole desktop for "all monitors"); the monitor identity is updated; and the
// stored screen area is cut to the monitor, or becomes the whole monitor when it is empty or lies
// wholly outside. Without screens only primaryScreenRect changes. Returns the index used.
int tlFillRuntimeMapping(TLMappingConfig& mapping, const QList<TLScreenInfo>& screens,
                         const QRect& primaryScreenRect);

// The monitor-switch action: the choice after `current` among screenCount screens, cycling over the
// single monitors and never choosing "all monitors"; from "all monitors" it goes to the first
// monitor. -1 (no switch) with fewer than two screens.
int tlNextMonitorIndex(int current, int screenCount);
