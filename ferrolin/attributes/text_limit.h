// The largest single text the plugin takes: an element's text in a
// description, a text attribute's value, a text given to Set or to a method
// (DoMethod's text, column text and id arguments). Longer texts
// are refused at once with "Text too long! ...": they would cost the widget
// layer time and memory out of all proportion when it lays them out.
#pragma once

#include "../core/plugin.h"

#include <cstddef>

constexpr size_t FL_MAX_TEXT_BYTES = size_t(1) << 20;

// 0 when a text of `length` bytes may be used, else the "Text too long!" error.
inline int fl_check_text_length(size_t length)
{
    return length > FL_MAX_TEXT_BYTES ? fl_error(FL_ERR_TEXT_TOO_LONG) : 0;
}
