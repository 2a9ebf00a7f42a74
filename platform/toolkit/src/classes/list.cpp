// List.mui: rows of entries. Without a construct hook an entry is stored as
// given; with one the hook makes the stored entry (and the destruct hook
// frees it). Sorting uses the compare hook, or compares entries as texts;
// a sorted insertion sorts the list once, then finds the place by halving.
// The format places the columns (list_columns.h); the inline cell editor
// (cell_editor.h) edits one cell at a time.
#include "base/class_support.h"
#include "base/find.h"
#include "classes/cell_editor.h"
#include "classes/item_query.h"
#include "classes/list_columns.h"
#include "classes/list_memory.h"
#include "classes/list_rows.h"
#include "classes/row_scrolling.h"
#include "classes/scrolling.h"
#include "draw/parts.h"
#include "toolkit/charset.h"
#include "toolkit/images.h"
#include "toolkit/input.h"
#include "toolkit/layout.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace tk {

namespace {

struct ListData {
    ListRows rows;
    long active = -1;
    RowScroll scroll; // the first row in view, the rows that fit, the bar
    bool quiet = false;
    Hook *construct = nullptr, *destruct = nullptr, *display = nullptr, *compare = nullptr, *edit = nullptr;
    std::string format;
    std::vector<ColumnFormat> columns; // parsed from the format
    Word title = 0;
    bool sorted = false; // the rows are in compare order (a sort ran and nothing moved since)
    long clickRow = -1;
    CellEditor *editor = nullptr;
    long editRow = -1; // -1 while no editor is open
    int editColumn = -1;
    ListClicks clicks;
    Object *self = nullptr;
    std::string typed;      // the name typed so far to find a row (lower case)
    uint64_t typedAtMs = 0; // when its last character came
};

long count(const ListData *d) { return d->rows.size(); }

// The rows that stay with their entries when rows come, go or move: the
// active row, the edited row and the rows of the listview's clicks (-1: none).
constexpr size_t kFollowedRows = 4;
std::array<long *, kFollowedRows> followedRows(ListData *d)
{
    return {&d->active, &d->editRow, &d->clicks.anchor, &d->clicks.last};
}

Word makeEntry(Object *object, ListData *d, Word entry)
{
    if (!d->construct || !d->construct->entry) return entry;
    return d->construct->entry(d->construct, object, reinterpret_cast<void *>(entry));
}

void freeEntry(Object *object, ListData *d, Word entry)
{
    if (d->destruct && d->destruct->entry) d->destruct->entry(d->destruct, object, reinterpret_cast<void *>(entry));
}

// The order of two entries: below 0, 0 or above 0, or attr::kListCompareStop when
// the compare hook ends the sort.
SWord compareEntries(Object *object, ListData *d, Word a, Word b)
{
    if (d->compare && d->compare->entry) {
        Word pair[2] = {a, b};
        const SWord answer = SWord(d->compare->entry(d->compare, object, pair));
        return answer == attr::kListCompareStop ? answer : answer < 0 ? -1 : answer > 0 ? 1 : 0;
    }
    const char *sa = reinterpret_cast<const char *>(a);
    const char *sb = reinterpret_cast<const char *>(b);
    return strcmp(sa ? sa : "", sb ? sb : "");
}

// Orders the row numbers 0..n-1 by their entries with a stable merge sort
// that trusts nothing of the comparator: whatever it answers, each step reads
// only row numbers it holds, and the result is a permutation. False when the
// comparator ended the sort.
bool mergeOrder(Object *object, ListData *d, const std::vector<ListRow> &rows, std::vector<size_t> &order)
{
    const size_t n = rows.size();
    order.resize(n);
    for (size_t i = 0; i < n; ++i) order[i] = i;
    std::vector<size_t> merged(n);
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t low = 0; low < n; low += 2 * width) {
            const size_t mid = std::min(n, low + width), high = std::min(n, low + 2 * width);
            size_t i = low, j = mid, out = low;
            while (i < mid && j < high) {
                const SWord c = compareEntries(object, d, rows[order[j]].entry, rows[order[i]].entry);
                if (c == attr::kListCompareStop) return false;
                merged[out++] = c < 0 ? order[j++] : order[i++];
            }
            while (i < mid) merged[out++] = order[i++];
            while (j < high) merged[out++] = order[j++];
        }
        order.swap(merged);
    }
    return true;
}

