// The inline cell editor's text, keys and drawing.
#include "classes/cell_editor.h"

#include "toolkit/charset.h"
#include "toolkit/object.h"
#include "toolkit/text.h"
#include "toolkit/theme.h"

#include <algorithm>

namespace tk {

// State of one open editor: made by openCellEditor and deleted by report or closeCellEditor, so no
// pointer to it outlives either call.
struct CellEditor {
    Object *object = nullptr;
    Rect box;
    std::string text;
    size_t cursor = 0; // a byte offset at a character's start
    bool all = false;  // the whole text is selected: typing replaces it
    CellEditorOwner owner;
};

namespace {

// Walks from the text's start, because a multi-byte character cannot be found by stepping back.
// Example "aé" with é as two bytes, at 3: p goes 0, 1, 3 and last ends at 1. The max with 1 keeps
// the loop moving if charLength returns 0.
size_t previousChar(const std::string &text, size_t at)
{
    size_t p = 0, last = 0;
    while (p < at) {
        last = p;
        p += std::max<size_t>(1, charLength(text, p));
    }
    return last;
}

size_t nextChar(const std::string &text, size_t at)
{
    // Clamped to the text's size, so a cursor at the end stays there.
    return std::min(text.size(), at + std::max<size_t>(1, charLength(text, at)));
}

bool inside(const Rect &r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height; }

// The owner and text are copied before the delete, so the callbacks run after the editor is freed
// and get a text that does not depend on it.
void report(CellEditor *editor, bool finished)
{
    const CellEditorOwner owner = editor->owner;
    const std::string text = editor->text;
    delete editor;
    if (finished && owner.finished) owner.finished(owner.data, text.c_str());
    if (!finished && owner.cancelled) owner.cancelled(owner.data);
}

// Backspace and Delete take a selected text away whole; a move ends the
// selection at the side it goes to.
bool selectionKey(CellEditor *editor, uint32_t code)
{
    switch (code) {
    case kKeyBackspace:
    case kKeyDelete:
        editor->text.clear();
        editor->cursor = 0;
        break;
    case kKeyLeft:
    case kKeyHome: editor->cursor = 0; break;
    case kKeyRight:
    case kKeyEnd: editor->cursor = editor->text.size(); break;
    default: return false;
    }
    editor->all = false;
    return true;
}

// Return and Escape free the editor through report and return at once, so nothing after them
// touches `t` or `c`.
bool key(CellEditor *editor, uint32_t code)
{
    std::string &t = editor->text;
    size_t &c = editor->cursor;
    // With the text selected, only the editing and moving keys end the selection; Return and
    // Escape still reach the switch below.
    if (editor->all && selectionKey(editor, code)) return true;
    switch (code) {
    case kKeyReturn: report(editor, true); return true;
    case kKeyEscape: report(editor, false); return true;
    case kKeyBackspace:
        if (c > 0) {
            const size_t p = previousChar(t, c);
            t.erase(p, c - p);
            c = p;
        }
        return true;
    case kKeyDelete:
        if (c < t.size()) t.erase(c, nextChar(t, c) - c);
        return true;
    case kKeyLeft: c = c > 0 ? previousChar(t, c) : 0; return true;
    case kKeyRight: c = c < t.size() ? nextChar(t, c) : c; return true;
    case kKeyHome: c = 0; return true;
    case kKeyEnd: c = t.size(); return true;
    }
    return false;
}

} // namespace

CellEditor *openCellEditor(Object *object, const Rect &box, const char *text, const CellEditorOwner &owner)
{
    auto *editor = new CellEditor;
    editor->object = object;
    editor->box = box;
    editor->text = text ? text : "";
    editor->cursor = editor->text.size();
    // An empty text starts unselected, so the first key behaves as plain editing.
    editor->all = !editor->text.empty(); // opened with its text selected, as a desktop's cell editors are
    editor->owner = owner;
    return editor;
}

bool cellEditorInput(CellEditor *editor, const InputEvent &e)
{
    switch (e.kind) {
    case InputEvent::Key:
        if (e.code & 0x80) return true; // releases belong to the editor too
        if (key(editor, e.code)) return true;
        // Unhandled keys are eaten, except Tab, Up, Down, Page Up and Page Down, which are left to
        // the owner.
        return e.code != kKeyTab && e.code != kKeyUp && e.code != kKeyDown && e.code != kKeyPageUp &&
               e.code != kKeyPageDown;
    case InputEvent::Character:
        if (e.qualifier & (kQualControl | kQualCommand)) {
            // Ctrl+A selects the whole text; other control combinations type nothing.
            if (e.character == 'a' || e.character == 'A') editor->all = !editor->text.empty();
            return true;
        }
        // Control characters and DEL are eaten without being inserted.
        if (e.character < 32 || e.character == 127) return true;
        if (editor->all) {
            editor->text.clear();
            editor->cursor = 0;
            editor->all = false;
        }
        editor->text.insert(editor->cursor, encodeChar(e.character));
        // The cursor moves past all the bytes of the character just inserted.
        editor->cursor = nextChar(editor->text, editor->cursor);
        return true;
    case InputEvent::Button:
        if (e.code != kSelectDown) return false;
        // A press that is not pointed, such as one given to the object as a whole, counts as
        // outside the box.
        if (e.pointed && inside(editor->box, e.x, e.y)) return true;
        report(editor, true); // a press elsewhere ends editing and does its own work
        return false;
    default: return false;
    }
}

void finishCellEditor(CellEditor *editor) { report(editor, true); }
void cancelCellEditor(CellEditor *editor) { report(editor, false); }
void endCellEditor(CellEditor *editor, bool finish) { report(editor, finish); }
// Neither callback runs.
void closeCellEditor(CellEditor *editor) { delete editor; }
void moveCellEditor(CellEditor *editor, const Rect &box) { editor->box = box; }

void drawCellEditor(const CellEditor *editor, RastPort *rp)
{
    const Rect &b = editor->box;
    // A box with no room inside its one-pixel frame draws nothing.
    if (b.width <= 2 || b.height <= 2) return;
    rectFill(rp, b.x, b.y, b.x + b.width - 1, b.y + b.height - 1, kColField);
    drawLine(rp, b.x, b.y, b.x + b.width - 1, b.y, kColShadow);
    drawLine(rp, b.x, b.y, b.x, b.y + b.height - 1, kColShadow);
    drawLine(rp, b.x, b.y + b.height - 1, b.x + b.width - 1, b.y + b.height - 1, kColShadow);
    drawLine(rp, b.x + b.width - 1, b.y, b.x + b.width - 1, b.y + b.height - 1, kColShadow);
    TextOptions o;
    const int pad = scaled(2);
    // Text codes are shown as typed, not obeyed: the escape character is taken out of what is drawn.
    std::string shown;
    // Each escape byte becomes one space, so byte offsets into `shown` equal those into the text
    // and the cursor measurement below stays right.
    for (char ch : editor->text) shown += ch == '\033' ? ' ' : ch;
    pushLimit(rp, b);
    if (editor->all) {
        // The selected text on the fill colour.
        const int width = measureText(shown.c_str(), o).width;
        rectFill(rp, b.x + pad, b.y + 1, b.x + pad + width - 1, b.y + b.height - 2, kColFill);
        o.colour = kColFillText;
    }
    drawText(rp, Rect{b.x + pad, b.y, b.width - 2 * pad, b.height}, shown.c_str(), o);
    // While the text is selected no cursor is drawn.
    if (editor->all) {
        popLimit(rp);
        return;
    }
    // The cursor's x is the drawn width of the bytes before it.
    const int cursorX = b.x + pad + measureText(shown.substr(0, editor->cursor).c_str(), o).width;
    drawLine(rp, cursorX, b.y + 1, cursorX, b.y + b.height - 2, kColText);
    popLimit(rp);
}

const std::string &cellEditorText(const CellEditor *editor) { return editor->text; }

} // namespace tk
