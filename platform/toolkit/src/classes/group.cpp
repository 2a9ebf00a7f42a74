// Group.mui: an area holding child widgets in a row, a column, columns, or
// as pages of which one shows. Children are added and removed at run time
// inside the change bracket that the layout layer re-lays out at its end.
#include "base/children.h"
#include "base/class_support.h"
#include "classes/upcalls.h"
#include "layout/group_layout.h"
#include "layout/minmax.h"
#include "layout/relayout.h"
#include "toolkit/draw.h"
#include "toolkit/layout.h"
#include "toolkit/screen.h"

#include <algorithm>

namespace tk {

namespace {

// Layout settings are copied into a GroupShape by shapeOf. activePage indexes children in page
// mode, changeDepth counts open change brackets, and setUp/shown record whether Setup/Show have
// run, so that children added later are brought to the same state.
struct GroupData {
    bool horiz = false;
    Word columns = 0, rows = 0;
    Word horizSpacing = kGroupSpacing, vertSpacing = kGroupSpacing;
    bool sameSize = false;
    // 0 to 2, clamped in applySet; the default is 1.
    int hAlign = 1, vAlign = 1;
    bool pageMode = false;
    long activePage = 0;
    int changeDepth = 0;
    bool setUp = false, shown = false;
};

long pageCount(Object *object) { return long(object->children.size()); }

// Named page values are handled first; any other value is clamped to a child index. Example with 3
// children and active page 2: PageAdvance gives 0, PageNext stays at 2, and 7 gives 2. An empty
// group always gives 0.
long resolvePage(Object *object, GroupData *d, SWord value)
{
    const long count = pageCount(object);
    if (count == 0) return 0;
    long page = d->activePage;
    switch (value) {
    case attr::PageFirst: page = 0; break;
    case attr::PageLast: page = count - 1; break;
    case attr::PagePrev: page = page > 0 ? page - 1 : 0; break;
    case attr::PageNext: page = page + 1 < count ? page + 1 : count - 1; break;
    case attr::PageAdvance: page = (page + 1) % count; break;
    default: page = value < 0 ? 0 : (value >= count ? count - 1 : long(value)); break;
    }
    return page;
}

bool childVisible(Object *object, GroupData *d, Object *child)
{
    if (!d->pageMode) return true;
    const long count = pageCount(object);
    // activePage is clamped to the last child, so an index left past the end shows the last page
    // rather than none.
    return count > 0 && object->children[size_t(std::min(d->activePage, count - 1))] == child;
}

bool showsChild(Object *object, GroupData *d, Object *child)
{
    return childVisible(object, d, child) && takesPart(child);
}

// Brings a child to the group's drawing state, or takes it out of it.
void joinScreen(Object *object, GroupData *d, Object *child)
{
    // Setup runs only if the group is set up. Show runs only if the group is shown and the child
    // is the visible page and takesPart allows it.
    if (d->setUp) doMethod(child, method::Setup);
    if (d->shown && showsChild(object, d, child)) doMethod(child, method::Show);
}

void leaveScreen(Object *child)
{
    // Hide comes before Cleanup, the reverse of joinScreen.
    doMethod(child, method::Hide);
    doMethod(child, method::Cleanup);
}

void switchPage(Object *object, GroupData *d, long page, bool quiet)
{
    // Reselecting the same page sends no notification and no redraw.
    if (page == d->activePage) return;
    // The old page is read before activePage changes. It is null when the index is already past
    // the end.
    Object *oldPage = d->activePage < pageCount(object) ? object->children[size_t(d->activePage)] : nullptr;
    d->activePage = page;
    if (d->shown && oldPage) doMethod(oldPage, method::Hide);
    // In an empty group resolvePage gives 0, which fails this test, so nothing is shown.
    if (d->shown && page < pageCount(object)) doMethod(object->children[size_t(page)], method::Show);
    kClassesUpcalls.settleFocus(object); // the page that went may have held the focus
    // The notification comes after the state update, so handlers that read GroupActivePage see the
    // new page.
    changed(object, attr::GroupActivePage, Word(page), quiet);
    redraw(object, kDrawObject);
}

GroupShape shapeOf(const GroupData *d)
{
    GroupShape shape;
    shape.horiz = d->horiz;
    shape.columns = long(d->columns);
    shape.rows = long(d->rows);
    // The casts through SWord keep negative spacings negative in the long fields.
    shape.horizSpacing = long(SWord(d->horizSpacing));
    shape.vertSpacing = long(SWord(d->vertSpacing));
    shape.pageMode = d->pageMode;
    shape.sameSize = d->sameSize;
    shape.hAlign = d->hAlign;
    shape.vAlign = d->vAlign;
    return shape;
}

// Children hidden with ShowMe leave the screen; shown ones come back.
void syncShown(Object *object, GroupData *d)
{
    if (!d->shown) return;
    for (size_t i = 0; i < object->children.size(); ++i) {
        Object *child = object->children[i];
        // Every child gets either Show or Hide on each layout, depending on page and takesPart.
        doMethod(child, showsChild(object, d, child) ? method::Show : method::Hide);
    }
}

// A change outside a change bracket re-lays out the window at once.
void relayoutUnlessChanging(Object *object, GroupData *d)
{
    // Inside a bracket, the relayout is left to the outermost groupExitChange.
    if (d->changeDepth == 0) requestLayout(object);
}

void applySet(Object *object, GroupData *d, const TagItem *tags)
{
    for (TagWalker w(tags); w.next();) {
        const Word v = w.data();
        switch (w.tag()) {
        case attr::GroupHoriz: d->horiz = v != 0; break;
        case attr::GroupColumns: d->columns = v; break;
        case attr::GroupRows: d->rows = v; break;
        // Sets both spacings. Get of GroupSpacing reports the horizontal one.
        case attr::GroupSpacing: d->horizSpacing = d->vertSpacing = v; break;
        case attr::GroupHorizSpacing: d->horizSpacing = v; break;
        case attr::GroupVertSpacing: d->vertSpacing = v; break;
        case attr::GroupSameSize: d->sameSize = v != 0; break;
        case attr::GroupHAlign: d->hAlign = int(std::clamp(SWord(v), SWord(0), SWord(2))); break;
        case attr::GroupVAlign: d->vAlign = int(std::clamp(SWord(v), SWord(0), SWord(2))); break;
        case attr::GroupPageMode: d->pageMode = v != 0; break;
        // The switch happens immediately during the tag walk and resolves against the current
        // children. At creation these are already adopted.
        case attr::GroupActivePage: switchPage(object, d, resolvePage(object, d, SWord(v)), w.quiet()); break;
        }
    }
}

Word insertChild(Object *object, GroupData *d, Object *child, long index)
{
    // A refused child leaves the group unchanged, and 0 is returned.
    if (!canAdopt(object, child)) return 0;
    // -1 appends the child and 0 puts it first, as passed by groupAddTail and groupAddHead.
    adopt(object, child, index);
    joinScreen(object, d, child);
    relayoutUnlessChanging(object, d);
    return 1;
}

Word removeChild(Object *object, GroupData *d, Object *child)
{
    const long index = childIndex(object, child);
    if (index < 0) return 0;
    // The child leaves the screen and the focus moves on while it is still a member. Only then is
    // it released.
    leaveScreen(child);
    kClassesUpcalls.settleFocus(child); // still in the window: the focus moves on from its place
    release(object, child);
    relayoutUnlessChanging(object, d);
    if (!d->pageMode) return 1;
    // Example with pages A, B, C and C active (2): removing A makes the index 1, still C. Removing
    // C itself gives min(2, 1) = 1, so B is shown and the change is reported. If no pages remain,
    // activePage is left as it was.
    if (index < d->activePage) {
        --d->activePage; // the same page stays in front
    } else if (index == d->activePage && pageCount(object) > 0) {
        // The page in front went: the next one (or the new last) shows.
        d->activePage = std::min(d->activePage, pageCount(object) - 1);
        if (d->shown) doMethod(object->children[size_t(d->activePage)], method::Show);
        changed(object, attr::GroupActivePage, Word(d->activePage), false);
    }
    return 1;
}

Word sortChildren(Object *object, const Word *list)
{
    std::vector<Object *> order;
    // The list is terminated by a zero word.
    for (size_t i = 0; list[i]; ++i) order.push_back(reinterpret_cast<Object *>(list[i]));
    std::vector<Object *> current = object->children;
    std::vector<Object *> sortedOrder = order, sortedCurrent = current;
    std::sort(sortedOrder.begin(), sortedOrder.end());
    std::sort(sortedCurrent.begin(), sortedCurrent.end());
    // Only a true reordering of the same children is accepted.
    if (sortedOrder != sortedCurrent) return 0;
    object->children = order;
    return 1;
}

Word groupNew(Class *cls, Object *object, GroupData *, const Word *msg)
{
    // On failure of adoptChildren, abandonNew undoes the construction and its result is returned.
    GroupData *d = constructData<GroupData>(cls, object, msg);
    if (!d) return 0;
    // Children are adopted before the tags are applied, so a GroupActivePage among the creation
    // tags resolves against them.
    if (!adoptChildren(object, msgTags(msg), attr::GroupChild)) return abandonNew<GroupData>(cls, object);
    applySet(object, d, msgTags(msg));
    return reinterpret_cast<Word>(object);
}

Word groupGet(Class *cls, Object *object, GroupData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case attr::GroupHoriz: return answer(msg, d->horiz);
    case attr::GroupColumns: return answer(msg, d->columns);
    case attr::GroupRows: return answer(msg, d->rows);
    case attr::GroupSpacing:
    case attr::GroupHorizSpacing: return answer(msg, d->horizSpacing);
    case attr::GroupVertSpacing: return answer(msg, d->vertSpacing);
    case attr::GroupSameSize: return answer(msg, d->sameSize);
    case attr::GroupPageMode: return answer(msg, d->pageMode);
    case attr::GroupActivePage: return answer(msg, Word(d->activePage));
    case attr::GroupChildCount: return answer(msg, Word(object->children.size()));
    }
    return doSuperMethodA(cls, object, msg);
}

Word groupAddTail(Class *, Object *object, GroupData *d, const Word *msg)
{
    return insertChild(object, d, reinterpret_cast<Object *>(msg[1]), -1);
}

Word groupAddHead(Class *, Object *object, GroupData *d, const Word *msg)
{
    return insertChild(object, d, reinterpret_cast<Object *>(msg[1]), 0);
}

// (child, after): after `after`, or first when it is null.
Word groupInsert(Class *, Object *object, GroupData *d, const Word *msg)
{
    Object *after = reinterpret_cast<Object *>(msg[2]);
    // An after that is not a child makes the call fail; a null after inserts at index 0.
    long at = after ? childIndex(object, after) : -1;
    if (after && at < 0) return 0;
    return insertChild(object, d, reinterpret_cast<Object *>(msg[1]), after ? at + 1 : 0);
}

Word groupRemove(Class *, Object *object, GroupData *d, const Word *msg)
{
    return removeChild(object, d, reinterpret_cast<Object *>(msg[1]));
}

Word groupSort(Class *, Object *object, GroupData *d, const Word *msg)
{
    const Word sorted = sortChildren(object, msg + 1);
    // Only an accepted reordering requests a relayout.
    if (sorted) relayoutUnlessChanging(object, d);
    return sorted;
}

Word groupAskMinMax(Class *cls, Object *object, GroupData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    MinMax *mm = reinterpret_cast<MinMax *>(msg[1]);
    // The children's sizes are added on top of what the superclass reported, for each of min,
    // default and max.
    const MinMax contents = groupContentsMinMax(object, shapeOf(d));
    mm->minWidth += contents.minWidth;
    mm->defWidth += contents.defWidth;
    mm->maxWidth += contents.maxWidth;
    mm->minHeight += contents.minHeight;
    mm->defHeight += contents.defHeight;
    mm->maxHeight += contents.maxHeight;
    return 0;
}

Word groupLayout(Class *cls, Object *object, GroupData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    // Through the method, so that a subclass placing its children elsewhere
    // (a virtual group) places them once, where they belong.
    const Rect inside = innerBox(object);
    // The Rect lives on the stack for the duration of this call only.
    doMethod(object, kMethodGroupPlaceAt, &inside);
    // Once the children are placed, each one is shown or hidden to match the current page and
    // takesPart.
    syncShown(object, d);
    return 1;
}

Word groupPlaceAt(Class *, Object *object, GroupData *d, const Word *msg)
{
    groupPlaceChildren(object, shapeOf(d), *reinterpret_cast<const Rect *>(msg[1]));
    return 1;
}

// A whole draw draws the children shown after the group itself.
Word groupDraw(Class *cls, Object *object, GroupData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    // Only a whole draw (the kDrawObject bit) draws the children. Other draws stop after the
    // superclass.
    if (!(msg[1] & kDrawObject)) return 0;
    RastPort *rp = rastPortOf(object);
    if (!rp) return 0;
    // Read once before the loop. Each child is then told that its box holds what the group painted
    // inside, and paintedFor is cleared after each child.
    const bool known = rp->insideKnown;
    const uint32_t inside = rp->inside;
    for (size_t i = 0; i < object->children.size(); ++i) {
        if (!showsChild(object, d, object->children[i])) continue;
        if (known) { // each child's box holds what the group painted inside
            rp->paintedFor = object->children[i];
            rp->painted = inside;
        }
        drawObject(object->children[i], kDrawObject);
        rp->paintedFor = nullptr;
    }
    return 0;
}

Word groupInitChange(Class *, Object *, GroupData *d, const Word *)
{
    ++d->changeDepth;
    return 1;
}

Word groupExitChange(Class *, Object *object, GroupData *d, const Word *)
{
    // An ExitChange with no open bracket is ignored. Nested brackets relayout only on the
    // outermost exit: depth 2 to 1 does nothing, 1 to 0 requests a layout.
    if (d->changeDepth > 0 && --d->changeDepth == 0) requestLayout(object);
    return 1;
}

Word groupSetup(Class *cls, Object *object, GroupData *d, const Word *msg)
{
    // If the superclass fails, no child is set up and setUp stays false.
    if (!doSuperMethodA(cls, object, msg)) return 0;
    d->setUp = true;
    // Every child is set up, including pages not in front; only Show filters.
    for (size_t i = 0; i < object->children.size(); ++i) doMethod(object->children[i], method::Setup);
    return 1;
}

Word groupCleanup(Class *cls, Object *object, GroupData *d, const Word *msg)
{
    // Children are cleaned up before the superclass, the reverse of groupSetup.
    for (size_t i = 0; i < object->children.size(); ++i) doMethod(object->children[i], method::Cleanup);
    d->setUp = false;
    return doSuperMethodA(cls, object, msg);
}

Word groupShow(Class *cls, Object *object, GroupData *d, const Word *msg)
{
    // If the superclass fails, shown stays false and no child is shown.
    if (!doSuperMethodA(cls, object, msg)) return 0;
    d->shown = true;
    for (size_t i = 0; i < object->children.size(); ++i)
        if (showsChild(object, d, object->children[i])) doMethod(object->children[i], method::Show);
    return 1;
}

Word groupHide(Class *cls, Object *object, GroupData *d, const Word *msg)
{
    // Hide goes to every child, including ones that were never shown.
    for (size_t i = 0; i < object->children.size(); ++i) doMethod(object->children[i], method::Hide);
    d->shown = false;
    return doSuperMethodA(cls, object, msg);
}

// AddMember and FamilyAddTail both append, RemMember and FamilyRemove both remove, and
// GroupExitChange2 behaves like GroupExitChange.
constexpr MethodRow<GroupData> kMethods[] = {
    {method::New, groupNew},
    {method::Dispose, destroyData<GroupData>},
    {method::Set, setApplying<GroupData, applySet>},
    {method::Get, groupGet},
    {method::AddMember, groupAddTail},
    {method::FamilyAddTail, groupAddTail},
    {method::FamilyAddHead, groupAddHead},
    {method::FamilyInsert, groupInsert},
    {method::RemMember, groupRemove},
    {method::FamilyRemove, groupRemove},
    {method::GroupSort, groupSort},
    {method::AskMinMax, groupAskMinMax},
    {method::Layout, groupLayout},
    {kMethodGroupPlaceAt, groupPlaceAt},
    {method::Draw, groupDraw},
    {method::GroupInitChange, groupInitChange},
    {method::GroupExitChange, groupExitChange},
    {method::GroupExitChange2, groupExitChange},
    {method::Setup, groupSetup},
    {method::Cleanup, groupCleanup},
    {method::Show, groupShow},
    {method::Hide, groupHide},
};

constexpr Dispatcher dispatch = dispatchByTable<GroupData, kMethods>;

} // namespace

extern const ClassDef kGroupClass = {"Group.mui", "Area.mui", sizeof(GroupData), dispatch, false, kTraitContainer};

} // namespace tk
