// The Textentry's marking methods: Mark, MarkAll, MarkNone and GetSelection
// work on the string class's mark start and end, in characters of the
// entry's text. Its Cut, Copy, Paste, Undo, Redo and Insert are the string
// class's own and need nothing here.
#pragma once

struct FlMethodCall;

// Mark (start, end), MarkAll (0 to the text's length) and MarkNone (-1 and -1).
int fl_textentry_mark(FlMethodCall *call, bool *handled);
// The mark start and end; -1 and -1 when nothing is marked.
int fl_textentry_get_selection(FlMethodCall *call, bool *handled);
