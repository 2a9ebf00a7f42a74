// The generic method table, searched for every widget class after its own
// (each class's table is in its definition, widgets/classes/). Read a row
// as: method id, name, and the parameter slots in order.
#include "table_rows.h"
#include "tags.h"

// The generic table of every widget class
const MethodRow fl_generic_methods[] = {
    {fl_method::LeafRedraw, "Redraw", {}},
    {},
};
