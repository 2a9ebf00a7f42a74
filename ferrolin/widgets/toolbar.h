// The toolbar: its buttons as objects of the widget layer's button bar, their
// Disabled and Selected reached through the bar's methods by their place, the
// report of the button under the pointer, and the help texts a toolbar shows
// in the statusbar of its window.
#pragma once

#include "../core/vocabulary.h"
#include "toolkit/object.h"

#include <cstdint>
#include <vector>

struct FlRecord;

// The notify-only row of the bar's report of the button under the pointer
// (tag 0xF76B0274): a toolbar linked to a statusbar carries a record of it.
extern AttributeRow fl_toolbar_hover_row;

// Makes the layer's button of every <button> of the toolbar, with its label
// ("\eA[%08lx] %s" when it has an icon), tooltip, type and states, and adds
// each to `tags` as a child of the bar. 0, an icon's brush error or the
// "Error creating" message; the buttons made are disposed of on failure.
int fl_toolbar_buttons(FlRecord *toolbar, std::vector<tk::TagItem> *tags);
// The statusbar item that shows the toolbar's help texts: the first item of
// the statusbar built with the toolbar in one window, or null.
FlRecord *fl_toolbar_help_item(const FlRecord *toolbar);

// Set of a toolbar button's Disabled and Selected (the other items of the
// list are ignored): through the bar's attribute method, or its no-notify
// one after a "nonotify" item.
void fl_toolbar_button_set(const FlRecord *button, const tk::TagItem *list);
// Get of a toolbar button's Disabled or Selected from the bar: true when the
// tag is one of them.
bool fl_toolbar_button_get(const FlRecord *button, uint32_t tag, tk::Word *value);

// The id of the toolbar's button at `index`, or "(none)".
const char *fl_toolbar_button_id(const FlRecord *toolbar, tk::SWord index);
// The bar reported the button under the pointer: its statusbar item shows the
// button's Help, or its own Text again.
void fl_toolbar_show_help(const FlRecord *toolbar);
