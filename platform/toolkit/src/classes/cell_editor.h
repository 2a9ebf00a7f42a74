// The inline cell editor: a one-line text field drawn over a rectangle of an
// object (a list's or a tree's cell) while one cell is edited. It knows
// nothing of rows: its owner opens it with the cell's text and rectangle,
// hands it the input that arrives while it is open, draws it after the cells
// and hears of the end through two callbacks.
//
// The editor opens with its whole text selected (Ctrl+A selects it again):
// typing replaces it, Backspace and Delete clear it, the arrows, Home and End
// end the selection. Typed characters go in at the cursor; Backspace, Delete, Left, Right, Home
// and End edit and move; Return finishes with the text; Escape cancels; a
// press outside the rectangle finishes (the press is left to the owner).
// After either report the editor is closed and freed: the owner must not use
// it again.
#pragma once

#include "toolkit/input.h"
#include "toolkit/rastport.h"

#include <string>

namespace tk {

struct Object;

struct CellEditorOwner {
    void (*finished)(void *data, const char *text) = nullptr;
    void (*cancelled)(void *data) = nullptr;
    void *data = nullptr;
};

struct CellEditor;

// Opens an editor over `box` (window coordinates) of `object` with `text`,
// the cursor at its end.
CellEditor *openCellEditor(Object *object, const Rect &box, const char *text, const CellEditorOwner &owner);
// Hands the editor one input event; true when it took the event. A report
// made here frees the editor before the call returns.
bool cellEditorInput(CellEditor *editor, const InputEvent &e);
// Ends editing as Return would (finish) or Escape would (cancel).
void finishCellEditor(CellEditor *editor);
void cancelCellEditor(CellEditor *editor);
// One of the two, as `finish` says.
void endCellEditor(CellEditor *editor, bool finish);
// Closes without a report (the owner is going away).
void closeCellEditor(CellEditor *editor);
// Moves the editor (the owner's cell moved or was laid out again).
void moveCellEditor(CellEditor *editor, const Rect &box);
void drawCellEditor(const CellEditor *editor, RastPort *rp);
const std::string &cellEditorText(const CellEditor *editor);

} // namespace tk
