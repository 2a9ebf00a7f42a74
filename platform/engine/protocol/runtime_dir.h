// The per-user runtime folder that holds the engine's socket, pid file and lock.
#pragma once

#include <string>

namespace engine::protocol {

// The folder's files, named "sorvane-v<protocol version>.<kpl|pid|lock>": a server of
// another protocol version still running in the folder keeps its own socket, pid file
// and lock, so it neither turns this version's clients away nor keeps this version's
// server from starting.
std::string socketPath(const std::string &dir);
std::string pidPath(const std::string &dir);
std::string lockPath(const std::string &dir);

// The folder the environment names: $KS_RUNTIME_DIR when set, else $XDG_RUNTIME_DIR/kestrune,
// else /tmp/kestrune-<uid>.
std::string runtimeDirectory();

// Creates the folder (mode 0700) when it is missing, then checks what is there: a real
// directory (a symbolic link is refused), owned by this user, with no permission bits for
// group or others. Returns 0, or an errno value: EPERM for another owner, EACCES for a
// folder open to others, ENOTDIR or ELOOP for something that is not a plain directory.
int prepareRuntimeDirectory(const std::string &dir);

} // namespace engine::protocol
