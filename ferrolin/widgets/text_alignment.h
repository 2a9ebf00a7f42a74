// The alignment of texts (Left 0, Center 1, Right 2) in the widget layer's
// terms: a text's pre-parse code, or a text view's list format.
#pragma once

#include <cstdint>

// "" for left, "\033c" for centred, "\033r" for right.
const char *fl_align_preparse(int32_t align);
// "" for left, "P=\033c" for centred, "P=\033r" for right.
const char *fl_align_format(int32_t align);

// The same as tag data, for a Set that sends the alignment to the layer.
uintptr_t fl_align_preparse_value(uintptr_t align);
uintptr_t fl_align_format_value(uintptr_t align);
