// How the server keeps the memory the engine frees: rendering a page allocates megabytes
// (decoded images, scan lines) and frees them again, and giving them back to the system
// after every call makes the next call fault every page in afresh. So freed memory stays
// with the process while clients keep calling, and goes back once they have paused.
#pragma once

#include <cstdint>

namespace engine::server {

// Keeps freed blocks for reuse: large blocks come from the heap rather than mappings of
// their own, and the heap is not shrunk after each free. Called once, before the engine
// starts.
void keepFreedMemory();

// Gives the freed memory back once a whole period has passed without the server waking
// for a client: a timer descriptor the server's wait watches, armed at most once a
// period, so that calls cost no more system calls and an idle server no wake-ups.
struct GiveBackTimer {
    int fd = -1;
    bool armed = false;
    uint64_t wakesAtArm = 0; // the server's wake-ups for clients when the timer was armed
};
inline constexpr int kGiveBackAfterMs = 1000;

// Makes the timer descriptor (close-on-exec, non-blocking). Returns 0 or an errno value.
int openGiveBackTimer(GiveBackTimer &timer);
void closeGiveBackTimer(GiveBackTimer &timer);
// After a wake-up for clients (`wakes` counts them): arms the timer unless it is armed.
void noteWake(GiveBackTimer &timer, uint64_t wakes);
// When the timer's descriptor is readable: gives the memory back if the server did not
// wake for clients during the period, else arms the timer for another period.
void timerExpired(GiveBackTimer &timer, uint64_t wakes);

} // namespace engine::server
