/*
 * Finds the engine's per-user runtime folder, names its socket, pid and lock files after the
 * protocol version, and creates or vets the folder before use. The checks run on a descriptor
 * opened without following links.
 */
#include "runtime_dir.h"

#include "wire.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::protocol {

std::string runtimeDirectory()
{
    // An empty variable counts as unset, so the next choice is tried.
    const char *own = std::getenv("KS_RUNTIME_DIR");
    if (own && *own) return own;
    const char *xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg && *xdg) return std::string(xdg) + "/kestrune";
    // The fallback is keyed by the effective user id, so each user on the machine gets a separate
    // folder.
    return "/tmp/kestrune-" + std::to_string(geteuid());
}

static std::string versionedFile(const std::string &dir, const char *extension)
{
    // With kProtocolVersion 5, socketPath("/run/x") gives "/run/x/sorvane-v5.kpl".
    return dir + "/sorvane-v" + std::to_string(kProtocolVersion) + "." + extension;
}

std::string socketPath(const std::string &dir) { return versionedFile(dir, "kpl"); }
std::string pidPath(const std::string &dir) { return versionedFile(dir, "pid"); }
std::string lockPath(const std::string &dir) { return versionedFile(dir, "lock"); }

int prepareRuntimeDirectory(const std::string &dir)
{
    // An existing folder is no error: mkdir leaves its mode alone, and the checks below judge it
    // like a new one.
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    // Opened without following links, so what is checked is what is there.
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat st;
    int result = 0;
    if (fstat(fd, &st) != 0)
        result = errno;
    else if (!S_ISDIR(st.st_mode))
        result = ENOTDIR;
    else if (st.st_uid != geteuid())
        result = EPERM;
    else if ((st.st_mode & 077) != 0)
        result = EACCES;
    // The descriptor only served the checks and is closed whatever their result.
    close(fd);
    return result;
}

} // namespace engine::protocol
