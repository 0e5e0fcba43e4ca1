#pragma once

#include <QByteArray>

class MainWindow;

// The message a copy of the program started to change the settings files (command line import or
// reset) sends to the running copy, which then reloads them.
extern const char* const TLSettingsReloadMessage;

// Opens the software settings dialog over the main window (only while a tablet is connected).
void tlOpenSoftwareSettings(MainWindow& window);

// The settings files changed on disk: loads the current tablet's configuration (or, without a
// model file, at least the common file) and the presets again, selects "All Applications", reloads
// the tablet and follows a changed language.
void tlReloadSettings(MainWindow& window);
