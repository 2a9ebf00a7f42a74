// Runs laid out by pango, shared by measuring, drawing and wrapping: a run
// is shaped once into a layout kept in a bounded cache, and a line's runs
// are measured from those layouts.
#pragma once

#include "toolkit/images.h"
#include "toolkit/text.h"

#include <pango/pango.h>

#include <vector>

namespace tk {

constexpr Scaled kImageGap{2}; // space after an inline image

// A run laid out once: the layout keeps its shaped glyphs, so measuring a
// widget's text for its size and drawing it frame after frame shape it once
// until the text, its font or its style changes.
struct CachedRun {
    PangoLayout *layout = nullptr;
    int width = 0, baseline = 0;
};

// The layout of a text run (not an image) in a font, from the cache. The
// reference holds until the next call.
const CachedRun &laidRun(const TextRun &run, int font, bool antialias);

// Every cached layout freed, for when no application is left to draw them.
void releaseLaidRuns();

struct LaidRun {
    int width = 0;
    const InlineImage *image = nullptr;
};

struct LaidLine {
    int width = 0, height = 0, baseline = 0;
    std::vector<LaidRun> runs;
};

// How far a tab at `x` from the start of its row advances: to the next
// multiple of `stop` (in the same units), never by nothing.
inline long tabAdvance(long x, long stop) { return (x / stop + 1) * stop - x; }

// The widths of a line's runs (a tab's: up to its stop), its height (the
// font's, or a taller image's) and its baseline.
LaidLine measureLine(const TextLine &line, int font);

} // namespace tk
