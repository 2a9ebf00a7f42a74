// The round trip of one engine call over the connection.
#include "engine_call.h"

#include "connection.h"
#include "engine_cache.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace engine::binding {

namespace {

// Reused by every call, so steady traffic does not allocate.
std::vector<uint8_t> request;
std::vector<uint8_t> reply;

// How the round trips of one operation went with and without watching for the reply
// (see handover.h). Watching pays where processors stand idle, since waking from a
// blocking read is then slow; on a busy machine, where a process waits for a processor
// anyway, it only takes one from the server (which is often woken on the watcher's own
// processor). So each operation goes the way that has been faster for it, and now and
// then goes the other way once to keep that figure current: after kFirstGap calls, and
// twice as many after every try that confirms the choice, up to kLongestGap.
struct WayTimes {
    double watched = 0; // moving averages of the round trip in ns, 0 until measured
    double blocked = 0;
    uint32_t untilTry = 0; // calls before the next try of the other way
    uint32_t gap = 0;      // the calls between tries
};
WayTimes wayTimes[protocol::kOperationCount];
constexpr uint32_t kFirstGap = 16;
constexpr uint32_t kLongestGap = 4096;

// Calls waiting to go with the next one (callLater), made on the connection `laterSession`.
constexpr size_t kMostLater = 8;
struct Later {
    Op op;
    Value handle;
};
std::vector<Later> later;
uint64_t laterSession = 0;

bool watchingFaster(const WayTimes &t) { return t.watched <= t.blocked; }

bool chooseWatch(WayTimes &t)
{
    if (t.blocked == 0) return false;
    if (t.watched == 0) return true;
    if (t.untilTry > 0) {
        t.untilTry--;
        return watchingFaster(t);
    }
    return !watchingFaster(t);
}

void record(WayTimes &t, bool watched, std::chrono::steady_clock::duration spent)
{
    double ns = static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count());
    double &average = watched ? t.watched : t.blocked;
    // One round trip that lost the processor counts no more than four usual ones.
    if (average > 0 && ns > 4 * average) ns = 4 * average;
    bool tried = t.watched > 0 && t.blocked > 0 && t.untilTry == 0;
    bool before = watchingFaster(t);
    average = average == 0 ? ns : average + (ns - average) / 4;
    if (!tried) return;
    t.gap = watchingFaster(t) == before ? std::min(t.gap * 2 + kFirstGap, kLongestGap) : kFirstGap;
    t.untilTry = t.gap;
}

// One exchange, watched or not as the operation's figures say.
int timedExchange(Op op, int *fd)
{
    if (!client::canWatch()) return client::exchange(request, reply, fd, false);
    WayTimes &times = wayTimes[static_cast<size_t>(op)];
    bool watch = chooseWatch(times);
    auto start = std::chrono::steady_clock::now();
    int e = client::exchange(request, reply, fd, watch);
    if (e == 0) record(times, watch, std::chrono::steady_clock::now() - start);
    return e;
}

// Connects first when the operation can do without earlier handles (a call that names
// handles cannot succeed on a new connection, so it never starts a server), sends, waits,
// and decodes.
Outcome callNow(Op op, const Value *args, int *receivedFd)
{
    const protocol::Operation &row = protocol::operation(op);
    if (receivedFd) *receivedFd = -1;
    if (!client::connected() && (protocol::needsHandles(row) || client::connect() != 0)) return {};
    if (!encodeRequest(row, args, request)) return {};
    // Only a caller that takes a descriptor has one received (see receiveMessage).
    int fd = -1;
    if (timedExchange(op, receivedFd ? &fd : nullptr) != 0) return {};
    protocol::ReplyHeader header;
    std::memcpy(&header, reply.data(), sizeof header);
    if (header.status != protocol::Status::Performed) {
        if (fd >= 0) close(fd);
        return {};
    }
    protocol::Reader in{reply.data() + sizeof header, reply.size() - sizeof header};
    decodeOutputs(row, args, in);
    if (receivedFd)
        *receivedFd = fd;
    else if (fd >= 0)
        close(fd);
    return {true, header.result};
}

