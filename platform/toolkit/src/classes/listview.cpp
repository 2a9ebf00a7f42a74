// Listview.mui: shows a List with a frame and scrolling. The list's
// attributes and methods can be used on the listview directly; its active
// row is reported by the listview too (the list tells it). Every click on a
// row reports its column (ClickColumn, even when it is the same as before)
// and leaves its row in the list's ListClickRow; clicking a row twice within
// the double-click time reports a double click and activates the row, as
// Return does. A click on the title row reports its column (TitleClick).
// With MultiSelect, Shift marks the rows from the last clicked one, Ctrl
// marks or unmarks one row, and Shift with Up or Down moves the active row
// and marks the rows from the anchor to it. The anchor of Shift and the row of the last
// click are kept by the list (ListClicks), which moves them with their
// entries when the rows change. While the list's cell editor is open, the
// list gets all input first.
#include <algorithm>

#include "base/class_support.h"
#include "base/world.h"
#include "classes/list_rows.h"
#include "classes/upcalls.h"
#include "toolkit/input.h"
#include "toolkit/layout.h"

namespace tk {

namespace {

struct ListviewData {
    Object *list = nullptr;
    bool multiSelect = false;
    Word clickColumn = 0, defClickColumn = 0, input = 1;
    SWord spaceColumn = -1;
    uint64_t lastClickMs = 0;
};

bool isListAttribute(Word tag)
{
    switch (tag) {
    case attr::ListActive:
    case attr::ListEntries:
    case attr::ListFirst:
    case attr::ListVisible:
    case attr::ListQuiet:
    case attr::ListConstructHook:
    case attr::ListDestructHook:
    case attr::ListDisplayHook:
    case attr::ListCompareHook:
    case attr::ListFormat:
    case attr::ListTitle:
    case attr::ListEditHook:
    case attr::ListEditing:
    case attr::ListClickRow:
    case attr::NoNotify: return true;
    }
    return false;
}

bool isListMethod(Word id)
{
    switch (id) {
    case method::ListClear:
    case method::ListInsertSingle:
    case method::ListInsert:
    case method::ListRemove:
    case method::ListGetEntry:
    case method::ListExchange:
    case method::ListMove:
    case method::ListJump:
    case method::ListRedraw:
    case method::ListSort:
    case method::ListSelect:
    case method::ListNextSelected:
    case method::ListEdit:
    case method::ListEditEnd:
    case method::ListCheckImage: return true;
    }
    return false;
}

void applySet(Object *object, ListviewData *d, const TagItem *tags)
{
    std::vector<TagItem> forward;
    for (TagWalker w(tags); w.next();) {
        switch (w.tag()) {
        case attr::ListviewMultiSelect: d->multiSelect = w.data() != 0; break;
        case attr::ListviewDefClickColumn: d->defClickColumn = w.data(); break;
        case attr::ListviewSpaceColumn: d->spaceColumn = SWord(w.data()); break;
        case attr::ListviewInput: d->input = w.data(); break;
        case attr::ListviewClickColumn:
            d->clickColumn = w.data();
            changed(object, attr::ListviewClickColumn, w.data(), w.quiet());
            break;
        case attr::ListviewDoubleClick: pulse(object, attr::ListviewDoubleClick, w.data(), w.quiet()); break;
        }
        if (isListAttribute(w.tag())) forward.push_back(TagItem{w.tag(), w.data()});
    }
    if (d->list && !forward.empty()) {
        forward.push_back(TagItem{kTagDone, 0});
        setAttrs(d->list, forward.data());
    }
}

// The marks of a click with MultiSelect: plain clears them, Shift marks the
// rows from the anchor (without one, as a plain click), Ctrl flips the one row.
void markRows(ListviewData *d, ListClicks *clicks, const InputEvent *e)
{
    const long row = e->value;
    if (e->qualifier & kQualShift && clicks->anchor >= 0) {
        const long anchor = clicks->anchor;
        doMethod(d->list, method::ListSelect, Word(-2), 0, 0);
        for (long r = std::min(anchor, row); r <= std::max(anchor, row); ++r)
            doMethod(d->list, method::ListSelect, Word(r), 1, 0);
        return;
    }
    if (e->qualifier & kQualControl) {
        doMethod(d->list, method::ListSelect, Word(row), 2, 0);
    } else {
        doMethod(d->list, method::ListSelect, Word(-2), 0, 0);
    }
    clicks->anchor = row;
}

// Shift with Up or Down in a multi-selection: the active row moves as the
// plain key moves it, and the rows from the anchor (the active row before the
// first such key, when nothing was clicked) to the new active row are marked.
Word extendByKey(ListviewData *d, const InputEvent *e)
{
    ListClicks *clicks = reinterpret_cast<ListClicks *>(doMethod(d->list, kMethodListClicks));
    if (!clicks) return 0;
    const long before = long(SWord(getOr(d->list, attr::ListActive, Word(-1))));
    if (clicks->anchor < 0) clicks->anchor = before;
    InputEvent plain = *e;
    plain.qualifier &= ~kQualShift;
    const Word eaten = doMethod(d->list, method::HandleEvent, reinterpret_cast<Word>(&plain));
    InputEvent mark = *e;
    mark.value = long(SWord(getOr(d->list, attr::ListActive, Word(-1))));
    if (mark.value < 0) return eaten;
    if (clicks->anchor < 0) clicks->anchor = mark.value;
    markRows(d, clicks, &mark);
    return eaten | kEat;
}

// A press on the title row ends an open edit, as any press outside the cell
// does, then reports the column (none: -1).
Word titleClick(Object *object, ListviewData *d, SWord column)
{
    if (getOr(d->list, attr::ListEditing, 0)) doMethod(d->list, method::ListEditEnd, 1);
    if (column >= 0 && isAlive(object)) pulse(object, attr::ListviewTitleClick, Word(column));
    return kEat;
}

Word rowClick(Object *object, ListviewData *d, const InputEvent *e)
{
    if (!d->input) return 0;
    Word eaten = kClassesUpcalls.deliverInput(d->list, *e);
    if (!eaten) return 0;
    if (getOr(d->list, attr::ListEditing, 0)) return kEat; // a press inside the cell editor is the editor's
    ListClicks *clicks = reinterpret_cast<ListClicks *>(doMethod(d->list, kMethodListClicks));
    if (!clicks) return kEat;
    if (d->multiSelect) markRows(d, clicks, e);
    d->clickColumn = Word(e->column);
    changed(object, attr::ListviewClickColumn, Word(e->column));
    if (!isAlive(object)) return kEat;
    if (clicks->last == e->value && e->timeMs - d->lastClickMs <= world().clock.doubleClickMs) {
        clicks->last = -1;
        pulse(object, attr::ListviewDoubleClick, Word(e->value));
        if (isAlive(object)) pulse(object, attr::ListviewActivate, Word(e->value));
    } else {
        clicks->last = long(e->value);
        d->lastClickMs = e->timeMs;
    }
    return kEat;
}

Word listviewNew(Class *cls, Object *object, ListviewData *, const Word *msg)
{
    const TagItem *tags = msgTags(msg);
    Object *list = reinterpret_cast<Object *>(tagData(tags, attr::ListviewList, 0));
    if (!list) list = newObject("List.mui", nullptr);
    if (!list) return 0;
    std::vector<TagItem> all = {{attr::GroupChild, reinterpret_cast<Word>(list)}};
    for (const TagItem *t = tags; t && t->tag != kTagDone; ++t)
        if (t->tag != attr::GroupChild) all.push_back(*t);
    all.push_back(TagItem{kTagDone, 0});
    const Word message[] = {method::New, reinterpret_cast<Word>(all.data())};
    ListviewData *d = constructData<ListviewData>(cls, object, message);
    if (!d) return 0;
    d->list = list;
    applySet(object, d, tags);
    return reinterpret_cast<Word>(object);
}

Word listviewGet(Class *cls, Object *object, ListviewData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case attr::ListviewList: return answer(msg, reinterpret_cast<Word>(d->list));
    case attr::ListviewMultiSelect: return answer(msg, d->multiSelect);
    case attr::ListviewClickColumn: return answer(msg, d->clickColumn);
    case attr::ListviewDefClickColumn: return answer(msg, d->defClickColumn);
    case attr::ListviewDoubleClick: return answer(msg, 0);
    }
    if (isListAttribute(msgGetAttr(msg))) return doMethodA(d->list, msg);
    return doSuperMethodA(cls, object, msg);
}

// A real pointer's press: the row and the column under it, or the title row.
Word pointerClick(Object *object, ListviewData *d, const InputEvent *e)
{
    const Rect box = objectBox(object);
    ListHit hit;
    doMethod(d->list, kMethodListRowAt, Word(SWord(box.x + e->x)), Word(SWord(box.y + e->y)),
             reinterpret_cast<Word>(&hit));
    if (hit.title) return titleClick(object, d, hit.column);
    if (hit.row < 0) return kClassesUpcalls.deliverInput(d->list, *e);
    InputEvent at = *e;
    at.value = hit.row;
    at.hasValue = true;
    at.column = hit.column >= 0 ? hit.column : 0;
    return rowClick(object, d, &at);
}

// Return (or Space) on the active row.
Word activeRowKey(Object *object, ListviewData *d, const InputEvent *e)
{
    long row = long(SWord(getOr(d->list, attr::ListActive, Word(-1))));
    if (row < 0) return 0;
    if (e->code == kKeySpace) {
        // Space: a click on the active row's check box column, when the owner named one.
        if (d->spaceColumn < 0) return 0;
        set(d->list, attr::ListClickRow, Word(row));
        d->clickColumn = Word(d->spaceColumn);
        changed(object, attr::ListviewClickColumn, d->clickColumn);
        return kEat;
    }
    d->clickColumn = d->defClickColumn;
    pulse(object, attr::ListviewActivate, Word(row));
    return kEat;
}

Word listviewHandleEvent(Class *, Object *object, ListviewData *d, const Word *msg)
{
    const InputEvent *e = reinterpret_cast<const InputEvent *>(msg[1]);
    if (!e) return 0;
    // While the cell editor is open, keys and typing are its own; a press goes
    // the usual way (the list lets the editor see it first).
    if (d->list && e->kind != InputEvent::Button && getOr(d->list, attr::ListEditing, 0))
        if (kClassesUpcalls.deliverInput(d->list, *e)) return kEat;
    if (e->kind == InputEvent::Button && e->hasValue && e->code == kSelectDown && e->value < 0) {
        // The robot's click on the title row.
        return titleClick(object, d, e->column);
    }
    if (e->kind == InputEvent::Button && e->hasValue) return rowClick(object, d, e);
    if (e->kind == InputEvent::Button && e->code == kSelectDown) return pointerClick(object, d, e);
    if (e->kind == InputEvent::Key && (e->code == kKeyReturn || e->code == kKeySpace))
        return activeRowKey(object, d, e);
    if (e->kind == InputEvent::Key && d->multiSelect && (e->qualifier & kQualShift) &&
        (e->code == kKeyUp || e->code == kKeyDown))
        return extendByKey(d, e);
    return kClassesUpcalls.deliverInput(d->list, *e);
}

Word listviewRemMember(Class *cls, Object *object, ListviewData *d, const Word *msg)
{
    if (reinterpret_cast<Object *>(msg[1]) == d->list) d->list = nullptr;
    return doSuperMethodA(cls, object, msg);
}

// The list's own methods go to the list.
Word listviewForward(Class *cls, Object *object, ListviewData *d, const Word *msg)
{
    if (isListMethod(msg[0])) return doMethodA(d->list, msg);
    return doSuperMethodA(cls, object, msg);
}

constexpr MethodRow<ListviewData> kMethods[] = {
    {method::New, listviewNew},
    {method::Dispose, destroyData<ListviewData>},
    {method::Set, setApplying<ListviewData, applySet>},
    {method::Get, listviewGet},
    {method::HandleEvent, listviewHandleEvent},
    {method::RemMember, listviewRemMember},
};

constexpr Dispatcher dispatch = dispatchByTable<ListviewData, kMethods, showsChanges<ListviewData>, listviewForward>;

} // namespace

extern const ClassDef kListviewClass = {"Listview.mui", "Group.mui", sizeof(ListviewData),
                                        dispatch,       false,       kTraitTakesKeys};

} // namespace tk
