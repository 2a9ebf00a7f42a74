// The Accelerator: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// The attributes of the Accelerator ("_Accelerator.mui")
AttributeRow kAcceleratorAttributes[] = {
    {fl_tag::PaintElement, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {},
};

} // namespace

const FlClassDef fl_accelerator_class = {
    .number = FL_CLASS_ACCELERATOR,
    .registry = {"_Accelerator.mui", "Accelerator", 0, kAcceleratorAttributes, nullptr, NO, FL_KIND_ACCELERATOR,
                 kUnderApplication},
    .traits = FL_TRAIT_APPLICATION_PART,
    .layerClass = "Notify.mui",
};
