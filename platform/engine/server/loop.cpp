#include "loop.h"

#include "dispatch.h"
#include "memory.h"
#include "session.h"
#include "wire.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <memory>
#include <sys/epoll.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace engine::server {
namespace {

constexpr size_t kMaxSessions = 256;
constexpr int kSendTimeoutMs = 10000;
constexpr size_t kInitialInput = 4096;
// Replies gathered beyond this size go out at once.
constexpr size_t kGatherBytes = size_t{1} << 20;

struct Server {
    Instance *instance = nullptr;
    std::vector<std::unique_ptr<Session>> sessions;
    // Watches the listening socket (data null) and every session (data the session): the
    // sockets are registered once, so a wait costs the kernel no walk over them, unlike a
    // poll that registers and unregisters every socket each time it waits.
    int poller = -1;
    std::vector<epoll_event> events;
    Call call;
    std::vector<uint8_t> reply;
    // Replies to the calls read so far, sent together once the input holds no further
    // whole call (see gatherReply), with the one descriptor among them.
    std::vector<uint8_t> replies;
    uint32_t gathered = 0;
    int gatheredFd = -1;
    uint32_t tagBase = 0;
    uint32_t connections = 0;
    GiveBackTimer giveBack; // watched with data.ptr pointing at it
    uint64_t wakes = 0;     // wake-ups for clients (calls, hang-ups, newcomers)
};

int64_t nowMs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1000000;
}

// Tags of one server's connections are distinct (an odd step modulo 2^20 visits every
// value); the random base makes those of two servers unrelated.
uint32_t nextTag(Server &server)
{
    for (;;) {
        uint32_t tag = (server.tagBase + ++server.connections * 0x9E37u) & 0xFFFFFu;
        if (tag) return tag;
    }
}

void acceptClients(Server &server)
{
    for (;;) {
        int fd = accept4(server.instance->listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        // Only the user who owns this server may use it.
        ucred peer{};
        socklen_t length = sizeof peer;
        if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != geteuid() ||
            server.sessions.size() >= kMaxSessions) {
            close(fd);
            continue;
        }
        auto session = std::make_unique<Session>();
        session->fd = fd;
        session->handles.tag = nextTag(server);
        session->input.resize(kInitialInput);
        epoll_event watch{};
        watch.events = EPOLLIN;
        watch.data.ptr = session.get();
        if (epoll_ctl(server.poller, EPOLL_CTL_ADD, fd, &watch) != 0) {
            close(fd);
            continue;
        }
        server.sessions.push_back(std::move(session));
    }
}

bool answerHello(Session &session, const uint8_t *body, size_t size)
{
    protocol::Reader in{body, size};
    uint32_t magic = in.get<uint32_t>();
    uint32_t version = in.get<uint32_t>();
    protocol::ReplyHeader reply{};
    reply.size = sizeof reply;
    bool match = in.ok && magic == protocol::kHelloMagic && version == protocol::kProtocolVersion;
    reply.status = match ? protocol::Status::Performed : protocol::Status::Refused;
    reply.result = uint64_t{protocol::kHelloMagic} << 32 | protocol::kProtocolVersion;
    // The hand-over area goes along with a welcome; without one the client waits on the
    // socket alone.
    int areaFd = -1;
    if (match && !session.handover && protocol::createHandover(&areaFd, &session.handover) != 0) areaFd = -1;
    int sent = protocol::sendMessage(session.fd, &reply, sizeof reply, areaFd, kSendTimeoutMs);
    if (areaFd >= 0) close(areaFd);
    if (sent != 0) return false;
    session.greeted = match;
    return true;
}

// Sends the gathered replies in one write and counts them in the hand-over area; false
// when the client does not take them.
bool sendReplies(Server &server, Session &session)
{
    if (server.gathered == 0) return true;
    int sent = protocol::sendMessage(session.fd, server.replies.data(), server.replies.size(), server.gatheredFd,
                                     kSendTimeoutMs);
    if (server.gatheredFd >= 0) close(server.gatheredFd);
    server.gatheredFd = -1;
    uint32_t count = server.gathered;
    server.gathered = 0;
    server.replies.clear();
    if (sent != 0) return false;
    session.calls += count;
    if (session.handover) protocol::countSent(session.handover->replies, count);
    return true;
}

void dropReplies(Server &server)
{
    if (server.gatheredFd >= 0) close(server.gatheredFd);
    server.gatheredFd = -1;
    server.gathered = 0;
    server.replies.clear();
}

// Adds the reply of the call just dispatched to those gathered. Calls that came in one
// write (a batch) are answered in one write: a client waiting for the last reply then
// wakes once, not once for every reply sent while it sleeps, and the descriptor of a new
// bitmap no longer splits the replies into two reads (the kernel ends a read after a
// descriptor). A second descriptor, or a large pile, sends what was gathered first.
bool gatherReply(Server &server, Session &session)
{
    Call &call = server.call;
    if (call.passFd >= 0 && server.gatheredFd >= 0 && !sendReplies(server, session)) return false;
    if (server.replies.empty())
        server.replies.swap(server.reply);
    else
        server.replies.insert(server.replies.end(), server.reply.begin(), server.reply.end());
    if (call.passFd >= 0) server.gatheredFd = call.passFd;
    call.passFd = -1;
    server.gathered++;
    return server.replies.size() < kGatherBytes || sendReplies(server, session);
}

