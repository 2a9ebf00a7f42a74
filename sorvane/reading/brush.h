// Brushes made from pages, as far as documents need to know: a document
// cannot be closed while a brush refers to it.
#pragma once

#include "document.h"

// One live page brush ("brushinfo"), kept in the plugin-wide reference list.
struct SvBrush {
    SvBrush *next;
    SvBrush *previous; // the list is doubly linked: tens of thousands of brushes come and go in any order
    SvDocument *document;
    engine::Handle page;
    int width;
    int height;
    int transparent;
    int rotated;
    SvPage *node;          // the page node of LoadPage whose page this brush draws, or null for a page of its own
    uint32_t *pixels;      // host block ("rgbbuf"), or the engine bitmap's pixels
    uint64_t session;      // the engine connection the page came from
    engine::Handle bitmap; // the engine bitmap holding the pixels, or 0 (SvRendering)
};

extern SvBrush *sv_brushes;
