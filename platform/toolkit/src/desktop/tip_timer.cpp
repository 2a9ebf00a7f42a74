// The desktop's clock for tooltips, and the one wake-up a tooltip needs: a
// one-shot SDL timer that raises the signals of the applications whose
// windows are shown, so the host's wait ends and the pump shows the tooltip.
// A new rest replaces the timer; nothing repeats.
#include "base/world.h"
#include "interact/feedback.h"
#include "presenter.h"

#include <SDL.h>

namespace tk {

namespace {

Uint32 wake(Uint32, void *bits)
{
    // The timer's thread: only the host's signal service, which may be called from any thread.
    if (const SignalBackend *backend = world().signals.backend)
        backend->raise(uint32_t(reinterpret_cast<uintptr_t>(bits)));
    return 0;
}

} // namespace

bool desktopClock(uint64_t *nowMs)
{
    const DesktopState &d = world().desktop;
    if (d.mode != 1 || !d.presenter) return false;
    *nowMs = SDL_GetTicks64();
    return true;
}

void desktopWakeAfter(uint64_t ms)
{
    DesktopState &d = world().desktop;
    if (d.mode != 1 || !d.presenter || !world().signals.backend) return;
    if (d.tipTimer) SDL_RemoveTimer(d.tipTimer);
    d.tipTimer = 0;
    if (ms == 0) return;
    const uintptr_t bits = d.presenter->wakeBits.load();
    d.tipTimer = SDL_AddTimer(Uint32(ms), wake, reinterpret_cast<void *>(bits));
}

} // namespace tk
