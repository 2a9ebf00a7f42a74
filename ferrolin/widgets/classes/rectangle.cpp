// The Rectangle: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// The attributes of the Rectangle ("Rectangle.mui")
AttributeRow kRectangleAttributes[] = {
    {},
};

} // namespace

const FlClassDef fl_rectangle_class = {
    .number = FL_CLASS_RECTANGLE,
    .registry = {"Rectangle.mui", "Rectangle", 0, kRectangleAttributes, nullptr, NO, FL_KIND_WIDGET, kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .layerClass = "Rectangle.mui",
    .privateClass = 16,
};
