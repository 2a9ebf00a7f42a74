// The VLine: its definition and its tables.
#include "class_tables.h"

#include "../creation.h"

using namespace fl_rows;

namespace {

// The attributes of the VLine ("_VLine.mui")
AttributeRow kVLineAttributes[] = {
    {},
};

int prepare_vline(FlRecord *, FlCreation *c)
{
    fl_creation_add(c, fl_tag::RectangleVBar, 1);
    return 0;
}

} // namespace

const FlClassDef fl_vline_class = {
    .number = FL_CLASS_VLINE,
    .registry = {"_VLine.mui", "VLine", 0, kVLineAttributes, nullptr, NO, FL_KIND_WIDGET, kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .layerClass = "Rectangle.mui",
    .privateClass = 16,
    .prepare = prepare_vline,
};
