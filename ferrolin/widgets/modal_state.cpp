// Modal dialog state and the event-loop ending of a dialog's run.
#include "modal_state.h"

#include "../core/class_registry.h"
#include "../core/records.h"
#include "toolkit/attributes.h"
#include "toolkit/object.h"

FlModalState fl_modal;

void fl_sleep_others(FlRecord *dialog, bool on)
{
    for (FlRecord *window = fl_registry.windows; window; window = window->next) {
        if (window == dialog || !window->object) continue;
        if (on && !tk::getOr(window->object, tk::attr::WinOpen, 0)) continue;
        if (!on && !tk::getOr(window->object, tk::attr::WinSleep, 0)) continue;
        tk::set(window->object, tk::attr::WinSleep, on ? 1 : 0);
    }
}

void fl_end_modal_loop(FlRecord *dialog, uint32_t result)
{
    fl_sleep_others(dialog, false);
    if (dialog->object) tk::set(dialog->object, tk::attr::WinOpen, 0);
    fl_modal.done[fl_modal.level] = 1;
    fl_modal.result = result;
}
