// The class list: every class definition in the order of enum FlClass, which
// is the order of the class table.
#include "class_defs.h"

#include <iterator>

namespace {

const FlClassDef *const kClassList[] = {
    &fl_application_class,
    &fl_window_class,
    &fl_dialog_class,
    &fl_menubar_class,
    &fl_menu_class,
    &fl_menu_item_class,
    &fl_vgroup_class,
    &fl_hgroup_class,
    &fl_colgroup_class,
    &fl_scrollgroup_class,
    &fl_scrollcanvas_class,
    &fl_virtgroup_class,
    &fl_pageview_class,
    &fl_button_class,
    &fl_choice_class,
    &fl_listview_class,
    &fl_radio_class,
    &fl_rectangle_class,
    &fl_text_class,
    &fl_textentry_class,
    &fl_progressbar_class,
    &fl_slider_class,
    &fl_checkbox_class,
    &fl_textview_class,
    &fl_hspace_class,
    &fl_vspace_class,
    &fl_hline_class,
    &fl_vline_class,
    &fl_label_class,
    &fl_scrollbar_class,
    &fl_image_class,
    &fl_kestrune_class,
    &fl_popcolor_class,
    &fl_popfile_class,
    &fl_poppath_class,
    &fl_popfont_class,
    &fl_combobox_class,
    &fl_treeview_class,
    &fl_toolbar_class,
    &fl_texteditor_class,
    &fl_htmlview_class,
    &fl_statusbar_class,
    &fl_busybar_class,
    &fl_accelerator_class,
    &fl_treeview_column_class,
    &fl_node_class,
    &fl_leaf_class,
    &fl_listview_column_class,
    &fl_listview_item_class,
    &fl_toolbar_button_class,
    &fl_statusbar_item_class,
    &fl_accelerator_item_class,
    &fl_balance_class,
};
static_assert(std::size(kClassList) == FL_CLASS_COUNT);

// The core's registry reads the list from the moment the plugin is loaded
// (before any entry point or test runs).
const bool kHandedOver = (fl_use_class_list(kClassList), true);

} // namespace
