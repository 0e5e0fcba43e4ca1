#pragma once

#include "config/TLConfigHolders.h"

#include <QString>

// Index of the preset of a program (same path) in a list; -1 when there is none or path is empty.
int tlPresetIndexForPath(const QList<TLAppPresetPtr>& presets, const QString& path);
// Whether another preset already uses the file that a preset with this base name is stored in.
bool tlPresetNameTaken(const QList<TLAppPresetPtr>& presets, const QString& name);
// Chooses the current preset again after the list was replaced: the preset of the program that was
// current before (by path), else none ("All Applications"). Returns the new index (-1 for none).
int tlReselectPreset(const QString& previousPath);
