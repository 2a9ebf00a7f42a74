// The state of the modal dialogs now running: how deep they nest and, per
// level, how the level runs and ends; and the two things the event loop does
// to a dialog whose close gadget was used.
#pragma once

#include <cstdint>

struct FlRecord;

constexpr int FL_MODAL_LEVELS = 64; // levels 1 to 63 are usable

struct FlModalState {
    int level;                         // the number of modal runs now going on
    uint8_t done[FL_MODAL_LEVELS];     // the run was ended (event-loop mode)
    uint8_t callback[FL_MODAL_LEVELS]; // the level runs a script function (callback mode)
    uint8_t freeIt[FL_MODAL_LEVELS];   // the dialog is freed when its run ends
    uint32_t result;                   // what the next ending run reports
};

extern FlModalState fl_modal;

// Puts every open window of the application other than `dialog` to sleep, or wakes them.
void fl_sleep_others(FlRecord *dialog, bool on);
// Ends the current level's run of `dialog` in event-loop mode: the other
// windows wake, the dialog closes, the level is done with `result`.
void fl_end_modal_loop(FlRecord *dialog, uint32_t result);
