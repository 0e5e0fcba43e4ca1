#pragma once

#include "config/TLDeviceConfig.h"
#include "core/TLTabletContext.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>

class HidHandle;
class ITLHidService;

// Blocking pause of the given number of milliseconds. Tablets pause between their device queries;
// tests pass a recorder instead of the clock.
using TLPauseFunction = std::function<void(int ms)>;
void tlSleepMs(int ms);

// Hardware ids of the family's tablet interfaces, "VID_vvvv&PID_pppp&MI_02", built once.
const QStringList& tlTabletHardwareIds();

// True when the interface path names one of the tablet interfaces: the VID_, PID_ and MI_ pieces
// (8, 8 and 5 characters) of the upper-cased path all occur in one hardware id.
bool tlIsTabletPath(const std::string& path);

// True when work under way should stop early (the program or a listener is shutting down).
using TLCancelCheck = std::function<bool()>;

// Reads the description of the open device into context (strings 2, 3, 23, 22 and 20, each after
// a 50 ms pause). False when the device lacks string 2, 3, 22 or 20, or when cancelled says so
// before a query; what was read stays filled in.
bool tlReadTabletDescription(HidHandle& handle, TLTabletContext& context,
                             const TLPauseFunction& pause = tlSleepMs, const TLCancelCheck& cancelled = {});

// Describes every present tablet of the family. Prints the number of HID interfaces found.
QList<TLTabletContext> searchTablets();
QList<TLTabletContext> searchTablets(const std::shared_ptr<ITLHidService>& service,
                                     const TLPauseFunction& pause = tlSleepMs);
