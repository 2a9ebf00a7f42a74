// The VLine: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// The attributes of the VLine ("_VLine.mui")
AttributeRow kVLineAttributes[] = {
    {},
};

} // namespace

const FlClassDef fl_vline_class = {
    .number = FL_CLASS_VLINE,
    .registry = {"_VLine.mui", "VLine", 0, kVLineAttributes, nullptr, NO, FL_KIND_WIDGET, kUnderGroups},
};