void setActive(Object *object, ListData *d, SWord value, bool quiet)
{
    const long n = count(d);
    long active = d->active;
    switch (value) {
    case attr::ListActiveOff: active = -1; break;
    case attr::ListActiveTop: active = n ? 0 : -1; break;
    case attr::ListActiveBottom: active = n - 1; break;
    case attr::ListActiveUp: active = n ? std::max(0L, active - 1) : -1; break;
    case attr::ListActiveDown: active = n ? std::min(n - 1, active + 1) : -1; break;
    case attr::ListActivePageUp: active = n ? std::max(0L, active - d->scroll.visible) : -1; break;
    case attr::ListActivePageDown: active = n ? std::min(n - 1, active + d->scroll.visible) : -1; break;
    default: active = value < 0 || value >= n ? -1 : long(value); break;
    }
    if (active == d->active) return;
    d->active = active;
    // A listview shows its list's active row as its own: it hears of it first.
    if (object->parent && isA(object->parent, kListviewClass))
        changed(object->parent, attr::ListActive, Word(SWord(active)), quiet);
    changed(object, attr::ListActive, Word(SWord(active)), quiet);
}

// Sorts the rows with the compare hook (stable, n log n comparisons); the
// followed rows stay with their entries. A comparator that ends the sort
// leaves the rows as they were.
bool sortRows(Object *object, ListData *d)
{
    const std::array<long *, kFollowedRows> followed = followedRows(d);
    std::vector<ListRow> all = d->rows.takeAll();
    std::vector<size_t> order;
    const bool done = mergeOrder(object, d, all, order);
    if (!done) {
        d->rows.assign(all);
        return false;
    }
    std::vector<long> newRow(all.size());
    std::vector<ListRow> sorted(all.size());
    for (size_t i = 0; i < order.size(); ++i) {
        sorted[i] = all[order[i]];
        newRow[order[i]] = long(i);
    }
    for (long *row : followed)
        if (*row >= 0 && size_t(*row) < newRow.size()) *row = newRow[size_t(*row)];
    d->rows.assign(sorted);
    d->sorted = true;
    return true;
}

long insertAt(Object *object, ListData *d, Word entry, SWord position)
{
    Word stored = makeEntry(object, d, entry);
    if (!stored) return -1;
    long at;
    switch (position) {
    case method::ListInsertTop: at = 0; break;
    case method::ListInsertActive: at = d->active >= 0 ? d->active : 0; break;
    case method::ListInsertSorted: {
        // After the last row that does not come later than the new one; at
        // the end when the comparator ended the sort.
        const bool ordered = d->sorted || sortRows(object, d);
        long low = ordered ? 0 : count(d), high = count(d);
        while (low < high) {
            const long mid = low + (high - low) / 2;
            const SWord c = compareEntries(object, d, stored, d->rows.entry(mid));
            if (c == attr::kListCompareStop) {
                low = count(d);
                break;
            }
            if (c < 0)
                high = mid;
            else
                low = mid + 1;
        }
        at = low;
        break;
    }
    case method::ListInsertBottom: at = count(d); break;
    default: at = position < 0 ? count(d) : std::min(long(position), count(d)); break;
    }
    if (position != method::ListInsertSorted) d->sorted = false;
    d->rows.insert(at, ListRow{stored, false});
    for (long *row : followedRows(d)) // the followed entries stay the same entries
        if (*row >= at) ++*row;
    return at;
}

long resolveRemove(const ListData *d, SWord position)
{
    if (position == 0 && count(d)) return 0;
    if (position == -1) return d->active;
    if (position == -2) return count(d) - 1;
    return position >= 0 && position < count(d) ? long(position) : -1;
}

// Positions of Exchange and Move: Top 0, Active -1, Bottom -2, Next -3, Previous -4.
long resolveMove(const ListData *d, SWord position, long other)
{
    switch (position) {
    case -1: return d->active;
    case -2: return count(d) - 1;
    case -3: return other + 1;
    case -4: return other - 1;
    default: return long(position);
    }
}

// Ends an open editor as Escape would.
void cancelEditing(ListData *d)
{
    if (d->editor) cancelCellEditor(d->editor);
}

