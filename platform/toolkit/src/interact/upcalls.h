// The few calls the input handling makes against the layer order: it reaches
// the desktop only through this table, which desktop/upcalls.cpp fills.
#pragma once

#include <cstdint>

namespace tk {

struct InteractUpcalls {
    // desktop: the desktop's clock and a one-shot wake-up of the pump
    // (desktop/tip_timer.cpp, declared in feedback.h).
    bool (*desktopClock)(uint64_t *nowMs);
    void (*desktopWakeAfter)(uint64_t ms);
};

extern const InteractUpcalls kInteractUpcalls;

} // namespace tk
