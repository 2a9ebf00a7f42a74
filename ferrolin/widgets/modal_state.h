// The state of the modal dialogs now running: how deep they nest and, per
// level, how the level runs and ends and which windows it put to sleep; and
// the two things the event loop does to a dialog whose close gadget was used.
#pragma once

#include <cstdint>

struct FlRecord;
namespace tk {
struct Object;
}

constexpr int FL_MODAL_LEVELS = 64; // levels 1 to 63 are usable

struct FlModalState {
    int level;                            // the number of modal runs now going on
    uint8_t done[FL_MODAL_LEVELS];        // the run was ended (event-loop mode)
    uint8_t callback[FL_MODAL_LEVELS];    // the level runs a script function (callback mode)
    uint8_t freeIt[FL_MODAL_LEVELS];      // the dialog is freed when its run ends
    FlRecord *dialog[FL_MODAL_LEVELS];    // the dialog each level runs; null once it has been freed
    tk::Object **asleep[FL_MODAL_LEVELS]; // the windows the level put to sleep (host memory), until it wakes them
    int asleepCount[FL_MODAL_LEVELS];
    uint32_t result; // what the next ending run reports
};

extern FlModalState fl_modal;

// A record is being freed: a level running it forgets it (its run then ends).
void fl_modal_forget(const FlRecord *record);
// Puts every open window of the application other than `dialog` to sleep and
// keeps them for the current level, or wakes the windows the current level
// put to sleep (those that still exist). Waking twice wakes nothing more.
void fl_sleep_others(FlRecord *dialog, bool on);
// Ends the current level's run of `dialog` in event-loop mode: the other
// windows wake, the dialog closes, the level is done with `result`.
void fl_end_modal_loop(FlRecord *dialog, uint32_t result);
// The application goes: the lists of sleeping windows are freed (a run that
// ended with an error leaves its windows asleep and its list kept until then).
void fl_modal_release();
// The free signal: what ShowModal and EndModal answer the method layer
// instead of success when the dialog is to be freed once the call is over.
int fl_modal_free_signal();
