// The watcher: a thread that sleeps until the display connection has
// something to read, then raises the signals of the applications whose
// windows are shown (the host's wait ends and the pump reads the events on
// the script's thread). It then sleeps until the pump has read them and
// re-armed it, so it never spins; nothing here polls with a timeout but the
// accessibility bus's next timer, when it has one. While the bus runs, the
// watcher sleeps on its file descriptors too (the pump serves them). The
// requesters' own loops sleep on the host's signal word the same way.
#include "presenter.h"

#include "a11y/a11y.h"

#include "base/signal_bits.h"
#include "base/world.h"

#include <SDL_syswm.h>

#include <X11/Xlib.h>
#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace tk {

namespace {

// The file descriptor of the display connection SDL uses, or -1.
int displayDescriptor(SDL_Window *any)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(any, &info)) return -1;
    if (info.subsystem == SDL_SYSWM_X11) return XConnectionNumber(info.info.x11.display);
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
    if (info.subsystem == SDL_SYSWM_WAYLAND) {
        // SDL loads the Wayland client library itself; ask the loaded one.
        void *client = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
        using GetFd = int (*)(void *);
        auto getFd = client ? reinterpret_cast<GetFd>(dlsym(client, "wl_display_get_fd")) : nullptr;
        const int fd = getFd ? getFd(info.info.wl.display) : -1;
        if (client) dlclose(client);
        return fd;
    }
#endif
    return -1;
}

void watch(Presenter *p)
{
    std::vector<pollfd> fds;
    for (;;) {
        fds.assign({{p->control[0], POLLIN, 0}, {p->displayFd, POLLIN, 0}});
        const bool armed = p->armed.load();
        int timeout = -1;
        if (armed) {
            const std::lock_guard<std::mutex> hold(p->busLock);
            fds.insert(fds.end(), p->busFds.begin(), p->busFds.end());
            timeout = p->busTimeoutMs;
        }
        const nfds_t count = armed ? nfds_t(fds.size()) : 1;
        const int ready = poll(fds.data(), count, timeout);
        if (ready < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[0].revents) {
            char c = 0;
            if (read(p->control[0], &c, 1) != 1 || c == 'q') return;
            continue;
        }
        if (armed) {
            p->armed.store(false);
            // Only a program that waits on a signal word of its own needs waking.
            if (const SignalBackend *backend = world().signals.backend)
                backend->raise(p->wakeBits.load() | p->ownSignal.load());
        }
    }
}

} // namespace

void startWatcher(Presenter *p, SDL_Window *any)
{
    p->displayFd = displayDescriptor(any);
    if (p->displayFd < 0 || pipe2(p->control, O_CLOEXEC) != 0) {
        p->displayFd = -1;
        return;
    }
    p->armed.store(true);
    p->watcher = std::thread(watch, p);
    a11yStart();
}

void rearmWatcher(Presenter *p)
{
    if (p->displayFd < 0) return;
    // The bus's work is served here; its descriptors may differ each time, so the watcher takes them anew.
    std::vector<pollfd> bus;
    int timeout = -1;
    const bool busRuns = a11yPollSet(bus, timeout);
    if (busRuns) {
        const std::lock_guard<std::mutex> hold(p->busLock);
        p->busFds = std::move(bus);
        p->busTimeoutMs = timeout;
    }
    if (p->armed.exchange(true) && !busRuns) return;
    const char c = 'r';
    if (write(p->control[1], &c, 1) != 1) p->armed.store(false);
}

bool waitDesktop(Presenter *p)
{
    // The signal the watcher raises is taken before it is re-armed: a wake-up in between is not lost.
    const SignalBackend *backend = world().signals.backend;
    if (!p->ownSignal.load() && backend && backend->wait) p->ownSignal.store(allocSignal());
    rearmWatcher(p);
    // Events the display connection already read wait in SDL's queue, where the watcher cannot see them.
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return false;
    const uint32_t own = p->ownSignal.load();
    if (p->displayFd < 0 || !own || !backend || !backend->wait) {
        // No host signal word to sleep on (nor a break that could come): SDL's own blocking wait.
        SDL_WaitEvent(nullptr);
        return false;
    }
    // The watcher raises the presenter's bit when the display has something to say; the host's break ends the wait too.
    const uint32_t got = backend->wait(own | kBreakSignal);
    if (!(got & kBreakSignal)) return false;
    backend->raise(kBreakSignal); // the host sees the break as well
    return true;
}

void stopWatcher(Presenter *p)
{
    if (p->displayFd < 0) return;
    const char c = 'q';
    if (write(p->control[1], &c, 1) == 1 && p->watcher.joinable()) p->watcher.join();
    close(p->control[0]);
    close(p->control[1]);
    p->control[0] = p->control[1] = -1;
    p->displayFd = -1;
}

} // namespace tk
