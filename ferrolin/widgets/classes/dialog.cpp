// The Dialog: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// Dialog ("_Dialog.mui")
AttributeRow kDialogAttributes[] = {
    {},
};

// Dialog ("_Dialog.mui")
const MethodRow kDialogMethods[] = {
    {fl_method::DialogShowModal, "ShowModal", {optional(function(), 0), optional(anyValue(), -1)}},
    {fl_method::DialogEndModal, "EndModal", {number(), optional(number(), 0)}},
    {},
};

} // namespace

const FlClassDef fl_dialog_class = {
    .number = FL_CLASS_DIALOG,
    .registry = {"_Dialog.mui", "Dialog", 1, kDialogAttributes, kDialogMethods, NO, FL_KIND_WINDOW, kUnderApplication},
    .traits = FL_TRAIT_WINDOW | FL_TRAIT_DIALOG,
};
