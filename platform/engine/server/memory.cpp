/*
 * Puts freed memory back only after a quiet period: keepFreedMemory sets the allocator's limits
 * once, noteWake arms the timer after client wake-ups, and timerExpired compares the wake count
 * with the one saved at arming, trimming the heap only if they match.
 */
#include "memory.h"

#include <cerrno>
#include <malloc.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace engine::server {
namespace {

void arm(GiveBackTimer &timer, uint64_t wakes)
{
    itimerspec period{};
    period.it_value.tv_sec = kGiveBackAfterMs / 1000;
    period.it_value.tv_nsec = (kGiveBackAfterMs % 1000) * 1000000L;
    // A failed arm leaves armed false, so the next noteWake tries again.
    timer.armed = timerfd_settime(timer.fd, 0, &period, nullptr) == 0;
    timer.wakesAtArm = wakes;
}

} // namespace

void keepFreedMemory()
{
    // Explicit values also stop the allocator from moving these limits by itself.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
}

int openGiveBackTimer(GiveBackTimer &timer)
{
    timer.fd = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
    return timer.fd < 0 ? errno : 0;
}

void closeGiveBackTimer(GiveBackTimer &timer)
{
    if (timer.fd >= 0) close(timer.fd);
    timer = GiveBackTimer{};
}

void noteWake(GiveBackTimer &timer, uint64_t wakes)
{
    if (!timer.armed && timer.fd >= 0) arm(timer, wakes);
}

void timerExpired(GiveBackTimer &timer, uint64_t wakes)
{
    uint64_t expirations;
    // The descriptor is non-blocking, so this read fails instead of blocking and the timer stays
    // armed.
    if (read(timer.fd, &expirations, sizeof expirations) < 0) return; // not expired after all
    timer.armed = false;
    // Clients woke the server during the period, so it waits a fresh period from the current
    // count.
    if (wakes != timer.wakesAtArm)
        arm(timer, wakes);
    else
        malloc_trim(0);
}

} // namespace engine::server
