// The widget layer's part of DoMethod: methods that need more than one
// toolkit message, or that the toolkit does not know, are handled here
// before the message would go to the toolkit object.
#pragma once

#include "../core/class_def.h"

struct FlMethodCall;
struct FlRecord;
namespace tk {
struct Hook;
}

// The handler of the call's class and method id (the class definition's
// handler rows, core/class_def.h), run when there is one; *handled is false
// when there is none or it declined.
int fl_run_method_handler(FlMethodCall *call, bool *handled);

// The item methods of Choice and Combobox and the group insertion of older toolkits.
int fl_choice_clear(FlMethodCall *call, bool *handled);
int fl_choice_insert(FlMethodCall *call, bool *handled);
int fl_choice_remove(FlMethodCall *call, bool *handled);
int fl_choice_rename(FlMethodCall *call, bool *handled);
int fl_choice_get_entry(FlMethodCall *call, bool *handled);
int fl_combobox_clear(FlMethodCall *call, bool *handled);
int fl_combobox_insert(FlMethodCall *call, bool *handled);
int fl_combobox_remove(FlMethodCall *call, bool *handled);
int fl_combobox_rename(FlMethodCall *call, bool *handled);
int fl_combobox_get_entry(FlMethodCall *call, bool *handled);
int fl_group_prepend(FlMethodCall *call, bool *handled);
int fl_group_insert(FlMethodCall *call, bool *handled);
// The page methods of a Pageview (pageview.cpp).
int fl_pageview_append(FlMethodCall *call, bool *handled);
int fl_pageview_prepend(FlMethodCall *call, bool *handled);
int fl_pageview_insert(FlMethodCall *call, bool *handled);
int fl_pageview_remove(FlMethodCall *call, bool *handled);
int fl_pageview_get_page_id(FlMethodCall *call, bool *handled);

// List hooks that keep a private copy of each text entry (host memory) and free it.
extern tk::Hook fl_copy_entry_hook, fl_free_entry_hook;

// The Listview's row methods (listview_methods.cpp).
int fl_listview_insert(FlMethodCall *call, bool *handled);
int fl_listview_sort(FlMethodCall *call, bool *handled);
int fl_listview_rename(FlMethodCall *call, bool *handled);
int fl_listview_get_entry(FlMethodCall *call, bool *handled);
int fl_listview_set_state(FlMethodCall *call, bool *handled);
int fl_listview_get_state(FlMethodCall *call, bool *handled);
int fl_listview_set_disabled(FlMethodCall *call, bool *handled);
int fl_listview_get_disabled(FlMethodCall *call, bool *handled);
int fl_listview_edit(FlMethodCall *call, bool *handled);
int fl_listview_get_selection(FlMethodCall *call, bool *handled);

// ShowModal and EndModal of a Dialog (modal_dialog.cpp). Each may answer
// the free signal (fl_modal_free_signal): the call succeeded and the dialog
// is to be freed now.
int fl_dialog_show_modal(FlMethodCall *call, bool *handled);
int fl_dialog_end_modal(FlMethodCall *call, bool *handled);

// A Choice without entries holds the placeholder entry of five blanks, which
// is never freed as an entry text. Gives an empty Choice record its
// placeholder array. 0 or 1000.
int fl_choice_fill_empty(FlRecord *choice);

// The number of entries of a Choice (its placeholder does not count) or of a
// Combobox's list; 0 for other classes.
long fl_entry_count(const FlRecord *record);

// The pop-up list of a Combobox holding the record's entries, for its
// creation list. 0 or an error id.
int fl_combobox_popup(FlRecord *combobox, void **list);
