// The HTML view: its subclass of the layer's HTML view class, made once
// when the first view is built, which keeps the history of followed links
// and the visited-link table; and the building of a view inside the scroll
// group that speaks for it.
#pragma once

#include "toolkit/base.h"

struct FlMethodCall;
struct FlRecord;

// Builds the view (the record's object) from its creation tags (ended) in
// its scroll group (the outer object). 0 or an error id.
int fl_build_htmlview(FlRecord *record, const tk::TagItem *tags);

// Deletes the subclass after every view is gone (library end).
void fl_delete_html_history_class();

// Search: the view's answer pushed for the script, 1 found or 0 not.
int fl_html_search(FlMethodCall *call, bool *handled);
