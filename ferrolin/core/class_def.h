// One definition per GUI class: its registry row (element, layer class,
// base row, text, kind bits, allowed parents, attribute and method tables)
// beside its row number. The definitions live with their classes
// (widgets/classes/); the class list names them in row order.
#pragma once

#include "class_registry.h"

struct FlClassDef {
    int number;        // its FL_CLASS_ number, which is its place in the class list
    ClassRow registry; // what the registry knows of the class
};

// Every definition in the order of enum FlClass (widgets/classes/class_list.cpp).
extern const FlClassDef *const fl_class_list[];
