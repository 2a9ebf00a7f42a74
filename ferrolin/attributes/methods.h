// Running a named method of an object: the arguments converted into the
// call's message (core/method_call.h), attach and detach, short messages.
#pragma once

#include "../core/method_call.h"
#include "../core/vocabulary.h"

#include "kestrune.h"

#include <cstdint>

struct FlRecord;
namespace tk {
struct Object;
}

// Runs one method row on an object: builds the message from the script's
// arguments 3 on, runs it, pushes its results (*results: how many). 0 or an
// error id; nothing the call allocated is kept, nothing is pushed on failure.
int fl_apply_method(ScriptState *state, FlRecord *record, const MethodRow *row, int *results);

// Converts the script argument(s) of one parameter slot into the word of
// message position `word`. 0 or an error id.
int fl_convert_method_argument(FlMethodCall *call, const MethodParam &slot, int word);

// Attach and detach methods: checks before the message is sent (0 or an
// error id), and the bookkeeping after it has run.
int fl_check_attach(const FlMethodCall *call, FlRecord *object);
int fl_finish_attach(FlMethodCall *call);
// Before an object is disposed of: the dynamic objects attached anywhere
// inside it are taken out and become detached, so they outlive it.
void fl_detach_within(FlRecord *record);
