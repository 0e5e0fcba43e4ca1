/*
 * Defines the device watcher interface's defaulted virtual destructor out of line.
 */
#include "platform/TLDeviceWatcher.h"

ITLDeviceWatcher::~ITLDeviceWatcher() = default;
