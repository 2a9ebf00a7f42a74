// The Kestrune widget's instance and what its three files share: the
// dispatcher (kestrune_widget.cpp), the refreshes and their drawing
// (kestrune_widget_refresh.cpp) and the input it posts (kestrune_widget_input.cpp).
#pragma once

#include "../core/tags.h"
#include "kestrune.h"

#include "toolkit/base.h"
#include "toolkit/input.h"
#include "toolkit/rastport.h"

#include <cstdint>

namespace tk {
struct Object;
struct PaletteContext;
} // namespace tk

// A refresh kept for the end of a full draw, with the copies it owns.
struct FlRefreshRecord {
    FlRefreshRecord *next;
    KsRefreshInfo info;
    int ownsMask;   // info.mask is a copy ("maskcopy")
    int ownsPixels; // info.source is a copy ("bmapcopy")
    int ownsBitMap; // info.source is a toolkit bitmap made for the copy
};

// At most this many areas drawn over a flat inside are kept apart; more are joined into one.
constexpr int kFlFlatMarks = 8;

// The widget's instance, zero at creation.
struct FlKestrune {
    tk::Object *self;
    int deferred;                // a full draw collects the host's refreshes in the queue
    FlRefreshRecord *queue;      // first queued refresh, in arrival order
    KsRefreshInfo info;          // the last refresh of kind 0
    KsDisplay *display;          // the attached host display
    int lastKind;                // kind of the last refresh (0 to 4)
    int32_t width, height;       // the display's size
    int fixWidth, fixHeight;     // 1: the widget keeps the display's width / height; 0: it may grow
    KsRefreshRect rect;          // the last rectangle filled
    KsRefreshPixel pixel;        // the last pixel set
    KsRefreshLine line;          // the last line drawn
    int resizing;                // the window is re-laid out for a new display size
    tk::PaletteContext *palette; // pens for the display's colours on a palette screen, while shown
    int setUp;                   // between Setup and Cleanup: input is taken
    int pendingSize;             // a size refresh came during a full draw: handled after it
    KsRefreshSize size;          // ... that size
    // What the update draws left in the window: the display's area shows one colour (the last whole-display
    // fill) except inside the marks, so the next whole-display fill of that colour fills only the marks.
    int flat;
    uint32_t flatColour;
    tk::Rect marks[kFlFlatMarks]; // display coordinates
    int markCount;
};

// The host's refresh callback; the widget's instance is its data.
void fl_kestrune_refresh_callback(void *data, int kind, const void *record);
// Refresh(kind, data): keeps the refresh and draws it, or follows a new size.
void fl_kestrune_refresh(FlKestrune *k, int kind, const void *data);
// A full draw: the host's whole display, through the queue.
void fl_kestrune_draw_all(FlKestrune *k);
// An update draw: the last refresh.
void fl_kestrune_draw_update(FlKestrune *k);
// The window no longer shows what the update draws left there: the next whole-display fill fills it all.
void fl_kestrune_forget_flat(FlKestrune *k);
// Frees every queued refresh with its copies.
void fl_kestrune_free_queue(FlKestrune *k);

// Posts the input of a HandleEvent to the display: the answer for HandleEvent.
tk::Word fl_kestrune_input(FlKestrune *k, const tk::InputEvent *event);
