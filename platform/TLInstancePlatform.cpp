/*
 * Defines the single-instance platform interface's defaulted virtual destructor out of line.
 */
#include "platform/TLInstancePlatform.h"

ITLInstancePlatform::~ITLInstancePlatform() = default;