// The requests of `calls` in one write, their replies read in order.
void exchangeAll(const Request *calls, size_t count, Outcome *outcomes, int *receivedFd)
{
    static std::vector<uint8_t> one;
    std::fill(outcomes, outcomes + count, Outcome{});
    if (receivedFd) *receivedFd = -1;
    if (count == 0) return;
    bool namesHandles = false;
    request.clear();
    for (size_t i = 0; i < count; ++i) {
        const protocol::Operation &row = protocol::operation(calls[i].op);
        namesHandles = namesHandles || protocol::needsHandles(row);
        if (!encodeRequest(row, calls[i].args, one)) return;
        request.insert(request.end(), one.begin(), one.end());
    }
    if (request.size() > protocol::kMaxMessage) return;
    if (!client::connected() && (namesHandles || client::connect() != 0)) return;
    int fd = -1;
    if (client::exchange(request, reply, receivedFd ? &fd : nullptr, false, count) != 0) return;
    // Each reply is whole (receiveMessages saw to that): its size word leads it.
    size_t at = 0;
    for (size_t i = 0; i < count; ++i) {
        protocol::ReplyHeader header;
        std::memcpy(&header, reply.data() + at, sizeof header);
        if (header.status == protocol::Status::Performed) {
            protocol::Reader in{reply.data() + at + sizeof header, header.size - sizeof header};
            decodeOutputs(protocol::operation(calls[i].op), calls[i].args, in);
            outcomes[i] = {true, header.result};
        }
        at += header.size;
    }
    // A descriptor comes only with the reply of FPDFBitmap_Create, one call at most.
    size_t taker = 0;
    while (taker < count && calls[taker].op != Op::FPDFBitmap_Create) ++taker;
    if (taker == count) taker = count - 1;
    if (receivedFd && outcomes[taker].performed)
        *receivedFd = fd;
    else if (fd >= 0)
        close(fd);
}

// The waiting calls (callLater), then `calls`, in one exchange; outcomes of `calls` only.
void sendWithLater(const Request *calls, size_t count, Outcome *outcomes, int *receivedFd)
{
    static std::vector<Request> all;
    static std::vector<Outcome> got;
    all.clear();
    // Calls of a connection that has gone have nothing left to release.
    if (client::connected() && laterSession == client::lastSession())
        for (const Later &l : later) all.push_back({l.op, &l.handle});
    size_t first = all.size();
    all.insert(all.end(), calls, calls + count);
    got.resize(all.size());
    exchangeAll(all.data(), all.size(), got.data(), receivedFd);
    later.clear();
    std::copy(got.begin() + static_cast<std::ptrdiff_t>(first), got.end(), outcomes);
}

} // namespace

void callLater(Op op, uint64_t handle)
{
    if (!later.empty() && laterSession != client::lastSession()) later.clear();
    laterSession = client::lastSession();
    later.push_back({op, word(handle)});
    if (later.size() == kMostLater) sendWithLater(nullptr, 0, nullptr, nullptr);
}

void dropLaterCalls() { later.clear(); }

Outcome call(Op op, const Value *args, int *receivedFd)
{
    if (op != Op::FPDFText_FindStart) sendDeferredClose();
    if (later.empty()) return callNow(op, args, receivedFd);
    const Request one{op, args};
    Outcome outcome;
    sendWithLater(&one, 1, &outcome, receivedFd);
    return outcome;
}

void callAll(const Request *calls, size_t count, Outcome *outcomes, int *receivedFd)
{
    sendDeferredClose();
    sendWithLater(calls, count, outcomes, receivedFd);
}

double callDouble(Op op, std::initializer_list<Value> args)
{
    uint64_t bits = callWord(op, args);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

} // namespace engine::binding
