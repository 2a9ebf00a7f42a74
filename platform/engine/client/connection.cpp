#include "connection.h"

#include "handover.h"
#include "launch.h"
#include "runtime_dir.h"
#include "wire.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace engine::client {
namespace {

constexpr int kPollMs = 20; // between tries while the server starts
constexpr int kStartWaitMs = 3000;
// The server's first answer (the hello) comes at once from a server that runs.
constexpr int kHelloWaitMs = 3000;
// During a call the server may work long (a huge page renders for minutes), but one that
// is stopped, or gives no answer at all for this long, has stopped answering.
constexpr int kSliceMs = 250;
constexpr int kStoppedLimitMs = 3000;
constexpr int64_t kReplyLimitMs = 600000;

int serverFd = -1;
pid_t serverPid = 0;
uint64_t serial = 0;        // counts the connections made by this process
uint64_t currentSerial = 0; // the live connection's number, 0 without one
std::string serverProgram = "./sorvane.ext";
// The area shared with the server (null without one) and the replies taken so far.
protocol::Handover *handover = nullptr;
uint32_t repliesTaken = 0;

bool helloPending(void *, int64_t waitedMs) { return waitedMs < kHelloWaitMs; }

// Whether process `pid` is stopped (by a signal or a tracer); false when that cannot be read.
bool processStopped(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    FILE *f = std::fopen(path, "re");
    if (!f) return false;
    char line[512];
    size_t n = std::fread(line, 1, sizeof line - 1, f);
    std::fclose(f);
    line[n] = 0;
    // "pid (name) state ...": the name may hold anything, so the state follows the last ')'.
    const char *close = std::strrchr(line, ')');
    return close && close[1] == ' ' && (close[2] == 'T' || close[2] == 't');
}

// Judges a wait for a reply: a stopped server is given kStoppedLimitMs, a working one
// kReplyLimitMs.
struct ReplyWatch {
    int64_t stoppedMs = 0;
};

bool replyPending(void *context, int64_t waitedMs)
{
    auto *watch = static_cast<ReplyWatch *>(context);
    if (serverPid > 0 && processStopped(serverPid))
        watch->stoppedMs += kSliceMs;
    else
        watch->stoppedMs = 0;
    return watch->stoppedMs < kStoppedLimitMs && waitedMs < kReplyLimitMs;
}

void sleepMs(int ms)
{
    timespec t{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {}
}

// One attempt: connect, make sure the server runs as this user, and exchange hellos; the
// hand-over area that came with the answer is mapped into *area (null without one).
// EPROTO means a server answered but speaks another protocol version; ETIMEDOUT that it
// accepted the connection but did not answer in time.
int tryConnect(const std::string &socketPath, int *out, pid_t *pid, protocol::Handover **area)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.size() >= sizeof address.sun_path) return ENAMETOOLONG;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return errno;
    // Reads and writes give up after a slice, for the waits to be judged (Patience).
    const timeval slice{0, kSliceMs * 1000};
    if (setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &slice, sizeof slice) != 0 ||
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &slice, sizeof slice) != 0) {
        int e = errno;
        close(fd);
        return e;
    }
    int e = 0;
    ucred peer{};
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        e = errno;
    } else {
        socklen_t length = sizeof peer;
        if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0)
            e = errno;
        else if (peer.uid != geteuid())
            e = EPERM;
    }
    if (!e) {
        struct {
            protocol::RequestHeader header;
            uint32_t magic;
            uint32_t version;
        } hello{{sizeof hello, protocol::MessageType::Hello, 0, 0}, protocol::kHelloMagic, protocol::kProtocolVersion};
        std::vector<uint8_t> reply;
        const protocol::Patience patience{kSliceMs, helloPending, nullptr};
        int areaFd = -1;
        e = protocol::sendMessage(fd, &hello, sizeof hello, -1, -1, &patience);
        if (!e) e = protocol::receiveMessage(fd, reply, sizeof(protocol::ReplyHeader), &areaFd, &patience);
        if (!e) {
            protocol::ReplyHeader header;
            std::memcpy(&header, reply.data(), sizeof header);
            if (header.status != protocol::Status::Performed) e = EPROTO;
        }
        if (areaFd >= 0) {
            if (!e)
                *area = protocol::mapHandover(areaFd);
            else
                close(areaFd);
        }
    }
    if (e) {
        close(fd);
        return e;
    }
    *out = fd;
    *pid = peer.pid;
    return 0;
}

} // namespace

