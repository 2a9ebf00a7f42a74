// Which widget code handles which method, one row per class and method id.
#include "method_handlers.h"

#include "html_history.h"

#include "../attributes/methods.h"
#include "../description/class_registry.h"
#include "../description/records.h"

#include <cstdint>

namespace {

struct HandlerRow {
    int classRow;
    uint32_t methodId;
    FlMethodHandler handler;
};

const HandlerRow kHandlers[] = {
    {FL_CLASS_VGROUP, 0x8042E200, fl_group_prepend},
    {FL_CLASS_VGROUP, 0x80424D34, fl_group_insert},
    {FL_CLASS_HGROUP, 0x8042E200, fl_group_prepend},
    {FL_CLASS_HGROUP, 0x80424D34, fl_group_insert},
    {FL_CLASS_COLGROUP, 0x8042E200, fl_group_prepend},
    {FL_CLASS_COLGROUP, 0x80424D34, fl_group_insert},
    {FL_CLASS_CHOICE, 0x800000DE, fl_choice_clear},
    {FL_CLASS_CHOICE, 0x800000E0, fl_choice_get_entry},
    {FL_CLASS_CHOICE, 0x800000E1, fl_choice_insert},
    {FL_CLASS_CHOICE, 0x800000DF, fl_choice_remove},
    {FL_CLASS_CHOICE, 0x800000E2, fl_choice_rename},
    {FL_CLASS_COMBOBOX, 0x800000DE, fl_combobox_clear},
    {FL_CLASS_COMBOBOX, 0x800000E0, fl_combobox_get_entry},
    {FL_CLASS_COMBOBOX, 0x800000E1, fl_combobox_insert},
    {FL_CLASS_COMBOBOX, 0x800000DF, fl_combobox_remove},
    {FL_CLASS_COMBOBOX, 0x800000E2, fl_combobox_rename},
    {FL_CLASS_HTMLVIEW, 0xAD00301F, fl_html_search},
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
