// Selection and Table for lists and trees (a row per child, one column: its
// texts), and Selection for a register's pages and for menus. Selecting
// clicks the row or the tab, as the pointer would, or opens the menu.
#include "a11y/accessible.h"
#include "a11y/states.h"
#include "base/class_support.h"
#include "toolkit/robot.h"

namespace tk {

namespace {

// Each entry point below that takes the object starts here, and answers FALSE, null or 0 when this
// gives null.
Object *objectOf(gpointer accessible) { return liveObjectOf(ATK_OBJECT(accessible)); }

bool isTabs(Object *o) { return isA(o, kRegisterClass); }

// The selected children: rows, or the page on show.
std::vector<long> selectedOf(Object *o)
{
    std::vector<long> selected;
    // A menu's selection is checked first, then a register, then rows. refSelection uses the same
    // order, so an index found here is read against the same list.
    if (hasMenuSelection(o)) return menuSelectionOf(o);
    if (isTabs(o)) {
        // The page is read as signed: a negative page, or one at or past the child count, leaves
        // the selection empty.
        const long page = long(SWord(getOr(o, attr::GroupActivePage, 0)));
        if (page >= 0 && size_t(page) < o->children.size()) selected.push_back(page);
        return selected;
    }
    // Every row is asked, so the result comes out in ascending row order.
    const long rows = rowCount(o);
    for (long row = 0; row < rows; ++row)
        if (rowSelected(o, row)) selected.push_back(row);
    return selected;
}

gboolean addSelection(AtkSelection *selection, gint i)
{
    Object *o = objectOf(selection);
    if (!o || i < 0) return FALSE;
    if (hasMenuSelection(o)) return chooseMenuChild(o, i);
    if (isTabs(o)) {
        // An index past the last tab answers FALSE without clicking anything.
        if (size_t(i) >= o->children.size()) return FALSE;
        clickTab(o, i);
        return TRUE;
    }
    if (i >= rowCount(o)) return FALSE;
    // TRUE means the click was issued on row `i`, not that the row now reads as selected.
    clickRow(Target::of(o), i);
    return TRUE;
}

AtkObject *refSelection(AtkSelection *selection, gint i)
{
    Object *o = objectOf(selection);
    if (!o || i < 0) return nullptr;
    // `i` counts selected children, not children: with rows 2 and 5 selected, i = 1 gives at = 5.
    const std::vector<long> selected = selectedOf(o);
    if (size_t(i) >= selected.size()) return nullptr;
    const long at = selected[size_t(i)];
    AtkObject *child = hasMenuSelection(o) ? accessibleOf(exposedChildren(o)[size_t(at)])
                       : isTabs(o)         ? accessibleOf(o->children[size_t(at)])
                                           : rowAccessibleOf(o, at);
    // The caller gets its own reference; a child with no accessible gives null.
    return child ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

gint selectionCount(AtkSelection *selection)
{
    Object *o = objectOf(selection);
    return o ? gint(selectedOf(o).size()) : 0;
}

gboolean childSelected(AtkSelection *selection, gint i)
{
    Object *o = objectOf(selection);
    if (!o) return FALSE;
    for (long at : selectedOf(o))
        if (at == i) return TRUE;
    return FALSE;
}

gint rows(AtkTable *table)
{
    Object *o = objectOf(table);
    return o ? gint(rowCount(o)) : 0;
}

// A live object always has exactly one column.
gint columns(AtkTable *table) { return objectOf(table) ? 1 : 0; }

AtkObject *refAt(AtkTable *table, gint row, gint column)
{
    Object *o = objectOf(table);
    // Only column 0 exists, so any other column answers null.
    if (!o || column != 0 || row < 0 || row >= rowCount(o)) return nullptr;
    return ATK_OBJECT(g_object_ref(rowAccessibleOf(o, row)));
}

// With one column, a cell's index is its row: (4, 0) gives 4, while (4, 1) gives -1.
gint indexAt(AtkTable *, gint row, gint column) { return column == 0 ? row : -1; }
gint rowAtIndex(AtkTable *, gint index) { return index; }
gint columnAtIndex(AtkTable *, gint) { return 0; }

gboolean rowIsSelected(AtkTable *table, gint row)
{
    Object *o = objectOf(table);
    // This asks rowSelected directly, so a register's page or a menu's choice is not consulted,
    // unlike childSelected.
    return o && rowSelected(o, row);
}

} // namespace

// Fills the ATK selection slots with the handlers above; other slots are left as they are.
void initSelection(AtkSelectionIface *iface)
{
    iface->add_selection = addSelection;
    iface->ref_selection = refSelection;
    iface->get_selection_count = selectionCount;
    iface->is_child_selected = childSelected;
}

void initTable(AtkTableIface *iface)
{
    iface->get_n_rows = rows;
    iface->get_n_columns = columns;
    iface->ref_at = refAt;
    iface->get_index_at = indexAt;
    iface->get_row_at_index = rowAtIndex;
    iface->get_column_at_index = columnAtIndex;
    iface->is_row_selected = rowIsSelected;
}

} // namespace tk
