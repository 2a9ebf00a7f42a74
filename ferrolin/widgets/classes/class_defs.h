// The class definitions, one per class row, which the class list names in
// row order (class_list.cpp).
#pragma once

#include "../../core/class_def.h"

// The preparation the groups share with the virtual group (groups.cpp): the
// frame, the colour, the direction and the painted subclass.
int fl_prepare_group(FlRecord *record, FlCreation *creation);

// Each of these definitions is an FlClassDef initialised in its own file under classes/, and
// class_list.cpp collects them into kClassList by address.
extern const FlClassDef fl_application_class;
extern const FlClassDef fl_window_class;
extern const FlClassDef fl_dialog_class;
extern const FlClassDef fl_menubar_class;
extern const FlClassDef fl_menu_class;
extern const FlClassDef fl_menu_item_class;
extern const FlClassDef fl_vgroup_class;
extern const FlClassDef fl_hgroup_class;
extern const FlClassDef fl_colgroup_class;
extern const FlClassDef fl_scrollgroup_class;
extern const FlClassDef fl_scrollcanvas_class;
extern const FlClassDef fl_virtgroup_class;
extern const FlClassDef fl_pageview_class;
extern const FlClassDef fl_button_class;
// fl_choice_class is defined in choice.cpp, and its item methods are handled by the functions in
// choice_items.cpp.
extern const FlClassDef fl_choice_class;
extern const FlClassDef fl_listview_class;
extern const FlClassDef fl_radio_class;
extern const FlClassDef fl_rectangle_class;
// This declaration order is not the list's order: in kClassList fl_balance_class comes last. The
// static_assert there checks only the list's length against FL_CLASS_COUNT, so only the list
// itself must follow enum FlClass.
extern const FlClassDef fl_balance_class;
extern const FlClassDef fl_text_class;
extern const FlClassDef fl_textentry_class;
extern const FlClassDef fl_progressbar_class;
extern const FlClassDef fl_slider_class;
extern const FlClassDef fl_checkbox_class;
extern const FlClassDef fl_textview_class;
extern const FlClassDef fl_hspace_class;
extern const FlClassDef fl_vspace_class;
extern const FlClassDef fl_hline_class;
extern const FlClassDef fl_vline_class;
extern const FlClassDef fl_label_class;
extern const FlClassDef fl_scrollbar_class;
extern const FlClassDef fl_image_class;
extern const FlClassDef fl_kestrune_class;
extern const FlClassDef fl_popcolor_class;
extern const FlClassDef fl_popfile_class;
extern const FlClassDef fl_poppath_class;
extern const FlClassDef fl_popfont_class;
extern const FlClassDef fl_combobox_class;
extern const FlClassDef fl_treeview_class;
extern const FlClassDef fl_toolbar_class;
extern const FlClassDef fl_texteditor_class;
extern const FlClassDef fl_htmlview_class;
extern const FlClassDef fl_statusbar_class;
// fl_busybar_class is defined in busybar.cpp, and its preparation adds a gauge frame.
extern const FlClassDef fl_busybar_class;
// fl_accelerator_class and fl_accelerator_item_class are both registered with "Notify.mui" as
// their layer class. The item may sit only under an accelerator (FL_KIND_ACCELERATOR).
extern const FlClassDef fl_accelerator_class;
extern const FlClassDef fl_treeview_column_class;
extern const FlClassDef fl_node_class;
extern const FlClassDef fl_leaf_class;
extern const FlClassDef fl_listview_column_class;
extern const FlClassDef fl_listview_item_class;
extern const FlClassDef fl_toolbar_button_class;
extern const FlClassDef fl_statusbar_item_class;
// A class added here must also be added to kClassList at the place its enum FlClass number gives,
// or the length check there fails.
extern const FlClassDef fl_accelerator_item_class;
