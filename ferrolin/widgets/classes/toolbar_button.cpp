// The toolbar Button: its definition and its tables.
#include "class_tables.h"

#include "../../core/records.h"
#include "../toolbar.h"

using namespace fl_rows;

namespace {

// The attributes of the Button ("Toolbarbutton.mui")
AttributeRow kToolbarButtonAttributes[] = {
    {fl_tag::ToolbarButtonText, nullptr, TEXT, nullptr, 0, 0, FIXED},
    {fl_tag::ToolbarButtonIcon, "Icon", NUMBER, nullptr, 0, 0, I},
    {fl_tag::ToolbarButtonTooltip, "Tooltip", TEXT, nullptr, 0, 0, I},
    {fl_tag::ToolbarButtonType, "Type", CHOICE, kItemTypeValues, 0, 0, I},
    {fl_tag::ToolbarButtonDisabled, "Disabled", BOOLEAN, nullptr, 0, 0, I | S | G},
    {fl_tag::ToolbarButtonSelected, "Selected", BOOLEAN, nullptr, 0, 0, I | S | G},
    {tk::attr::Pressed, "Pressed", NUMBER, nullptr, 0, 0, N},
    {tk::attr::Selected, "Selected", NUMBER, nullptr, 0, 1, N},
    {fl_tag::ToolbarButtonHelp, "Help", TEXT, nullptr, 0, 0, I | LINE},
    {},
};

// A button's Selected as its bar reports it.
bool selected_value(const FlNotification *n, uintptr_t *value)
{
    return n->row->tag == tk::attr::Selected && fl_toolbar_button_get(n->element, fl_tag::ToolbarButtonSelected, value);
}

// A button with an id notifies its presses; a toggle or radio button its state.
uint32_t button_notification(const FlRecord *record)
{
    const KsTagItem *type = fl_tag_item(record, fl_tag::ToolbarButtonType);
    const bool toggles = type && (type->data == 1 || type->data == 2);
    return toggles ? tk::attr::Selected : tk::attr::Pressed;
}

} // namespace

const FlClassDef fl_toolbar_button_class = {
    .number = FL_CLASS_TOOLBAR_BUTTON,
    .registry = {"Toolbarbutton.mui", "Button", 0, kToolbarButtonAttributes, nullptr, YES, FL_KIND_LINE_TEXT,
                 FL_KIND_TOOLBAR},
    .textTag = fl_tag::ToolbarButtonText,
    .setAttributes = fl_toolbar_button_set,
    .getAttribute = fl_toolbar_button_get,
    .rawValue = selected_value,
    .implicitNotification = button_notification,
};
