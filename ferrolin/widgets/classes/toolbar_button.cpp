// The toolbar Button: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// Button ("Toolbarbutton.mui")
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

} // namespace

const FlClassDef fl_toolbar_button_class = {
    .number = FL_CLASS_TOOLBAR_BUTTON,
    .registry = {"Toolbarbutton.mui", "Button", 0, kToolbarButtonAttributes, nullptr, YES, FL_KIND_LINE_TEXT,
                 FL_KIND_TOOLBAR},
};
