/*
 * Defines the desktop session interface's defaulted virtual destructor out of line.
 */
#include "platform/TLDesktopSession.h"

ITLDesktopSession::~ITLDesktopSession() = default;
