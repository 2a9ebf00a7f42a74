// The HSpace: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// The attributes of the HSpace ("_HSpace.mui")
AttributeRow kHSpaceAttributes[] = {
    {tk::attr::VertWeight, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::FixWidth, "Width", NUMBER, nullptr, 0, 0, I | FIXED},
    {},
};

} // namespace

const FlClassDef fl_hspace_class = {
    .number = FL_CLASS_HSPACE,
    .registry = {"_HSpace.mui", "HSpace", 0, kHSpaceAttributes, nullptr, NO, FL_KIND_WIDGET, kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .layerClass = "Rectangle.mui",
};
