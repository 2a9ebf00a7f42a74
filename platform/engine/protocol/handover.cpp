#include "handover.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <new>
#include <sched.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::protocol {
namespace {

int64_t nowNs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec;
}

// Tells the processor that this is a wait loop (it eases the load on the core's sibling).
inline void relax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

bool arrived(const std::atomic<uint32_t> &counter, uint32_t seen)
{
    return static_cast<int32_t>(counter.load(std::memory_order_acquire) - seen) > 0;
}

} // namespace

bool watchingPays()
{
    static const bool pays = [] {
        cpu_set_t set;
        CPU_ZERO(&set);
        return sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 1;
    }();
    return pays;
}

bool watchFor(const std::atomic<uint32_t> &counter, uint32_t seen, int64_t ns)
{
    if (arrived(counter, seen)) return true;
    const int64_t end = nowNs() + ns;
    do {
        // The clock is read once per round of looks: it costs more than a look.
        for (int i = 0; i < 32; ++i) {
            relax();
            if (arrived(counter, seen)) return true;
        }
    } while (nowNs() < end);
    return false;
}

int createHandover(int *fd, Handover **area)
{
    int made = memfd_create("sorvane-handover", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (made < 0) return errno;
    // Sealed at its size, so that neither side can pull the pages from under the other.
    void *p = MAP_FAILED;
    if (ftruncate(made, kHandoverBytes) != 0 ||
        fcntl(made, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) != 0 ||
        (p = mmap(nullptr, kHandoverBytes, PROT_READ | PROT_WRITE, MAP_SHARED, made, 0)) == MAP_FAILED) {
        int e = errno;
        close(made);
        return e;
    }
    auto *shared = new (p) Handover{};
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_setpshared(&attributes, PTHREAD_PROCESS_SHARED);
    pthread_mutexattr_setrobust(&attributes, PTHREAD_MUTEX_ROBUST);
    int e = pthread_mutex_init(&shared->serving, &attributes);
    pthread_mutexattr_destroy(&attributes);
    if (!e) e = pthread_mutex_lock(&shared->serving);
    if (e) {
        munmap(p, kHandoverBytes);
        close(made);
        return e;
    }
    *fd = made;
    *area = shared;
    return 0;
}

Handover *mapHandover(int fd)
{
    struct stat st;
    void *p = MAP_FAILED;
    int seals = fcntl(fd, F_GET_SEALS);
    // Only an area that cannot shrink under this side is mapped (a shrunk one would fault).
    if (fstat(fd, &st) == 0 && st.st_size == static_cast<off_t>(kHandoverBytes) && seals >= 0 &&
        (seals & F_SEAL_SHRINK))
        p = mmap(nullptr, kHandoverBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    return p == MAP_FAILED ? nullptr : static_cast<Handover *>(p);
}

void releaseHandover(Handover *area)
{
    if (!area) return;
    // Unlocked before the pages go: the thread's list of robust mutexes must not point
    // at memory that is no longer mapped.
    pthread_mutex_unlock(&area->serving);
    munmap(area, kHandoverBytes);
}

bool stillServed(Handover *area)
{
    int e = pthread_mutex_trylock(&area->serving);
    if (e == EBUSY) return true;
    // Taken: the owner died (EOWNERDEAD) or unlocked it. Given back at once, for the
    // same reason as in releaseHandover; a mutex of a dead owner stays unusable.
    if (e == 0 || e == EOWNERDEAD) pthread_mutex_unlock(&area->serving);
    return false;
}

void unmapHandover(Handover *area)
{
    if (area) munmap(area, kHandoverBytes);
}

} // namespace engine::protocol
