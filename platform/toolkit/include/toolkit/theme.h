// The layer's look: the colours every widget draws with, the fonts, and the
// frame kinds with their border and spacing sizes.
#pragma once

#include "toolkit/api.h"
#include "toolkit/base.h"

#include <cstdint>

namespace tk {

// The scale the look is drawn at: fonts, frames, spacing, margins and the
// widgets' own sizes are multiplied by it, so a window on a high-resolution
// desktop is as large to the eye as elsewhere and its text as crisp.
// KESTRUNE_SCALE (a number from 0.5 to 4) sets it; without it the desktop's
// resolution does (the X resource Xft.dpi, 96 being 1 and 192 being 2), and
// headless runs (no desktop) keep 1. Decided once, on first use.
//
// A length of the look at that scale, rounded; never below 1 for a positive one.
TK_API int scaled(int pixels);
// A length of the look as a constant, scaled where it is read:
// `constexpr Scaled kGap{4};` reads as scaled(4).
struct Scaled {
    int pixels;
    operator int() const { return scaled(pixels); }
};

// Colours, 0xRRGGBB.
constexpr uint32_t kColBackground = 0xC8C8C8; // windows and groups
constexpr uint32_t kColShine = 0xFFFFFF;      // lit edges
constexpr uint32_t kColShadow = 0x5A5A5A;     // dark edges
constexpr uint32_t kColText = 0x000000;
constexpr uint32_t kColField = 0xFFFFFF;    // text fields, lists
constexpr uint32_t kColFill = 0x4A78B8;     // selection, gauges, knobs, active title bar
constexpr uint32_t kColFillText = 0xFFFFFF; // text on the fill colour
constexpr uint32_t kColPressed = 0xA8A8A8;  // a pressed button
constexpr uint32_t kColHover = 0xD8D8D8;    // a button under the pointer: a shade lighter
constexpr uint32_t kColFocus = 0x2F6BD0;    // the focus ring: a strong blue, seen at a glance
constexpr uint32_t kColTip = 0xFFFFE1;      // a tooltip's background
constexpr uint32_t kColGhost = 0x8C8C8C;    // disabled widgets
constexpr uint32_t kColTitleInactive = 0x8C96A0;
constexpr uint32_t kColScreen = 0x566C80; // the screen behind the windows

// A Background value 0x01RRGGBB is a plain colour; 0 takes the parent's.
constexpr Word kBackgroundRgb = 0x01000000;

constexpr uint32_t kThemeColours[] = {kColBackground, kColText,    kColShine, kColShadow,        kColFill,
                                      kColField,      kColPressed, kColGhost, kColTitleInactive, kColScreen};
constexpr int kThemeColourCount = int(sizeof kThemeColours / sizeof kThemeColours[0]);

// Fonts: fixed faces at fixed pixel sizes (times the look's scale), the
// same on every run.
enum FontKind : int {
    kFontNormal = 0, // DejaVu Sans 12 px: labels, buttons, lists
    kFontFixed = 1,  // DejaVu Sans Mono 12 px
    kFontTitle = 2,  // DejaVu Sans Bold 12 px: window and frame titles
    kFontBig = 3,    // DejaVu Sans 16 px
};

// Frame kinds of the Frame attribute.
enum FrameKind : int {
    kFrameNone = 0,
    kFrameButton = 1,
    kFrameImageButton = 2,
    kFrameText = 3,
    kFrameString = 4,
    kFrameReadList = 5,
    kFrameInputList = 6,
    kFrameProp = 7,
    kFrameGauge = 8,
    kFrameGroup = 9,
    kFramePopUp = 10,
    kFrameVirtual = 11,
    kFrameSlider = 12,
    kFrameKnob = 13,
    kFrameDrag = 14,
};

enum BevelStyle : int { kBevelNone, kBevelRaised, kBevelRecessed, kBevelEtched };

} // namespace tk
