// The Progressbar: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// The attributes of the Progressbar ("Gauge.mui")
AttributeRow kProgressbarAttributes[] = {
    {tk::attr::GaugeCurrent, "Level", NUMBER, nullptr, 0, EVERY, I | S | G | N},
    {tk::attr::GaugeMax, "Max", NUMBER, nullptr, 0, 0, I | S | G},
    {tk::attr::GaugeHoriz, "Horiz", BOOLEAN, nullptr, 1, 0, I | FIXED},
    {tk::attr::Frame, nullptr, NUMBER, nullptr, 8, 0, FIXED},
    {},
};

} // namespace

// A widget with no method table. Level is the gauge's current value and the only row with EVERY;
// Horiz defaults to 1, and the Frame row fixes frame 8.
const FlClassDef fl_progressbar_class = {
    .number = FL_CLASS_PROGRESSBAR,
    .registry = {"Gauge.mui", "Progressbar", 0, kProgressbarAttributes, nullptr, NO, FL_KIND_WIDGET, kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .layerClass = "Gauge.mui",
    .privateClass = 13,
};
