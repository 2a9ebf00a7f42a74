// The Radio: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// The attributes of the Radio ("Radio.mui")
AttributeRow kRadioAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::RadioActive, "Active", NUMBER, nullptr, 0, EVERY, I | S | G | N},
    {tk::attr::RadioEntries, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::RadioTitle, "Title", TEXT, nullptr, 0, 0, I | LINE},
    {},
};

} // namespace

const FlClassDef fl_radio_class = {
    .number = FL_CLASS_RADIO,
    .registry = {"Radio.mui", "Radio", 0, kRadioAttributes, nullptr, YES, FL_KIND_ITEM_LIST, kUnderGroups},
    .traits = FL_TRAIT_NEEDS_ITEM,
    .entriesTag = tk::attr::RadioEntries,
};
