// ShowModal and EndModal of a Dialog: a modal run in event-loop mode (the
// host's loop runs inside the call until EndModal) or in callback mode (one
// script function is called; its results or its EndModal end the run), the
// other windows asleep meanwhile, nesting to 63 levels.
#include "../core/callbacks.h"
#include "../core/class_registry.h"
#include "../core/method_call.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "method_handlers.h"
#include "modal_state.h"
#include "toolkit/attributes.h"
#include "toolkit/object.h"

namespace {

// Whether the level's dialog still exists (a callback may have freed it, or the whole application).
bool still_there(int level) { return fl_modal.dialog[level] != nullptr; }

const char *dialog_name(const FlRecord *dialog) { return dialog->id ? dialog->id : "(none)"; }

// A script number as the 32-bit word it stands for: values from 2^31 on unsigned, the rest as signed.
uint32_t word_of(double number)
{
    if (!(number == number)) return 0; // NaN
    if (number >= 2147483648.0) return number >= 4294967296.0 ? 0xFFFFFFFFu : uint32_t(number);
    if (number < -2147483648.0) return 0x80000000u;
    return uint32_t(int32_t(number));
}

// Event-loop mode: the host handles events until the level is done. 0 or an error code (1003 for a quit).
int run_loop(FlMethodCall *call)
{
    const int level = fl_modal.level;
    while (!fl_modal.done[level] && still_there(level)) {
        if (int err = fl_system().runPendingWork(call->state, 1)) return err;
        // The pending work may have delivered the event whose callback ended the run: do not wait for another.
        if (fl_modal.done[level] || !still_there(level)) break;
        int quit = 0;
        if (int err = fl_system().waitAndDispatch(call->state, KS_WAIT_DISPATCH | KS_WAIT_REPORT_QUIT, &quit))
            return err;
        if (quit) return KS_ERR_BREAK;
    }
    return 0;
}

// Callback mode: the function gets one table ("action", "class", "attribute", "id",
// "value": the value given to ShowModal) and answers the result and whether
// the dialog stays. 0, or the error the function ended with.
int run_function(FlMethodCall *call, FlRecord *dialog)
{
    ScriptState *s = call->state;
    if (!fl_script().ensureStack(s, 6)) return KS_ERR_MEMORY;
    const int top = fl_script().top(s);
    fl_script().pushValue(s, int(call->message[1]));
    const int table = fl_new_callback_table(s, 4);
    fl_script().pushString(s, "Dialog");
    fl_script().setField(s, table, "class");
    fl_script().pushString(s, "ShowModal");
    fl_script().setField(s, table, "attribute");
    fl_script().pushString(s, dialog->id ? dialog->id : "(none)");
    fl_script().setField(s, table, "id");
    if (call->referenceCount > 0)
        fl_script().pushReference(s, call->references[0]);
    else
        fl_script().pushInteger(s, -1);
    fl_script().setField(s, table, "value");
    const int err = fl_script().call(s, 1, 2);
    if (!err) {
        int isNumber = 0;
        const double first = fl_script().toNumber(s, top + 1, &isNumber);
        fl_modal.result = isNumber ? word_of(first) : 0;
        const int keepType = fl_script().typeOf(s, top + 2);
        const double keep = fl_script().toNumber(s, top + 2, &isNumber);
        const bool stays = keepType != KS_TYPE_NIL && fl_script().toBoolean(s, top + 2) && !(isNumber && keep == 0);
        // A run that EndModal ended from a nested run keeps what EndModal said.
        if (!fl_modal.done[fl_modal.level]) fl_modal.freeIt[fl_modal.level] = stays ? 0 : 1;
    }
    fl_script().pop(s, fl_script().top(s) - top);
    return err;
}

} // namespace

int fl_dialog_show_modal(FlMethodCall *call, bool *)
{
    FlRecord *dialog = call->record;
    tk::Object *object = dialog->object;
    if (!object || !fl.hostEvents) return KS_ERR_USAGE;
    if (fl_modal_level_of(dialog)) return fl_error_with_string(FL_ERR_ALREADY_MODAL, dialog_name(dialog));
    if (fl_modal.level >= FL_MODAL_LEVELS - 1) return fl_error(FL_ERR_MODAL_TOO_DEEP);
    const int level = ++fl_modal.level;
    const bool withFunction = call->message[1] != 0;
    fl_modal.done[level] = 0;
    fl_modal.freeIt[level] = 0;
    fl_modal.callback[level] = withFunction ? 1 : 0;
    fl_modal.dialog[level] = dialog;
    fl_modal.ended[level] = 0;
    fl_modal.result = 0;
    fl_sleep_others(dialog, true);
    tk::set(object, tk::attr::WinOpen, 1);
    int err = 0;
    uint32_t result = 0;
    if (!withFunction) {
        // An error or a quit leaves the dialog open: the script decides what follows.
        err = run_loop(call);
        result = fl_modal.ended[level];
    } else {
        err = run_function(call, dialog);
        if (still_there(level) && object) tk::set(object, tk::attr::WinOpen, 0);
        if (err == fl_error(FL_ERR_INTERNAL_END_MODAL)) {
            // EndModal (or the close gadget) left the function: the result and the free flag are set.
            fl_system().applicationRequest(KS_REQUEST_CALLBACK_HANDLED, 0);
            err = 0;
        }
        // An EndModal from a run nested in this one ended it: its result counts, not the function's.
        result = fl_modal.done[level] ? fl_modal.ended[level] : fl_modal.result;
    }
    // However the run ends, the windows it put to sleep wake.
    fl_wake_level(level);
    const bool freeIt = !err && fl_modal.freeIt[level] && still_there(level);
    fl_modal.done[level] = fl_modal.freeIt[level] = fl_modal.callback[level] = 0;
    fl_modal.dialog[level] = nullptr;
    --fl_modal.level;
    if (err) return err;
    fl_script().pushInteger(call->state, int64_t(result));
    call->results++;
    return freeIt ? fl_modal_free_signal() : 0;
}

// EndModal ends the run of the dialog it names, at whatever level it runs.
// The dialog of the innermost run in callback mode: its function is left by
// the end signal. Any other: the dialog closes and the windows its run put
// to sleep wake at once; the run returns when the runs nested in it (and, in
// callback mode, its function) have. Keep 0 frees an event-loop dialog now,
// a callback-mode one when its ShowModal returns.
int fl_dialog_end_modal(FlMethodCall *call, bool *)
{
    FlRecord *dialog = call->record;
    const uint32_t result = uint32_t(call->message[1]);
    const bool keep = uint32_t(call->message[2]) != 0;
    const int level = fl_modal_level_of(dialog);
    if (!level || fl_modal.done[level]) return fl_error_with_string(FL_ERR_NOT_MODAL, dialog_name(dialog));
    if (fl_modal.callback[level] && level == fl_modal.level) {
        if (!keep) fl_modal.freeIt[level] = 1;
        fl_modal.result = result;
        return fl_error(FL_ERR_INTERNAL_END_MODAL);
    }
    fl_end_modal_loop(dialog, result);
    if (!fl_modal.callback[level]) return keep ? 0 : fl_modal_free_signal();
    if (!keep) fl_modal.freeIt[level] = 1; // freed when its ShowModal returns
    return 0;
}
