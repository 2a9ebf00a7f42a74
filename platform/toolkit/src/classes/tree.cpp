// Listtree.mcc: a tree list. Folders open and close (a click on the mark in
// front of a folder, the keys Right/Left, + and -, * opens everything inside
// the active folder), a click makes a row's entry the active one and reports
// its column, two clicks on one entry within the double-click time report a
// double click and activate the row, as Return does. Only the rows in view
// are drawn; the model (tree_model.h) keeps the rows that show. Columns and
// cells are a list's (list_columns.h), with the folders' indentation and open
// marks in the first shown column; one cell at a time may be edited inline
// (cell_editor.h).
#include "base/class_support.h"
#include "base/world.h"
#include "classes/cell_editor.h"
#include "classes/list_columns.h"
#include "classes/list_memory.h"
#include "classes/row_scrolling.h"
#include "classes/tree_model.h"
#include "draw/parts.h"
#include "draw/shapes.h"
#include "toolkit/input.h"
#include "toolkit/layout.h"

#include <algorithm>

namespace tk {

namespace {

struct TreeData {
    TreeModel model;
    Hook *display = nullptr, *edit = nullptr;
    std::string format;
    std::vector<ColumnFormat> columns; // parsed from the format
    bool title = false, hrules = false;
    RowScroll scroll;
    long drawn = 0;
    Word clickColumn = 0, defClickColumn = 0;
    TreeEntry *lastClick = nullptr;
    uint64_t lastClickMs = 0;
    CellEditor *editor = nullptr;
    TreeEntry *editEntry = nullptr;
    int editColumn = -1;
    Object *self = nullptr;
    bool quiet = false;       // changes are taken without being shown
    bool unshown = false;     // entries were inserted or removed since the last draw
    bool showPending = false; // the application's next pass shows them
};

constexpr size_t kMaxTexts = 16;

int indentStep() { return scaled(14); }

long rowCount(TreeData *d) { return long(treeRows(d->model).size()); }
bool hasTitle(const TreeData *d) { return d->title && d->display; }

ScrollAxis axisOf(Object *object, TreeData *d) { return rowsAxis(object, d->scroll, hasTitle(d), rowCount(d)); }
long shownRows(Object *object, TreeData *d) { return rowsInView(object, d->scroll, hasTitle(d)); }
void setFirst(TreeData *d, long first, const ScrollAxis &a) { setFirstRow(d->scroll, first, a); }
void keepVisible(Object *object, TreeData *d, long row)
{
    keepRowInView(object, d->scroll, hasTitle(d), rowCount(d), row);
}

// Rows going away or out of sight end an open edit as Escape would.
void cancelEditing(TreeData *d)
{
    if (d->editor) cancelCellEditor(d->editor);
}

// Reports a new active entry (it shows: the folders around it open).
void setActive(Object *object, TreeData *d, TreeEntry *entry, bool quiet)
{
    TreeModel &m = d->model;
    if (entry && !treeHas(m, entry)) return;
    if (entry && entry->parent != &m.root) treeOpen(m, entry->parent, true, false);
    if (entry) keepVisible(object, d, treeRowOf(m, entry));
    if (entry == m.active) return;
    m.active = entry;
    changed(object, attr::TreeActive, reinterpret_cast<Word>(entry), quiet);
}

// After a change that may have moved the active entry (closing a folder around it, removing it).
void reportActive(Object *object, TreeData *d, TreeEntry *before)
{
    if (d->model.active != before) changed(object, attr::TreeActive, reinterpret_cast<Word>(d->model.active));
}

void applySet(Object *object, TreeData *d, const TagItem *tags)
{
    for (TagWalker w(tags); w.next();) {
        const Word v = w.data();
        switch (w.tag()) {
        case attr::TreeActive: setActive(object, d, reinterpret_cast<TreeEntry *>(v), w.quiet()); break;
        case attr::TreeConstructHook: d->model.construct = reinterpret_cast<Hook *>(v); break;
        case attr::TreeDestructHook: d->model.destruct = reinterpret_cast<Hook *>(v); break;
        case attr::TreeDisplayHook: d->display = reinterpret_cast<Hook *>(v); break;
        case attr::TreeEditHook: d->edit = reinterpret_cast<Hook *>(v); break;
        case attr::TreeFormat:
            d->format = v ? reinterpret_cast<const char *>(v) : "";
            d->columns = parseColumnFormat(d->format.c_str());
            break;
        case attr::TreeTitle: d->title = v != 0; break;
        case attr::TreeHRules: d->hrules = v != 0; break;
        case attr::TreeFirst: setFirst(d, long(SWord(v)), axisOf(object, d)); break;
        case attr::TreeDefClickColumn: d->defClickColumn = v; break;
        case attr::TreeQuiet: d->quiet = v != 0; break;
        }
    }
}

// The cells of a row from the display hook (the title row for null). A
// folder shows its name in the first column when the hook gives none; so
// does every entry without a hook.
struct ShownRow {
    const char *texts[kMaxTexts + 1];
    uint32_t disabled = 0;
};

RowCells cellsOf(TreeData *d, Object *object, TreeEntry *entry, ShownRow *row)
{
    std::fill(row->texts, row->texts + kMaxTexts + 1, nullptr);
    row->disabled = 0;
    if (d->display && d->display->entry) {
        Word message[3] = {reinterpret_cast<Word>(row->texts), reinterpret_cast<Word>(entry),
                           reinterpret_cast<Word>(&row->disabled)};
        d->display->entry(d->display, object, message);
    }
    if (entry && !row->texts[0] && ((entry->flags & kTreeList) || !d->display)) row->texts[0] = entry->name.c_str();
    return RowCells{row->texts, int(kMaxTexts), row->disabled};
}

// The columns of the format, one at least.
int columnCount(const TreeData *d) { return std::max(1, int(d->columns.size())); }

// The rows' area, the bar's room left out when it shows.
Rect cellsArea(Object *object, TreeData *d)
{
    Rect in = rowsArea(object, hasTitle(d));
    if (axisOf(object, d).last() > 0) in.width = std::max(0, in.width - kScrollBarThickness - 1);
    return in;
}

std::vector<ColumnSpan> spansOf(TreeData *d, const Rect &in)
{
    return layoutColumns(d->columns, columnCount(d), in.x, in.width);
}

// The first shown column: it holds the indentation and the open marks.
int firstShown(const std::vector<ColumnSpan> &spans)
{
    for (size_t c = 0; c < spans.size(); ++c)
        if (spans[c].width > 0) return int(c);
    return -1;
}

// The spans of an entry's row: the first shown column starts after the entry's indentation.
std::vector<ColumnSpan> indented(std::vector<ColumnSpan> spans, int indent)
{
    const int first = firstShown(spans);
    if (first < 0) return spans;
    ColumnSpan &s = spans[size_t(first)];
    const int in = std::min(indent, s.width);
    s.x += in;
    s.width -= in;
    return spans;
}

int indentOf(const TreeEntry *entry) { return (treeDepth(entry) + 1) * indentStep(); }

// The open mark of a folder: an arrow pointing right when closed, down when open.
Rect markBox(const std::vector<ColumnSpan> &spans, int depth, int y)
{
    const int first = firstShown(spans);
    const int x = first < 0 ? 0 : spans[size_t(first)].x;
    return Rect{x + depth * indentStep(), y, indentStep(), int(rowLineHeight())};
}

// The rectangle of an entry's cell (window coordinates); empty when its row is not in view.
Rect cellBox(Object *object, TreeData *d, TreeEntry *entry, int column)
{
    const long row = treeRowOf(d->model, entry);
    if (row < d->scroll.first || row >= d->scroll.first + shownRows(object, d)) return Rect{};
    const Rect in = cellsArea(object, d);
    const int height = int(rowLineHeight());
    const std::vector<ColumnSpan> spans = indented(spansOf(d, in), indentOf(entry));
    if (column < 0 || size_t(column) >= spans.size()) return Rect{};
    const ColumnSpan &s = spans[size_t(column)];
    return Rect{s.x, in.y + int(row - d->scroll.first) * height, s.width, height};
}

void drawRows(Object *object, TreeData *d)
{
    TreeModel &m = d->model;
    RastPort *rp = rastPortOf(object);
    const std::vector<TreeEntry *> &rows = treeRows(m);
    const ScrollAxis axis = axisOf(object, d);
    setFirst(d, d->scroll.first, axis);
    clearInner(object, kColField);
    if (axis.last() > 0) drawScrollBar(rp, rowsBarTrack(object, hasTitle(d)), false, axis, d->scroll.bar);
    Rect in = innerBox(object);
    const Rect cells = cellsArea(object, d);
    in.width = cells.width;
    const std::vector<ColumnSpan> spans = spansOf(d, in);
    const int row = int(rowLineHeight());
    ShownRow shown;
    int y = in.y;
    if (hasTitle(d)) {
        drawRowCells(rp, Rect{in.x, y, in.width, row}, d->columns, spans, cellsOf(d, object, nullptr, &shown),
                     kColText);
        drawLine(rp, in.x, y + row, in.x + in.width - 1, y + row, kColShadow);
        y += row + 1;
    }
    pushLimit(rp, Rect{in.x, y, in.width, std::max(0, in.y + in.height - y)});
    d->drawn = 0;
    for (long i = d->scroll.first; i < long(rows.size()) && y < in.y + in.height && isAlive(object); ++i, y += row) {
        TreeEntry *entry = rows[size_t(i)];
        const bool marked = entry == m.active;
        if (marked) rectFill(rp, in.x, y, in.x + in.width - 1, y + row - 1, kColFill);
        const uint32_t colour = marked ? kColFillText : kColText;
        if (entry->flags & kTreeList) {
            const Rect mark = markBox(spans, treeDepth(entry), y);
            const int inset = scaled(3);
            drawArrow(rp, Rect{mark.x + inset, mark.y + inset, mark.width - 2 * inset, mark.height - 2 * inset},
                      (entry->flags & kTreeOpen) ? 3 : 1, colour);
        }
        const RowCells texts = cellsOf(d, object, entry, &shown);
        drawRowCells(rp, Rect{in.x, y, in.width, row}, d->columns, indented(spans, indentOf(entry)), texts, colour);
        if (d->hrules) drawLine(rp, in.x, y + row - 1, in.x + in.width - 1, y + row - 1, kColBackground);
        ++d->drawn;
    }
    if (d->editor) {
        moveCellEditor(d->editor, cellBox(object, d, d->editEntry, d->editColumn));
        drawCellEditor(d->editor, rp);
    }
    popLimit(rp);
    d->unshown = false;
}

// Inserted and removed entries show once per pass of the application, not
// once each: a tree filled entry by entry would otherwise be drawn whole for
// every entry. A tree not on the screen draws everything when it shows; a
// quiet one when it is quiet no more.
void showLater(Object *object, TreeData *d)
{
    d->unshown = true;
    if (d->quiet || d->showPending || !object->shown) return;
    Object *app = applicationOf(object);
    d->showPending = app && doMethod(app, method::AppPushMethod, object, 1, method::TreeShowChanges) != 0;
    if (!d->showPending) redraw(object, kDrawUpdate);
}

Word treeShowChanges(Class *, Object *object, TreeData *d, const Word *)
{
    d->showPending = false;
    if (d->unshown && !d->quiet) redraw(object, kDrawUpdate);
    return 0;
}

// ------------------------------------------------------------- editing

// The editor's reports go to the edit hook as {finished, entry, column, text}.
void editEnded(TreeData *d, bool finished, const char *text)
{
    TreeEntry *entry = d->editEntry;
    const int column = d->editColumn;
    d->editor = nullptr;
    d->editEntry = nullptr;
    d->editColumn = -1;
    Object *object = d->self;
    if (d->edit && d->edit->entry) {
        Word message[4] = {finished ? 1u : 0u, reinterpret_cast<Word>(entry), Word(SWord(column)),
                           reinterpret_cast<Word>(text)};
        d->edit->entry(d->edit, object, message);
    }
    if (isAlive(object)) redraw(object, kDrawUpdate);
}

void editFinished(void *data, const char *text) { editEnded(static_cast<TreeData *>(data), true, text); }
void editCancelled(void *data) { editEnded(static_cast<TreeData *>(data), false, nullptr); }

Word treeEdit(Class *, Object *object, TreeData *d, const Word *msg)
{
    auto *entry = reinterpret_cast<TreeEntry *>(msg[1]);
    const int column = int(SWord(msg[2]));
    if (!treeHas(d->model, entry) || column < 0 || column >= columnCount(d)) return 0;
    // The text is the caller's: finishing the open edit may free it.
    const char *given = reinterpret_cast<const char *>(msg[3]);
    const std::string text = given ? given : "";
    if (d->editor) finishCellEditor(d->editor);
    // The finished edit's owner may have changed the tree meanwhile.
    if (!treeHas(d->model, entry) || treeRowOf(d->model, entry) < 0) return 0;
    keepVisible(object, d, treeRowOf(d->model, entry));
    d->editEntry = entry;
    d->editColumn = column;
    d->editor = openCellEditor(object, cellBox(object, d, entry, column), text.c_str(),
                               CellEditorOwner{editFinished, editCancelled, d});
    return 1;
}

Word treeEditEnd(Class *, Object *, TreeData *d, const Word *msg)
{
    if (!d->editor) return 0;
    endCellEditor(d->editor, msg[1] != 0);
    return 1;
}

// The key of a check box picture {ticked, faint}, as the list's.
Word treeCheckImage(Class *, Object *, TreeData *, const Word *msg) { return checkMarkImage(msg[1] != 0, msg[2] != 0); }

// ------------------------------------------------------------- input

// A click on a row: the entry becomes the active one and the column is
// reported; a second click on it within the double-click time is a double
// click, and activates the row.
Word clickRow(Object *object, TreeData *d, long row, int column, uint64_t timeMs)
{
    const std::vector<TreeEntry *> &rows = treeRows(d->model);
    if (row < 0 || row >= long(rows.size())) return 0;
    TreeEntry *entry = rows[size_t(row)];
    setActive(object, d, entry, false);
    d->clickColumn = Word(column);
    if (!isAlive(object)) return kEat;
    changed(object, attr::TreeClickColumn, Word(column));
    if (!isAlive(object)) return kEat;
    if (d->lastClick == entry && timeMs - d->lastClickMs <= world().clock.doubleClickMs) {
        d->lastClick = nullptr;
        pulse(object, attr::TreeDoubleClick, reinterpret_cast<Word>(entry));
        const long at = treeRowOf(d->model, entry);
        if (isAlive(object) && at >= 0) pulse(object, attr::TreeActivation, Word(at));
    } else {
        d->lastClick = entry;
        d->lastClickMs = timeMs;
    }
    return kEat;
}

// Opens or closes a folder as a person does; the active entry may move to
// it, and an edit whose cell no longer shows ends.
void openFolder(Object *object, TreeData *d, TreeEntry *entry, bool open, bool all)
{
    TreeEntry *before = d->model.active;
    treeOpen(d->model, entry, open, all);
    if (d->editor && treeRowOf(d->model, d->editEntry) < 0) cancelEditing(d);
    if (isAlive(object)) reportActive(object, d, before);
}

// A press at a place: on a folder's mark it opens or closes the folder, elsewhere on a row it clicks the row.
Word pointerPress(Object *object, TreeData *d, const InputEvent *e)
{
    const Rect box = objectBox(object);
    const int x = box.x + e->x, y = box.y + e->y;
    const Rect rowsAt = rowsArea(object, hasTitle(d));
    if (y < rowsAt.y || y >= rowsAt.y + rowsAt.height) return 0;
    const long row = d->scroll.first + (y - rowsAt.y) / rowLineHeight();
    const std::vector<TreeEntry *> &rows = treeRows(d->model);
    if (row >= long(rows.size())) return 0;
    const std::vector<ColumnSpan> spans = spansOf(d, cellsArea(object, d));
    TreeEntry *entry = rows[size_t(row)];
    const Rect mark = markBox(spans, treeDepth(entry), 0);
    if ((entry->flags & kTreeList) && x >= mark.x && x < mark.x + mark.width) {
        openFolder(object, d, entry, !(entry->flags & kTreeOpen), false);
        return kEat;
    }
    return clickRow(object, d, row, std::max(0, columnAtX(spans, x)), e->timeMs);
}

// The keys that move the active row: by a row, a page, to the ends.
long movedRow(Object *object, TreeData *d, uint32_t code, long at, long count)
{
    const long page = std::max(1L, shownRows(object, d) - 1);
    switch (code) {
    case kKeyUp: return at < 0 ? 0 : std::max(0L, at - 1);
    case kKeyDown: return at < 0 ? 0 : std::min(count - 1, at + 1);
    case kKeyPageUp: return std::max(0L, at - page);
    case kKeyPageDown: return std::min(count - 1, std::max(0L, at) + page);
    case kKeyHome: return 0;
    case kKeyEnd: return count - 1;
    default: return -2;
    }
}

Word treeKey(Object *object, TreeData *d, const InputEvent *e)
{
    TreeModel &m = d->model;
    TreeEntry *active = m.active;
    const bool folder = active && (active->flags & kTreeList);
    const bool open = folder && (active->flags & kTreeOpen);
    switch (e->character) {
    case '+':
        if (folder) openFolder(object, d, active, true, false);
        return folder ? kEat : 0;
    case '-':
        if (folder) openFolder(object, d, active, false, false);
        return folder ? kEat : 0;
    case '*': openFolder(object, d, folder ? active : &m.root, true, true); return kEat;
    default: break;
    }
    if (e->kind != InputEvent::Key) return 0;
    switch (e->code) {
    case kKeyRight:
        // A closed folder opens; an open one hands the activity to its first entry.
        if (open && active->first)
            setActive(object, d, active->first, false);
        else if (folder)
            openFolder(object, d, active, true, false);
        return active ? kEat : 0;
    case kKeyLeft:
        // An open folder closes; anything else hands the activity to its folder.
        if (open)
            openFolder(object, d, active, false, false);
        else if (active && active->parent != &m.root)
            setActive(object, d, active->parent, false);
        return active ? kEat : 0;
    case kKeyReturn: {
        // Return activates the active row in the owner's column, as a double click there would.
        const long row = treeRowOf(m, active);
        if (row < 0) return 0;
        d->clickColumn = d->defClickColumn;
        pulse(object, attr::TreeActivation, Word(row));
        return kEat;
    }
    default: break;
    }
    const long count = rowCount(d);
    const long to = movedRow(object, d, e->code, treeRowOf(m, active), count);
    if (to == -2 || count == 0) return 0;
    setActive(object, d, treeRows(m)[size_t(to)], false);
    return kEat;
}

Word treeHandleEvent(Class *cls, Object *object, TreeData *d, const Word *msg)
{
    const InputEvent *e = reinterpret_cast<const InputEvent *>(msg[1]);
    if (e && d->editor) {
        // The editor's box is in window coordinates; a pointer press comes relative to the tree.
        InputEvent at = *e;
        if (e->kind == InputEvent::Button && e->pointed) {
            const Rect box = objectBox(object);
            at.x += box.x;
            at.y += box.y;
        }
        if (cellEditorInput(d->editor, at)) return kEat;
        if (!isAlive(object)) return kEat;
    }
    if (e) {
        if (e->kind == InputEvent::Button && e->code == kSelectDown && e->hasValue)
            return clickRow(object, d, e->value, e->column, e->timeMs);
        if ((e->kind == InputEvent::Button || e->kind == InputEvent::Move) && !e->hasValue)
            if (Word eaten = rowsBarInput(object, d->scroll, hasTitle(d), rowCount(d), e)) return eaten;
        if (e->kind == InputEvent::Button && e->code == kSelectDown) return pointerPress(object, d, e);
        if (e->kind == InputEvent::Wheel) {
            setFirst(d, scrollWheel(*e, axisOf(object, d), kWheelLines), axisOf(object, d));
            return kEat;
        }
        if ((e->kind == InputEvent::Key || e->kind == InputEvent::Character) && !(e->code & 0x80))
            if (Word eaten = treeKey(object, d, e)) return eaten;
    }
    return doSuperMethodA(cls, object, msg);
}

// ------------------------------------------------------------- methods

Word treeNew(Class *cls, Object *object, TreeData *, const Word *msg)
{
    TreeData *d = constructData<TreeData>(cls, object, msg);
    if (!d) return 0;
    d->self = object;
    applySet(object, d, msgTags(msg));
    return reinterpret_cast<Word>(object);
}

Word treeDispose(Class *cls, Object *object, TreeData *d, const Word *msg)
{
    if (d->editor) closeCellEditor(d->editor);
    d->editor = nullptr;
    const long entries = long(treeCount(d->model));
    treeClear(object, d->model);
    const Word done = destroyData(cls, object, d, msg);
    returnFreedMemory(entries);
    return done;
}

Word treeSet(Class *cls, Object *object, TreeData *d, const Word *msg)
{
    applySet(object, d, msgTags(msg));
    return doSuperMethodA(cls, object, msg);
}

Word treeGet(Class *cls, Object *object, TreeData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case attr::TreeActive: return answer(msg, reinterpret_cast<Word>(d->model.active));
    case attr::TreeDoubleClick: return answer(msg, 0);
    case attr::TreeFormat: return answer(msg, textWord(d->format));
    case attr::TreeTitle: return answer(msg, d->title);
    case attr::TreeHRules: return answer(msg, d->hrules);
    case attr::TreeRows: return answer(msg, Word(rowCount(d)));
    case attr::TreeFirst: return answer(msg, Word(d->scroll.first));
    case attr::TreeVisible: return answer(msg, Word(shownRows(object, d)));
    case attr::TreeClickColumn: return answer(msg, d->clickColumn);
    case attr::TreeDrawnRows: return answer(msg, Word(d->drawn));
    case attr::TreeConstructHook: return answer(msg, reinterpret_cast<Word>(d->model.construct));
    case attr::TreeDestructHook: return answer(msg, reinterpret_cast<Word>(d->model.destruct));
    case attr::TreeDisplayHook: return answer(msg, reinterpret_cast<Word>(d->display));
    case attr::TreeEditHook: return answer(msg, reinterpret_cast<Word>(d->edit));
    case attr::TreeEditing: return answer(msg, d->editor ? 1 : 0);
    case attr::TreeDefClickColumn: return answer(msg, d->defClickColumn);
    case attr::TreeQuiet: return answer(msg, d->quiet);
    }
    return doSuperMethodA(cls, object, msg);
}

Word treeAskMinMax(Class *cls, Object *object, TreeData *, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    const long row = rowLineHeight();
    addSize(reinterpret_cast<MinMax *>(msg[1]), scaled(60), scaled(240), kMaxMax, row * 3, row * 10, kMaxMax);
    return 0;
}

Word treeDraw(Class *cls, Object *object, TreeData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    drawRows(object, d);
    return 0;
}

// The entry a word names: a live entry of the tree, or null.
TreeEntry *entryOf(TreeData *d, Word word)
{
    auto *entry = reinterpret_cast<TreeEntry *>(word);
    return treeHas(d->model, entry) ? entry : nullptr;
}

Word treeInsertMethod(Class *, Object *object, TreeData *d, const Word *msg)
{
    TreeEntry *folder = treeFolder(d->model, SWord(msg[3]));
    if (!folder) return 0;
    TreeEntry *entry =
        treeInsert(object, d->model, reinterpret_cast<const char *>(msg[1]), msg[2], folder, SWord(msg[4]), msg[5]);
    if (entry && isAlive(object)) showLater(object, d);
    return reinterpret_cast<Word>(entry);
}

Word treeRemoveMethod(Class *, Object *object, TreeData *d, const Word *msg)
{
    TreeModel &m = d->model;
    TreeEntry *entry = SWord(msg[2]) == method::kTreeActive ? m.active : entryOf(d, msg[2]);
    if (!entry) return 0;
    if (SWord(msg[2]) != method::kTreeActive && entry->parent != treeFolder(m, SWord(msg[1]))) return 0;
    bool activeGoes = false;
    for (TreeEntry *e = m.active; e; e = e->parent) activeGoes = activeGoes || e == entry;
    const long row = treeRowOf(m, entry);
    d->lastClick = nullptr; // the clicked entry may go with it
    cancelEditing(d);
    if (!isAlive(object) || !treeHas(m, entry)) return 0;
    treeRemove(object, m, entry);
    if (activeGoes) {
        // The entry that takes the row becomes the active one; past the end, the new last one.
        const std::vector<TreeEntry *> &rows = treeRows(m);
        m.active = rows.empty() || row < 0 ? nullptr : rows[size_t(std::min(row, long(rows.size()) - 1))];
    }
    setFirst(d, d->scroll.first, axisOf(object, d));
    showLater(object, d);
    // The active entry went: whatever took its place (or none) is a change.
    if (activeGoes) changed(object, attr::TreeActive, reinterpret_cast<Word>(m.active));
    return 1;
}

// The node of Open and Close: kTreeRoot the root, kTreeActive the active folder, else a live folder.
TreeEntry *nodeOf(TreeData *d, Word word)
{
    if (SWord(word) == method::kTreeRoot) return &d->model.root;
    TreeEntry *entry = SWord(word) == method::kTreeActive ? d->model.active : entryOf(d, word);
    return entry && (entry->flags & kTreeList) ? entry : nullptr;
}

Word treeOpenMethod(Class *, Object *object, TreeData *d, const Word *msg)
{
    TreeEntry *node = nodeOf(d, msg[2]);
    if (!node) return 0;
    openFolder(object, d, node, true, msg[3] != 0);
    return 1;
}

Word treeCloseMethod(Class *, Object *object, TreeData *d, const Word *msg)
{
    TreeEntry *node = nodeOf(d, msg[2]);
    if (!node) return 0;
    openFolder(object, d, node, false, node == &d->model.root);
    return 1;
}

Word treeGetEntryMethod(Class *, Object *, TreeData *d, const Word *msg)
{
    TreeModel &m = d->model;
    const SWord base = SWord(msg[1]);
    TreeEntry *entry = base == method::kTreeRoot     ? &m.root
                       : base == method::kTreeActive ? m.active
                                                     : entryOf(d, msg[1]);
    if (!entry) return 0;
    return reinterpret_cast<Word>(treeRelative(m, entry, SWord(msg[2])));
}

Word treeRenameMethod(Class *, Object *object, TreeData *d, const Word *msg)
{
    TreeModel &m = d->model;
    TreeEntry *entry = entryOf(d, msg[1]);
    if (!entry) return 0;
    if (msg[4]) {
        Word user = msg[3];
        if (m.construct && m.construct->entry) {
            user = m.construct->entry(m.construct, object, reinterpret_cast<void *>(user));
            if (!user) return 0;
        }
        const Word old = entry->user;
        entry->user = user;
        if (m.destruct && m.destruct->entry) m.destruct->entry(m.destruct, object, reinterpret_cast<void *>(old));
    }
    if (msg[2]) entry->name = reinterpret_cast<const char *>(msg[2]);
    return 1;
}

Word treeEntryAt(Class *, Object *, TreeData *d, const Word *msg)
{
    const std::vector<TreeEntry *> &rows = treeRows(d->model);
    const long row = long(SWord(msg[1]));
    return row >= 0 && row < long(rows.size()) ? reinterpret_cast<Word>(rows[size_t(row)]) : 0;
}

Word treeShowEntry(Class *, Object *object, TreeData *d, const Word *msg)
{
    TreeEntry *entry = entryOf(d, msg[1]);
    if (!entry) return Word(SWord(-1));
    if (entry->parent != &d->model.root) openFolder(object, d, entry->parent, true, false);
    const long row = treeRowOf(d->model, entry);
    keepVisible(object, d, row);
    return Word(SWord(row));
}

Word treeIsEntry(Class *, Object *, TreeData *d, const Word *msg) { return entryOf(d, msg[1]) ? 1 : 0; }

Word treeEntryOfUidMethod(Class *, Object *, TreeData *d, const Word *msg)
{
    return reinterpret_cast<Word>(treeEntryOfUid(d->model, msg[1]));
}

Word treeRedraw(Class *, Object *, TreeData *, const Word *) { return 1; }

// Changes of entries' state or the view show at once (unless quiet); inserted and removed entries at the
// application's next pass.
constexpr MethodRow<TreeData> kMethods[] = {
    {method::New, treeNew, false},
    {method::Dispose, treeDispose, false},
    {method::Set, treeSet, true},
    {method::Get, treeGet, false},
    {method::AskMinMax, treeAskMinMax, false},
    {method::Draw, treeDraw, false},
    {method::TreeInsert, treeInsertMethod, false},
    {method::TreeRemove, treeRemoveMethod, false},
    {method::TreeOpen, treeOpenMethod, true},
    {method::TreeClose, treeCloseMethod, true},
    {method::TreeGetEntry, treeGetEntryMethod, false},
    {method::TreeRename, treeRenameMethod, true},
    {method::TreeEntryAt, treeEntryAt, false},
    {method::TreeShowEntry, treeShowEntry, true},
    {method::TreeIsEntry, treeIsEntry, false},
    {method::TreeEntryOfUid, treeEntryOfUidMethod, false},
    {method::TreeRedrawEntry, treeRedraw, true},
    {method::HandleEvent, treeHandleEvent, true},
    {method::TreeEdit, treeEdit, true},
    {method::TreeEditEnd, treeEditEnd, true},
    {method::TreeCheckImage, treeCheckImage, false},
    {method::TreeShowChanges, treeShowChanges, false},
};

// A quiet tree takes changes without showing each; it shows them when it is quiet no more.
bool treeShowsChanges(const TreeData *d) { return !d->quiet; }

constexpr Dispatcher dispatch = dispatchByTable<TreeData, kMethods, treeShowsChanges>;

} // namespace

extern const ClassDef kTreeClass = {"Listtree.mcc", "Area.mui", sizeof(TreeData), dispatch, true, kTraitTakesKeys};

} // namespace tk
