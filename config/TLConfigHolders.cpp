#include "config/TLConfigHolders.h"

#include <mutex>

namespace {

// Qt's implicitly shared containers decide whether to copy before a write with a relaxed look at
// their reference count. Data shared between two threads can therefore be written in place by one
// thread right after the other dropped its reference, without ordering against the other thread's
// earlier reads. Records that cross threads are therefore made to share nothing: every string and
// container is detached.
void detachAction(TLAction& a) {
    a.text.detach();
}

void detachActions(QMap<quint16, TLAction>& map) {
    map.detach();
    for (auto it = map.begin(); it != map.end(); ++it)
        detachAction(it.value());
}

void detachConfig(TLDeviceConfig& c) {
    c.pen.penModel.detach();
    detachActions(c.pen.buttons);
    detachActions(c.tablet.hardKeys);
    detachActions(c.tablet.softKeys);
    detachActions(c.tablet.touches);
    c.tablet.dials.detach();
    for (auto it = c.tablet.dials.begin(); it != c.tablet.dials.end(); ++it) {
        QList<TLActionPair>& pairs = it.value().pairs;
        pairs.detach();
        for (TLActionPair& pair : pairs) {
            detachAction(pair.first);
            detachAction(pair.second);
        }
    }
    c.tabletModel.detach();
}

std::shared_ptr<const TLAppPreset> detachedPreset(const TLAppPreset& preset) {
    auto copy = std::make_shared<TLAppPreset>(preset);
    copy->name.detach();
    copy->path.detach();
    copy->icon.detach();
    detachConfig(copy->config);
    return copy;
}

// Element by element, so that the list itself is not shared either.
QList<TLAppPresetPtr> unsharedList(const QList<TLAppPresetPtr>& list) {
    QList<TLAppPresetPtr> copy;
    copy.reserve(list.size());
    for (const TLAppPresetPtr& p : list)
        copy.append(p);
    return copy;
}

struct DeviceConfigHolder {
    std::mutex mutex;
    TLDeviceConfig config;
};

DeviceConfigHolder& deviceConfigHolder() {
    static DeviceConfigHolder holder;
    return holder;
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

} // namespace

TLDeviceConfig currentDeviceConfigCopy() {
    DeviceConfigHolder& h = deviceConfigHolder();
    std::lock_guard<std::mutex> lock(h.mutex);
    TLDeviceConfig copy = h.config;
    detachConfig(copy);
    return copy;
}

const TLDeviceConfig currentDeviceConfig() {
    return currentDeviceConfigCopy();
}

void setCurrentDeviceConfig(const TLDeviceConfig& config) {
    TLDeviceConfig copy = config; // copied outside the lock; only the swap happens under it
    detachConfig(copy);
    DeviceConfigHolder& h = deviceConfigHolder();
    std::lock_guard<std::mutex> lock(h.mutex);
    std::swap(h.config, copy);
}

void editCurrentDeviceConfig(const std::function<void(TLDeviceConfig&)>& edit) {
    DeviceConfigHolder& h = deviceConfigHolder();
    std::lock_guard<std::mutex> lock(h.mutex);
    edit(h.config);
}

QList<TLAppPresetPtr> appPresets() {
    PresetHolder& h = presetHolder();
    std::lock_guard<std::mutex> lock(h.mutex);
    return unsharedList(h.presets);
}

void setAppPresets(const QList<TLAppPresetPtr>& presets) {
    // Published presets must not share data with objects the caller keeps editing.
    QList<TLAppPresetPtr> copy;
    copy.reserve(presets.size());
    for (const TLAppPresetPtr& p : presets)
        if (p)
            copy.append(detachedPreset(*p));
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
    TLAppPreset changed = *old;
    edit(changed);
    TLAppPresetPtr published = detachedPreset(changed);
    std::lock_guard<std::mutex> lock(h.mutex);
    // Only the GUI thread edits; if the list changed meanwhile the edit belongs to a preset that is
    // no longer listed at that place and is dropped.
    if (index < h.presets.size() && h.presets.at(index) == old) {
        h.presets[index] = std::move(published);
        return true;
    }
    return false;
}
