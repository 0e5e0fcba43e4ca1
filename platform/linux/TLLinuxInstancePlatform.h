#pragma once

#include "platform/TLInstancePlatform.h"

#include <memory>
#include <string>

// The single-instance pieces in the per-user runtime directory (see TLRuntimeDir.h):
//   <name>.block   the shared block, a file of the block size mapped shared, mode 0600; flock on it
//                  is the block lock
//   <name>.lock    flock held by the primary for its whole life; the kernel drops it when the
//                  primary dies, however it dies
//   <name>         the primary's local socket
std::unique_ptr<ITLInstancePlatform> tlCreateInstancePlatform();

// The account name (getpwuid_r), else $USERNAME, else the numeric user id.
std::string tlCurrentUserName();
