/*
 * Builds the ATK state sets that clients read for widgets and for the rows of lists and trees, and
 * finds the active desktop window and the widget that has the keyboard. addStates picks one of
 * three branches: menu parts, windows, or any other widget. The first two return early, so the
 * role and class checks further down apply only to ordinary widgets. focusedObject asks the
 * desktop for its windows through kA11yUpcalls each time it runs, and addStates calls it for every
 * non-menu object. rowSelected is shared with the selection and table code, so a row's SELECTED
 * state and the selection a client reads come from the same test.
 */
#include "a11y/states.h"

#include "a11y/accessible.h"
#include "a11y/roles.h"
#include "a11y/upcalls.h"
#include "base/class_support.h"
#include "interact/focus.h"
#include "toolkit/tree.h"

namespace tk {

namespace {

// A false `on` adds nothing; it never removes a state already in the set. Callers can therefore
// pass the condition straight in.
void add(AtkStateSet *set, AtkStateType state, bool on = true)
{
    if (on) atk_state_set_add_state(set, state);
}

// Walks from the object up through every ancestor. Any disabled item, menu or strip on the way
// disables it; for example, an enabled item under a disabled menu answers false. An attribute that
// is not set counts as enabled (default 1).
bool menuEnabled(Object *object)
{
    for (Object *o = object; o; o = o->parent) {
        if (isA(o, kMenuitemClass) && !getOr(o, attr::ItemEnabled, 1)) return false;
        if (isA(o, kMenuClass) && !getOr(o, attr::MenuEnabled, 1)) return false;
        if (isA(o, kMenustripClass) && !getOr(o, attr::MenustripEnabled, 1)) return false;
    }
    return true;
}

} // namespace

// Answers the first window, in opening order, whose place is active. Windows for which placeOf
// answers false are skipped.
Object *activeWindow()
{
    std::vector<Object *> windows;
    kA11yUpcalls.shownWindows(windows);
    for (Object *w : windows) {
        DesktopPlace place;
        if (kA11yUpcalls.placeOf(w, &place) && place.active) return w;
    }
    return nullptr;
}

Object *focusedObject()
{
    Object *window = activeWindow();
    if (!window) return nullptr;
    // The attribute word holds the active object's pointer; 0 gives null, which fails the exposed
    // test below.
    auto *active = reinterpret_cast<Object *>(getOr(window, attr::WinActiveObject, 0));
    // Falls back to the window when the active object is not exposed, is the window itself, or
    // belongs to another window.
    return exposed(active) && active != window && windowOf(active) == window ? active : window;
}

void addStates(AtkStateSet *set, Object *object)
{
    // Menu strips, menus and items: VISIBLE is always set, SELECTABLE only for items, and SHOWING
    // only for strips and menus. The check attributes are read on all three kinds, with 0 when
    // they are not set.
    if (isA(object, kMenustripClass) || isA(object, kMenuClass) || isA(object, kMenuitemClass)) {
        const bool enabled = menuEnabled(object);
        add(set, ATK_STATE_ENABLED, enabled);
        add(set, ATK_STATE_SENSITIVE, enabled);
        add(set, ATK_STATE_VISIBLE);
        add(set, ATK_STATE_SELECTABLE, isA(object, kMenuitemClass));
        if (!isA(object, kMenuitemClass)) add(set, ATK_STATE_SHOWING);
        add(set, ATK_STATE_CHECKABLE, getOr(object, attr::ItemCheckit, 0) != 0);
        add(set, ATK_STATE_CHECKED, getOr(object, attr::ItemChecked, 0) != 0);
        return;
    }
    if (isA(object, kWindowClass)) {
        DesktopPlace place;
        // `place` starts with its defaults (not active, not modal). ACTIVE and MODAL come from
        // whatever placeOf leaves in it.
        const bool shown = kA11yUpcalls.placeOf(object, &place);
        add(set, ATK_STATE_ENABLED);
        add(set, ATK_STATE_SENSITIVE);
        add(set, ATK_STATE_VISIBLE, shown);
        add(set, ATK_STATE_SHOWING, shown);
        add(set, ATK_STATE_ACTIVE, place.active);
        add(set, ATK_STATE_MODAL, place.modal);
        add(set, ATK_STATE_RESIZABLE);
        // The window itself is FOCUSED only while it is active and no exposed widget inside it
        // holds the focus.
        add(set, ATK_STATE_FOCUSED, place.active && focusedObject() == object);
        return;
    }
    const bool enabled = !disabledChain(object);
    add(set, ATK_STATE_ENABLED, enabled);
    add(set, ATK_STATE_SENSITIVE, enabled);
    // VISIBLE follows the ShowMe attribute (default 1), while SHOWING follows whether the object
    // is actually shown. A widget can be VISIBLE and not SHOWING.
    add(set, ATK_STATE_VISIBLE, getOr(object, attr::ShowMe, 1) != 0);
    add(set, ATK_STATE_SHOWING, object->shown);
    add(set, ATK_STATE_FOCUSABLE, takesFocus(object));
    add(set, ATK_STATE_FOCUSED, focusedObject() == object);
    const AtkRole role = roleOf(object, false);
    if (role == ATK_ROLE_CHECK_BOX || role == ATK_ROLE_TOGGLE_BUTTON) {
        add(set, ATK_STATE_CHECKABLE);
        const bool on = getOr(object, attr::Selected, 0) != 0;
        add(set, ATK_STATE_CHECKED, on);
        // PRESSED is set only for a toggle button that is on; a check box gets CHECKED alone.
        add(set, ATK_STATE_PRESSED, on && role == ATK_ROLE_TOGGLE_BUTTON);
    }
    if (role == ATK_ROLE_PAGE_TAB) {
        add(set, ATK_STATE_SELECTABLE);
        // The parent's active page is read as signed, the same way the register selection reads
        // it. The tab is SELECTED when its index among its siblings equals that page.
        const long page = long(SWord(getOr(object->parent, attr::GroupActivePage, 0)));
        add(set, ATK_STATE_SELECTED, childIndex(object->parent, object) == page);
    }
    if (isA(object, kStringClass)) {
        // A field is EDITABLE only while it is enabled; SINGLE_LINE holds either way.
        add(set, ATK_STATE_EDITABLE, enabled);
        add(set, ATK_STATE_SINGLE_LINE);
    }
    if (isA(object, kFloattextClass) || isA(object, kEditorAreaClass)) {
        add(set, ATK_STATE_MULTI_LINE);
        // A read-only text gets READ_ONLY, an editor area gets EDITABLE, and both get MULTI_LINE.
        add(set, ATK_STATE_READ_ONLY, isA(object, kFloattextClass));
        add(set, ATK_STATE_EDITABLE, isA(object, kEditorAreaClass));
    }
    if (isA(object, kListClass) || isA(object, kTreeClass)) {
        add(set, ATK_STATE_MANAGES_DESCENDANTS);
        // MULTISELECTABLE only when the parent is a listview with MultiSelect on; a list or tree
        // anywhere else reads as single-select.
        add(set, ATK_STATE_MULTISELECTABLE,
            isA(object->parent, kListviewClass) && getOr(object->parent, attr::ListviewMultiSelect, 0) != 0);
    }
    if (isA(object, kSliderClass) || isA(object, kGaugeClass) || isA(object, kScrollbarClass)) {
        // The orientation attribute is chosen by class. A scroll bar, the remaining case, reads
        // PropHoriz. Not set (0) means VERTICAL.
        const bool horizontal = getOr(object,
                                      isA(object, kSliderClass)  ? attr::SliderHoriz
                                      : isA(object, kGaugeClass) ? attr::GaugeHoriz
                                                                 : attr::PropHoriz,
                                      0) != 0;
        add(set, horizontal ? ATK_STATE_HORIZONTAL : ATK_STATE_VERTICAL);
    }
}

// A tree compares its active entry with the entry at `row`. An active value of 0 selects no row.
bool rowSelected(Object *list, long row)
{
    if (isA(list, kTreeClass)) {
        const Word active = getOr(list, attr::TreeActive, 0);
        return active && active == doMethod(list, method::TreeEntryAt, row);
    }
    // A list's active row counts as selected. The default Word(-1) reads as -1, which matches no
    // row, and then the list is asked whether the row is marked.
    if (long(SWord(getOr(list, attr::ListActive, Word(-1)))) == row) return true;
    Word state = 0;
    constexpr Word kAskMark = 3; // ListSelect's "how": answer whether the row is marked
    // `state` stays 0 if the method does not write it, so the row then reads as unselected.
    doMethod(list, method::ListSelect, row, kAskMark, &state);
    return state != 0;
}

// Every row is VISIBLE, SELECTABLE, FOCUSABLE and TRANSIENT. Only ENABLED, SENSITIVE, SHOWING,
// SELECTED and the tree states vary, and the first three come from the list.
void addRowStates(AtkStateSet *set, Object *list, long row)
{
    const bool enabled = !disabledChain(list);
    add(set, ATK_STATE_ENABLED, enabled);
    add(set, ATK_STATE_SENSITIVE, enabled);
    add(set, ATK_STATE_VISIBLE);
    add(set, ATK_STATE_SHOWING, list->shown);
    add(set, ATK_STATE_SELECTABLE);
    add(set, ATK_STATE_FOCUSABLE);
    add(set, ATK_STATE_SELECTED, rowSelected(list, row));
    add(set, ATK_STATE_TRANSIENT);
    if (isA(list, kTreeClass))
        if (const auto *entry = reinterpret_cast<const TreeEntry *>(doMethod(list, method::TreeEntryAt, row))) {
            add(set, ATK_STATE_EXPANDABLE, (entry->flags & kTreeList) != 0);
            // EXPANDED needs both flags: an entry that can open and is open.
            add(set, ATK_STATE_EXPANDED, (entry->flags & kTreeList) && (entry->flags & kTreeOpen));
        }
}

} // namespace tk
