// The signal word: one process-wide set of 32 bits, raised from any thread or
// from a POSIX signal handler, taken and waited for by the script's thread.
// Raising also writes to an eventfd, so a wait sleeps in poll() and wakes at
// once when a bit arrives. Ctrl-C (SIGINT) raises the break bit and makes the
// running Lua code stop at its next instruction.
#include "host.h"

extern "C" {
#include <lauxlib.h>
}

#include <atomic>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace host {
namespace {

std::atomic<uint32_t> g_word{0};
std::atomic<int> g_wakeFd{-1};
std::atomic<lua_State *> g_script{nullptr}; // the state a break stops; null outside the script's run
bool g_breakReceived = false;               // a wait handed the break bit back to the host

static_assert(std::atomic<uint32_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free &&
                  std::atomic<lua_State *>::is_always_lock_free,
              "the signal handler needs lock-free atomics");

void wake()
{
    int fd = g_wakeFd.load();
    if (fd < 0) return;
    int saved = errno; // a signal handler must leave errno as it found it
    uint64_t one = 1;
    ssize_t written = write(fd, &one, sizeof one);
    (void)written; // a full counter already wakes every waiter
    errno = saved;
}

// Runs in Lua code once the break arrived: the first Lua instruction, call or return reached stops the script.
void break_hook(lua_State *L, lua_Debug *ar)
{
    // Only inside a Lua function: failing inside a C function (an error's message handler) would lose the break.
    if (!lua_getinfo(L, "S", ar) || ar->what[0] == 'C') return;
    if (!take_break()) { // a loop reported this break already
        lua_sethook(L, nullptr, 0, 0);
        return;
    }
    raise_error(L, KS_ERR_BREAK);
}

void on_interrupt(int)
{
    raise_signals(KS_SIGNAL_BREAK);
    if (lua_State *L = g_script.load()) lua_sethook(L, break_hook, LUA_MASKCALL | LUA_MASKRET | LUA_MASKCOUNT, 1);
}

} // namespace

void raise_signals(uint32_t bits)
{
    // Only a bit that was clear wakes: the one who set a bit already set also woke the waiter for it.
    if ((g_word.fetch_or(bits) & bits) != bits) wake();
}

uint32_t take_signals(uint32_t mask) { return g_word.fetch_and(~mask) & mask; }
uint32_t peek_signals(uint32_t mask) { return g_word.load() & mask; }

uint32_t wait_signals(uint32_t mask)
{
    if (!mask) return 0; // nothing could ever end the wait
    for (;;) {
        if (uint32_t got = take_signals(mask)) return got;
        int fd = g_wakeFd.load();
        if (fd < 0) return 0;
        // A bit raised after the take above has already counted the eventfd up, so poll returns at once.
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, -1) > 0) {
            uint64_t count;
            ssize_t got = read(fd, &count, sizeof count);
            (void)got; // non-blocking: nothing to read means another reader drained it
        }
    }
}

int start_signals(lua_State *L)
{
    int fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (fd < 0) return -1;
    g_wakeFd.store(fd);
    g_script.store(L);
    struct sigaction action {};
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return sigaction(SIGINT, &action, nullptr);
}

void end_script_breaks()
{
    // Ctrl-C from now on only sets the bit: teardown (finalisers, the memory report) runs to its end.
    if (lua_State *L = g_script.exchange(nullptr)) lua_sethook(L, nullptr, 0, 0);
}

void note_break() { g_breakReceived = true; }

bool take_break()
{
    bool got = (take_signals(KS_SIGNAL_BREAK) != 0) | g_breakReceived;
    g_breakReceived = false;
    if (!got) return false;
    if (lua_State *L = g_script.load()) lua_sethook(L, nullptr, 0, 0);
    take_signals(KS_SIGNAL_BREAK); // a Ctrl-C that came while the hook went is the same break
    return true;
}

} // namespace host
