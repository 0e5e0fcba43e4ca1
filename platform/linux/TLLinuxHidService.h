#pragma once

// The Linux HID service: kernel hidraw nodes (described from sysfs, strings through libusb) and
// user-space HID devices (sockets in a device directory, see platform/TLUserHidProtocol.h), both
// behind ITLHidService and named by Windows-style interface paths (platform/TLHidPath.h).

#include "platform/TLHidService.h"

#include <memory>
#include <string>

struct TLHidServiceOptions {
    // Directory of the user-space device sockets; empty: <runtime dir>/devices. Tests and tools
    // point this at a private directory so that they never see each other's devices.
    std::string userDeviceDirectory;
    bool includeHidraw = true;
    bool includeUserDevices = true;
    // Roots of the kernel's device tree and device nodes (tests point them at a fake tree).
    std::string sysfsRoot = "/sys";
    std::string devRoot = "/dev";
    // How long a user-space device may take to accept a connection and describe itself.
    int userDeviceTimeoutMs = 500;
};

std::shared_ptr<ITLHidService> tlCreateHidService(const TLHidServiceOptions& options = TLHidServiceOptions());

// <runtime dir>/devices, created private (0700) when missing; empty when it cannot be made safe.
std::string tlDefaultUserHidDirectory();
