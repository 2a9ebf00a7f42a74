// The Leaf: its definition and its tables.
#include "class_tables.h"

#include "../treeview.h"

using namespace fl_rows;

namespace {

// The attributes of the Leaf ("Listtreeleaf.mui")
AttributeRow kLeafAttributes[] = {
    {fl_tag::LeafEntries, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::EntryUID, "UID", ENTRY_UID, nullptr, 0, 0, G},
    {},
};

// The methods of the Leaf ("Listtreeleaf.mui")
const MethodRow kLeafMethods[] = {
    {fl_method::LeafSetItem, "SetItem", {number(), text()}},
    {fl_method::LeafSetIcon, "SetIcon", {number(), number()}},
    {fl_method::LeafSetState, "SetState", {number(), number()}},
    {fl_method::LeafSetDisabled, "SetDisabled", {number(), number()}},
    {fl_method::LeafGetItem, "GetItem", {number()}},
    {fl_method::LeafGetIcon, "GetIcon", {number()}},
    {fl_method::LeafGetState, "GetState", {number()}},
    {fl_method::LeafGetDisabled, "GetDisabled", {number()}},
    {fl_method::LeafEdit, "Edit", {number()}},
    {},
};

// The methods its widget code runs (before a message would go to the layer).
const FlHandlerRow kLeafHandlers[] = {
    {fl_method::LeafSetItem, fl_leaf_set_item},   {fl_method::LeafSetIcon, fl_leaf_set_icon},
    {fl_method::LeafSetState, fl_leaf_set_state}, {fl_method::LeafSetDisabled, fl_leaf_set_disabled},
    {fl_method::LeafGetItem, fl_leaf_get_item},   {fl_method::LeafGetIcon, fl_leaf_get_icon},
    {fl_method::LeafGetState, fl_leaf_get_state}, {fl_method::LeafGetDisabled, fl_leaf_get_disabled},
    {fl_method::LeafEdit, fl_leaf_edit},          {},
};

} // namespace

const FlClassDef fl_leaf_class = {
    .number = FL_CLASS_LEAF,
    .registry = {"Listtreeleaf.mui", "Leaf", 0, kLeafAttributes, kLeafMethods, YES, FL_KIND_ITEM_LIST,
                 FL_KIND_TREEVIEW | FL_KIND_TREE_NODE},
    .traits = FL_TRAIT_TREE_ENTRY | FL_TRAIT_ITEM_ICONS,
    .entriesTag = fl_tag::LeafEntries,
    .handlers = kLeafHandlers,
};
