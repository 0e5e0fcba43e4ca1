#pragma once

#include <string>

// Gives the settings window its services on the X display `displayName` (empty: $DISPLAY): the
// running programs for the preset dialog, program icons (also for the presets read from disk), the
// shipped defaults of a model, and the keyboard layout for the key capture. GUI thread only.
void tlInstallUiServices(const std::string& displayName);
