#pragma once

#include <string>

struct _XDisplay;

// Connections to the X server for the XTest injection paths and their probe. displayName as for
// XOpenDisplay: empty means the DISPLAY of the environment. The caller closes the display with
// XCloseDisplay.

// Null when the display cannot be opened.
_XDisplay* tlOpenX11Display(const std::string& displayName);
// Null when the display cannot be opened or its server has no XTest extension (the display is then
// closed again).
_XDisplay* tlOpenXTestDisplay(const std::string& displayName);
