// The Listview: its definition and its tables.
#include "class_tables.h"

#include "../../core/records.h"
#include "../creation.h"
#include "../listview.h"
#include "../method_handlers.h"
#include "toolkit/object.h"

using namespace fl_rows;

namespace {

// Active takes a row number or one of these names; every name maps to a negative value, so any
// value of 0 or more stays free for a row number.
const EnumEntry kListviewActiveValues[] = {{"Off", -1},  {"Top", -2},    {"Bottom", -3},   {"Up", -4},
                                           {"Down", -5}, {"PageUp", -6}, {"PageDown", -7}, {nullptr, 0}};
// ForceMode is a plain choice with no row numbers, so its names run from 0 (Normal) to 3
// (Dataview).
const EnumEntry kListviewForceModeValues[] = {
    {"Normal", 0}, {"Listview", 1}, {"Listbox", 2}, {"Dataview", 3}, {nullptr, 0}};
// Used for both arguments of Exchange and Move; Top is 0 and the other names are negative.
const EnumEntry kListviewPositionNames[] = {{"Top", 0},   {"Active", -1},   {"Bottom", -2},
                                            {"Next", -3}, {"Previous", -4}, {nullptr, 0}};
// The same name can carry a different number in another table: Bottom is -2 for Exchange, Move and
// Jump but -3 here, because Sorted takes -2. Each method must therefore parse with its own table.
const EnumEntry kListviewInsertNames[] = {{"Top", 0}, {"Active", -1}, {"Sorted", -2}, {"Bottom", -3}, {nullptr, 0}};
// Jump's Bottom matches the position table (-2), not the Insert table (-3).
const EnumEntry kListviewJumpNames[] = {{"Active", -1}, {"Top", 0}, {"Bottom", -2}, {nullptr, 0}};
// Select's first argument: a row number, or -1 for the active row and -2 for all rows.
const EnumEntry kSelectWhichNames[] = {{"Active", -1}, {"All", -2}, {nullptr, 0}};
// Select's second argument has only non-negative values, from Off (0) to Ask (3).
const EnumEntry kSelectStateNames[] = {{"Off", 0}, {"On", 1}, {"Toggle", 2}, {"Ask", 3}, {nullptr, 0}};

// The attributes of the Listview ("Listview.mui")
AttributeRow kListviewAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::ListviewList, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::ListviewDoubleClick, "DoubleClick", NUMBER, nullptr, 0, EVERY, N},
    {tk::attr::ListviewMultiSelect, "MultiSelect", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::ListviewClickColumn, "ClickColumn", NUMBER, nullptr, 0, EVERY, G | N},
    {tk::attr::ListviewDefClickColumn, "DefClickColumn", NUMBER, nullptr, 0, 0, I | S | G},
    {tk::attr::ListActive, "Active", NUMBER_OR_NAME, kListviewActiveValues, 0, EVERY, I | S | G | N | NUMGET},
    {tk::attr::ListEntries, "Entries", NUMBER, nullptr, 0, 0, G},
    {tk::attr::ListFirst, "First", NUMBER, nullptr, 0, 0, G},
    {tk::attr::ListQuiet, "Quiet", BOOLEAN, nullptr, 0, 0, S},
    {tk::attr::ListVisible, "Visible", NUMBER, nullptr, 0, 0, G},
    {fl_tag::ListviewCompareItems, "CompareItems", NUMBER, nullptr, 0, 0, N},
    {tk::attr::ListviewTitleClick, "TitleClick", NUMBER, nullptr, 0, EVERY, N},
    {fl_tag::ListVRules, "VRules", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ListValueChange, "ValueChange", NUMBER, nullptr, 0, EVERY, N},
    {fl_tag::ListStartEditing, "StartEditing", NUMBER, nullptr, 0, EVERY, N},
    {tk::attr::ListviewActivate, nullptr, NUMBER, nullptr, 0, EVERY, N},
    {fl_tag::ListviewFixedNumber, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::DropTarget, "DropTarget", BOOLEAN, nullptr, 0, 0, I | S | G},
    {fl_tag::DropFile, "DropFile", NUMBER, nullptr, 0, EVERY, N},
    {fl_tag::PaintElement, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::ListAbortEditing, "AbortEditing", NUMBER, nullptr, 0, EVERY, N},
    {fl_tag::ListHRules, "HRules", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ListForceMode, "ForceMode", CHOICE, kListviewForceModeValues, 0, 0, I},
    {fl_tag::ListAlternate, "Alternate", BOOLEAN, nullptr, 0, 0, I},
    {},
};