// Removing the edited row cancels its edit; a row removed above a followed
// row moves it up with its entry, and a followed row removed goes (-1), but
// the active row's place goes to the next entry.
void removeAt(Object *object, ListData *d, long at)
{
    if (at < 0 || at >= count(d)) return;
    if (d->editor && at == d->editRow) cancelEditing(d);
    if (at >= count(d)) return; // the cancel's owner changed the rows
    const long active = d->active;
    for (long *row : followedRows(d)) *row = *row == at ? -1 : *row > at ? *row - 1 : *row;
    const Word entry = d->rows.erase(at).entry;
    freeEntry(object, d, entry);
    if (at == active) {
        // The next entry takes its place; past the end, the new last one.
        long next = std::min(active, count(d) - 1);
        d->active = -2; // force a report: the active entry is another one now
        setActive(object, d, next, false);
    }
    d->scroll.first = std::clamp(d->scroll.first, 0L, std::max(0L, count(d) - 1));
}

void applySet(Object *object, ListData *d, const TagItem *tags)
{
    for (TagWalker w(tags); w.next();) {
        const Word v = w.data();
        switch (w.tag()) {
        case attr::ListActive: setActive(object, d, SWord(v), w.quiet()); break;
        case attr::ListFirst: d->scroll.first = std::clamp(long(SWord(v)), 0L, std::max(0L, count(d) - 1)); break;
        case attr::ListVisible: d->scroll.visible = std::max(1L, long(SWord(v))); break;
        case attr::ListQuiet: d->quiet = v != 0; break;
        case attr::ListConstructHook: d->construct = reinterpret_cast<Hook *>(v); break;
        case attr::ListDestructHook: d->destruct = reinterpret_cast<Hook *>(v); break;
        case attr::ListDisplayHook: d->display = reinterpret_cast<Hook *>(v); break;
        case attr::ListCompareHook:
            d->compare = reinterpret_cast<Hook *>(v);
            d->sorted = false;
            break;
        case attr::ListEditHook: d->edit = reinterpret_cast<Hook *>(v); break;
        case attr::ListClickRow: d->clickRow = long(SWord(v)); break;
        case attr::ListFormat:
            d->format = v ? reinterpret_cast<const char *>(v) : "";
            d->columns = parseColumnFormat(d->format.c_str());
            break;
        case attr::ListTitle: d->title = v; break;
        }
    }
}

bool hasTitle(const ListData *d) { return d->title && d->display; }

// Where the rows stand: the inside below the title line.
Rect rowsBox(Object *object, const ListData *d) { return rowsArea(object, hasTitle(d)); }

long shownRows(Object *object, ListData *d) { return rowsInView(object, d->scroll, hasTitle(d)); }

ScrollAxis axisOf(Object *object, ListData *d) { return rowsAxis(object, d->scroll, hasTitle(d), count(d)); }

void setFirst(ListData *d, long first, const ScrollAxis &a) { setFirstRow(d->scroll, first, a); }

// Scrolls the least that shows the row.
void keepVisible(Object *object, ListData *d, long row)
{
    keepRowInView(object, d->scroll, hasTitle(d), count(d), row);
}

// The texts of a row's columns (entry 0: the title row) and its disabled
// cells: the display hook fills one text per column through {char **texts,
// entry, uint32_t *disabled}; without a hook an entry is one text.
struct ShownRow {
    std::vector<const char *> texts;
    uint32_t disabled = 0;
    int count = 0;
};

// The columns the list shows: those of its format, or as many as the hook fills when it has none.
int formatColumns(const ListData *d) { return d->format.empty() ? 0 : int(d->columns.size()); }

void rowTexts(Object *object, ListData *d, Word entry, ShownRow *row)
{
    const int columns = formatColumns(d);
    row->texts.assign(size_t(std::max(columns, 16)) + 1, nullptr);
    row->disabled = 0;
    if (d->display && d->display->entry) {
        Word message[3] = {reinterpret_cast<Word>(row->texts.data()), entry, reinterpret_cast<Word>(&row->disabled)};
        d->display->entry(d->display, object, message);
    } else if (entry) {
        row->texts[0] = reinterpret_cast<const char *>(entry);
    }
    row->count = columns;
    if (!columns)
        while (size_t(row->count) < row->texts.size() - 1 && row->texts[size_t(row->count)]) ++row->count;
}

std::vector<ColumnSpan> spansOf(const ListData *d, int count, const Rect &row)
{
    return layoutColumns(d->columns, count, row.x, row.width);
}

