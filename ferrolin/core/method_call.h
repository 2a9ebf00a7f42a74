// One method call as the method machinery and the widgets' method handlers
// share it: the message built from the method row and the script's
// arguments, the result cells, and what the call owns until it ends.
#pragma once

#include "vocabulary.h"

#include "kestrune.h"

#include <cstdint>

struct FlRecord;
namespace tk {
struct Object;
}

// Words of a method message; the message is cleared before each call.
constexpr int FL_METHOD_WORDS = 64;
// Copies and entry texts a call may own at once.
constexpr int FL_METHOD_OWNED = 80;
// Bytes of a call's own room for column texts (FlColumnTexts and its arrays).
constexpr int FL_METHOD_COLUMN_ROOM = 256;

// The texts of one column-texts argument: one block of host memory holding
// this record, the texts' array (the message word), the brush numbers and
// which texts are copies the call frees. A text needing no change is the
// script's own string, which lives as long as the call.
struct FlColumnTexts {
    size_t count;   // columns
    char **texts;   // count + 1, null-ended
    int32_t *icons; // count: a column's brush number, -1 for none
    bool *copied;   // count: the text is host memory the call frees
};

// One method call from the first argument conversion to the clean-up. A call
// made without braces clears only what is read before it is written: the
// places for what the call owns are filled as they are counted.
struct FlMethodCall {
    ScriptState *state = nullptr;
    FlRecord *record = nullptr;     // the object the method runs on
    const MethodRow *row = nullptr; // the method's row
    uintptr_t message[FL_METHOD_WORDS] = {};
    uintptr_t cells[2] = {};      // the two result cells
    int nextArgument = 0;         // the script argument the next slot reads
    int argumentCount = 0;        // script arguments given
    int results = 0;              // values pushed for the script
    uintptr_t answer = 0;         // what the object answered when the message was sent
    FlRecord *moved = nullptr;    // the object an attach or detach method names
    void *owned[FL_METHOD_OWNED]; // copies freed when the call ends (host memory)
    int ownedCount = 0;
    FlColumnTexts *columnTexts[FL_METHOD_PARAMS]; // column-texts arguments, each freed with its copies
    int columnTextCount = 0;
    // Room for the first column texts of a call with few columns: most calls then allocate nothing for them.
    alignas(FlColumnTexts) unsigned char columnRoom[FL_METHOD_COLUMN_ROOM];
    int references[FL_METHOD_PARAMS]; // host references kept for any-value slots
    int referenceCount = 0;
};

// Keeps a block of host memory until the call ends. False when the call
// cannot keep more (the block is then freed).
bool fl_method_keep(FlMethodCall *call, void *block);

// The last column-texts argument the call read, or null.
FlColumnTexts *fl_method_column_texts(FlMethodCall *call);
// Puts `text` (host memory, freed when the call ends) in the place of a column's text.
void fl_method_set_column_text(FlColumnTexts *texts, size_t column, char *text);

// Pushes a text result (in UTF-8 mode converted to UTF-8) or a number
// result, counting it. 0 or 1000.
int fl_method_push_text(FlMethodCall *call, const char *text);
void fl_method_push_number(FlMethodCall *call, int32_t number);

// The object a method message goes to: the outer object for an HTMLview,
// the treeview's object for a leaf, the object's own otherwise.
tk::Object *fl_method_target(const FlRecord *record);
