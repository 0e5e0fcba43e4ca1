#pragma once

#include <string>

// The per-user runtime directory shared by the driver, the library and the companion programs:
// $XDG_RUNTIME_DIR/tltablet when that directory is the caller's own and private (mode 0700), else
// /run/user/<uid>/tltablet when /run/user/<uid> exists, else /tmp/tltablet-<uid>. Tests give each
// run a private XDG_RUNTIME_DIR. Created 0700;
// refused (empty result) when it exists but belongs to another user or is not a directory.
std::string tlRuntimeDirectory();

// Creates dir (one level) with mode 0700 when missing and checks it belongs to the caller and is
// not accessible by others (taking the access away when it was). False when it cannot be made
// safe: it is a symbolic link, not a directory, or another user's.
bool tlEnsurePrivateDirectory(const std::string& dir);
