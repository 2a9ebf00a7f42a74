// The Checkbox: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// The attributes of the Checkbox ("_Checkmark.mui")
AttributeRow kCheckboxAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::Selected, "Selected", BOOLEAN, nullptr, 0, EVERY, I | S | G | N},
    {fl_tag::CheckboxText, nullptr, TEXT, nullptr, 0, 0, FIXED},
    {fl_tag::CheckboxRight, "Right", BOOLEAN, nullptr, 0, 0, I},
    {},
};

} // namespace

const FlClassDef fl_checkbox_class = {
    .number = FL_CLASS_CHECKBOX,
    .registry = {"_Checkmark.mui", "Checkbox", 0, kCheckboxAttributes, nullptr, YES, FL_KIND_LINE_TEXT, kUnderGroups},
    .textTag = fl_tag::CheckboxText,
    .layerClass = "Group.mui",
};
