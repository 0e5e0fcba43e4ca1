/*
 * Defines the DDC/CI backend interface's defaulted virtual destructor out of line.
 */
#include "platform/TLDdcBackend.h"

ITLDdcBackend::~ITLDdcBackend() = default;
