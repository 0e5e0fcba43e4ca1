#pragma once

#include "config/TLDeviceConfig.h"

#include <QList>
#include <functional>
#include <memory>

// The two process-wide holders: the current device configuration and the preset list with the
// index of the preset being edited. Both live for the whole run and start with the defaults.
//
// Threads: the GUI thread edits and replaces them; any other thread (the manager's worker) may read
// them at the same time. What a reader receives is never changed afterwards: a published record is
// immutable, and every change publishes a new one.

// The current device configuration as published. Never changes; a later change publishes a new
// snapshot. The cheapest way to read the configuration, from any thread.
std::shared_ptr<const TLDeviceConfig> currentDeviceConfigSnapshot();
// A copy of the current device configuration for the caller to keep or change. Safe from any
// thread.
TLDeviceConfig currentDeviceConfigCopy();
// The same copy, const so that editing the returned temporary by mistake does not compile; edits go
// through editCurrentDeviceConfig or setCurrentDeviceConfig.
const TLDeviceConfig currentDeviceConfig();
// Replaces the current device configuration.
void setCurrentDeviceConfig(const TLDeviceConfig& config);
// Changes the current device configuration: edit receives a copy of it, which is then published.
// Edits are applied one after the other; the function must not call back into these holders.
void editCurrentDeviceConfig(const std::function<void(TLDeviceConfig&)>& edit);

// Presets are shared and immutable once they are in the list, so a reader may keep its pointers
// while the GUI thread replaces the list or edits a preset (an edit installs a changed copy).
using TLAppPresetPtr = std::shared_ptr<const TLAppPreset>;

// A copy of the preset list (the pointers; the presets themselves never change).
QList<TLAppPresetPtr> appPresets();
// Replaces the list with private copies of the presets (null entries are left out). The current
// index is kept as it is; callers choose it again when needed.
void setAppPresets(const QList<TLAppPresetPtr>& presets);
// Empties the list.
void clearAppPresets();
// The preset at the current index, or nullptr when the index is negative or past the end.
TLAppPresetPtr currentAppPreset();
// Stores -1 for a negative i, size-1 for i at or past the size (-1 for an empty list), i otherwise;
// returns the stored index.
int setCurrentAppPresetIndex(int i);
int currentAppPresetIndex();
// Replaces the current preset with a copy changed by edit. Returns false (and does not call edit)
// when no preset is current.
bool editCurrentAppPreset(const std::function<void(TLAppPreset&)>& edit);
