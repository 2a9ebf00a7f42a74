// The Combobox: its definition and its tables.
#include "class_tables.h"

#include "../creation.h"
#include "../method_handlers.h"

using namespace fl_rows;

namespace {

// Insert accepts "Top" (0) and "Bottom" (-3), but unlike the Choice it has no "Active" name.
// GetEntry, Remove and Rename take plain numbers only.
const EnumEntry kComboboxInsertNames[] = {{"Top", 0}, {"Bottom", -3}, {nullptr, 0}};

// The attributes of the Combobox ("Popobject.mui")
AttributeRow kComboboxAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::PopstringButton, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::PopstringString, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::PopobjectObject, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::PopobjectStrObjHook, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::PopobjectObjStrHook, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::PopobjectWindowHook, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::StringContents, "Value", TEXT, nullptr, 0, EVERY, I | S | G | N | LINE},
    {fl_tag::ComboboxEntries, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::Count, "Count", NUMBER, nullptr, 0, 0, G},
    {},
};

// The methods of the Combobox ("Popobject.mui")
const MethodRow kComboboxMethods[] = {
    {fl_method::ItemsClear, "Clear", {}},
    {fl_method::ItemsGetEntry, "GetEntry", {number()}},
    {fl_method::ItemsInsert, "Insert", {numberOrName(kComboboxInsertNames), text()}},
    {fl_method::ItemsRemove, "Remove", {number()}},
    {fl_method::ItemsRename, "Rename", {number(), text()}},
    {},
};

// The methods its widget code runs (before a message would go to the layer).
const FlHandlerRow kComboboxHandlers[] = {
    {fl_method::ItemsClear, fl_combobox_clear},   {fl_method::ItemsGetEntry, fl_combobox_get_entry},
    {fl_method::ItemsInsert, fl_combobox_insert}, {fl_method::ItemsRemove, fl_combobox_remove},
    {fl_method::ItemsRename, fl_combobox_rename}, {},
};

// A Combobox's items are the entries of its pop-up list.
int prepare_combobox(FlRecord *record, FlCreation *c)
{
    // The list stays null until fl_combobox_popup fills it in. When that call returns an error,
    // the preparation stops before any tag is put.
    void *list = nullptr;
    if (int err = fl_combobox_popup(record, &list)) return err;
    // The pop-up list becomes the PopobjectObject the layer object opens, and it holds the
    // combobox's items.
    fl_creation_put(c, tk::attr::PopobjectObject, reinterpret_cast<tk::Word>(list));
    return 0;
}

} // namespace

// The item methods run through kComboboxHandlers before anything reaches the layer. entriesTag
// names ComboboxEntries instead of a toolkit attribute, and the text the user sees is the
// StringContents attribute, exposed as "Value".
const FlClassDef fl_combobox_class = {
    .number = FL_CLASS_COMBOBOX,
    .registry = {"Popobject.mui", "Combobox", 0, kComboboxAttributes, kComboboxMethods, YES, FL_KIND_ITEM_LIST,
                 kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .entriesTag = fl_tag::ComboboxEntries,
    .handlers = kComboboxHandlers,
    .layerClass = "Popobject.mui",
    .privateClass = 19,
    .prepare = prepare_combobox,
};
