// The Kestrune: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// The attributes of the Kestrune ("_Kestrune.mui")
AttributeRow kKestruneAttributes[] = {
    {fl_tag::KestruneDisplay, "Display", NUMBER, nullptr, 0, 0, I | S | REQ},
    {fl_tag::DropTarget, "DropTarget", BOOLEAN, nullptr, 0, 0, I | S | G},
    {fl_tag::DropFile, "DropFile", NUMBER, nullptr, 0, EVERY, N},
    {fl_tag::KestruneFixedNumber, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::PaintElement, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {},
};

} // namespace

// The Kestrune has no method table and no prepare step, so everything it needs comes from the
// attribute rows above; the two rows with no name carry fixed values, and the widget itself is
// made from the layer's "Area.mui" under private class 2.
const FlClassDef fl_kestrune_class = {
    .number = FL_CLASS_KESTRUNE,
    .registry = {"_Kestrune.mui", "Kestrune", 0, kKestruneAttributes, nullptr, NO, FL_KIND_WIDGET, kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .layerClass = "Area.mui",
    .privateClass = 2,
};
