// Alignments as the widget layer takes them.
#include "text_alignment.h"

namespace {

struct AlignRow {
    int32_t align;
    const char *preparse, *format;
};
const AlignRow kAligns[] = {
    {0, "", ""},
    {1, "\033c", "P=\033c"},
    {2, "\033r", "P=\033r"},
};

// An alignment missing from the table falls back to the first row, so any value besides 1 and 2
// reads as left, with empty strings.
const AlignRow &row_of(int32_t align)
{
    for (const AlignRow &row : kAligns)
        if (row.align == align) return row;
    return kAligns[0];
}

} // namespace

const char *fl_align_preparse(int32_t align) { return row_of(align).preparse; }
const char *fl_align_format(int32_t align) { return row_of(align).format; }

uintptr_t fl_align_preparse_value(uintptr_t align)
{
    // The pointer to a string literal with static storage is passed as an integer, so it stays
    // valid after the call.
    return reinterpret_cast<uintptr_t>(fl_align_preparse(int32_t(align)));
}

uintptr_t fl_align_format_value(uintptr_t align)
{
    return reinterpret_cast<uintptr_t>(fl_align_format(int32_t(align)));
}
