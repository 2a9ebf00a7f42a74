// The HLine: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// The attributes of the HLine ("_HLine.mui")
AttributeRow kHLineAttributes[] = {
    {},
};

} // namespace

const FlClassDef fl_hline_class = {
    .number = FL_CLASS_HLINE,
    .registry = {"_HLine.mui", "HLine", 0, kHLineAttributes, nullptr, NO, FL_KIND_WIDGET, kUnderGroups},
};
