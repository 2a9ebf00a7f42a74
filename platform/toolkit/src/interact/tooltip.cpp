// Tooltips: a widget's help text (ShortHelp) in a small bordered box near the
// pointer, once the pointer has rested on the widget for half a second. The
// box is drawn into the window, placed so the window's edge does not cut it,
// and goes when the pointer leaves the widget, presses or the window redraws.
// Only a resting pointer over a widget with help arms the one wake-up the
// desktop needs to show it in time.
#include "base/class_support.h"
#include "base/world.h"
#include "feedback.h"
#include "gfx/screen.h"
#include "toolkit/draw.h"
#include "toolkit/input.h"
#include "toolkit/layout.h"
#include "toolkit/screen.h"
#include "toolkit/text.h"
#include "toolkit/theme.h"
#include "upcalls.h"

#include <algorithm>

namespace tk {

namespace {

constexpr uint64_t kTipDelayMs = 500;
constexpr uint64_t kDismissed = ~uint64_t(0); // the rest a press ended: no tooltip until the pointer moves on
constexpr Scaled kTipPadX{5}, kTipPadY{3};
constexpr int kBelowPointer = 20; // clear of the pointer's arrow

const char *helpOf(Object *object)
{
    const char *help = reinterpret_cast<const char *>(getOr(object, attr::ShortHelp, 0));
    return help && *help ? help : nullptr;
}

// The help of a widget at a window point: a part's own (a button of a
// button bar, *part its number), else the widget's (*part -1).
const char *helpAt(Object *object, int x, int y, SWord *part)
{
    *part = -1;
    if (const Word text = doMethod(object, kMethodHelpAt, Word(x), Word(y), reinterpret_cast<Word>(part)))
        return reinterpret_cast<const char *>(text);
    *part = -1;
    return helpOf(object);
}

// The innermost widget around `hit` with help there.
Object *helpOwner(Object *window, Object *hit, int x, int y, SWord *part)
{
    for (Object *o = hit; o && o != window; o = o->parent)
        if (helpAt(o, x, y, part)) return o;
    *part = -1;
    return nullptr;
}

void hideShown()
{
    TooltipState &t = world().tooltip;
    Object *window = t.window.get();
    t.window.clear();
    t.text.clear();
    // The window draws itself anew where the box stood.
    if (window && getOr(window, attr::WinOpen, 0)) redraw(window, kDrawObject);
}

void drawTip(Object *window, const std::string &text, int px, int py)
{
    RastPort *rp = reinterpret_cast<RastPort *>(getOr(window, attr::WinRastPort, 0));
    if (!rp) return;
    TextOptions o;
    const TextExtent e = measureText(text.c_str(), o);
    const int width = e.width + 2 * kTipPadX + 2, height = e.height + 2 * kTipPadY + 2;
    // Inside the window's borders (the desktop shows only that part).
    auto word = [window](Word attribute) { return int(SWord(getOr(window, attribute, 0))); };
    const int left = word(attr::WinBorderLeft), top = word(attr::WinBorderTop);
    const int right = word(attr::WinBoxWidth) - word(attr::WinBorderRight);
    const int bottom = word(attr::WinBoxHeight) - word(attr::WinBorderBottom);
    // Below the pointer, or above it where the window ends; never past the right edge.
    const int x = std::max(left, std::min(px, right - width));
    int y = py + kBelowPointer;
    if (y + height > bottom) y = std::max(top, py - height - 4);
    const Rect box{x, y, width, height};
    rectFill(rp, box.x, box.y, box.x + width - 1, box.y + height - 1, kColShadow);
    rectFill(rp, box.x + 1, box.y + 1, box.x + width - 2, box.y + height - 2, kColTip);
    drawText(rp, Rect{box.x + 1 + kTipPadX, box.y + 1 + kTipPadY, e.width, e.height}, text.c_str(), o);
    noteDamage(window, box);
}

uint64_t nowMs()
{
    uint64_t now = 0;
    return kInteractUpcalls.desktopClock(&now) ? now : clockMs();
}

} // namespace

void restAt(Object *window, Object *hit, int x, int y, uint64_t timeMs)
{
    TooltipState &t = world().tooltip;
    SWord part = -1;
    Object *owner = window ? helpOwner(window, hit, x, y, &part) : nullptr;
    Object *before = t.owner.get();
    const bool same = owner == before && part == t.part;
    // Shown, or dismissed by a press: either stays so while the pointer is inside.
    if (same && (t.window.get() || t.restSinceMs == kDismissed)) return;
    if (!same && t.window.get()) hideShown();
    t.owner.set(owner);
    t.part = part;
    t.restSinceMs = timeMs;
    t.x = x;
    t.y = y;
    // The wake-up runs only while the pointer rests on a widget with help.
    kInteractUpcalls.desktopWakeAfter(owner ? kTipDelayMs : 0);
}

void dismissTooltip()
{
    TooltipState &t = world().tooltip;
    if (t.window.get()) hideShown();
    t.restSinceMs = kDismissed;
    kInteractUpcalls.desktopWakeAfter(0);
}

void updateTooltip()
{
    TooltipState &t = world().tooltip;
    Object *owner = t.owner.get();
    if (!owner || t.window.get() || t.restSinceMs == kDismissed) return;
    const uint64_t now = nowMs();
    if (now < t.restSinceMs + kTipDelayMs) return;
    Object *window = windowOf(owner);
    SWord part = -1;
    const char *help = helpAt(owner, t.x, t.y, &part);
    if (!window || !help || !owner->shown || !getOr(window, attr::WinOpen, 0)) return;
    t.window.set(window);
    t.text = help;
    drawTip(window, t.text, t.x, t.y);
}

const char *tooltipText()
{
    TooltipState &t = world().tooltip;
    return t.window.get() ? t.text.c_str() : "";
}

} // namespace tk
