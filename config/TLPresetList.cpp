/*
 * Helpers over the preset list that find a program's preset by its path, test a base name for
 * clashes, and choose the current preset again after the list is rebuilt.
 */
#include "config/TLPresetList.h"

int tlPresetIndexForPath(const QList<TLAppPresetPtr>& presets, const QString& path) {
    if (path.isEmpty())
        return -1;
    for (int i = 0; i < presets.size(); ++i)
        if (presets.at(i) && presets.at(i)->path == path)
            return i;
    return -1;
}

bool tlPresetNameTaken(const QList<TLAppPresetPtr>& presets, const QString& name) {
    for (const TLAppPresetPtr& p : presets)
        if (p && p->name == name)
            return true;
    return false;
}

int tlReselectPreset(const QString& previousPath) {
    return setCurrentAppPresetIndex(tlPresetIndexForPath(appPresets(), previousPath));
}
