// What the pointer's place shows without a press: the widget under it lit a
// shade lighter (hover.cpp), and its help text in a small box after the
// pointer rested on it (tooltip.cpp).
#pragma once

#include <cstdint>

namespace tk {

struct Object;

// The pointer moved to (x, y) of a window (window coordinates) over `hit`
// (null: over no widget, or out of the window). Both draw what changed.
void hoverAt(Object *window, Object *hit, int x, int y);
void restAt(Object *window, Object *hit, int x, int y, uint64_t timeMs);
// The widget lit by the pointer now, or null; where the pointer is in it.
Object *hovered();
bool hoveredAt(Object *object, int *x, int *y);
// A press or a key: the tooltip goes, and comes back only after the pointer
// moved on to another widget.
void dismissTooltip();
// Called by the pump: shows the tooltip once the pointer rested long enough.
void updateTooltip();

// The desktop's clock and a one-shot wake-up of the pump after `ms` (0: the
// one armed is taken back) (desktop/tip_timer.cpp); headless the clock is the
// simulated one and nothing is armed.
bool desktopClock(uint64_t *nowMs);
void desktopWakeAfter(uint64_t ms);

} // namespace tk