// Handles every complete message in the session's input, gathering the replies; false
// drops the connection.
bool readMessages(Server &server, Session &session)
{
    while (session.have >= sizeof(protocol::RequestHeader)) {
        protocol::RequestHeader header;
        std::memcpy(&header, session.input.data(), sizeof header);
        if (header.size < sizeof header || header.size > protocol::kMaxMessage) return false;
        if (session.have < header.size) {
            if (session.input.size() < header.size) session.input.resize(header.size);
            return true;
        }
        const uint8_t *body = session.input.data() + sizeof header;
        size_t bodySize = header.size - sizeof header;
        if (header.type == protocol::MessageType::Hello) {
            if (!sendReplies(server, session) || !answerHello(session, body, bodySize)) return false;
        } else if (header.type == protocol::MessageType::Call && session.greeted) {
            dispatchCall(session, body, bodySize, header.nameLength, server.call, server.reply);
            if (!gatherReply(server, session)) return false;
        } else {
            return false;
        }
        size_t rest = session.have - header.size;
        std::memmove(session.input.data(), session.input.data() + header.size, rest);
        session.have = rest;
    }
    return true;
}

bool handleMessages(Server &server, Session &session)
{
    if (readMessages(server, session) && sendReplies(server, session)) return true;
    dropReplies(server);
    return false;
}

// Whether the client's next call comes within the watch (see handover.h): a client that
// works through a page calls again within microseconds, and finding its call here spares
// this process a sleep in poll and a wake-up. Only a client that watches for its replies
// is watched for: it has found that watching pays.
bool nextCallComes(const Session &session)
{
    return session.handover && session.handover->clientWatches.load(std::memory_order_relaxed) != 0 &&
           protocol::watchingPays() &&
           protocol::watchFor(session.handover->requests, session.calls, protocol::kWatchNs);
}

// Reads what the client sent; false when it has gone or broke the protocol. A read that
// leaves room in the buffer took everything there was, so it goes back to poll rather
// than spend another read on finding the socket empty, unless the client's next call
// comes while it is watched for.
bool serveClient(Server &server, Session &session)
{
    for (;;) {
        size_t room = session.input.size() - session.have;
        ssize_t n = recv(session.fd, session.input.data() + session.have, room, MSG_DONTWAIT);
        if (n == 0) return false;
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
        session.have += static_cast<size_t>(n);
        if (!handleMessages(server, session)) return false;
        if (static_cast<size_t>(n) < room && (session.have != 0 || !nextCallComes(session))) return true;
    }
}

void closeSession(Server &server, Session &session)
{
    epoll_ctl(server.poller, EPOLL_CTL_DEL, session.fd, nullptr);
    session.handles.releaseAll();
    close(session.fd);
    session.fd = -1;
    protocol::releaseHandover(session.handover);
    session.handover = nullptr;
}

} // namespace

int serve(Instance &instance, int idleMs, const volatile sig_atomic_t *stop, const sigset_t *waitMask)
{
    Server server;
    server.instance = &instance;
    if (getrandom(&server.tagBase, sizeof server.tagBase, 0) != sizeof server.tagBase)
        server.tagBase = static_cast<uint32_t>(nowMs()) ^ static_cast<uint32_t>(getpid()) << 8;

    server.poller = epoll_create1(EPOLL_CLOEXEC);
    epoll_event listening{};
    listening.events = EPOLLIN;
    listening.data.ptr = nullptr;
    if (server.poller < 0 || epoll_ctl(server.poller, EPOLL_CTL_ADD, instance.listenFd, &listening) != 0) {
        int e = errno;
        if (server.poller >= 0) close(server.poller);
        return e;
    }

    // Without the timer the freed memory is only kept (see memory.h).
    epoll_event timer{};
    timer.events = EPOLLIN;
    timer.data.ptr = &server.giveBack;
    if (openGiveBackTimer(server.giveBack) == 0 &&
        epoll_ctl(server.poller, EPOLL_CTL_ADD, server.giveBack.fd, &timer) != 0)
        closeGiveBackTimer(server.giveBack);

    int64_t idleSince = nowMs();
    while (!*stop) {
        int timeoutMs = -1;
        if (server.sessions.empty()) {
            int64_t left = idleSince + idleMs - nowMs();
            if (left <= 0) break;
            timeoutMs = static_cast<int>(std::min<int64_t>(left, INT_MAX));
        }
        server.events.resize(server.sessions.size() + 2);
        int ready = epoll_pwait(server.poller, server.events.data(), static_cast<int>(server.events.size()), timeoutMs,
                                waitMask);
        if (ready < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            closeGiveBackTimer(server.giveBack);
            close(server.poller);
            return e;
        }
        bool newcomers = false, expired = false;
        for (int i = 0; i < ready; ++i) {
            void *source = server.events[static_cast<size_t>(i)].data.ptr;
            if (source == &server.giveBack)
                expired = true;
            else if (source)
                static_cast<Session *>(source)->ready = true;
            else
                newcomers = true;
        }
        if (ready > (expired ? 1 : 0)) noteWake(server.giveBack, ++server.wakes);
        if (expired) timerExpired(server.giveBack, server.wakes);
        // Clients first, in the order they came; newcomers join the next round.
        size_t count = server.sessions.size();
        size_t kept = 0;
        for (size_t i = 0; i < count; ++i) {
            Session &s = *server.sessions[i];
            bool alive = true;
            if (s.ready) alive = serveClient(server, s);
            s.ready = false;
            if (!alive) {
                closeSession(server, s);
                server.sessions[i].reset();
            } else if (kept++ != i) {
                server.sessions[kept - 1] = std::move(server.sessions[i]);
            }
        }
        server.sessions.resize(kept);
        if (newcomers) acceptClients(server);
        if (server.sessions.empty() && kept != count) idleSince = nowMs();
    }

    // New clients must not queue up behind a server on its way out.
    stopListening(instance);
    for (auto &s : server.sessions) closeSession(server, *s);
    server.sessions.clear();
    closeGiveBackTimer(server.giveBack);
    close(server.poller);
    return 0;
}

} // namespace engine::server
