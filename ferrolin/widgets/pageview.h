// The Pageview's selector in its four modes and the texts of its entries.
#pragma once

#include "toolkit/base.h"

#include <string>
#include <vector>

struct FlRecord;

// The text of a page's tab, list row or cycle entry: its title ("Tab" for a
// page without one on the fourth toolkit generation), with its icon in front
// ("\eA[handle] ") when the page has one whose brush can be read (fourth
// generation only).
void fl_pageview_entry_text(const FlRecord *page, std::string *text);
// A page's icon from its description becomes its Icon (what Get reads and a Set replaces).
void fl_pageview_take_icon(FlRecord *page);
// Turns the pageview's creation tags into the register's: PlainBG and
// Multiline under the layer's tags; outside Tabs mode no tabs, and Position
// is the selector's. 0.
int fl_pageview_creation_tags(const FlRecord *pageview, std::vector<tk::TagItem> *tags);
// After the register is made: in List and Choice modes the selector and the
// group holding it and the register (the pageview's placed object). 0 or the
// creation error.
int fl_pageview_add_selector(FlRecord *pageview);
// A page's Title or Icon was set: its tab, list row or cycle entry follows.
void fl_pageview_page_changed(FlRecord *page);

// The Pageview rows whose tags only the fourth toolkit generation knows
// take those tags (widgets/classes/pageview.cpp).
void fl_use_version4_pageview_tags();
