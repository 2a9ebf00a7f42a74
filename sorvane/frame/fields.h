// Named numbers set into a script table: the rectangles, colours and matrices that the
// reading and creation commands answer as tables.
#pragma once

#include "kestrune.h"

#include <initializer_list>

struct SvNumberField {
    const char *key;
    double value;
};

// Sets each key of the table on top of the stack to its number, in order.
void sv_set_numbers(ScriptState *state, std::initializer_list<SvNumberField> fields);
