// Rows, columns, grids and pages: the sizes children need together and
// where each goes.
#include "layout/group_layout.h"

#include "base/class_support.h"
#include "layout/minmax.h"
#include "toolkit/attributes.h"
#include "toolkit/object.h"

#include <algorithm>

namespace tk {

namespace {

// The children that take part, and the grid they form.
struct Grid {
    // The children that take part, in child order. The index into this vector is what column() and
    // row() turn into a cell.
    std::vector<Object *> cells;
    long columns = 1, rows = 1;
    // Set only when a row count is given: cells then fill each column from top to bottom before
    // moving to the next.
    bool columnMajor = false;
    bool balanced = false; // a row or column with a balance handle in it
    // Example: row-major with 3 columns, cell 4 is column 1, row 1. Column-major with 2 rows, cell
    // 3 is column 1, row 1.
    long column(size_t i) const { return columnMajor ? long(i) / rows : long(i) % columns; }
    long row(size_t i) const { return columnMajor ? long(i) % rows : long(i) / columns; }
};

// A column count wins over a row count, which wins over plain horizontal or vertical. Example: 7
// children with columns 3 give 3 rows, the last holding one cell. Columns 10 with 4 children
// shrink to 4 columns in 1 row.
Grid gridOf(Object *group, const GroupShape &shape)
{
    Grid g;
    for (Object *child : group->children)
        if (takesPart(child)) {
            g.cells.push_back(child);
            g.balanced = g.balanced || hasTrait(child, kTraitBalance);
        }
    // At least 1, so an empty group still forms a 1 by 1 grid and the divisions below never divide
    // by zero.
    const long n = std::max(1L, long(g.cells.size()));
    if (shape.columns > 0) {
        g.columns = std::min(shape.columns, n);
        g.rows = (n + g.columns - 1) / g.columns;
    } else if (shape.rows > 0) {
        g.rows = std::min(shape.rows, n);
        g.columns = (n + g.rows - 1) / g.rows;
        g.columnMajor = true;
    } else if (shape.horiz) {
        g.columns = n;
    } else {
        g.rows = n;
    }
    return g;
}

// One size item per column (widths) or per row (heights).
std::vector<SizeItem> lines(const Grid &g, bool widths, bool sameSize)
{
    std::vector<SizeItem> items(size_t(widths ? g.columns : g.rows), SizeItem{0, 0, 0, 0});
    std::vector<bool> seen(items.size(), false);
    for (size_t i = 0; i < g.cells.size(); ++i) {
        Object *c = g.cells[i];
        const MinMax &mm = c->minMax;
        SizeItem &it = items[size_t(widths ? g.column(i) : g.row(i))];
        const long min = widths ? mm.minWidth : mm.minHeight, def = widths ? mm.defWidth : mm.defHeight;
        const long max = widths ? mm.maxWidth : mm.maxHeight;
        const long weight = long(getOr(c, widths ? attr::HorizWeight : attr::VertWeight, 100));
        size_t at = size_t(widths ? g.column(i) : g.row(i));
        // The first cell of a line sets its item. Later cells raise each field to the larger
        // value, so the widest cell sets a column's width and the largest weight wins.
        if (!seen[at]) {
            it = SizeItem{min, def, max, weight};
            seen[at] = true;
        } else {
            it.min = std::max(it.min, min);
            it.def = std::max(it.def, def);
            it.max = std::max(it.max, max);
            it.weight = std::max(it.weight, weight);
        }
    }
    for (SizeItem &it : items) {
        // Cells that disagree can leave max below min, for example one cell with max 50 and
        // another with min 80. Max is then raised to 80 and def clamped between the two.
        it.max = std::max(it.max, it.min);
        it.def = std::clamp(it.def, it.min, it.max);
    }
    // Every line gets the largest min and def. A max below the new def is raised to it: lines with
    // def 20 and 40 both take def 40, and a max of 35 becomes 40.
    if (sameSize && !items.empty()) {
        long min = 0, def = 0;
        for (const SizeItem &it : items) {
            min = std::max(min, it.min);
            def = std::max(def, it.def);
        }
        for (SizeItem &it : items) {
            it.min = min;
            it.def = def;
            it.max = std::max(it.max, def);
        }
    }
    return items;
}

// Sums one field plus the spacing between items, capped at kMaxMax at each step so large maxima
// cannot overflow. Example: three mins of 10 with spacing 4 give 38; an empty vector gives 0.
long total(const std::vector<SizeItem> &items, long SizeItem::*field, long spacing)
{
    long sum = 0;
    for (const SizeItem &it : items) sum = std::min(kMaxMax, sum + it.*field);
    return std::min(kMaxMax, sum + spacing * std::max(0L, long(items.size()) - 1));
}

// Where something of `used` in `room` starts: at the start, centred or at the end.
long offset(long room, long used, int align)
{
    // align 0 is the start, 2 the end and anything else the centre. Room 100, used 40 and align 1
    // give 30; too little room gives 0.
    return std::max(0L, align == 0 ? 0 : align == 2 ? room - used : (room - used) / 2);
}

void place(Object *child, const Rect &cell, const GroupShape &shape)
{
    const MinMax &mm = child->minMax;
    // The child never grows past its max; what is left of the cell is split by the alignment.
    const long w = std::min<long>(cell.width, mm.maxWidth), h = std::min<long>(cell.height, mm.maxHeight);
    placeObject(child, cell.x + offset(cell.width, w, shape.hAlign), cell.y + offset(cell.height, h, shape.vAlign), w,
                h);
}

} // namespace

MinMax groupContentsMinMax(Object *group, const GroupShape &shape)
{
    MinMax mm;
    std::vector<Object *> parts;
    for (Object *child : group->children)
        if (takesPart(child)) {
            // Each child's minMax is filled here. lines() and place() read it, and
            // groupPlaceChildren does not query it itself, so this must have run before placing.
            queryMinMax(child);
            parts.push_back(child);
        }
    // When no child takes part, the MinMax is returned as default-constructed.
    if (parts.empty()) return mm;
    if (shape.pageMode) {
        // Every page gets the same box: big enough for the largest, and as
        // large as the largest may grow (smaller pages sit centred in it).
        for (Object *p : parts) {
            mm.minWidth = std::max(mm.minWidth, p->minMax.minWidth);
            mm.minHeight = std::max(mm.minHeight, p->minMax.minHeight);
            mm.defWidth = std::max(mm.defWidth, p->minMax.defWidth);
            mm.defHeight = std::max(mm.defHeight, p->minMax.defHeight);
            mm.maxWidth = std::max(mm.maxWidth, p->minMax.maxWidth);
            mm.maxHeight = std::max(mm.maxHeight, p->minMax.maxHeight);
        }
        // Max is raised to at least min, because a page with a small max may stand beside one with
        // a large min.
        mm.maxWidth = std::max(mm.maxWidth, mm.minWidth);
        mm.maxHeight = std::max(mm.maxHeight, mm.minHeight);
        return mm;
    }
    const Grid g = gridOf(group, shape);
    // sameSize evens the lines the group runs along: columns when it is horizontal or given a
    // column count, rows otherwise.
    const std::vector<SizeItem> cols = lines(g, true, shape.sameSize && (shape.horiz || shape.columns > 0));
    const std::vector<SizeItem> rows = lines(g, false, shape.sameSize && !shape.horiz && shape.columns <= 0);
    // Sizes add up across lines, plus the gaps, so the width is the sum of the columns and the
    // height the sum of the rows.
    mm.minWidth = total(cols, &SizeItem::min, shape.horizSpacing);
    mm.defWidth = total(cols, &SizeItem::def, shape.horizSpacing);
    mm.maxWidth = total(cols, &SizeItem::max, shape.horizSpacing);
    mm.minHeight = total(rows, &SizeItem::min, shape.vertSpacing);
    mm.defHeight = total(rows, &SizeItem::def, shape.vertSpacing);
    mm.maxHeight = total(rows, &SizeItem::max, shape.vertSpacing);
    return mm;
}

void groupPlaceChildren(Object *group, const GroupShape &shape, const Rect &area)
{
    // Pages are stacked: each is given the whole area, then shrunk to its max and aligned within
    // it.
    if (shape.pageMode) {
        for (Object *child : group->children)
            if (takesPart(child)) place(child, area, shape);
        return;
    }
    const Grid g = gridOf(group, shape);
    // When no child takes part, nothing is placed.
    if (g.cells.empty()) return;
    std::vector<SizeItem> colItems = lines(g, true, shape.sameSize && (shape.horiz || shape.columns > 0));
    std::vector<SizeItem> rowItems = lines(g, false, shape.sameSize && !shape.horiz && shape.columns <= 0);
    // Beside a balance the children share the room from their least sizes by
    // weight alone, so that the weights a drag sets give the sizes it asks.
    if (g.balanced && shape.columns <= 0 && shape.rows <= 0)
        for (SizeItem &it : shape.horiz ? colItems : rowItems) it.def = it.min;
    // Each distribution gets the room less the gaps: width 200 with 3 columns and spacing 5 leaves
    // 190.
    const std::vector<long> widths = distributeSizes(area.width - shape.horizSpacing * (g.columns - 1), colItems);
    const std::vector<long> heights = distributeSizes(area.height - shape.vertSpacing * (g.rows - 1), rowItems);
    // What nobody could take is shared out evenly around the cells.
    long usedW = shape.horizSpacing * (g.columns - 1), usedH = shape.vertSpacing * (g.rows - 1);
    for (long w : widths) usedW += w;
    for (long h : heights) usedH += h;
    std::vector<long> xs(widths.size()), ys(heights.size());
    // The block of cells starts where the alignment puts the used size. With too little room it
    // starts at the area's edge.
    long x = area.x + offset(area.width, usedW, shape.hAlign), y = area.y + offset(area.height, usedH, shape.vAlign);
    // Running positions: a start of 10, widths 50 and 60 and spacing 5 give xs of 10 and 65.
    for (size_t c = 0; c < widths.size(); ++c) {
        xs[c] = x;
        x += widths[c] + shape.horizSpacing;
    }
    for (size_t r = 0; r < heights.size(); ++r) {
        ys[r] = y;
        y += heights[r] + shape.vertSpacing;
    }
    // Each cell takes its column's x and width and its row's y and height. place() then shrinks
    // the child and aligns it within that cell.
    for (size_t i = 0; i < g.cells.size(); ++i) {
        const size_t c = size_t(g.column(i)), r = size_t(g.row(i));
        place(g.cells[i], Rect{int(xs[c]), int(ys[r]), int(widths[c]), int(heights[r])}, shape);
    }
}

} // namespace tk
