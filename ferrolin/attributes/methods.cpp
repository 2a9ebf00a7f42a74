// tiko.DoMethod: a named method of an object by id, looked up in its class's
// method tables, its arguments converted into a method message, offered to
// the widget layer's handlers and otherwise sent to the toolkit object.
#include "methods.h"

#include "../core/class_registry.h"
#include "../core/commands.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/text_encoding.h"
#include "../core/upcalls.h"
#include "../widgets/method_handlers.h"
#include "../widgets/modal_state.h"
#include "table_search.h"
#include "toolkit/object.h"

#include <cstring>

namespace {

// Frees what the call owns: copies, column texts, a kept reference.
void clean_up(FlMethodCall *call)
{
    for (int i = 0; i < call->ownedCount; i++) fl_system().freeMem(call->owned[i]);
    call->ownedCount = 0;
    for (int i = 0; i < call->columnTextCount; i++) {
        FlColumnTexts *texts = call->columnTexts[i];
        for (size_t c = 0; c < texts->count; c++)
            if (texts->copied[c]) fl_system().freeMem(texts->texts[c]);
        if (static_cast<void *>(texts) != call->columnRoom) fl_system().freeMem(texts);
    }
    call->columnTextCount = 0;
    for (int i = 0; i < call->referenceCount; i++) fl_script().unreference(call->state, call->references[i]);
    call->referenceCount = 0;
}

bool uses_cell(const MethodRow &row, uint32_t cell)
{
    for (const MethodParam &slot : row.params) {
        if (!slot.type) break;
        if ((slot.type & FL_PARAM_IMPLICIT) && (slot.type & cell)) return true;
    }
    return false;
}

// A method that reports only through result cells pushes them, in cell order.
void push_cells(FlMethodCall *call)
{
    if (uses_cell(*call->row, FL_PARAM_RESULT_CELL_1)) fl_method_push_number(call, int32_t(call->cells[0]));
    if (uses_cell(*call->row, FL_PARAM_RESULT_CELL_2)) fl_method_push_number(call, int32_t(call->cells[1]));
}

int run(FlMethodCall *call)
{
    const MethodRow &row = *call->row;
    call->message[0] = row.id;
    int word = 1;
    for (const MethodParam &slot : row.params) {
        if (!slot.type) break;
        if (int err = fl_convert_method_argument(call, slot, word++)) return err;
    }
    if (call->moved)
        if (int err = fl_check_attach(call, call->moved)) return err;
    bool handled = false;
    if (int err = fl_run_method_handler(call, &handled)) {
        // A modal run ended with its dialog to be freed: the call succeeded. A declared dialog goes as well.
        if (err != fl_modal_free_signal()) return err;
        return fl_upcalls.freeDialog(call->record);
    }
    if (!handled) {
        call->answer = tk::doMethodA(fl_method_target(call->record), call->message);
        push_cells(call);
    }
    return call->moved ? fl_finish_attach(call) : 0;
}

} // namespace

int fl_apply_method(ScriptState *state, FlRecord *record, const MethodRow *row, int *results)
{
    *results = 0;
    // Each call has its own block (a handler may run script code that calls a method again), on the
    // stack: a heap block of this size per call would make the allocator tidy up its free lists each time.
    FlMethodCall call;
    call.state = state;
    call.record = record;
    call.row = row;
    call.nextArgument = 3;
    call.argumentCount = fl_script().argCount(state);
    const int top = fl_script().top(state);
    int err = run(&call);
    if (err)
        fl_script().pop(state, fl_script().top(state) - top); // nothing half-pushed reaches the script
    else
        *results = call.results;
    clean_up(&call);
    return err;
}

FL_COMMAND(DoMethod)
{
    FlRecord *record;
    const char *name;
    if (int err = fl_object_and_name(state, &record, &name)) return err;
    // The class's own table, then the generic table of widgets, then the base class's table.
    const MethodRow *row = fl_find_method(record->classRow, name);
    if (!row) return fl_error_with_string(FL_ERR_METHOD_NOT_RECOGNIZED, name);
    int results = 0;
    if (int err = fl_apply_method(state, record, row, &results)) return err;
    return results;
}
