// What one page of the HTML view may cost: the bytes it reads, the pictures
// it decodes, how deep its elements nest. Pages beyond a limit are shown
// cut, with a note (see docs/toolkit.md, "HTML view limits").
#pragma once

#include <cstddef>

namespace tk::html {

constexpr size_t kMaxPageBytes = size_t(2) << 20;       // a page's text; more is cut
constexpr size_t kMaxStyleSheetBytes = size_t(1) << 20; // one style sheet; a larger one is not used
constexpr size_t kMaxImageBytes = size_t(8) << 20;      // one picture file; a larger one is not shown
constexpr long kMaxImagePixels = 4096L * 4096L;         // one picture's decoded width × height
constexpr int kMaxResources = 256;                      // style sheets and pictures read for one page
constexpr int kMaxDepth = 256;                          // elements inside each other
constexpr int kMaxTableDepth = 8;                       // tables inside each other
constexpr int kMaxColspan = 1000;                       // a cell's colspan, as browsers clamp it
constexpr int kMaxRowspan = 65534;                      // a cell's rowspan, likewise
constexpr int kMaxFontSize = 2000;                      // pixels
constexpr int kMaxDescendantSteps = 3;                  // "a b c d": rules with more are not used

} // namespace tk::html
