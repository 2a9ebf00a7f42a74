// The Scrollbar: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// The UseWinBorder choices map to 0 to 3 in this order; the nullptr row ends the list.
const EnumEntry kScrollbarUseWinBorderValues[] = {{"None", 0}, {"Left", 1}, {"Right", 2}, {"Bottom", 3}, {nullptr, 0}};

// The attributes of the Scrollbar ("Scrollbar.mui")
AttributeRow kScrollbarAttributes[] = {
    {tk::attr::PropEntries, "Range", NUMBER, nullptr, 0, 0, I | S | G},
    {tk::attr::PropFirst, "Level", NUMBER, nullptr, 0, EVERY, I | S | G | N},
    {tk::attr::PropHoriz, "Horiz", BOOLEAN, nullptr, 0, 0, I | G},
    {tk::attr::PropVisible, "Visible", NUMBER, nullptr, 0, 0, I | S | G},
    {fl_tag::ScrollbarTarget, "Target", TEXT, nullptr, 0, 0, I},
    {tk::attr::PropDeltaFactor, "StepSize", NUMBER, nullptr, 0, 0, I | S | G},
    {tk::attr::PropUseWinBorder, "UseWinBorder", CHOICE, kScrollbarUseWinBorderValues, 0, 0, I},
    {},
};

} // namespace

const FlClassDef fl_scrollbar_class = {
    .number = FL_CLASS_SCROLLBAR,
    .registry = {"Scrollbar.mui", "Scrollbar", 0, kScrollbarAttributes, nullptr, NO, FL_KIND_WIDGET, kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .layerClass = "Scrollbar.mui",
    .privateClass = 7,
};
