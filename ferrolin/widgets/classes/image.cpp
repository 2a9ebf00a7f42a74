// The Image: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// The attributes of the Image ("Image.mui")
AttributeRow kImageAttributes[] = {
    {fl_tag::ImageBrush, "Brush", NUMBER, nullptr, 0, 0, I | S | REQ},
    {},
};

} // namespace

const FlClassDef fl_image_class = {
    .number = FL_CLASS_IMAGE,
    .registry = {"Image.mui", "Image", 0, kImageAttributes, nullptr, NO, FL_KIND_WIDGET, kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .layerClass = "Image.mui",
    .privateClass = 3,
};
