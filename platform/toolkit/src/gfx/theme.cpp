// The frame table, font choice and scale of the layer's look.
#include "toolkit/theme.h"

#include "gfx/theme.h"
#include "upcalls.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tk {

namespace {

// One row per frame kind, in the order of FrameKind.
const FrameSpec kFrames[] = {
    {0, {0, 0, 0, 0}, kBevelNone, false},     // none
    {2, {4, 4, 2, 2}, kBevelRaised, false},   // button
    {2, {1, 1, 1, 1}, kBevelRaised, false},   // image button
    {2, {3, 3, 2, 2}, kBevelRecessed, false}, // text
    {2, {3, 3, 2, 2}, kBevelRecessed, true},  // string
    {2, {2, 2, 2, 2}, kBevelRecessed, true},  // read list
    {2, {2, 2, 2, 2}, kBevelRecessed, true},  // input list
    {2, {1, 1, 1, 1}, kBevelRecessed, false}, // prop
    {2, {1, 1, 1, 1}, kBevelRecessed, true},  // gauge
    {2, {4, 4, 4, 4}, kBevelEtched, false},   // group
    {2, {2, 2, 2, 2}, kBevelRaised, false},   // pop-up
    {0, {0, 0, 0, 0}, kBevelNone, false},     // virtual
    {2, {1, 1, 1, 1}, kBevelRecessed, false}, // slider
    {2, {1, 1, 1, 1}, kBevelRaised, false},   // knob
    {1, {1, 1, 1, 1}, kBevelRecessed, false}, // drag
};

constexpr size_t kFrameCount = sizeof kFrames / sizeof kFrames[0];

// KESTRUNE_SCALE, when it holds a usable number; 0 otherwise.
double scaleSetting()
{
    const char *text = getenv("KESTRUNE_SCALE");
    if (!text || !*text) return 0;
    char *end = nullptr;
    const double value = strtod(text, &end);
    return *end == 0 && value >= 0.5 && value <= 4 ? value : 0;
}

double decideScale()
{
    if (const double set = scaleSetting()) return set;
    const double dpi = kGfxUpcalls.desktopDpi();
    return dpi > 0 ? std::clamp(dpi / 96.0, 0.5, 4.0) : 1.0;
}

} // namespace

double lookScale()
{
    static const double scale = decideScale();
    return scale;
}

int scaled(int pixels)
{
    const double scale = lookScale();
    if (scale == 1.0 || pixels == 0) return pixels;
    const int length = int(std::lround(pixels * scale));
    return pixels > 0 ? std::max(1, length) : length;
}

const FrameSpec &frameSpec(Word frame)
{
    static FrameSpec frames[kFrameCount];
    static const bool ready = [] {
        for (size_t i = 0; i < kFrameCount; ++i) {
            const FrameSpec &f = kFrames[i];
            frames[i] = FrameSpec{scaled(f.border),
                                  {scaled(f.inner[0]), scaled(f.inner[1]), scaled(f.inner[2]), scaled(f.inner[3])},
                                  f.style,
                                  f.field};
        }
        return true;
    }();
    (void)ready;
    return frames[frame < kFrameCount ? frame : 0];
}

int fontFromAttribute(Word value)
{
    switch (value) {
    case 1: return kFontFixed;
    case 2: return kFontTitle;
    case 3: return kFontBig;
    }
    return kFontNormal;
}

} // namespace tk
