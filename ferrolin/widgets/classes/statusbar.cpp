// The Statusbar: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// The attributes of the Statusbar ("_Statusbar.mui")
AttributeRow kStatusbarAttributes[] = {
    {fl_tag::StatusbarFixedNumber, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::StatusbarFixedText1, nullptr, TEXT, nullptr, 0, 0, FIXED},
    {fl_tag::StatusbarFixedText2, nullptr, TEXT, nullptr, 0, 0, FIXED},
    {},
};

} // namespace

const FlClassDef fl_statusbar_class = {
    .number = FL_CLASS_STATUSBAR,
    .registry = {"_Statusbar.mui", "Statusbar", 0, kStatusbarAttributes, nullptr, NO, FL_KIND_STATUSBAR, kUnderGroups},
    .traits = FL_TRAIT_LAST_IN_WINDOW,
    .layerClass = "Group.mui",
};
