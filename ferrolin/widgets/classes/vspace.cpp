// The VSpace: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// The attributes of the VSpace ("_VSpace.mui")
AttributeRow kVSpaceAttributes[] = {
    {fl_tag::VSpaceFixedNumber, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::FixHeight, "Height", NUMBER, nullptr, 0, 0, I | FIXED},
    {},
};

} // namespace

const FlClassDef fl_vspace_class = {
    .number = FL_CLASS_VSPACE,
    .registry = {"_VSpace.mui", "VSpace", 0, kVSpaceAttributes, nullptr, NO, FL_KIND_WIDGET, kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .layerClass = "Rectangle.mui",
};
