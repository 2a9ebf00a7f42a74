// The Popcolor: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// Popcolor ("Poppen.mui")
AttributeRow kPopcolorAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::PenTitle, "Title", TEXT, nullptr, 0, 0, I | LINE},
    {tk::attr::PenSpec, "RGB", COLOR, nullptr, 0, EVERY, I | S | G | N},
    {fl_tag::PopcolorFixedText, nullptr, TEXT, "Dummy", 0, 0, FIXED},
    {tk::attr::Font, nullptr, NUMBER, nullptr, -7, 0, FIXED},
    {},
};

} // namespace

const FlClassDef fl_popcolor_class = {
    .number = FL_CLASS_POPCOLOR,
    .registry = {"Poppen.mui", "Popcolor", 0, kPopcolorAttributes, nullptr, NO, FL_KIND_WIDGET, kUnderGroups},
};
