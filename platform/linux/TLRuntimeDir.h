#pragma once

#include <cstddef>
#include <string>

// The per-user runtime directory shared by the driver, the library and the companion programs,
// computed the same way by each of them:
// - $XDG_RUNTIME_DIR/tltablet when $XDG_RUNTIME_DIR is the caller's own directory with mode 0700;
// - else /run/user/<uid>/tltablet when /run/user/<uid> is the caller's own with mode 0700;
// - else $XDG_CACHE_HOME/tltablet/run ($HOME/.cache when XDG_CACHE_HOME is not an absolute path),
//   made 0700 with its parents: a place only the caller can create, never a predictable name in
//   a world-writable directory such as /tmp.
// Tests give each run a private XDG_RUNTIME_DIR. Created 0700; refused (empty result) when it
// exists but belongs to another user or is not a directory.
std::string tlRuntimeDirectory();
// The same choice from given values (tests): the session's runtime directory, /run/user/<uid>,
// $XDG_CACHE_HOME and the home directory.
std::string tlRuntimeDirectoryFrom(const char* xdgRuntimeDir, const std::string& runUserDir,
                                   const char* xdgCacheHome, const std::string& home);

// Creates dir (one level) with mode 0700 when missing and checks it belongs to the caller and is
// not accessible by others (taking the access away when it was). False when it cannot be made
// safe: it is a symbolic link, not a directory, or another user's.
bool tlEnsurePrivateDirectory(const std::string& dir);

// Unix socket paths hold at most this many bytes (the terminating zero not counted).
constexpr size_t kTLSocketPathMax = 107;
// Empty when path can name a Unix socket; else a message that says why not.
std::string tlSocketPathProblem(const std::string& path);