void drawRow(RastPort *rp, const ListData *d, const Rect &row, const ShownRow &shown, uint32_t colour)
{
    if (!shown.count) return;
    const RowCells cells{shown.texts.data(), shown.count, shown.disabled};
    drawRowCells(rp, row, d->columns, spansOf(d, shown.count, row), cells, colour);
}

// The rows' area without the bar; the column count of the title row decides the columns.
Rect cellsBox(Object *object, ListData *d)
{
    Rect in = rowsBox(object, d);
    if (axisOf(object, d).last() > 0) in.width = std::max(0, in.width - kScrollBarThickness - 1);
    return in;
}

int shownColumns(Object *object, ListData *d)
{
    if (formatColumns(d)) return formatColumns(d);
    ShownRow title;
    rowTexts(object, d, d->rows.empty() ? 0 : d->rows.entry(0), &title);
    return title.count;
}

// The rectangle of a shown row's cell (window coordinates); empty when the row is not shown.
Rect cellBox(Object *object, ListData *d, long row, int column)
{
    const Rect in = cellsBox(object, d);
    const long rows = shownRows(object, d);
    if (row < d->scroll.first || row >= d->scroll.first + rows) return Rect{};
    const int height = int(rowLineHeight());
    const Rect line{in.x, in.y + int(row - d->scroll.first) * height, in.width, height};
    const std::vector<ColumnSpan> spans = spansOf(d, shownColumns(object, d), line);
    if (column < 0 || size_t(column) >= spans.size()) return Rect{};
    return Rect{spans[size_t(column)].x, line.y, spans[size_t(column)].width, height};
}

void drawRows(Object *object, ListData *d)
{
    RastPort *rp = rastPortOf(object);
    const ScrollAxis axis = axisOf(object, d);
    setFirst(d, d->scroll.first, axis);
    Rect in = innerBox(object);
    clearInner(object, kColField);
    if (axis.last() > 0) {
        drawScrollBar(rp, rowsBarTrack(object, hasTitle(d)), false, axis, d->scroll.bar);
        in.width = std::max(0, in.width - kScrollBarThickness - 1);
    }
    const int row = int(rowLineHeight());
    int y = in.y;
    ShownRow shown;
    if (hasTitle(d)) {
        rowTexts(object, d, 0, &shown);
        drawRow(rp, d, Rect{in.x, y, in.width, row}, shown, kColText);
        drawLine(rp, in.x, y + row, in.x + in.width - 1, y + row, kColShadow);
        y += row + 1;
    }
    // A row cut by the bottom edge shows only its part inside the list.
    pushLimit(rp, in);
    for (long i = d->scroll.first; i < count(d) && y < in.y + in.height && isAlive(object); ++i, y += row) {
        const bool marked = i == d->active || d->rows.selected(i);
        if (marked) rectFill(rp, in.x, y, in.x + in.width - 1, y + row - 1, kColFill);
        rowTexts(object, d, d->rows.entry(i), &shown);
        drawRow(rp, d, Rect{in.x, y, in.width, row}, shown, marked ? kColFillText : kColText);
    }
    if (d->editor) {
        moveCellEditor(d->editor, cellBox(object, d, d->editRow, d->editColumn));
        drawCellEditor(d->editor, rp);
    }
    popLimit(rp);
}

// ------------------------------------------------------------- methods
// Each method of the class gets its level's data (null for New).

// ------------------------------------------------------------- editing

// The editor's reports go to the edit hook as {finished, row, column, text}.
void editEnded(ListData *d, bool finished, const char *text)
{
    const long row = d->editRow;
    const int column = d->editColumn;
    d->editor = nullptr;
    d->editRow = -1;
    d->editColumn = -1;
    Object *object = d->self;
    if (d->edit && d->edit->entry) {
        Word message[4] = {finished ? 1u : 0u, Word(SWord(row)), Word(SWord(column)), reinterpret_cast<Word>(text)};
        d->edit->entry(d->edit, object, message);
    }
    if (isAlive(object)) redraw(object, kDrawUpdate);
}

void editFinished(void *data, const char *text) { editEnded(static_cast<ListData *>(data), true, text); }
void editCancelled(void *data) { editEnded(static_cast<ListData *>(data), false, nullptr); }