// The methods of the Listview ("Listview.mui")
const MethodRow kListviewMethods[] = {
    {tk::method::ListClear, "Clear", {}},
    {tk::method::ListExchange,
     "Exchange",
     {numberOrName(kListviewPositionNames), numberOrName(kListviewPositionNames)}},
    {tk::method::ListGetEntry, "GetEntry", {numberOrName(kActiveNames), resultCell1()}},
    {fl_method::ListviewInsert, "Insert", {numberOrName(kListviewInsertNames), columnTexts()}},
    {tk::method::ListJump, "Jump", {numberOrName(kListviewJumpNames)}},
    {tk::method::ListMove, "Move", {numberOrName(kListviewPositionNames), numberOrName(kListviewPositionNames)}},
    {tk::method::ListNextSelected, "GetSelection", {}},
    {tk::method::ListRemove, "Remove", {numberOrName(kRemoveNames)}},
    {tk::method::ListSelect,
     "Select",
     {numberOrName(kSelectWhichNames), numberOrName(kSelectStateNames), resultCell2()}},
    {tk::method::ListSort, "Sort", {}},
    {fl_method::ListviewRename, "Rename", {numberOrName(kActiveNames), columnTexts()}},
    {fl_method::ListviewSetState, "SetState", {number(), number(), number()}},
    {fl_method::ListviewGetState, "GetState", {number(), number()}},
    {fl_method::ListviewEdit, "Edit", {number(), number()}},
    {fl_method::ListviewSetDisabled, "SetDisabled", {number(), number(), number()}},
    {fl_method::ListviewGetDisabled, "GetDisabled", {number(), number()}},
    {},
};

// A list with an id hears its activation, which starts cell editing.
uint32_t activation_notification(const FlRecord *) { return tk::attr::ListviewActivate; }

// The methods its widget code runs (before a message would go to the layer).
const FlHandlerRow kListviewHandlers[] = {
    {fl_method::ListviewInsert, fl_listview_insert},
    {tk::method::ListSort, fl_listview_sort},
    {fl_method::ListviewRename, fl_listview_rename},
    {tk::method::ListGetEntry, fl_listview_get_entry},
    {fl_method::ListviewSetState, fl_listview_set_state},
    {fl_method::ListviewGetState, fl_listview_get_state},
    {fl_method::ListviewSetDisabled, fl_listview_set_disabled},
    {fl_method::ListviewGetDisabled, fl_listview_get_disabled},
    {fl_method::ListviewEdit, fl_listview_edit},
    {tk::method::ListNextSelected, fl_listview_get_selection},
    {},
};

// The list object is built before the listview, because the listview is created with the list
// already in its ListviewList tag.
int build_listview(FlRecord *record, FlCreation *creation)
{
    tk::Object *list = nullptr;
    // If building the list fails, its error is returned before anything is created, so there is
    // nothing to undo.
    if (int err = fl_build_list_of(record, &list)) return err;
    // The list reaches the layer through the ListviewList tag, which the attribute table holds as
    // a nameless fixed row.
    fl_creation_fill_slot(creation, tk::attr::ListviewList, reinterpret_cast<tk::Word>(list));
    record->object = fl_create_prepared(record, creation);
    // When creation fails, no listview holds the list, so it is disposed here before the failure
    // is reported; on success it is not disposed here.
    if (!record->object) {
        tk::disposeObject(list);
        return fl_create_failed(record);
    }
    // Attaching needs record->object, so it can only come after the creation has succeeded.
    fl_listview_attach(record);
    return 0;
}

} // namespace

// Its build replaces plain creation with build_listview, afterSet runs fl_listview_after_set, and
// implicitNotification makes a list with an id hear ListviewActivate.
const FlClassDef fl_listview_class = {
    .number = FL_CLASS_LISTVIEW,
    .registry = {"Listview.mui", "Listview", 0, kListviewAttributes, kListviewMethods, NO, FL_KIND_LISTVIEW,
                 kUnderGroups},
    .traits = FL_TRAIT_WIDGET | FL_TRAIT_LISTVIEW | FL_TRAIT_CELL_EDITING,
    .afterSet = fl_listview_after_set,
    .implicitNotification = activation_notification,
    .handlers = kListviewHandlers,
    .layerClass = "Listview.mui",
    .privateClass = 12,
    .build = build_listview,
};
