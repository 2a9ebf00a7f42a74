// The event loop's side of the plugin: the pump that asks the widget layer
// for input and turns the notification records it hands back into host
// events, the HandleEvents and WaitEvents entry points, the host hooks of
// kinds 0 and 2, and the layer's signals living in the host's signal word.
#include "event_loop.h"
#include "../attributes/notifications.h"
#include "../attributes/posted_events.h"
#include "../core/class_def.h"
#include "../core/class_registry.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../widgets/modal_state.h"
#include "entries.h"
#include "toolkit/attributes.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"
#include "toolkit/signals.h"

namespace {

constexpr uint32_t kNoMask = 0xFFFFFFFFu;
constexpr int kMaxDroppedPerPass = 64; // a bound, so a flood of silent records cannot hold the script

uint32_t g_eventMask = kNoMask; // what the last pump pass asked to wait for
bool g_break = false;           // a wait ended by the break signal; stays set

// Posts the record's event with the value that came with its return id (or
// the value the widget holds now, right after the input that fired it);
// false when the record is silent.
bool post(FlNotification *n, const tk::Word *carried)
{
    if (n->inactive || !fl.hostEvents) return false;
    return fl_post_notification(n, carried) == 0;
}

// The close gadget of a window nobody listens to: the host's own close
// request for a window; a dialog ends its modal run with 0 and is freed.
void default_close(FlNotification *n)
{
    FlRecord *window = n->element;
    if (!fl_class_is(window->classRow, FL_TRAIT_DIALOG)) {
        if (fl.hostEvents) fl_system().postEvent(nullptr, nullptr);
        return;
    }
    if (fl_modal.callback[fl_modal.level] && fl.hostEvents) {
        fl_system().applicationRequest(KS_REQUEST_END_FUNCTION, fl_error(FL_ERR_INTERNAL_END_MODAL));
        fl_modal.result = 0;
    } else {
        fl_end_modal_loop(window, 0);
    }
    fl_modal.freeIt[fl_modal.level] = 1;
}

void pump_hook(int, intptr_t, void *) { fl_event_pump(); }

// The host tells whether the program is shown (non-zero) or hidden (0).
void state_hook(int, intptr_t value, void *)
{
    const FlRecord *app = fl_registry.application;
    if (app && app->object) tk::set(app->object, tk::attr::AppIconified, value == 0 ? 1 : 0);
}

tk::SignalBackend g_hostSignals;

} // namespace

uint32_t fl_event_pump()
{
    // A record that turns out silent (inactive, a filtered menu pick, one freed
    // meanwhile) does not end the pass: the next return id is asked for, so one
    // pass hands the host an event whenever the widget layer has one.
    tk::Word signals = kNoMask;
    for (int dropped = 0; dropped < kMaxDroppedPerPass; dropped++) {
        const FlRecord *app = fl_registry.application;
        if (!app || !app->object) return kNoMask;
        signals = kNoMask;
        const tk::Word id = tk::doMethod(app->object, tk::method::AppNewInput, &signals);
        if (!id) break;
        tk::Word value = 0;
        const bool carried = tk::doMethod(app->object, tk::method::AppInputValue, &value) != 0;
        FlNotification *n = fl_notification_of(id);
        if (!n) continue;
        if (n->closeRequest) {
            if (n->inactive) continue;
            default_close(n);
            break;
        }
        // The class may act first (a toolbar's help) or keep the event (a menu's pick).
        const auto report = fl_class_def(n->element->classRow).report;
        if ((!report || report(n)) && post(n, carried ? &value : nullptr)) break;
    }
    return uint32_t(signals);
}

int HandleEvents(ScriptState *)
{
    if (g_break) return KS_ERR_BREAK;
    g_eventMask = fl_event_pump();
    return 0;
}

int WaitEvents(ScriptState *, intptr_t, const KsTagItem *options)
{
    uint32_t *hostSignals = nullptr;
    for (const KsTagItem *t = options; t && t->tag; t++)
        if (t->tag == KS_WAIT_TAG_SIGNALS) hostSignals = reinterpret_cast<uint32_t *>(t->data);
    if (!hostSignals || !fl.hostEvents) return 0;
    uint32_t mask = *hostSignals | KS_SIGNAL_BREAK;
    if (g_eventMask != kNoMask) mask |= g_eventMask;
    const uint32_t received = fl_system().waitSignals(mask);
    *hostSignals = received;
    if (received & KS_SIGNAL_BREAK) g_break = true;
    return 0;
}

void fl_register_event_hooks()
{
    if (fl.hooksRegistered) return;
    fl_system().registerHook(KS_HOOK_EVENT_PUMP, pump_hook, nullptr);
    fl_system().registerHook(KS_HOOK_HOST_STATE, state_hook, nullptr);
    fl.hooksRegistered = 1;
}

void fl_use_host_signals(bool on)
{
    if (on && !fl.hostEvents) return;
    if (on)
        g_hostSignals = tk::SignalBackend{fl_system().raiseSignals, fl_system().takeSignals, fl_system().peekSignals,
                                          fl_system().waitSignals};
    tk::setSignalBackend(on ? &g_hostSignals : nullptr);
}
