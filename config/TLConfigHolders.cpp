#include "config/TLConfigHolders.h"

#include <mutex>

// How records cross threads here.
//
// A published record (the device configuration snapshot, every preset) is const and nobody writes
// to it again. Reading one const Qt object from several threads at once is safe: Qt's containers
// and strings are reentrant, and the only thing a copy or a destruction changes in shared data is
// its reference count, which is atomic. So a reader may keep a snapshot as long as it likes while
// the GUI thread publishes new ones.
//
// Nothing is ever written in place into data a published record uses. A change starts from a copy
// of the published record taken while the holder still owns that record; the copy shares the
// record's strings and containers, so their reference counts are at least two and the first write
// to each one detaches it into new data of the copy's own. The changed copy is then published as a
// new record and the old one is released. This holds for every field of the records without
// listing them, including fields added later.
//
// Lists handed out are built afresh for each caller, so a caller's list never shares its array
// with the holder's.

namespace {

struct DeviceConfigHolder {
    std::mutex mutex;     // guards current
    std::mutex editMutex; // one change at a time
    std::shared_ptr<const TLDeviceConfig> current = std::make_shared<const TLDeviceConfig>();
};

DeviceConfigHolder& deviceConfigHolder() {
    static DeviceConfigHolder holder;
    return holder;
}

void publish(DeviceConfigHolder& h, std::shared_ptr<const TLDeviceConfig> next) {
    std::lock_guard<std::mutex> lock(h.mutex);
    std::swap(h.current, next);
    // The previous snapshot is released when next goes out of scope, after the lock: the last
    // owner's destruction never runs under the holder's lock.
}

struct PresetHolder {
    std::mutex mutex;
    QList<TLAppPresetPtr> presets;
    int current = -1;
};

PresetHolder& presetHolder() {
    static PresetHolder holder;
    return holder;
}

// A list of its own for the caller, holding the same (immutable) presets.
QList<TLAppPresetPtr> freshList(const QList<TLAppPresetPtr>& list) {
    QList<TLAppPresetPtr> copy;
    copy.reserve(list.size());
    for (const TLAppPresetPtr& p : list)
        copy.append(p);
    return copy;
}

} // namespace

std::shared_ptr<const TLDeviceConfig> currentDeviceConfigSnapshot() {
    DeviceConfigHolder& h = deviceConfigHolder();
    std::lock_guard<std::mutex> lock(h.mutex);
    return h.current;
}

TLDeviceConfig currentDeviceConfigCopy() {
    return *currentDeviceConfigSnapshot();
}

const TLDeviceConfig currentDeviceConfig() {
    return currentDeviceConfigCopy();
}

void setCurrentDeviceConfig(const TLDeviceConfig& config) {
    DeviceConfigHolder& h = deviceConfigHolder();
    std::lock_guard<std::mutex> edits(h.editMutex);
    publish(h, std::make_shared<const TLDeviceConfig>(config));
}

void editCurrentDeviceConfig(const std::function<void(TLDeviceConfig&)>& edit) {
    DeviceConfigHolder& h = deviceConfigHolder();
    std::lock_guard<std::mutex> edits(h.editMutex);
    // The holder keeps the current snapshot until the changed copy replaces it (see above).
    auto changed = std::make_shared<TLDeviceConfig>(*currentDeviceConfigSnapshot());
    edit(*changed);
    publish(h, std::move(changed));
}

QList<TLAppPresetPtr> appPresets() {
    PresetHolder& h = presetHolder();
    std::lock_guard<std::mutex> lock(h.mutex);
    return freshList(h.presets);
}

void setAppPresets(const QList<TLAppPresetPtr>& presets) {
    // Published presets are copies of their own: the caller may keep changing its objects.
    QList<TLAppPresetPtr> copy;
    copy.reserve(presets.size());
    for (const TLAppPresetPtr& p : presets)
        if (p)
            copy.append(std::make_shared<const TLAppPreset>(*p));
    PresetHolder& h = presetHolder();
    std::lock_guard<std::mutex> lock(h.mutex);
    std::swap(h.presets, copy);
}

void clearAppPresets() {
    setAppPresets({});
}

TLAppPresetPtr currentAppPreset() {
    PresetHolder& h = presetHolder();
    std::lock_guard<std::mutex> lock(h.mutex);
    if (h.current < 0 || h.current >= h.presets.size())
        return nullptr;
    return h.presets.at(h.current);
}

int setCurrentAppPresetIndex(int i) {
    PresetHolder& h = presetHolder();
    std::lock_guard<std::mutex> lock(h.mutex);
    if (i < 0)
        h.current = -1;
    else if (i >= h.presets.size())
        h.current = h.presets.size() - 1;
    else
        h.current = i;
    return h.current;
}

int currentAppPresetIndex() {
    PresetHolder& h = presetHolder();
    std::lock_guard<std::mutex> lock(h.mutex);
    return h.current;
}

bool editCurrentAppPreset(const std::function<void(TLAppPreset&)>& edit) {
    PresetHolder& h = presetHolder();
    TLAppPresetPtr old;
    int index = -1;
    {
        std::lock_guard<std::mutex> lock(h.mutex);
        if (h.current < 0 || h.current >= h.presets.size())
            return false;
        index = h.current;
        old = h.presets.at(index);
    }
    // old stays owned by the list (and by this function) while its copy is changed.
    auto changed = std::make_shared<TLAppPreset>(*old);
    edit(*changed);
    TLAppPresetPtr published = std::move(changed);
    std::lock_guard<std::mutex> lock(h.mutex);
    // Only the GUI thread edits; if the list changed meanwhile the edit belongs to a preset that is
    // no longer listed at that place and is dropped.
    if (index >= h.presets.size() || h.presets.at(index) != old)
        return false;
    QList<TLAppPresetPtr> list = freshList(h.presets);
    list[index] = std::move(published);
    std::swap(h.presets, list);
    return true;
}