Word listEdit(Class *, Object *object, ListData *d, const Word *msg)
{
    const long row = long(SWord(msg[1]));
    const int column = int(SWord(msg[2]));
    if (row < 0 || row >= count(d) || column < 0 || column >= shownColumns(object, d)) return 0;
    // The text is the caller's: finishing the open edit may free it (its row's cells replaced).
    const char *given = reinterpret_cast<const char *>(msg[3]);
    const std::string text = given ? given : "";
    if (d->editor) finishCellEditor(d->editor);
    if (row >= count(d)) return 0; // the finished edit's owner changed the rows
    keepVisible(object, d, row);
    d->editRow = row;
    d->editColumn = column;
    d->editor = openCellEditor(object, cellBox(object, d, row, column), text.c_str(),
                               CellEditorOwner{editFinished, editCancelled, d});
    return 1;
}

Word listEditEnd(Class *, Object *, ListData *d, const Word *msg)
{
    if (!d->editor) return 0;
    endCellEditor(d->editor, msg[1] != 0);
    return 1;
}

// The key of a check box picture {ticked, faint}.
Word listCheckImage(Class *, Object *, ListData *, const Word *msg) { return checkMarkImage(msg[1] != 0, msg[2] != 0); }

// The listview's click rows, kept here so that they move with their entries.
Word listClicks(Class *, Object *, ListData *d, const Word *) { return reinterpret_cast<Word>(&d->clicks); }

// A row by the text of its first cell; its box when it is in view.
Word listItemPlace(Class *, Object *object, ListData *d, const Word *msg)
{
    auto *q = reinterpret_cast<ItemQuery *>(msg[1]);
    if (!q->label) return 0;
    ShownRow shown;
    for (long i = 0; i < count(d); ++i) {
        rowTexts(object, d, d->rows.entry(i), &shown);
        if (!shown.count || !showsText(shown.texts[0], q->label)) continue;
        q->row = i;
        q->box = cellBox(object, d, i, 0);
        return 1;
    }
    return 0;
}

Word listNew(Class *cls, Object *object, ListData *, const Word *msg)
{
    ListData *d = constructData<ListData>(cls, object, msg);
    if (!d) return 0;
    d->self = object;
    applySet(object, d, msgTags(msg));
    const Word *source = reinterpret_cast<const Word *>(tagData(msgTags(msg), attr::ListSourceArray, 0));
    for (size_t i = 0; source && source[i]; ++i) insertAt(object, d, source[i], method::ListInsertBottom);
    return reinterpret_cast<Word>(object);
}

// Every row goes (destruct hook for each); the memory of many goes back to the system.
void freeAllRows(Object *object, ListData *d)
{
    std::vector<ListRow> all = d->rows.takeAll();
    for (const ListRow &r : all) freeEntry(object, d, r.entry);
    const long freed = long(all.size());
    // The row array goes too before the allocator is asked to give pages back.
    std::vector<ListRow>().swap(all);
    returnFreedMemory(freed);
}

Word listDispose(Class *cls, Object *object, ListData *d, const Word *msg)
{
    if (d->editor) closeCellEditor(d->editor);
    d->editor = nullptr;
    freeAllRows(object, d);
    return destroyData(cls, object, d, msg);
}

Word listSet(Class *cls, Object *object, ListData *d, const Word *msg)
{
    applySet(object, d, msgTags(msg));
    return doSuperMethodA(cls, object, msg);
}

Word listGet(Class *cls, Object *object, ListData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case attr::ListActive: return answer(msg, Word(SWord(d->active)));
    case attr::ListEntries: return answer(msg, Word(count(d)));
    case attr::ListFirst: return answer(msg, Word(d->scroll.first));
    case attr::ListVisible: return answer(msg, Word(d->scroll.visible));
    case attr::ListQuiet: return answer(msg, d->quiet);
    case attr::ListFormat: return answer(msg, textWord(d->format));
    case attr::ListTitle: return answer(msg, d->title);
    case attr::ListConstructHook: return answer(msg, reinterpret_cast<Word>(d->construct));
    case attr::ListDestructHook: return answer(msg, reinterpret_cast<Word>(d->destruct));
    case attr::ListDisplayHook: return answer(msg, reinterpret_cast<Word>(d->display));
    case attr::ListCompareHook: return answer(msg, reinterpret_cast<Word>(d->compare));
    case attr::ListEditHook: return answer(msg, reinterpret_cast<Word>(d->edit));
    case attr::ListEditing: return answer(msg, d->editor ? 1 : 0);
    case attr::ListClickRow: return answer(msg, Word(SWord(d->clickRow)));
    }
    return doSuperMethodA(cls, object, msg);
}

