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
    uint8_t done[FL_MODAL_LEVELS];        // EndModal ended the run (it returns once the runs nested in it have)
    uint8_t callback[FL_MODAL_LEVELS];    // the level runs a script function (callback mode)
    uint8_t freeIt[FL_MODAL_LEVELS];      // the dialog is freed when its run ends
    FlRecord *dialog[FL_MODAL_LEVELS];    // the dialog each level runs; null once it has been freed
    tk::Object **asleep[FL_MODAL_LEVELS]; // the windows the level put to sleep (host memory), until it wakes them
    int asleepCount[FL_MODAL_LEVELS];
    uint32_t ended[FL_MODAL_LEVELS]; // the result EndModal gave the level while it was done (event-loop mode,
                                     // or a callback-mode level ended from a run nested in it)
    uint32_t result;                 // what the current callback-mode level reports
};

extern FlModalState fl_modal;

// A record is being freed: a level running it forgets it (its run then ends).
void fl_modal_forget(const FlRecord *record);
// The level whose run shows `dialog`, or 0 when it is not running modally.
int fl_modal_level_of(const FlRecord *dialog);
// Puts every open window of the application other than `dialog` to sleep and
// keeps them for the current level, or wakes the windows the current level
// put to sleep (those that still exist). Waking twice wakes nothing more.
void fl_sleep_others(FlRecord *dialog, bool on);
// Ends the run of `dialog` at its level (the one that shows it, nested runs
// above it go on): the windows that level put to sleep wake, the dialog
// closes, the level is done with `result`. A dialog that runs at no level
// only closes.
void fl_end_modal_loop(FlRecord *dialog, uint32_t result);
// Wakes the windows a level put to sleep (those that still exist); waking
// twice wakes nothing more.
void fl_wake_level(int level);
// The application goes: the lists of sleeping windows are freed.
void fl_modal_release();
// The free signal: what ShowModal and EndModal answer the method layer
// instead of success when the dialog is to be freed once the call is over.
int fl_modal_free_signal();
