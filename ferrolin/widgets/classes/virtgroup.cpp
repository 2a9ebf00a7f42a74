// The _Virtgroup: its definition and its tables.
#include "class_tables.h"

#include "../creation.h"

using namespace fl_rows;

namespace {

// The attributes of the _Virtgroup ("Virtgroup.mui")
AttributeRow kVirtgroupAttributes[] = {
    {tk::attr::GroupHoriz, "Horiz", BOOLEAN, nullptr, 0, 0, I},
    {},
};

} // namespace

const FlClassDef fl_virtgroup_class = {
    .number = FL_CLASS_VIRTGROUP,
    .registry = {"Virtgroup.mui", "_Virtgroup", 7, kVirtgroupAttributes, nullptr, NO, FL_KIND_GROUP, kUnderContainers},
    .traits = FL_TRAIT_CONTAINER | FL_TRAIT_NO_PAINT,
    .layerClass = "Virtgroup.mui",
    .prepare = fl_prepare_group,
};
