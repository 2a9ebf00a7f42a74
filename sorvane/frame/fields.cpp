/*
 * Pushes each number and sets it as a field of the table just below it (-2).
 */
#include "fields.h"

#include "plugin.h"

void sv_set_numbers(ScriptState *state, std::initializer_list<SvNumberField> fields)
{
    for (const SvNumberField &f : fields) {
        sv_script().pushNumber(state, f.value);
        sv_script().setField(state, -2, f.key);
    }
}
