// The accelerator Item: its definition and its tables.
#include "class_tables.h"

#include "../../core/records.h"

using namespace fl_rows;

namespace {

const EnumEntry kAcceleratorItemModValues[] = {{"None", 0}, {"Ctrl", 1},  {"Cmd", 2},
                                               {"Alt", 4},  {"Shift", 8}, {nullptr, 0}};

// The attributes of the Item ("Acceleratoritem.mui")
AttributeRow kAcceleratorItemAttributes[] = {
    {fl_tag::AcceleratorItemText, nullptr, TEXT, nullptr, 0, 0, FIXED},
    {fl_tag::AcceleratorItemFixedNumber, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::AcceleratorItemMod, "Mod", FLAGS, kAcceleratorItemModValues, 0, 0, I},
    {fl_tag::AcceleratorItemPressed, "Pressed", NUMBER, nullptr, 0, EVERY, N},
    {},
};

// An item has no object: its value is 0.
bool no_value(const FlNotification *, uintptr_t *value)
{
    *value = 0;
    return true;
}

// An item with an id hears its key presses.
uint32_t pressed_notification(const FlRecord *) { return fl_tag::AcceleratorItemPressed; }

} // namespace

const FlClassDef fl_accelerator_item_class = {
    .number = FL_CLASS_ACCELERATOR_ITEM,
    .registry = {"Acceleratoritem.mui", "Item", 0, kAcceleratorItemAttributes, nullptr, YES, FL_KIND_LINE_TEXT,
                 FL_KIND_ACCELERATOR},
    .traits = FL_TRAIT_KEYS_ONLY,
    .textTag = fl_tag::AcceleratorItemText,
    .rawValue = no_value,
    .implicitNotification = pressed_notification,
    .layerClass = "Notify.mui",
};
