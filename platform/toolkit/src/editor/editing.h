// The editor's text with its cursor, marked block and undo history: every
// change goes through one replacement that records itself for undo and redo
// (typed characters in a row join one step) and keeps the rows in step.
#pragma once

#include "editor/text_model.h"
#include "editor/view.h"

#include <vector>

namespace tk::editor {

struct Edit {
    Pos from;
    Piece before, after;
    bool typing = false;
};

struct Editing {
    TextModel model;
    View view;
    Pos cursor, anchor; // the block runs from the anchor to the cursor
    bool marked = false;
    std::vector<Edit> undo, redo;

    Pos blockStart() const { return std::min(anchor, cursor); }
    Pos blockEnd() const { return std::max(anchor, cursor); }
    bool hasBlock() const { return marked && anchor != cursor; }
    // Replaces a range; the cursor goes to the end of the new piece.
    void replace(Pos from, Pos to, const Piece &piece, bool typing);
    // Replaces the marked block (or inserts at the cursor).
    void replaceBlock(const Piece &piece, bool typing);
    bool undoStep();
    bool redoStep();
    // A new text: no history, cursor at the start.
    void load(Piece piece);
    // Moves the cursor; with `extend` the block grows from where it was.
    void moveTo(Pos pos, bool extend);

private:
    bool step(std::vector<Edit> &from, std::vector<Edit> &to, bool forward);
};

} // namespace tk::editor
