// The attribute rows behind an element's creation tag list: which tables a
// class searches, which row produced a pair, and replacing a pair's value
// with the list's ownership of texts and colours kept.
#pragma once

#include "vocabulary.h"

#include "kestrune.h"

#include <cstdint>

// The attribute tables an object searches, in order: `own` (its class's
// table), the generic table for widget classes, the base class's table; null
// where there is none.
void fl_search_tables(AttributeRow *own, int classRow, AttributeRow *tables[3]);

// The row of the class that produced an item with this tag, or null.
const AttributeRow *fl_row_of_item(int classRow, uintptr_t tag);

// Whether a list's values are all plain (numbers, no owned texts, colours or
// icons), so that freeing the list is freeing its block.
bool fl_tag_values_plain(int classRow, const KsTagItem *list);

// Gives the pair of `tag` a new value, freeing a text or colour the list
// owned for it. False when the list has no pair of that tag.
bool fl_replace_tag_value(int classRow, KsTagItem *list, uint32_t tag, uintptr_t data);
