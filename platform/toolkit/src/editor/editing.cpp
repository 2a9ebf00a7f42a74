/*
 * Editing routes every text change through replace, which clamps the range, applies it to the
 * model, refreshes the view with the reported line change, collapses the block and records an
 * Edit. undoStep and redoStep move Edits between the two lists, applying them in the opposite
 * direction. load starts afresh.
 */
#include "editor/editing.h"

namespace tk::editor {

namespace {

// A piece with no lines and a piece of one empty line both count as empty.
bool isEmpty(const Piece &piece) { return piece.empty() || (piece.size() == 1 && piece[0].length() == 0); }

void append(Piece &to, const Piece &more)
{
    if (more.empty()) return;
    // The first line of `more` continues the last line of `to`, so `to` needs a line; recorded
    // `after` pieces always have one.
    to.back().append(more[0]);
    to.insert(to.end(), more.begin() + 1, more.end());
}

} // namespace

void Editing::replace(Pos from, Pos to, const Piece &piece, bool typing)
{
    from = model.clamp(from);
    to = model.clamp(to);
    if (to < from) std::swap(from, to);
    // An empty piece is stored as one empty line, so `after` always has a line.
    Edit edit{from, model.copy(from, to), piece.empty() ? Piece(1) : piece, typing};
    // A replacement that removes nothing and inserts nothing leaves the history untouched.
    if (isEmpty(edit.before) && isEmpty(edit.after)) return;
    LineChange change;
    cursor = model.replace(from, to, edit.after, &change);
    view.update(model, change);
    anchor = cursor;
    marked = false;
    // A new edit makes the redo list meaningless.
    redo.clear();
    // Typing on where the last typing ended continues that step.
    if (typing && !undo.empty() && undo.back().typing && isEmpty(edit.before) &&
        TextModel::endOf(undo.back().from, undo.back().after) == from) {
        append(undo.back().after, edit.after);
        return;
    }
    undo.push_back(std::move(edit));
}

void Editing::replaceBlock(const Piece &piece, bool typing)
{
    if (hasBlock())
        replace(blockStart(), blockEnd(), piece, false);
    else
        replace(cursor, cursor, piece, typing);
}

// Undo and redo: the last edit of one list is replaced back (undo puts the
// text before it again, redo the text after it) and goes to the other list.
bool Editing::step(std::vector<Edit> &from, std::vector<Edit> &to, bool forward)
{
    if (from.empty()) return false;
    Edit edit = std::move(from.back());
    from.pop_back();
    // Redo removes the span `before` occupies and puts `after` back; undo does the reverse. The
    // span's end comes from endOf at edit.from.
    const Piece &gone = forward ? edit.before : edit.after, &back = forward ? edit.after : edit.before;
    LineChange change;
    cursor = model.replace(edit.from, TextModel::endOf(edit.from, gone), back, &change);
    view.update(model, change);
    anchor = cursor;
    marked = false;
    // Once moved between the lists, a step no longer merges with later typing.
    edit.typing = false;
    to.push_back(std::move(edit));
    return true;
}

bool Editing::undoStep() { return step(undo, redo, false); }
bool Editing::redoStep() { return step(redo, undo, true); }

void Editing::load(Piece piece)
{
    model.assign(std::move(piece));
    view.reset(model);
    cursor = anchor = Pos{};
    marked = false;
    undo.clear();
    redo.clear();
}

void Editing::moveTo(Pos pos, bool extend)
{
    pos = model.clamp(pos);
    // Starting a selection fixes the anchor at the old cursor; moving without `extend` drops the
    // block and brings the anchor along.
    if (extend && !marked) {
        anchor = cursor;
        marked = true;
    } else if (!extend) {
        marked = false;
    }
    cursor = pos;
    if (!extend) anchor = pos;
}

} // namespace tk::editor
