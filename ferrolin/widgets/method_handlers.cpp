// Which widget code handles which method, one row per class and method id.
#include "method_handlers.h"

#include "../core/class_registry.h"
#include "../core/method_call.h"
#include "../core/records.h"
#include "../core/tags.h"
#include "about_window.h"
#include "html_history.h"
#include "texteditor.h"
#include "textentry.h"
#include "toolkit/editor.h"
#include "toolkit/htmlview.h"
#include "toolkit/methods.h"
#include "toolkit/tree.h"
#include "treeview.h"

#include <cstdint>

namespace {

struct HandlerRow {
    int classRow;
    uint32_t methodId;
    FlMethodHandler handler;
};

const HandlerRow kHandlers[] = {
    {FL_CLASS_APPLICATION, fl_method::AppAboutFerrolin, fl_about_ferrolin},
    {FL_CLASS_VGROUP, tk::method::FamilyAddHead, fl_group_prepend},
    {FL_CLASS_VGROUP, tk::method::FamilyInsert, fl_group_insert},
    {FL_CLASS_HGROUP, tk::method::FamilyAddHead, fl_group_prepend},
    {FL_CLASS_HGROUP, tk::method::FamilyInsert, fl_group_insert},
    {FL_CLASS_COLGROUP, tk::method::FamilyAddHead, fl_group_prepend},
    {FL_CLASS_COLGROUP, tk::method::FamilyInsert, fl_group_insert},
    {FL_CLASS_PAGEVIEW, fl_method::PageviewAppend, fl_pageview_append},
    {FL_CLASS_PAGEVIEW, fl_method::PageviewPrepend, fl_pageview_prepend},
    {FL_CLASS_PAGEVIEW, fl_method::PageviewInsert, fl_pageview_insert},
    {FL_CLASS_PAGEVIEW, fl_method::PageviewRemove, fl_pageview_remove},
    {FL_CLASS_PAGEVIEW, fl_method::PageviewGetPageID, fl_pageview_get_page_id},
    {FL_CLASS_DIALOG, fl_method::DialogShowModal, fl_dialog_show_modal},
    {FL_CLASS_DIALOG, fl_method::DialogEndModal, fl_dialog_end_modal},
    {FL_CLASS_CHOICE, fl_method::ItemsClear, fl_choice_clear},
    {FL_CLASS_CHOICE, fl_method::ItemsGetEntry, fl_choice_get_entry},
    {FL_CLASS_CHOICE, fl_method::ItemsInsert, fl_choice_insert},
    {FL_CLASS_CHOICE, fl_method::ItemsRemove, fl_choice_remove},
    {FL_CLASS_CHOICE, fl_method::ItemsRename, fl_choice_rename},
    {FL_CLASS_COMBOBOX, fl_method::ItemsClear, fl_combobox_clear},
    {FL_CLASS_COMBOBOX, fl_method::ItemsGetEntry, fl_combobox_get_entry},
    {FL_CLASS_COMBOBOX, fl_method::ItemsInsert, fl_combobox_insert},
    {FL_CLASS_COMBOBOX, fl_method::ItemsRemove, fl_combobox_remove},
    {FL_CLASS_COMBOBOX, fl_method::ItemsRename, fl_combobox_rename},
    {FL_CLASS_LISTVIEW, fl_method::ListviewInsert, fl_listview_insert},
    {FL_CLASS_LISTVIEW, fl_method::ListviewRename, fl_listview_rename},
    {FL_CLASS_LISTVIEW, tk::method::ListGetEntry, fl_listview_get_entry},
    {FL_CLASS_LISTVIEW, fl_method::ListviewSetState, fl_listview_set_state},
    {FL_CLASS_LISTVIEW, fl_method::ListviewGetState, fl_listview_get_state},
    {FL_CLASS_LISTVIEW, fl_method::ListviewSetDisabled, fl_listview_set_disabled},
    {FL_CLASS_LISTVIEW, fl_method::ListviewGetDisabled, fl_listview_get_disabled},
    {FL_CLASS_LISTVIEW, fl_method::ListviewEdit, fl_listview_edit},
    {FL_CLASS_LISTVIEW, tk::method::ListNextSelected, fl_listview_get_selection},
    {FL_CLASS_HTMLVIEW, tk::method::HtmlSearch, fl_html_search},
    {FL_CLASS_TEXTEDITOR, tk::method::EditorMark, fl_texteditor_mark},
    {FL_CLASS_TEXTEDITOR, tk::method::EditorBlockInfo, fl_texteditor_get_selection},
    {FL_CLASS_TEXTEDITOR, tk::method::EditorExport, fl_texteditor_get_text},
    {FL_CLASS_TEXTEDITOR, tk::method::EditorBlockStyle, fl_texteditor_style},
    {FL_CLASS_TEXTEDITOR, fl_method::TexteditorSetColor, fl_texteditor_style},
    {FL_CLASS_TEXTEDITOR, tk::method::EditorPositionOf, fl_texteditor_get_xy},
    {FL_CLASS_TEXTENTRY, fl_method::TextentryMark, fl_textentry_mark},
    {FL_CLASS_TEXTENTRY, fl_method::TextentryMarkAll, fl_textentry_mark},
    {FL_CLASS_TEXTENTRY, fl_method::TextentryMarkNone, fl_textentry_mark},
    {FL_CLASS_TEXTENTRY, fl_method::TextentryGetSelection, fl_textentry_get_selection},
    {FL_CLASS_TREEVIEW, tk::method::TreeInsert, fl_treeview_insert},
    {FL_CLASS_TREEVIEW, tk::method::TreeRemove, fl_treeview_remove},
    {FL_CLASS_TREEVIEW, tk::method::TreeOpen, fl_treeview_open},
    {FL_CLASS_TREEVIEW, tk::method::TreeClose, fl_treeview_close},
    {FL_CLASS_TREEVIEW, tk::method::TreeGetEntry, fl_treeview_get_entry},
    {FL_CLASS_NODE, fl_method::NodeEdit, fl_node_edit},
    {FL_CLASS_LEAF, fl_method::LeafSetItem, fl_leaf_set_item},
    {FL_CLASS_LEAF, fl_method::LeafSetIcon, fl_leaf_set_icon},
    {FL_CLASS_LEAF, fl_method::LeafSetState, fl_leaf_set_state},
    {FL_CLASS_LEAF, fl_method::LeafSetDisabled, fl_leaf_set_disabled},
    {FL_CLASS_LEAF, fl_method::LeafGetItem, fl_leaf_get_item},
    {FL_CLASS_LEAF, fl_method::LeafGetIcon, fl_leaf_get_icon},
    {FL_CLASS_LEAF, fl_method::LeafGetState, fl_leaf_get_state},
    {FL_CLASS_LEAF, fl_method::LeafGetDisabled, fl_leaf_get_disabled},
    {FL_CLASS_LEAF, fl_method::LeafEdit, fl_leaf_edit},
};

} // namespace

int fl_run_method_handler(FlMethodCall *call, bool *handled)
{
    *handled = false;
    for (const HandlerRow &row : kHandlers)
        if (row.classRow == call->record->classRow && row.methodId == call->message[0]) {
            *handled = true;
            return row.handler(call, handled);
        }
    return 0;
}
