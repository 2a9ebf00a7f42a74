// The Dialog: its definition and its tables.
#include "class_tables.h"

#include "../method_handlers.h"

using namespace fl_rows;

namespace {

// The attributes of the Dialog ("_Dialog.mui")
AttributeRow kDialogAttributes[] = {
    {},
};

// The methods of the Dialog ("_Dialog.mui")
const MethodRow kDialogMethods[] = {
    {fl_method::DialogShowModal, "ShowModal", {optional(function(), 0), optional(anyValue(), -1)}},
    {fl_method::DialogEndModal, "EndModal", {number(), optional(number(), 0)}},
    {},
};

// The methods its widget code runs (before a message would go to the layer).
const FlHandlerRow kDialogHandlers[] = {
    {fl_method::DialogShowModal, fl_dialog_show_modal},
    {fl_method::DialogEndModal, fl_dialog_end_modal},
    {},
};

} // namespace

const FlClassDef fl_dialog_class = {
    .number = FL_CLASS_DIALOG,
    .registry = {"_Dialog.mui", "Dialog", 1, kDialogAttributes, kDialogMethods, NO, FL_KIND_WINDOW, kUnderApplication},
    .traits = FL_TRAIT_WINDOW | FL_TRAIT_DIALOG,
    .handlers = kDialogHandlers,
    .layerClass = "Window.mui",
};