void setServerProgram(const std::string &program) { serverProgram = program; }

void disconnect()
{
    if (serverFd >= 0) close(serverFd);
    serverFd = -1;
    serverPid = 0;
    currentSerial = 0;
    protocol::unmapHandover(handover);
    handover = nullptr;
    repliesTaken = 0;
}

bool connected() { return serverFd >= 0; }

uint64_t lastSession() { return currentSerial; }

uint64_t session()
{
    // The hand-over area shows whether the server still serves this connection without
    // a system call. Without one: between calls the server never writes, so a socket with
    // anything to read, or hung up, means the server has gone (or broke the protocol),
    // which one poll shows.
    if (serverFd >= 0 && handover) {
        if (!protocol::stillServed(handover)) disconnect();
    } else if (serverFd >= 0) {
        pollfd p{serverFd, POLLIN | POLLRDHUP, 0};
        if (poll(&p, 1, 0) != 0) disconnect();
    }
    return currentSerial;
}

static int established(int e)
{
    if (e == 0) currentSerial = ++serial;
    return e;
}

int connect()
{
    if (serverFd >= 0) return 0;
    std::string dir = protocol::runtimeDirectory();
    if (int e = protocol::prepareRuntimeDirectory(dir)) return e;
    std::string socketPath = protocol::socketPath(dir);
    // A server that accepts but does not answer (stopped) is not replaced: it still holds
    // the folder, so the call fails once the hello wait is over.
    int e = tryConnect(socketPath, &serverFd, &serverPid, &handover);
    if (e == 0 || e == EPROTO || e == EPERM || e == ENAMETOOLONG || e == ETIMEDOUT) return established(e);
    if ((e = startServer(serverProgram)) != 0) return e;
    for (int waited = 0; waited < kStartWaitMs; waited += kPollMs) {
        sleepMs(kPollMs);
        e = tryConnect(socketPath, &serverFd, &serverPid, &handover);
        if (e == 0 || e == EPROTO || e == EPERM || e == ETIMEDOUT) return established(e);
    }
    return ETIMEDOUT;
}

bool canWatch() { return handover && protocol::watchingPays(); }

int exchange(const std::vector<uint8_t> &request, std::vector<uint8_t> &reply, int *receivedFd, bool watch,
             size_t count)
{
    if (receivedFd) *receivedFd = -1;
    if (serverFd < 0) return ENOTCONN;
    ReplyWatch judge;
    const protocol::Patience patience{kSliceMs, replyPending, &judge};
    // A client that cannot watch (one processor) leaves the area alone: the server
    // watches for a client's calls only while the flag says it watches, which it never
    // does then, so the counter of calls goes unread.
    const bool watching = canWatch();
    if (watching) handover->clientWatches.store(watch ? 1 : 0, std::memory_order_relaxed);
    int e = protocol::sendMessage(serverFd, request.data(), request.size(), -1, -1, &patience);
    // A reply that comes within the watch is read without sleeping on the socket first
    // (see handover.h); a server that takes longer, has stopped or died is waited for
    // and noticed on the socket as before.
    if (!e && watching) {
        protocol::countSent(handover->requests, static_cast<uint32_t>(count));
        if (watch) protocol::watchFor(handover->replies, repliesTaken, protocol::kWatchNs);
    }
    if (!e) e = protocol::receiveMessages(serverFd, reply, count, sizeof(protocol::ReplyHeader), receivedFd, &patience);
    if (e) {
        disconnect();
        return e;
    }
    repliesTaken += static_cast<uint32_t>(count);
    return 0;
}

} // namespace engine::client