Word listAskMinMax(Class *cls, Object *object, ListData *, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    const long row = rowLineHeight();
    addSize(reinterpret_cast<MinMax *>(msg[1]), scaled(60), scaled(160), kMaxMax, row * 3, row * 6, kMaxMax);
    return 0;
}

Word listDraw(Class *cls, Object *object, ListData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    drawRows(object, d);
    return 0;
}

// What stands at a window point (x, y): fills the ListHit the message points to.
Word listHitAt(Class *, Object *object, ListData *d, const Word *msg)
{
    ListHit *hit = reinterpret_cast<ListHit *>(msg[3]);
    const int x = int(SWord(msg[1]));
    const long y = long(SWord(msg[2]));
    *hit = ListHit{};
    hit->column = columnAtX(spansOf(d, shownColumns(object, d), cellsBox(object, d)), x);
    if (hasTitle(d)) {
        const Rect in = innerBox(object);
        hit->title = y >= in.y && y < in.y + rowLineHeight();
    }
    // The rows stand as drawRows puts them: under the title line, from the first shown.
    const Rect rows = rowsBox(object, d);
    if (y >= rows.y && y < rows.y + rows.height) {
        const long row = d->scroll.first + (y - rows.y) / rowLineHeight();
        if (row < count(d)) hit->row = row;
    }
    return 1;
}

Word listClear(Class *, Object *object, ListData *d, const Word *)
{
    cancelEditing(d);
    freeAllRows(object, d);
    d->scroll.first = 0;
    d->clicks = ListClicks{};
    setActive(object, d, attr::ListActiveOff, false);
    return 1;
}

Word listInsertSingle(Class *, Object *object, ListData *d, const Word *msg)
{
    return insertAt(object, d, msg[1], SWord(msg[2])) >= 0 ? 1 : 0;
}

Word listInsert(Class *, Object *object, ListData *d, const Word *msg)
{
    const Word *entries = reinterpret_cast<const Word *>(msg[1]);
    const SWord n = SWord(msg[2]);
    SWord position = SWord(msg[3]);
    Word inserted = 0;
    for (SWord i = 0; entries && (n < 0 ? entries[i] != 0 : i < n); ++i) {
        long at = insertAt(object, d, entries[i], position);
        if (at < 0) continue;
        ++inserted;
        if (position != method::ListInsertSorted) position = at + 1; // keep the given order
    }
    return inserted;
}

Word listRemove(Class *, Object *object, ListData *d, const Word *msg)
{
    removeAt(object, d, resolveRemove(d, SWord(msg[1])));
    return 1;
}

Word listGetEntry(Class *, Object *, ListData *d, const Word *msg)
{
    Word *out = reinterpret_cast<Word *>(msg[2]);
    long at = SWord(msg[1]) == -1 ? d->active : long(SWord(msg[1]));
    Word entry = at >= 0 && at < count(d) ? d->rows.entry(at) : 0;
    if (out) *out = entry;
    return entry;
}

// Where row `row` is after rows a and b were exchanged, or row a was moved to
// b: the one at a goes to b, and the one at b to a (exchange) or the rows
// between them close up around the moved one (move). -1 stays -1.
long rowAfterMove(long row, bool exchange, long a, long b)
{
    if (row < 0) return row;
    if (row == a) return b;
    if (exchange) return row == b ? a : row;
    if (a < row && row <= b) return row - 1;
    if (b <= row && row < a) return row + 1;
    return row;
}

// Exchange swaps two rows; Move takes a row out and puts it in at the other's
// place. The marks go with their rows, and the followed rows stay with their
// entries (quietly, as after a sort: the active entry is the same).
Word listExchangeOrMove(Class *, Object *, ListData *d, const Word *msg)
{
    long a = resolveMove(d, SWord(msg[1]), d->active);
    long b = resolveMove(d, SWord(msg[2]), a);
    if (a < 0 || b < 0 || a >= count(d) || b >= count(d) || a == b) return 0;
    d->sorted = false;
    const bool exchange = msg[0] == method::ListExchange;
    if (exchange) {
        const ListRow first = d->rows.at(a), second = d->rows.at(b);
        d->rows.erase(a);
        d->rows.insert(a, second);
        d->rows.erase(b);
        d->rows.insert(b, first);
    } else {
        d->rows.insert(b, d->rows.erase(a));
    }
    for (long *row : followedRows(d)) *row = rowAfterMove(*row, exchange, a, b);
    return 1;
}

