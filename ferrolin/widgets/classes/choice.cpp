// The Choice: its definition and its tables.
#include "class_tables.h"

#include "../../core/records.h"
#include "../creation.h"
#include "../method_handlers.h"
#include "toolkit/theme.h"

using namespace fl_rows;

namespace {

// These are the named values of Active: "Next" is -1 and "Prev" is -2.
const EnumEntry kChoiceActiveValues[] = {{"Next", -1}, {"Prev", -2}, {nullptr, 0}};
// In fl_choice_insert, "Active" (-1) becomes the active index through index_of. "Bottom" (-3) is
// out of range, so the position becomes the entry count and the entry is appended. "Top" (0)
// inserts the entry before the first one.
const EnumEntry kChoiceInsertNames[] = {{"Top", 0}, {"Bottom", -3}, {"Active", -1}, {nullptr, 0}};

// The attributes of the Choice ("Cycle.mui")
AttributeRow kChoiceAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::CycleActive, "Active", NUMBER_OR_NAME, kChoiceActiveValues, 0, EVERY, I | S | G | N | NUMGET},
    {tk::attr::CycleEntries, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::Count, "Count", NUMBER, nullptr, 0, 0, G},
    {fl_tag::PaintElement, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {},
};

// The methods of the Choice ("Cycle.mui")
const MethodRow kChoiceMethods[] = {
    {fl_method::ItemsClear, "Clear", {}},
    {fl_method::ItemsGetEntry, "GetEntry", {numberOrName(kActiveNames)}},
    {fl_method::ItemsInsert, "Insert", {numberOrName(kChoiceInsertNames), text()}},
    {fl_method::ItemsRemove, "Remove", {numberOrName(kRemoveNames)}},
    {fl_method::ItemsRename, "Rename", {numberOrName(kActiveNames), text()}},
    {},
};

// The methods its widget code runs (before a message would go to the layer).
const FlHandlerRow kChoiceHandlers[] = {
    {fl_method::ItemsClear, fl_choice_clear},   {fl_method::ItemsGetEntry, fl_choice_get_entry},
    {fl_method::ItemsInsert, fl_choice_insert}, {fl_method::ItemsRemove, fl_choice_remove},
    {fl_method::ItemsRename, fl_choice_rename}, {},
};

// A Choice without entries shows the placeholder entry.
int prepare_cycle(FlRecord *record, FlCreation *c)
{
    // When the Choice already has entries, fl_choice_fill_empty does nothing. Otherwise it puts in
    // a one-slot array holding the placeholder. A memory failure stops the preparation.
    if (int err = fl_choice_fill_empty(record)) return err;
    // The gadget is created with the record's own array, and CycleEntries is moved to the front of
    // the creation tags.
    fl_creation_put(c, tk::attr::CycleEntries, reinterpret_cast<tk::Word>(record->entries));
    fl_creation_to_front(c, tk::attr::CycleEntries);
    fl_creation_add(c, tk::attr::Frame, tk::kFrameButton);
    return 0;
}

} // namespace

// The handlers in kChoiceHandlers run the item methods on the record's array before any message
// goes to the layer. entriesTag names CycleEntries, the same tag that point_tags keeps aimed at
// the array.
const FlClassDef fl_choice_class = {
    .number = FL_CLASS_CHOICE,
    .registry = {"Cycle.mui", "Choice", 0, kChoiceAttributes, kChoiceMethods, YES, FL_KIND_ITEM_LIST, kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .entriesTag = tk::attr::CycleEntries,
    .handlers = kChoiceHandlers,
    .layerClass = "Cycle.mui",
    .privateClass = 15,
    .prepare = prepare_cycle,
};
