/*
 * Claims a runtime folder for one server with a flock on a lock file, then makes the listening
 * Unix socket and a pid file, noting each file's device and inode. claimInstance retries the lock
 * every 20 ms and gives up with EEXIST once a server answers on the socket or the wait runs out.
 * stopListening and retireInstance undo the claim in that order, deleting each file only while its
 * path still names the file recorded at creation.
 */
#include "instance.h"

#include "runtime_dir.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

namespace engine::server {
namespace {

constexpr int kPollMs = 20;

bool fillAddress(const std::string &path, sockaddr_un *address)
{
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    // sun_path must also hold the terminator, so a path exactly its size is refused.
    if (path.size() >= sizeof address->sun_path) return false;
    std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool someoneListens(const std::string &path)
{
    sockaddr_un address;
    if (!fillAddress(path, &address)) return false;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // A connect that succeeds means a server is accepting on the path; the probe is closed at
    // once.
    bool ok = connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

void sleepMs(int ms)
{
    timespec t{ms / 1000, (ms % 1000) * 1000000L};
    // nanosleep writes the time left back into t, so an interrupted sleep resumes only for the
    // rest.
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {}
}

FileIdentity identify(const std::string &path)
{
    struct stat st;
    // lstat identifies a symlink itself, not its target; a failure gives inode 0, which removeOwn
    // treats as unknown.
    if (lstat(path.c_str(), &st) != 0) return {};
    return {static_cast<unsigned long>(st.st_dev), static_cast<unsigned long>(st.st_ino)};
}

// Removes `path` only when it is still the file this server made.
void removeOwn(const std::string &path, const FileIdentity &own)
{
    if (own.inode == 0) return;
    FileIdentity now = identify(path);
    if (now.inode == own.inode && now.device == own.device) unlink(path.c_str());
}

int writePidFile(const std::string &path)
{
    std::string temporary = path + ".new";
    // Written under a temporary name and renamed, so readers see the old pid file or the whole new
    // one; O_NOFOLLOW refuses a symlink there.
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return errno;
    std::string text = std::to_string(getpid()) + "\n";
    bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    if (!ok || rename(temporary.c_str(), path.c_str()) != 0) {
        // A short write leaves no errno to report, so EIO is returned.
        int e = ok ? errno : EIO;
        unlink(temporary.c_str());
        return e;
    }
    return 0;
}

} // namespace

int claimInstance(const std::string &dir, int waitMs, Instance *out)
{
    Instance in;
    in.socketPath = protocol::socketPath(dir);
    in.pidPath = protocol::pidPath(dir);
    std::string lockPath = protocol::lockPath(dir);
    sockaddr_un address;
    if (!fillAddress(in.socketPath, &address)) return ENAMETOOLONG;

    in.lockFd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (in.lockFd < 0) return errno;
    for (int waited = 0;; waited += kPollMs) {
        // With LOCK_NB, EWOULDBLOCK means another process holds the lock.
        if (flock(in.lockFd, LOCK_EX | LOCK_NB) == 0) break;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            int e = errno;
            close(in.lockFd);
            return e;
        }
        // With waitMs 100 the lock is tried at 0, 20, … 100 ms waited, six tries; still held at
        // 100 gives EEXIST.
        if (someoneListens(in.socketPath) || waited >= waitMs) {
            close(in.lockFd);
            return EEXIST;
        }
        sleepMs(kPollMs);
    }

    // Holding the lock, whatever socket file is left belongs to a server that is gone.
    unlink(in.socketPath.c_str());
    in.listenFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    int e = 0;
    if (in.listenFd < 0) {
        e = errno;
    } else {
        // umask 0177 lets bind create the socket file with owner read and write only; chmod then
        // sets 0600 explicitly.
        mode_t previous = umask(0177); // the socket file is created 0600
        if (bind(in.listenFd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) e = errno;
        umask(previous);
        if (!e && chmod(in.socketPath.c_str(), 0600) != 0) e = errno;
        // Recorded right after bind so that removeOwn can later tell this socket file from a
        // successor's.
        if (!e) in.socketFile = identify(in.socketPath);
        if (!e && listen(in.listenFd, 64) != 0) e = errno;
        if (!e) e = writePidFile(in.pidPath);
        if (!e) in.pidFile = identify(in.pidPath);
    }
    if (e) {
        if (in.listenFd >= 0) {
            close(in.listenFd);
            removeOwn(in.socketPath, in.socketFile);
        }
        // Closing the descriptor drops the flock, so a waiting server can take over.
        close(in.lockFd);
        return e;
    }
    *out = in;
    return 0;
}

void stopListening(Instance &instance)
{
    if (instance.listenFd < 0) return;
    removeOwn(instance.socketPath, instance.socketFile);
    close(instance.listenFd);
    instance.listenFd = -1;
}

void retireInstance(Instance &instance)
{
    stopListening(instance);
    removeOwn(instance.pidPath, instance.pidFile);
    // The lock goes last, after the files are removed, so a successor that takes it finds none of
    // this server's files still in place.
    if (instance.lockFd >= 0) close(instance.lockFd);
    instance.lockFd = -1;
}

} // namespace engine::server