Word listJump(Class *, Object *, ListData *d, const Word *msg)
{
    long at = SWord(msg[1]) == -1 ? d->active : SWord(msg[1]) == -2 ? count(d) - 1 : long(SWord(msg[1]));
    if (at >= 0 && at < count(d) && (at < d->scroll.first || at >= d->scroll.first + d->scroll.visible))
        d->scroll.first = std::max(0L, at < d->scroll.first ? at : at - d->scroll.visible + 1);
    return 1;
}

// A row's entry may have changed its contents: the order is not known any more.
Word listRedraw(Class *, Object *, ListData *d, const Word *)
{
    d->sorted = false;
    return 1;
}

Word listSort(Class *, Object *object, ListData *d, const Word *) { return sortRows(object, d) ? 1 : 0; }

Word listSelect(Class *, Object *, ListData *d, const Word *msg)
{
    const SWord position = SWord(msg[1]);
    const SWord how = SWord(msg[2]);
    Word *state = reinterpret_cast<Word *>(msg[3]);
    long from = position == -2 ? 0 : position == -1 ? d->active : long(position);
    long to = position == -2 ? count(d) - 1 : from;
    if (how == 0 && d->rows.selectedCount() == 0) return 1; // nothing to unmark
    for (long i = from; i >= 0 && i <= to && i < count(d); ++i) {
        const bool s = d->rows.selected(i);
        if (how == 0 || how == 1 || how == 2) d->rows.select(i, how == 1 || (how == 2 && !s));
        if (how == 3 && state) *state = s ? 1 : 0;
    }
    return 1;
}

Word listNextSelected(Class *, Object *, ListData *d, const Word *msg)
{
    SWord *position = reinterpret_cast<SWord *>(msg[1]);
    if (!position) return 0;
    const bool any = d->rows.selectedCount() > 0;
    long at = *position < 0 ? 0 : long(*position) + 1;
    if (!any) {
        // Without marked rows the active row is the selection.
        *position = *position < 0 && d->active >= 0 ? d->active : -1;
        return 1;
    }
    while (at < count(d) && !d->rows.selected(at)) ++at;
    *position = at < count(d) ? at : -1;
    return 1;
}

// The keys that move the active row, and where to.
struct RowKey {
    uint32_t code;
    SWord move;
};
constexpr RowKey kRowKeys[] = {
    {kKeyUp, attr::ListActiveUp},         {kKeyDown, attr::ListActiveDown},
    {kKeyPageUp, attr::ListActivePageUp}, {kKeyPageDown, attr::ListActivePageDown},
    {kKeyHome, attr::ListActiveTop},      {kKeyEnd, attr::ListActiveBottom},
};

