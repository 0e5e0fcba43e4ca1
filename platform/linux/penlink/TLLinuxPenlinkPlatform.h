#pragma once

#include "penlink/TLPenlink.h"

// The Linux platform of the Wintab library: the shared block of this user and display, its robust
// mutex, the driver's pipe, the host's windows through xcb and the process through /proc.
TLPenlink::Platform tlLinuxPenlinkPlatform();
