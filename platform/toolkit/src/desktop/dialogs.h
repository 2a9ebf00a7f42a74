// The requesters on the desktop: modal windows for the message, file,
// drawer, font and colour requesters when windows are shown there.
#pragma once

#include "toolkit/rastport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tk {

struct BitMap;
struct Object;

// The part `area` of a requester's picture (its inside, without the layer's
// borders) shown as a modal dialog over `owner` (a layer window, or null),
// with buttons at `parts` (picture coordinates), until the person clicks a
// button, presses a button's key (`keys`, lower case, 0 for none), Return
// (the default button), Escape or the window manager's close (the cancel
// button), or the host's break comes (cancel). Answers the button's index
// from the left, or -1 when no dialog could be shown (headless). The
// accessibility bus shows it as a message dialog: `body` (without style
// codes) and a button per text of `labels`.
int desktopChooseButton(const char *title, const char *body, const std::vector<std::string> &labels,
                        const BitMap *picture, const Rect &area, const std::vector<Rect> &parts,
                        const std::vector<uint32_t> &keys, int defaultIndex, int cancelIndex, Object *owner);

// The file (or, with `drawersOnly`, drawer) requester: a modal window that
// lists a folder, walks into drawers and out (Parent), takes a typed name,
// and answers the folder joined with the name. 1 with `result` set, 0 when
// cancelled (Cancel, Escape, the close request, the host's break), -1 when it
// could not be shown (headless).
int desktopFileRequest(const char *title, const char *initial, const char *pattern, bool drawersOnly, bool saveMode,
                       std::string *result);

// The font requester: the font families fontconfig knows, a size field, OK
// and Cancel, `initial` ("name/size") preselected. 1 with `result` set to
// "name/size", 0 when cancelled, -1 when headless.
int desktopFontRequest(const char *title, const char *initial, std::string *result);

// The colour requester: red, green and blue sliders preset from `initialRgb`
// (0xRRGGBB), the colour shown as text, OK and Cancel. 1 with `rgb` set, 0
// when cancelled, -1 when headless.
int desktopColourRequest(const char *title, uint32_t initialRgb, uint32_t *rgb);

} // namespace tk
