#include "platform/TLHidService.h"

ITLHidDevice::~ITLHidDevice() = default;
ITLHidService::~ITLHidService() = default;
