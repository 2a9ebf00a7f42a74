// The Balance: a handle between two neighbours in a group that the person
// drags to give one of them room from the other. Its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// The attributes of the Balance ("Balance.mui"): the generic ones only.
AttributeRow kBalanceAttributes[] = {
    {},
};

} // namespace

const FlClassDef fl_balance_class = {
    .number = FL_CLASS_BALANCE,
    .registry = {"Balance.mui", "Balance", 0, kBalanceAttributes, nullptr, NO, FL_KIND_WIDGET, kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .layerClass = "Balance.mui",
};
