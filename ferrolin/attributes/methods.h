// Running a named method of an object: the message built from the method
// row and the script's arguments, the result cells, and what the call owns
// until it ends.
#pragma once

#include "../core/vocabulary.h"

#include "kestrune.h"

#include <cstdint>

struct FlRecord;
namespace tk { struct Object; }

// Words of a method message; the message is cleared before each call.
constexpr int FL_METHOD_WORDS = 64;
// Copies and entry texts a call may own at once.
constexpr int FL_METHOD_OWNED = 80;

// One method call from the first argument conversion to the clean-up.
struct FlMethodCall {
    ScriptState *state;
    FlRecord *record;            // the object the method runs on
    const MethodRow *row;        // the method's row
    uintptr_t message[FL_METHOD_WORDS];
    uintptr_t cells[2];          // the two result cells
    int nextArgument;            // the script argument the next slot reads
    int argumentCount;           // script arguments given
    int results;                 // values pushed for the script
    uintptr_t answer;            // what the object answered when the message was sent
    FlRecord *moved;             // the object an attach or detach method names
    void *owned[FL_METHOD_OWNED];// copies freed when the call ends (host memory)
    int ownedCount;
    char **entryTexts[FL_METHOD_PARAMS]; // column-text arrays, each text freed with its array
    int entryTextCount;
    int32_t *columnIcons;        // the brush number of each column of the last column texts, -1 for none
    int references[FL_METHOD_PARAMS]; // host references kept for any-value slots
    int referenceCount;
};

// Runs one method row on an object: builds the message from the script's
// arguments 3 on, runs it, pushes its results (*results: how many). 0 or an
// error id; nothing the call allocated is kept, nothing is pushed on failure.
int fl_apply_method(ScriptState *state, FlRecord *record, const MethodRow *row, int *results);

// Keeps a block of host memory until the call ends. False when the call
// cannot keep more (the block is then freed).
bool fl_method_keep(FlMethodCall *call, void *block);

// Converts the script argument(s) of one parameter slot into the word of
// message position `word`. 0 or an error id.
int fl_convert_method_argument(FlMethodCall *call, const MethodParam &slot, int word);

// Pushes a text result (in UTF-8 mode converted to UTF-8) or a number
// result, counting it. 0 or 1000.
int fl_method_push_text(FlMethodCall *call, const char *text);
void fl_method_push_number(FlMethodCall *call, int32_t number);

// The object a method message goes to: the outer object for an HTMLview,
// the treeview's object for a leaf, the object's own otherwise.
tk::Object *fl_method_target(const FlRecord *record);

// Attach and detach methods: checks before the message is sent (0 or an
// error id), and the bookkeeping after it has run.
int fl_check_attach(const FlMethodCall *call, FlRecord *object);
int fl_finish_attach(FlMethodCall *call);
// Before an object is disposed of: the dynamic objects attached anywhere
// inside it are taken out and become detached, so they outlive it.
void fl_detach_within(FlRecord *record);

// Sends a short message of `count` words (the method id included) to an
// object and answers what it returns. More than 31 words are refused: a
// line goes to the debug output and nothing is sent (answer 0).
uintptr_t fl_do_method_words(tk::Object *object, int count, const uintptr_t *words);
template <class... W> uintptr_t fl_do_method(tk::Object *object, int count, W... words)
{
    const uintptr_t list[] = {uintptr_t(words)...};
    return fl_do_method_words(object, count, list);
}