// A row's first text in lower case (ASCII letters folded), for finding rows by name.
std::string foldedText(Object *object, ListData *d, long row)
{
    ShownRow shown;
    rowTexts(object, d, d->rows.entry(row), &shown);
    std::string text = shown.texts[0] ? shown.texts[0] : "";
    for (char &c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

// Type-ahead: characters typed in quick succession make a name, and the first
// row whose text starts with it becomes active. A pause of a second, a press
// or another key starts a new name; the same letter again goes on to the next
// row starting with it.
constexpr uint64_t kTypeAheadPauseMs = 1000;
void typeAhead(Object *object, ListData *d, const InputEvent *e)
{
    if (e->timeMs - d->typedAtMs > kTypeAheadPauseMs) d->typed.clear();
    d->typedAtMs = e->timeMs;
    const std::string letter = encodeChar(lowerChar(e->character));
    const bool again = d->typed == letter;
    if (!again) d->typed += letter;
    const long n = count(d);
    // A new name is looked for from the top, a longer one from the active row on.
    const long from = again ? d->active + 1 : d->typed.size() == letter.size() ? 0 : std::max(0L, d->active);
    for (long i = 0; i < n; ++i) {
        const long row = (from + i) % n;
        if (foldedText(object, d, row).compare(0, d->typed.size(), d->typed) == 0) {
            setActive(object, d, row, false);
            keepVisible(object, d, d->active);
            return;
        }
    }
}

// The bar takes the pointer first: knob drag, trough paging, hover.
Word barInput(Object *object, ListData *d, const InputEvent *e)
{
    return rowsBarInput(object, d->scroll, hasTitle(d), count(d), e);
}

// A click on a row makes it active, the bar and the wheel scroll, the cursor
// and paging keys move the active row and keep it in view.
Word listInput(Class *cls, Object *object, ListData *d, const Word *msg)
{
    const InputEvent *e = reinterpret_cast<const InputEvent *>(msg[1]);
    if (e && d->editor) {
        // The editor's box is in window coordinates; a pointer press comes relative to the list.
        InputEvent at = *e;
        if (e->kind == InputEvent::Button && e->pointed) {
            const Rect box = objectBox(object);
            at.x += box.x;
            at.y += box.y;
        }
        if (cellEditorInput(d->editor, at)) return kEat;
    }
    if (e && !getOr(object, attr::Disabled, 0)) {
        if (e->kind == InputEvent::Button && e->code == kSelectDown && e->hasValue) {
            if (e->value < 0 || e->value >= count(d)) return 0;
            d->clickRow = e->value;
            setActive(object, d, e->value, false);
            keepVisible(object, d, d->active);
            return kEat;
        }
        if ((e->kind == InputEvent::Button || e->kind == InputEvent::Move) && !e->hasValue)
            if (Word eaten = barInput(object, d, e)) return eaten;
        if (e->kind == InputEvent::Wheel) {
            setFirst(d, scrollWheel(*e, axisOf(object, d), kWheelLines), axisOf(object, d));
            return kEat;
        }
        // A press or a key that types nothing starts the next typed name afresh.
        if ((e->kind == InputEvent::Button && (e->code & 0x80) == 0) || (e->kind == InputEvent::Key && !e->character))
            d->typed.clear();
        if (e->kind == InputEvent::Character && e->character > ' ' && e->character != 127 &&
            !(e->qualifier & (kQualControl | kQualCommand | kQualAlt)) && count(d) > 0) {
            typeAhead(object, d, e);
            return kEat;
        }
        if (e->kind == InputEvent::Key && !(e->code & 0x80))
            for (const RowKey &k : kRowKeys)
                if (k.code == e->code) {
                    shownRows(object, d); // pages are as long as the list shows
                    setActive(object, d,
                              d->active < 0 && k.move != attr::ListActiveBottom ? attr::ListActiveTop : k.move, false);
                    keepVisible(object, d, d->active);
                    return kEat;
                }
    }
    return doSuperMethodA(cls, object, msg);
}

// A quiet list takes changes without showing each; it shows them when it is quiet no more.
bool listShowsChanges(const ListData *d) { return !d->quiet; }

// Input the list takes is drawn at once; input it leaves (a release after a
// row click, a key it does not know) changed nothing and draws nothing.
Word listHandleEvent(Class *cls, Object *object, ListData *d, const Word *msg)
{
    const Word result = listInput(cls, object, d, msg);
    if (result && isAlive(object) && listShowsChanges(d)) showChange(object);
    return result;
}

// Changes of entries, selection or position show at once.
constexpr MethodRow<ListData> kMethods[] = {
    {method::New, listNew, false},
    {method::Dispose, listDispose, false},
    {method::Set, listSet, true},
    {method::Get, listGet, false},
    {method::AskMinMax, listAskMinMax, false},
    {method::Draw, listDraw, false},
    {kMethodListRowAt, listHitAt, false},
    {method::ListClear, listClear, true},
    {method::ListInsertSingle, listInsertSingle, true},
    {method::ListInsert, listInsert, true},
    {method::ListRemove, listRemove, true},
    {method::ListGetEntry, listGetEntry, false},
    {method::ListExchange, listExchangeOrMove, true},
    {method::ListMove, listExchangeOrMove, true},
    {method::ListJump, listJump, true},
    {method::ListRedraw, listRedraw, true},
    {method::ListSort, listSort, true},
    {method::ListSelect, listSelect, true},
    {method::ListNextSelected, listNextSelected, false},
    {method::HandleEvent, listHandleEvent, false},
    {method::ListEdit, listEdit, true},
    {method::ListEditEnd, listEditEnd, true},
    {method::ListCheckImage, listCheckImage, false},
    {kMethodListClicks, listClicks, false},
    {kMethodItemPlace, listItemPlace, false},
};

constexpr Dispatcher dispatch = dispatchByTable<ListData, kMethods, listShowsChanges>;

} // namespace

extern const ClassDef kListClass = {"List.mui", "Area.mui", sizeof(ListData), dispatch, false, 0};

} // namespace tk
