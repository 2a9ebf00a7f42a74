// The Busybar: its definition and its tables.
#include "class_tables.h"

#include "../creation.h"
#include "toolkit/theme.h"

using namespace fl_rows;

namespace {

// The attributes of the Busybar ("Busy.mcc")
AttributeRow kBusybarAttributes[] = {
    {tk::attr::BusySpeed, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {},
};

// The methods of the Busybar ("Busy.mcc")
const MethodRow kBusybarMethods[] = {
    {tk::method::BusyMove, "Move", {}},
    {fl_method::BusybarReset, "Reset", {}},
    {},
};

int prepare_busy(FlRecord *, FlCreation *c)
{
    fl_creation_add(c, tk::attr::Frame, tk::kFrameGauge);
    return 0;
}

} // namespace

const FlClassDef fl_busybar_class = {
    .number = FL_CLASS_BUSYBAR,
    .registry = {"Busy.mcc", "Busybar", 0, kBusybarAttributes, kBusybarMethods, NO, FL_KIND_WIDGET, kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .layerClass = "Busy.mcc",
    .privateClass = 22,
    .prepare = prepare_busy,
};
