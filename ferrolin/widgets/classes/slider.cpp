// The Slider: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// The attributes of the Slider ("Slider.mui")
AttributeRow kSliderAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::SliderHoriz, "Horiz", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::SliderQuiet, "Quiet", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::NumericMin, "Min", NUMBER, nullptr, 0, 0, I | S | G},
    {tk::attr::NumericMax, "Max", NUMBER, nullptr, 0, 0, I | S | G},
    {tk::attr::NumericValue, "Level", NUMBER, nullptr, 0, EVERY, I | S | G | N},
    {tk::attr::NumericReverse, "Reverse", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::Pressed, "Release", NUMBER, nullptr, 0, 0, N},
    {tk::attr::Frame, nullptr, NUMBER, nullptr, 12, 0, FIXED},
    {},
};

} // namespace

// Level is NumericValue, and the Min and Max bounds can also be changed after creation. Release
// maps to the toolkit's Pressed attribute and only notifies. The Frame row fixes frame 12, and
// CycleChain is fixed at 1.
const FlClassDef fl_slider_class = {
    .number = FL_CLASS_SLIDER,
    .registry = {"Slider.mui", "Slider", 0, kSliderAttributes, nullptr, NO, FL_KIND_WIDGET, kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .layerClass = "Slider.mui",
    .privateClass = 6,
};
