// The hand-over area one connection's two ends share: a small memfd the server makes for
// each client at the hello and passes along with its answer.
//
// The area also shows whether the server still serves the connection, without a system
// call: the server holds a robust, process-shared mutex in it for as long as it does, and
// when the server dies the kernel marks the mutex as left by a dead owner.
//
// Requests and replies still travel whole on the socket; the area only tells the other
// side, through two counters, that a message has been written there. A side that has just
// sent, and expects an answer within microseconds, watches the counter for a short,
// bounded while before it blocks on the socket: a reply that comes in that time is read
// at once, without the sleep and wake-up that a blocking read costs. Nobody watches while
// no call is outstanding, so an idle client and an idle server use no processor time.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <pthread.h>

namespace engine::protocol {

struct Handover {
    std::atomic<uint32_t> requests; // calls the client has sent whole
    uint8_t apart[60];              // keeps the two counters on separate cache lines
    std::atomic<uint32_t> replies;  // replies the server has sent whole
    uint8_t apart2[60];
    pthread_mutex_t serving; // held by the server while it serves the connection
    // Whether the client watches for the reply to its latest call, and so likely calls
    // again soon: the server then watches for that next call.
    std::atomic<uint32_t> clientWatches;
};
static_assert(std::atomic<uint32_t>::is_always_lock_free, "the counters are shared between processes");

inline constexpr size_t kHandoverBytes = 4096;
static_assert(sizeof(Handover) <= kHandoverBytes);

// How long a side watches for its peer's next message before blocking on the socket:
// long enough for a reply to a call that works through a page of text.
inline constexpr int64_t kWatchNs = 50000;

// Whether watching can pay: not when this process may run on only one processor, where
// watching would only keep the peer from running.
bool watchingPays();

// Counts messages sent whole.
inline void countSent(std::atomic<uint32_t> &counter, uint32_t count = 1)
{
    counter.fetch_add(count, std::memory_order_release);
}

// Watches `counter` for up to `ns` nanoseconds until it has gone past `seen` (the
// messages already taken); true when it did. The peer bumps the counter only after the
// message is on the socket, so a true answer means a read finds it there.
bool watchFor(const std::atomic<uint32_t> &counter, uint32_t seen, int64_t ns);

// Makes an area (a sealed memfd of kHandoverBytes) and maps it. Returns 0 or an errno
// value.
int createHandover(int *fd, Handover **area);

// The server's side: lets go of the area (the mutex first) and unmaps it.
void releaseHandover(Handover *area);

// Maps an area received as `fd` (the descriptor is closed); null when it is not one.
Handover *mapHandover(int fd);

// Whether the server still serves the connection of the area: false once it died or let
// go of the connection. Costs no system call while the server serves it.
bool stillServed(Handover *area);

// The client's side: unmaps the area.
void unmapHandover(Handover *area);

} // namespace engine::protocol
