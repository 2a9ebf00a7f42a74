// The Node: its definition and its tables.
#include "class_tables.h"

#include "../treeview.h"

using namespace fl_rows;

namespace {

// The attributes of the Node ("Listtreenode.mui")
AttributeRow kNodeAttributes[] = {
    {fl_tag::NodeName, "Name", TEXT, nullptr, 0, 0, I | S | G | LINE | REQ},
    {fl_tag::NodeIcon, "Icon", NUMBER, nullptr, 0, 0, I | S | G | BRUSH},
    {fl_tag::EntryUID, "UID", ENTRY_UID, nullptr, 0, 0, G},
    {},
};

// The methods of the Node ("Listtreenode.mui")
const MethodRow kNodeMethods[] = {
    {fl_method::NodeEdit, "Edit", {}},
    {},
};

// The methods its widget code runs (before a message would go to the layer).
const FlHandlerRow kNodeHandlers[] = {
    {fl_method::NodeEdit, fl_node_edit},
    {},
};

} // namespace

const FlClassDef fl_node_class = {
    .number = FL_CLASS_NODE,
    .registry = {"Listtreenode.mui", "Node", 0, kNodeAttributes, kNodeMethods, NO, FL_KIND_TREE_NODE,
                 FL_KIND_TREEVIEW | FL_KIND_TREE_NODE},
    .traits = FL_TRAIT_TREE_ENTRY | FL_TRAIT_TREE_NODE,
    .handlers = kNodeHandlers,
};
