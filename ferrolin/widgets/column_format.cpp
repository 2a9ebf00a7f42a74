// The format text of a list's or a tree's columns.
#include "column_format.h"

#include "../core/records.h"
#include "../core/tags.h"
#include "toolkit/versions.h"

#include <cstdint>

// For example, on version 4 with vertical rules, a first column of width 100 aligned 2 and a
// second column hidden: "MINWIDTH=100px PREPARSE=\033r BAR,HIDDEN BAR".
std::string fl_column_format(const FlRecord *owner, const std::vector<const FlRecord *> &columns)
{
    std::string format;
    const bool four = tk::isVersion4();
    const bool rules = fl_tag_data(owner, fl_tag::ListVRules) != 0;
    for (size_t c = 0; c < columns.size(); c++) {
        const FlRecord *column = columns[c];
        if (c) format += ',';
        // A blank goes only between words of the same segment, never at the start or straight
        // after a comma.
        auto word = [&format](const std::string &w) {
            if (!format.empty() && format.back() != ' ' && format.back() != ',') format += ' ';
            format += w;
        };
        // The test is for the width's presence, not its value, so a width of 0 still gives
        // MINWIDTH=0px; the int32_t cast keeps negative widths signed.
        if (four && fl_tag_item(column, fl_tag::ColumnWidth))
            word("MINWIDTH=" + std::to_string(int32_t(fl_tag_data(column, fl_tag::ColumnWidth))) + "px");
        if (four && fl_tag_data(column, fl_tag::ColumnHide)) word("HIDDEN");
        const uintptr_t align = fl_tag_data(column, fl_tag::ColumnAlign);
        // Only the alignments 1 and 2 add a word; any other value leaves the column without
        // PREPARSE.
        if (align == 1) word("PREPARSE=\033c");
        if (align == 2) word("PREPARSE=\033r");
        if (rules) word("BAR");
    }
    return format;
}
