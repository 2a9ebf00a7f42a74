// The Leaf: its definition and its tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// Leaf ("Listtreeleaf.mui")
AttributeRow kLeafAttributes[] = {
    {fl_tag::LeafEntries, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::EntryUID, "UID", ENTRY_UID, nullptr, 0, 0, G},
    {},
};

// Leaf ("Listtreeleaf.mui")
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

} // namespace

const FlClassDef fl_leaf_class = {
    .number = FL_CLASS_LEAF,
    .registry = {"Listtreeleaf.mui", "Leaf", 0, kLeafAttributes, kLeafMethods, YES, FL_KIND_ITEM_LIST,
                 FL_KIND_TREEVIEW | FL_KIND_TREE_NODE},
    .traits = FL_TRAIT_TREE_ENTRY | FL_TRAIT_ITEM_ICONS,
    .entriesTag = fl_tag::LeafEntries,
};
