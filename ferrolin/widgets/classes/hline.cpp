// The HLine: its definition and its tables.
#include "class_tables.h"

#include "../creation.h"

using namespace fl_rows;

namespace {

// The attributes of the HLine ("_HLine.mui")
AttributeRow kHLineAttributes[] = {
    {},
};

int prepare_hline(FlRecord *, FlCreation *c)
{
    fl_creation_add(c, fl_tag::RectangleHBar, 1);
    return 0;
}

} // namespace

const FlClassDef fl_hline_class = {
    .number = FL_CLASS_HLINE,
    .registry = {"_HLine.mui", "HLine", 0, kHLineAttributes, nullptr, NO, FL_KIND_WIDGET, kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .layerClass = "Rectangle.mui",
    .privateClass = 16,
    .prepare = prepare_hline,
};
