// TextEditor.mcc: a styled multi-line editor, a horizontal group of its
// text area and a scroll bar. The editor object keeps the text (editor/),
// takes the keys while it is the window's active object, and reports its
// state (cursor, block, styles at the cursor, undo and redo) as attributes;
// the area draws the rows in view and passes the pointer on to it.
#include "base/class_support.h"
#include "base/upcalls.h"
#include "base/world.h"
#include "classes/list_memory.h"
#include "classes/scrolling.h"
#include "classes/upcalls.h"
#include "draw/parts.h"
#include "editor/editing.h"
#include "gfx/cairo_paint.h"
#include "gfx/screen.h"
#include "gfx/theme.h"
#include "requesters/requester.h"
#include "text/charset.h"
#include "text/fonts.h"
#include "toolkit/charset.h"
#include "toolkit/editor.h"
#include "toolkit/input.h"
#include "toolkit/requester.h"

#include <pango/pangocairo.h>

#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

namespace tk {

// The area's requests to its editor (class_support.h style internal methods).
using ids::kMethodEditorDrawArea; // (Object *area, Word draw flags)
using ids::kMethodEditorPointer;  // (const InputEvent *event): area coordinates
using ids::kMethodEditorScroll;   // (SWord first row): the scroll bar moved

namespace {

using namespace editor;

// What a row of the text area shows: the next drawing repaints only the rows
// whose look differs and moves the rest by copying.
struct ShownRow {
    long line = -2, rowInLine = 0; // -1: below the text; -2: nothing known
    uint64_t stamp = 0;            // the line's text and style
    int cursorX = -1;              // the cursor on the row (-1: none)
    Pos blockFrom, blockTo;        // the block, on its lines (equal: none)
    friend bool operator==(const ShownRow &, const ShownRow &) = default;
};

// What the whole area depends on: a change of any draws it whole.
struct ShownFrame {
    int x = 0, y = 0, width = 0, height = 0; // the text's box
    long firstX = 0;
    int align = 0, rowH = 0, font = 0;
    uint32_t colour = 0;
    bool active = false;
    friend bool operator==(const ShownFrame &, const ShownFrame &) = default;
};

struct Shown {
    bool valid = false;
    ShownFrame frame;
    long firstRow = 0;
    std::vector<ShownRow> rows;
};

// What the attributes last reported, so only real changes notify.
struct Reported {
    long cursor = 0;
    long blockFrom = -1, blockTo = -1; // the marked block's offsets (-1: none)
    bool marked = false, undo = false, redo = false;
    uint32_t style = 0;
};

struct EditorData {
    Editing e;
    uint32_t typing = 0; // the style new characters get
    bool hasChanged = false, readOnly = false;
    int align = kAlignLeft;
    long wrapBorder = -1;
    long firstRow = 0;
    long firstX = 0; // pixels scrolled sideways (lines not wrapped)
    ScrollBarState hbar;
    int preferredX = -1; // up and down keep the column where they started
    Object *area = nullptr, *bar = nullptr;
    std::string exported;
    // The length of a text loaded, let go of or exported since the last drawing: its copies on the way (ours
    // and the caller's) are freed by the time the editor draws, which then gives their pages back
    // (list_memory.h).
    size_t passedText = 0;
    RgbColour colour{};
    bool dragging = false;
    uint64_t lastClickMs = 0;
    Pos lastClick;
    int clicks = 0; // presses in a row at one place: 2 mark a word, 3 the line
    Reported reported;
    // The last block copied with its styles, and its plain text as the
    // clipboard holds it: pasting that text again brings the styles back,
    // while other programs are given plain text only.
    Piece copied;
    std::string copiedPlain;
    bool keyed = false;       // the next drawing follows a key: typing never waits for measuring
    Shown shown;              // what the text area shows
    std::vector<Rect> damage; // what the drawing changed (window coordinates)
};

// ------------------------------------------------------------- the view

// Characters measured at once with a new text, and with each drawing until
// every line is (but for drawings after a key: typing comes first): the
// scroll bars' totals become exact without laying the whole of a long text
// out at once.
constexpr long kMeasureOnLoad = 32 * 1024, kMeasureOnDraw = 8 * 1024;

// The blit minterm that copies pixels as they are.
constexpr Word kCopyPixels = 0xC0;

// Room for the cursor after the end of the widest line.
int cursorRoom() { return int(lookScale()) + 1; }

// How wide the text is sideways: lines not wrapped may be wider than the
// view; wrapped rows always fit.
long sidewaysTotal(EditorData *d) { return d->wrapBorder == 0 ? d->e.view.widest() + cursorRoom() : 0; }

// The sideways scroll bar, inside the area along its bottom, is shown while
// the widest line does not fit.
bool hasSidewaysBar(EditorData *d) { return d->area && sidewaysTotal(d) > innerBox(d->area).width; }

Rect sidewaysTrack(EditorData *d)
{
    const Rect in = innerBox(d->area);
    return Rect{in.x, in.y + in.height - kScrollBarThickness, in.width, kScrollBarThickness};
}

// Where the rows are drawn: the area less the sideways bar.
Rect textBox(EditorData *d)
{
    Rect in = d->area ? innerBox(d->area) : Rect{};
    if (hasSidewaysBar(d)) in.height = std::max(0, in.height - kScrollBarThickness);
    return in;
}

ScrollAxis sidewaysAxis(EditorData *d)
{
    ScrollAxis a;
    a.total = sidewaysTotal(d);
    a.visible = textBox(d).width;
    a.first = d->firstX;
    a.line = d->e.view.rowHeight();
    return a;
}

void scrollSideways(EditorData *d, long x) { d->firstX = std::clamp(x, 0L, sidewaysAxis(d).last()); }

int visibleRows(EditorData *d) { return std::max(1, textBox(d).height / std::max(1, d->e.view.rowHeight())); }

void syncView(Object *object, EditorData *d)
{
    ViewSettings s;
    s.width = d->area ? innerBox(d->area).width : 0;
    s.wrapBorder = d->wrapBorder;
    s.font = textOptionsOf(object).font;
    d->e.view.configure(s, d->e.model);
}

long cursorRow(EditorData *d, int *x = nullptr)
{
    long rowInLine = 0;
    int px = 0;
    d->e.view.place(d->e.model, d->e.cursor, &rowInLine, &px);
    if (x) *x = px;
    return d->e.view.firstRowOf(d->e.cursor.line) + rowInLine;
}

void updateBar(EditorData *d)
{
    if (!d->bar) return;
    const TagItem tags[] = {{attr::PropEntries, Word(d->e.view.rows())},
                            {attr::PropVisible, Word(visibleRows(d))},
                            {attr::PropFirst, Word(d->firstRow)},
                            {kTagDone, 0}};
    const TagItem quiet[] = {{attr::NoNotify, 1}, {kTagIgnore, 0}};
    std::vector<TagItem> all(std::begin(quiet), std::end(quiet));
    all.insert(all.end(), std::begin(tags), std::end(tags));
    setAttrs(d->bar, all.data());
}

void scrollTo(EditorData *d, long first)
{
    d->firstRow = std::clamp(first, 0L, std::max(0L, d->e.view.rows() - visibleRows(d)));
}

// Measures more lines; the line at the top stays at the top, whatever the
// lines above it turned out to count.
void measureMore(EditorData *d, long chars)
{
    View &view = d->e.view;
    if (view.unmeasured() == 0) return;
    const long top = view.lineAtRow(d->firstRow), inLine = d->firstRow - view.firstRowOf(top);
    if (!view.measureSome(d->e.model, chars)) return;
    d->firstRow = view.firstRowOf(top) + std::min(inLine, view.rowsOf(top) - 1);
    scrollTo(d, d->firstRow);
}

// Scrolls so the cursor is in view: its row, and sideways its place with a
// quarter of the view beyond it, as editors jump.
void showCursor(Object *object, EditorData *d)
{
    syncView(object, d);
    int x = 0;
    const long row = cursorRow(d, &x);
    const long shown = visibleRows(d);
    if (row < d->firstRow) d->firstRow = row;
    if (row >= d->firstRow + shown) d->firstRow = row - shown + 1;
    scrollTo(d, d->firstRow);
    const long width = textBox(d).width;
    if (width <= 0) return; // not laid out yet
    if (x < d->firstX) scrollSideways(d, x - width / 4);
    if (x + cursorRoom() > d->firstX + width) scrollSideways(d, x + cursorRoom() - width + width / 4);
    scrollSideways(d, d->firstX);
}

// ------------------------------------------------------------- reports

// A piece's text without its styles, its lines joined by line feeds.
std::string plainText(const Piece &piece)
{
    std::string text;
    for (size_t i = 0; i < piece.size(); ++i) text += (i ? "\n" : "") + piece[i].text;
    return text;
}

uint32_t styleAtCursor(EditorData *d) { return d->typing; }

// The typing style follows the character before the cursor.
void takeStyleAtCursor(EditorData *d)
{
    const Line &line = d->e.model.line(d->e.cursor.line);
    const long c = d->e.cursor.column;
    d->typing = line.styleAt(c > 0 ? c - 1 : 0);
}

void report(Object *object, EditorData *d)
{
    Reported now;
    now.cursor = d->e.model.offsetOf(d->e.cursor);
    now.marked = d->e.hasBlock();
    now.undo = !d->e.undo.empty();
    now.redo = !d->e.redo.empty();
    now.style = styleAtCursor(d);
    if (now.marked) {
        now.blockFrom = d->e.model.offsetOf(d->e.blockStart());
        now.blockTo = d->e.model.offsetOf(d->e.blockEnd());
    }
    Reported was = d->reported;
    d->reported = now;
    // A newly marked block becomes the primary selection, as on any X desktop:
    // a middle click elsewhere pastes it.
    if (now.marked && (now.blockFrom != was.blockFrom || now.blockTo != was.blockTo))
        kClassesUpcalls.putSelection(Selection::Primary,
                                     fromUtf8(plainText(d->e.model.copy(d->e.blockStart(), d->e.blockEnd()))));
    if (now.cursor != was.cursor) changed(object, attr::EditorCursorPos, Word(now.cursor));
    if (now.marked != was.marked) changed(object, attr::EditorAreaMarked, now.marked);
    if (now.undo != was.undo) changed(object, attr::EditorUndoAvailable, now.undo);
    if (now.redo != was.redo) changed(object, attr::EditorRedoAvailable, now.redo);
    const struct {
        uint32_t bit;
        Word attribute;
    } faces[] = {{kBold, attr::EditorBold}, {kItalic, attr::EditorItalic}, {kUnderline, attr::EditorUnderline}};
    for (const auto &f : faces)
        if ((now.style & f.bit) != (was.style & f.bit)) changed(object, f.attribute, (now.style & f.bit) != 0);
    const uint32_t nowColour = now.style & kColoured ? now.style & 0xFFFFFF : 0;
    const uint32_t wasColour = was.style & kColoured ? was.style & 0xFFFFFF : 0;
    if (nowColour != wasColour) {
        d->colour = rgbFromHex(nowColour);
        changed(object, attr::EditorColor, reinterpret_cast<Word>(&d->colour));
    }
}

void setChanged(Object *object, EditorData *d, bool on, bool quiet)
{
    if (d->hasChanged == on) return;
    d->hasChanged = on;
    changed(object, attr::EditorHasChanged, on, quiet);
}

// After every change of the text, the cursor or the block.
void settle(Object *object, EditorData *d, bool edited)
{
    if (edited) setChanged(object, d, true, false);
    if (!isAlive(object)) return;
    showCursor(object, d);
    updateBar(d);
    report(object, d);
    // The accessibility bus compares the text with what it last told (cursor moved or not).
    kBaseUpcalls.attributeChanged(object, attr::EditorContents);
}

// ------------------------------------------------------------- editing

Piece typedPiece(EditorData *d, const std::string &text) { return plainPiece(toUtf8(text), d->typing); }

// Applies a style to a range: bits of faces on or off, or a colour.
void styleRange(Object *object, EditorData *d, Pos from, Pos to, Word bits, Word value)
{
    Piece piece = d->e.model.copy(from, to);
    uint32_t set = 0, clear = 0;
    const uint32_t faces = uint32_t(bits & 0xE) << 24;
    if (value)
        set |= faces;
    else
        clear |= faces;
    for (Line &line : piece)
        line.restyle([&](uint32_t s) {
            s = (s | set) & ~clear;
            return bits & method::EditorStyleColour ? withColour(s, uint32_t(value)) : s;
        });
    const Pos cursor = d->e.cursor, anchor = d->e.anchor;
    const bool marked = d->e.marked;
    d->e.replace(from, to, piece, false);
    // Styling leaves the cursor and the block where they were.
    d->e.cursor = d->e.model.clamp(cursor);
    d->e.anchor = d->e.model.clamp(anchor);
    d->e.marked = marked;
    takeStyleAtCursor(d);
    settle(object, d, true);
}

// Ctrl+B and friends, and a set of Bold, Italic, Underline: the block gets
// the style, and so does what is typed next.
void toggleFace(Object *object, EditorData *d, uint32_t face, bool on)
{
    if (d->e.hasBlock() && !d->readOnly) {
        styleRange(object, d, d->e.blockStart(), d->e.blockEnd(), Word(face >> 24), on);
        d->typing = on ? d->typing | face : d->typing & ~face;
    } else {
        d->typing = on ? d->typing | face : d->typing & ~face;
    }
    report(object, d);
}

void setColour(Object *object, EditorData *d, const RgbColour *c)
{
    const uint32_t rgb = c ? hexFromRgb(*c) : 0;
    if (d->e.hasBlock() && !d->readOnly)
        styleRange(object, d, d->e.blockStart(), d->e.blockEnd(), 1, 0xFF000000u | rgb);
    d->typing = withColour(d->typing, rgb);
    report(object, d);
}

void insertPiece(Object *object, EditorData *d, const Piece &piece, bool typing)
{
    if (d->readOnly) return;
    d->e.replaceBlock(piece, typing);
    settle(object, d, true);
}

void copyBlock(EditorData *d)
{
    if (!d->e.hasBlock()) return;
    d->copied = d->e.model.copy(d->e.blockStart(), d->e.blockEnd());
    d->copiedPlain = plainText(d->copied);
    putClipboard(fromUtf8(d->copiedPlain));
}

// What the clipboard holds as a piece: the styled block when it is still the
// one copied here, else its text with the style of typed characters.
Piece pastedPiece(EditorData *d)
{
    const std::string text = toUtf8(takeClipboard());
    if (!d->copied.empty() && text == d->copiedPlain) return d->copied;
    return plainPiece(text, d->typing);
}

bool action(Object *object, EditorData *d, const char *what)
{
    if (!what) return false;
    if (strcasecmp(what, "COPY") == 0) {
        copyBlock(d);
    } else if (strcasecmp(what, "CUT") == 0) {
        if (d->readOnly || !d->e.hasBlock()) return false;
        copyBlock(d);
        insertPiece(object, d, Piece(1), false);
    } else if (strcasecmp(what, "PASTE") == 0) {
        insertPiece(object, d, pastedPiece(d), false);
    } else if (strcasecmp(what, "UNDO") == 0 || strcasecmp(what, "REDO") == 0) {
        if (d->readOnly) return false;
        const bool done = strcasecmp(what, "UNDO") == 0 ? d->e.undoStep() : d->e.redoStep();
        // What is typed next takes the style of the text the step left before the cursor, so an undone
        // colour or face is not typed on.
        if (done) takeStyleAtCursor(d);
        if (done) settle(object, d, true);
        return done;
    } else {
        return false;
    }
    return true;
}

Pos wordMove(EditorData *d, bool forward);

// Backspace and Delete: the block, else a character (with Ctrl, to the word's edge).
void deleteAt(Object *object, EditorData *d, bool forward, bool word)
{
    if (d->readOnly) return;
    if (d->e.hasBlock()) return insertPiece(object, d, Piece(1), false);
    const long offset = d->e.model.offsetOf(d->e.cursor);
    const Pos other = word ? wordMove(d, forward) : d->e.model.posOf(forward ? offset + 1 : offset - 1);
    if (other == d->e.cursor) return;
    d->e.replace(other, d->e.cursor, Piece(1), false);
    settle(object, d, true);
}

// ------------------------------------------------------------- moving

Pos rowMove(Object *object, EditorData *d, long rows)
{
    syncView(object, d);
    int x = 0;
    const long row = cursorRow(d, &x);
    if (d->preferredX < 0) d->preferredX = x;
    const long target = row + rows;
    if (target < 0) return Pos{0, 0};
    if (target >= d->e.view.rows()) return d->e.model.end();
    return d->e.view.hit(d->e.model, target, d->preferredX);
}

Pos wordMove(EditorData *d, bool forward)
{
    const Pos c = d->e.cursor;
    const TextModel &m = d->e.model;
    if (forward && c.column >= m.line(c.line).length()) return m.posOf(m.offsetOf(c) + 1);
    if (!forward && c.column == 0) return m.posOf(m.offsetOf(c) - 1);
    return Pos{c.line, d->e.view.nextWordEdge(m, c, forward)};
}

void moveCursor(Object *object, EditorData *d, Pos to, bool extend, bool keepX = false)
{
    d->e.moveTo(to, extend);
    if (!keepX) d->preferredX = -1;
    takeStyleAtCursor(d);
    settle(object, d, false);
}

Word handleKey(Object *object, EditorData *d, const InputEvent *e)
{
    const bool shift = e->qualifier & kQualShift;
    const bool control = e->qualifier & (kQualControl | kQualCommand);
    const TextModel &m = d->e.model;
    const Pos c = d->e.cursor;
    if (control && e->character) {
        switch (lowerChar(e->character)) {
        case 'a':
            d->e.anchor = Pos{};
            d->e.cursor = m.end();
            d->e.marked = true;
            settle(object, d, false);
            return kEat;
        case 'c': action(object, d, "COPY"); return kEat;
        case 'x': action(object, d, "CUT"); return kEat;
        case 'v': action(object, d, "PASTE"); return kEat;
        case 'z': action(object, d, shift ? "REDO" : "UNDO"); return kEat;
        case 'y': action(object, d, "REDO"); return kEat;
        case 'b': toggleFace(object, d, kBold, !(d->typing & kBold)); return kEat;
        case 'i': toggleFace(object, d, kItalic, !(d->typing & kItalic)); return kEat;
        case 'u': toggleFace(object, d, kUnderline, !(d->typing & kUnderline)); return kEat;
        }
        return 0;
    }
    switch (e->code) {
    case kKeyLeft:
        if (d->e.hasBlock() && !shift) return moveCursor(object, d, d->e.blockStart(), false), kEat;
        moveCursor(object, d, control ? wordMove(d, false) : m.posOf(m.offsetOf(c) - 1), shift);
        return kEat;
    case kKeyRight:
        if (d->e.hasBlock() && !shift) return moveCursor(object, d, d->e.blockEnd(), false), kEat;
        moveCursor(object, d, control ? wordMove(d, true) : m.posOf(m.offsetOf(c) + 1), shift);
        return kEat;
    case kKeyUp: moveCursor(object, d, rowMove(object, d, -1), shift, true); return kEat;
    case kKeyDown: moveCursor(object, d, rowMove(object, d, 1), shift, true); return kEat;
    case kKeyPageUp: moveCursor(object, d, rowMove(object, d, -visibleRows(d)), shift, true); return kEat;
    case kKeyPageDown: moveCursor(object, d, rowMove(object, d, visibleRows(d)), shift, true); return kEat;
    case kKeyHome:
    case kKeyEnd: {
        // Home and End go to the ends of the cursor's row (wrapped rows too), with Ctrl of the text.
        syncView(object, d);
        long start = 0, end = 0;
        d->e.view.rowEdges(m, c, &start, &end);
        const bool home = e->code == kKeyHome;
        moveCursor(object, d, control ? (home ? Pos{} : m.end()) : Pos{c.line, home ? start : end}, shift);
        return kEat;
    }
    case kKeyBackspace: deleteAt(object, d, false, control); return kEat;
    case kKeyDelete: deleteAt(object, d, true, control); return kEat;
    case kKeyReturn: insertPiece(object, d, Piece(2), false); return kEat;
    }
    return 0;
}

// The text position at a point of the text area (area coordinates), with
// rows `rowH` pixels high.
Pos posAtPoint(EditorData *d, int rowH, int x, int y)
{
    const long row = d->firstRow + (y >= 0 ? y / rowH : -1);
    if (row < 0) return Pos{};
    if (row >= d->e.view.rows()) return d->e.model.end();
    View &view = d->e.view;
    view.measure(d->e.model, view.lineAtRow(row));
    const long line = view.lineAtRow(row); // measuring may have changed the counts
    view.measure(d->e.model, line);
    const long inLine = std::clamp(row - view.firstRowOf(line), 0L, view.rowsOf(line) - 1);
    const int offset = view.rowOffset(d->e.model, line, inLine, d->align);
    return d->e.view.hit(d->e.model, row, x + int(d->firstX) - offset);
}

// The wheel scrolls the text; Shift turns it sideways.
Word wheelInput(EditorData *d, const InputEvent *e)
{
    if (e->qualifier & kQualShift) {
        const ScrollAxis a = sidewaysAxis(d);
        if (a.last() == 0) return 0;
        scrollSideways(d, scrollWheel(*e, a, wheelStep()));
        return kEat;
    }
    scrollTo(d, d->firstRow + (e->code == kWheelUp ? -kWheelLines : kWheelLines));
    updateBar(d);
    return kEat;
}

// The sideways bar: a knob to drag, a trough to page, a knob lit under the pointer.
Word sidewaysBarInput(EditorData *d, const InputEvent *e)
{
    InputEvent at = *e;
    const Rect box = objectBox(d->area);
    at.x += box.x;
    at.y += box.y;
    long first = d->firstX;
    bool look = false;
    const bool took = scrollBarPointer(d->hbar, sidewaysTrack(d), true, sidewaysAxis(d), at, &first, &look);
    if (d->hbar.hover) noteLitBar(d->area);
    if (!took && !look && first == d->firstX) return 0;
    scrollSideways(d, first);
    return kEat;
}

// A press activates the editor and places the cursor; a double click marks
// the word, a triple click the line with its line feed.
Word pressInput(Object *object, EditorData *d, const InputEvent *e, int rowH)
{
    if (Object *window = windowOf(object)) set(window, attr::WinActiveObject, reinterpret_cast<Word>(object));
    const Pos at = posAtPoint(d, rowH, e->x, e->y);
    const bool again = e->timeMs - d->lastClickMs <= world().clock.doubleClickMs && at.line == d->lastClick.line &&
                       std::abs(at.column - d->lastClick.column) <= 1 && d->lastClickMs != 0;
    d->clicks = again && d->clicks < 3 ? d->clicks + 1 : 1;
    d->lastClickMs = e->timeMs;
    d->lastClick = at;
    if (d->clicks > 1) {
        const TextModel &m = d->e.model;
        long from = 0, to = m.line(at.line).length();
        if (d->clicks == 2) d->e.view.wordAt(m, at, &from, &to);
        d->e.moveTo(Pos{at.line, from}, false);
        moveCursor(object, d, d->clicks == 2 ? Pos{at.line, to} : m.posOf(m.offsetOf(Pos{at.line, to}) + 1), true);
        d->dragging = false;
        return kEat;
    }
    moveCursor(object, d, at, e->qualifier & kQualShift);
    d->dragging = true;
    return kEat;
}

Word handlePointer(Object *object, EditorData *d, const InputEvent *e)
{
    syncView(object, d);
    const int rowH = d->e.view.rowHeight();
    if (e->kind == InputEvent::Wheel) return wheelInput(d, e);
    if ((e->kind == InputEvent::Button || e->kind == InputEvent::Move) && d->area && !d->dragging &&
        (hasSidewaysBar(d) || d->hbar.hover || d->hbar.dragging))
        if (Word eaten = sidewaysBarInput(d, e)) return eaten;
    if (e->kind == InputEvent::Button && e->code == kSelectDown) return pressInput(object, d, e, rowH);
    if (e->kind == InputEvent::Move && d->dragging) {
        moveCursor(object, d, posAtPoint(d, rowH, e->x, e->y), true);
        return kEat;
    }
    if (e->kind == InputEvent::Button && e->code == kSelectUp) {
        d->dragging = false;
        return kEat;
    }
    return 0;
}

// ------------------------------------------------------------- drawing

// The marked block's part of a row part (its line `line`, shown from `x0`),
// filled behind the text.
void paintBlockRow(cairo_t *cr, const RowPart &part, const std::string &text, long line, Pos from, Pos to, int x0,
                   int y, int rowH)
{
    const long a = line == from.line ? long(byteOf(text, from.column)) : 0;
    // A block going on past the line's end shows its line feed as a little more.
    const long b = line == to.line ? long(byteOf(text, to.column)) : long(text.size()) + 1;
    // Nothing of a block that ends before the part's chunk or starts after it.
    const long chunk = long(part.byte);
    if ((b <= chunk && chunk > 0) || (a >= long(part.endByte) && part.endByte < text.size())) return;
    int *ranges = nullptr, n = 0;
    pango_layout_line_get_x_ranges(part.row, int(std::max(0L, a - chunk)), int(b - chunk), &ranges, &n);
    cairo_set_source_rgb(cr, ((kColFill >> 16) & 0xFF) / 255.0, ((kColFill >> 8) & 0xFF) / 255.0,
                         (kColFill & 0xFF) / 255.0);
    for (int i = 0; i < n; ++i) {
        const double left = x0 + ranges[2 * i] / double(PANGO_SCALE);
        const double right = x0 + ranges[2 * i + 1] / double(PANGO_SCALE);
        cairo_rectangle(cr, left, y, std::max(right - left, 4.0), rowH);
    }
    cairo_fill(cr);
    g_free(ranges);
}

// One row as the area shows it.
ShownRow rowLook(EditorData *d, long row, bool active, long cursorRowInLine, int cursorX)
{
    View &view = d->e.view;
    ShownRow look;
    if (row >= view.rows()) {
        look.line = -1;
        return look;
    }
    view.measure(d->e.model, view.lineAtRow(row));
    look.line = view.lineAtRow(row); // measuring may have changed the counts
    view.measure(d->e.model, look.line);
    look.rowInLine = row - view.firstRowOf(look.line);
    look.stamp = view.stampOf(look.line);
    if (active && look.line == d->e.cursor.line && look.rowInLine == cursorRowInLine) look.cursorX = cursorX;
    if (d->e.hasBlock() && look.line >= d->e.blockStart().line && look.line <= d->e.blockEnd().line) {
        look.blockFrom = d->e.blockStart();
        look.blockTo = d->e.blockEnd();
    }
    return look;
}

// Paints rows [first, first + count) of the view (their looks in `looks`) into a band of the text box.
void paintRows(EditorData *d, Object *object, RastPort *rp, const Rect &band, const ShownRow *looks, int count)
{
    View &view = d->e.view;
    const int rowH = view.rowHeight();
    const TextOptions options = textOptionsOf(object);
    const int baseline = fontBaseline(options.font);
    rectFill(rp, band.x, band.y, band.x + band.width - 1, band.y + band.height - 1, kColField);
    std::vector<RowPart> parts;
    paintCairo(rp, band, [&](cairo_t *cr) {
        for (int i = 0; i < count; ++i) {
            const ShownRow &look = looks[i];
            if (look.line < 0) continue;
            const int y = i * rowH;
            const int x0 = view.rowOffset(d->e.model, look.line, look.rowInLine, d->align) - int(d->firstX);
            view.rowParts(d->e.model, look.line, look.rowInLine, -x0, band.width - x0, &parts);
            const std::string &text = d->e.model.line(look.line).text;
            for (const RowPart &part : parts) {
                if (look.blockFrom != look.blockTo)
                    paintBlockRow(cr, part, text, look.line, look.blockFrom, look.blockTo, x0 + part.x, y, rowH);
                const uint32_t c = options.colour;
                cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
                cairo_move_to(cr, x0 + part.x, y + baseline);
                pango_cairo_show_layout_line(cr, part.row);
            }
            if (look.cursorX >= 0) {
                cairo_rectangle(cr, x0 + look.cursorX, y, lookScale(), rowH);
                cairo_fill(cr);
            }
        }
    });
}

// Draws the rows in view. A full drawing paints them all; an update paints
// only the rows whose look changed since the last drawing, after moving the
// rows that stay by copying their pixels when the text scrolled.
void drawArea(Object *object, EditorData *d, Object *area, Word flags)
{
    RastPort *rp = rastPortOf(area);
    if (!rp || innerBox(area).empty()) return;
    syncView(object, d);
    if (!d->keyed) measureMore(d, kMeasureOnDraw);
    d->keyed = false;
    scrollTo(d, d->firstRow);
    scrollSideways(d, d->firstX);
    const Rect in = textBox(d);
    updateBar(d); // the knob follows the rows laid out at this width
    View &view = d->e.view;
    const int rowH = std::max(1, view.rowHeight());
    Object *window = windowOf(object);
    const bool active = window && getOr(window, attr::WinActiveObject, 0) == reinterpret_cast<Word>(object);
    const ShownFrame frame{in.x,
                           in.y,
                           in.width,
                           in.height,
                           d->firstX,
                           d->align,
                           rowH,
                           textOptionsOf(object).font,
                           textOptionsOf(object).colour,
                           active};
    Shown &shown = d->shown;
    const int count = in.height > 0 ? (in.height + rowH - 1) / rowH : 0;
    d->damage.clear();
    if ((flags & kDrawObject) || !shown.valid || !(shown.frame == frame)) {
        clearInner(area, kColField);
        d->damage.push_back(objectBox(area));
        shown.rows.assign(size_t(count), ShownRow{});
    } else if (shown.firstRow != d->firstRow) {
        // Scrolled: the rows still in view move by copying, where every pixel drawn is the area's own.
        const long by = d->firstRow - shown.firstRow;
        std::vector<ShownRow> moved(static_cast<size_t>(count));
        if (std::abs(by) < count && rp->limits.empty()) {
            const int pixels = int(std::abs(by)) * rowH, height = in.height - pixels;
            const int fromY = by > 0 ? in.y + pixels : in.y, toY = by > 0 ? in.y : in.y + pixels;
            bltBitMapRastPort(rp->bitmap, in.x, fromY, rp, in.x, toY, in.width, height, kCopyPixels);
            d->damage.push_back(Rect{in.x, toY, in.width, height});
            for (long i = 0; i < count; ++i)
                if (i + by >= 0 && i + by < long(shown.rows.size())) moved[size_t(i)] = shown.rows[size_t(i + by)];
        }
        shown.rows = std::move(moved);
    }
    shown.rows.resize(size_t(count));
    long cursorRowInLine = -1;
    int cursorX = 0;
    if (active) view.place(d->e.model, d->e.cursor, &cursorRowInLine, &cursorX);
    std::vector<ShownRow> looks(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) looks[size_t(i)] = rowLook(d, d->firstRow + i, active, cursorRowInLine, cursorX);
    // Rows that differ, painted in runs.
    for (int i = 0; i < count;) {
        if (looks[size_t(i)] == shown.rows[size_t(i)]) {
            ++i;
            continue;
        }
        int end = i + 1;
        while (end < count && !(looks[size_t(end)] == shown.rows[size_t(end)])) ++end;
        const int top = in.y + i * rowH, bottom = std::min(in.y + in.height, in.y + end * rowH);
        paintRows(d, object, rp, Rect{in.x, top, in.width, bottom - top}, &looks[size_t(i)], end - i);
        d->damage.push_back(Rect{in.x, top, in.width, bottom - top});
        i = end;
    }
    shown.rows = std::move(looks);
    shown.firstRow = d->firstRow;
    shown.frame = frame;
    shown.valid = true;
    if (hasSidewaysBar(d)) {
        drawScrollBar(rp, sidewaysTrack(d), true, sidewaysAxis(d), d->hbar);
        d->damage.push_back(sidewaysTrack(d));
    }
    // Layouts far from the view are let go of; the rows around it keep theirs.
    constexpr long kAround = 20;
    view.trim(view.lineAtRow(d->firstRow) - kAround, view.lineAtRow(d->firstRow + count) + kAround);
    returnFreedText(std::exchange(d->passedText, 0));
}

// ------------------------------------------------------------- attributes

void load(Object *object, EditorData *d, const char *text)
{
    // The text let go of counts as much as the one taken: emptying a long text frees as many pages.
    const std::string_view given = text ? text : "";
    const size_t held = size_t(d->e.model.length());
    d->e.load(parseCoded(toUtf8(given)));
    d->passedText = std::max({d->passedText, given.size(), held});
    d->firstRow = 0;
    d->firstX = 0;
    syncView(object, d);
    measureMore(d, kMeasureOnLoad);
    takeStyleAtCursor(d);
    settle(object, d, false);
}

void applySet(Object *object, EditorData *d, const TagItem *tags, bool creating)
{
    for (TagWalker w(tags); w.next();) {
        const Word v = w.data();
        switch (w.tag()) {
        case attr::EditorContents: load(object, d, reinterpret_cast<const char *>(v)); break;
        case attr::EditorHasChanged: setChanged(object, d, v != 0, w.quiet()); break;
        case attr::EditorReadOnly: d->readOnly = v != 0; break;
        case attr::EditorAlign: d->align = std::clamp(int(SWord(v)), 0, 2); break;
        case attr::EditorWrapBorder:
            d->wrapBorder = long(SWord(v));
            syncView(object, d);
            break;
        case attr::EditorCursorPos:
            if (!creating) moveCursor(object, d, d->e.model.posOf(long(SWord(v))), false);
            break;
        case attr::EditorFirstRow:
            scrollTo(d, long(SWord(v)));
            updateBar(d);
            break;
        case attr::EditorFirstX: scrollSideways(d, long(SWord(v))); break;
        case attr::EditorBold: toggleFace(object, d, kBold, v != 0); break;
        case attr::EditorItalic: toggleFace(object, d, kItalic, v != 0); break;
        case attr::EditorUnderline: toggleFace(object, d, kUnderline, v != 0); break;
        case attr::EditorColor: setColour(object, d, reinterpret_cast<const RgbColour *>(v)); break;
        }
    }
}

// Keeps the coded text of [from, to) in the system's character set as the
// exported text. The whole text is written from the model's own lines; a
// part is copied out first.
void exportText(EditorData *d, Pos from, Pos to)
{
    const TextModel &m = d->e.model;
    if (from == Pos{} && to == m.end())
        d->exported = fromUtf8(writeCoded(m.lines()));
    else
        d->exported = fromUtf8(writeCoded(m.copy(from, to)));
    d->passedText = std::max(d->passedText, d->exported.size());
}

bool getAttr(EditorData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case attr::EditorContents: exportText(d, Pos{}, d->e.model.end()); return answer(msg, textWord(d->exported));
    case attr::EditorHasChanged: return answer(msg, d->hasChanged);
    case attr::VirtTop: return answer(msg, Word(d->firstRow)); // the first row shown
    case attr::EditorReadOnly: return answer(msg, d->readOnly);
    case attr::EditorAlign: return answer(msg, Word(d->align));
    case attr::EditorWrapBorder: return answer(msg, Word(SWord(d->wrapBorder)));
    case attr::EditorUndoAvailable: return answer(msg, !d->e.undo.empty());
    case attr::EditorRedoAvailable: return answer(msg, !d->e.redo.empty());
    case attr::EditorCursorPos: return answer(msg, Word(d->e.model.offsetOf(d->e.cursor)));
    case attr::EditorAreaMarked: return answer(msg, d->e.hasBlock());
    case attr::EditorBold: return answer(msg, (d->typing & kBold) != 0);
    case attr::EditorItalic: return answer(msg, (d->typing & kItalic) != 0);
    case attr::EditorUnderline: return answer(msg, (d->typing & kUnderline) != 0);
    case attr::EditorColor:
        d->colour = rgbFromHex(d->typing & kColoured ? d->typing & 0xFFFFFF : 0);
        return answer(msg, reinterpret_cast<Word>(&d->colour));
    case attr::EditorVisibleRows: return answer(msg, Word(visibleRows(d)));
    case attr::EditorFirstRow: return answer(msg, Word(d->firstRow));
    case attr::EditorRows: return answer(msg, Word(d->e.view.rows()));
    case attr::EditorFirstX: return answer(msg, Word(d->firstX));
    case attr::EditorWidest: return answer(msg, Word(d->e.view.widest()));
    case attr::EditorUnmeasured: return answer(msg, Word(d->e.view.unmeasured()));
    }
    return false;
}

Pos posArg(const TextModel &m, Word x, Word y) { return m.clamp(Pos{long(SWord(y)), long(SWord(x))}); }

// The editing methods; the text area shows what they did (editing<>).
Word editorAction(Object *object, EditorData *d, const Word *msg)
{
    return action(object, d, reinterpret_cast<const char *>(msg[1]));
}

Word editorClear(Object *object, EditorData *d, const Word *)
{
    if (d->readOnly) return 0;
    d->e.replace(Pos{}, d->e.model.end(), Piece(1), false);
    settle(object, d, true);
    return 1;
}

// (text, where): 0 at the cursor (over the block), 1 at the start, 2 at the end.
Word editorInsert(Object *object, EditorData *d, const Word *msg)
{
    if (d->readOnly) return 0;
    const Piece piece =
        parseCoded(toUtf8(reinterpret_cast<const char *>(msg[1]) ? reinterpret_cast<const char *>(msg[1]) : ""));
    const Pos at = msg[2] == 1 ? Pos{} : msg[2] == 2 ? d->e.model.end() : d->e.cursor;
    if (msg[2] != 0 || !d->e.hasBlock())
        d->e.replace(at, at, piece, false);
    else
        d->e.replaceBlock(piece, false);
    settle(object, d, true);
    return 1;
}

// (x1, y1, x2, y2): a negative y1 unmarks, a negative y2 marks to the end.
Word editorMark(Object *object, EditorData *d, const Word *msg)
{
    const TextModel &m = d->e.model;
    if (SWord(msg[2]) < 0) {
        d->e.moveTo(d->e.cursor, false);
    } else {
        d->e.moveTo(posArg(m, msg[1], msg[2]), false);
        d->e.moveTo(SWord(msg[4]) < 0 ? m.end() : posArg(m, msg[3], msg[4]), true);
    }
    takeStyleAtCursor(d);
    settle(object, d, false);
    return 1;
}

Word editorBlockInfo(Object *, EditorData *d, const Word *msg)
{
    if (!d->e.hasBlock()) return 0;
    const Pos a = d->e.blockStart(), b = d->e.blockEnd();
    SWord *out[] = {reinterpret_cast<SWord *>(msg[1]), reinterpret_cast<SWord *>(msg[2]),
                    reinterpret_cast<SWord *>(msg[3]), reinterpret_cast<SWord *>(msg[4])};
    const SWord values[] = {SWord(a.column), SWord(a.line), SWord(b.column), SWord(b.line)};
    for (int i = 0; i < 4; ++i)
        if (out[i]) *out[i] = values[i];
    return 1;
}

Word editorExport(Object *, EditorData *d, const Word *msg)
{
    const TextModel &m = d->e.model;
    exportText(d, posArg(m, msg[1], msg[2]), posArg(m, msg[3], msg[4]));
    return textWord(d->exported);
}

Word editorBlockStyle(Object *object, EditorData *d, const Word *msg)
{
    if (d->readOnly) return 0;
    const TextModel &m = d->e.model;
    styleRange(object, d, posArg(m, msg[1], msg[2]), posArg(m, msg[3], msg[4]), msg[5], msg[6]);
    return 1;
}

Word editorPositionOf(Object *, EditorData *d, const Word *msg)
{
    const Pos p = d->e.model.posOf(long(SWord(msg[1])));
    return Word(p.line) * 65536 + Word(p.column);
}

Word editorOffsetOf(Object *, EditorData *d, const Word *msg)
{
    const TextModel &m = d->e.model;
    return Word(m.offsetOf(posArg(m, msg[1], msg[2])));
}

// The text area drawn again as an update: the window learns only of the
// pixels that changed (the rows repainted or moved), not of the whole area.
void redrawText(EditorData *d)
{
    Object *area = d->area;
    RastPort *rp = area ? rastPortOf(area) : nullptr;
    if (!area || !area->shown || !rp) return;
    bool visible = true;
    const int limits = limitToScrolledAncestors(area, rp, &visible);
    d->damage.clear();
    if (visible) drawObject(area, kDrawUpdate);
    for (int i = 0; i < limits; ++i) popLimit(rp);
    if (!visible || !isAlive(area)) return;
    Object *window = windowOf(area);
    // A disabled area is greyed over whole after each drawing.
    if (getOr(area, attr::Disabled, 0)) d->damage.assign(1, objectBox(area));
    for (const Rect &r : d->damage) noteDamage(window, r);
}

// An editing method, then the text area drawn again.
template <Word (*kMethod)(Object *, EditorData *, const Word *)>
Word editing(Class *, Object *object, EditorData *d, const Word *msg)
{
    const Word result = kMethod(object, d, msg);
    if (isAlive(object)) redrawText(d);
    return result;
}

// The editor is a group of its text area and its scroll bar.
Word editorNew(Class *cls, Object *object, EditorData *, const Word *msg)
{
    const TagItem *tags = msgTags(msg);
    Object *area = nullptr;
    for (const Class *c : world().classes.builtIn)
        if (c->name == kEditorAreaClass.name) area = newObject(const_cast<Class *>(c), nullptr);
    const TagItem barTags[] = {{attr::PropHoriz, 0}, {kTagDone, 0}};
    Object *bar = newObject("Scrollbar.mui", barTags);
    if (!area || !bar) {
        if (area) disposeObject(area);
        if (bar) disposeObject(bar);
        return 0;
    }
    std::vector<TagItem> all = {{attr::GroupHoriz, 1},
                                {attr::GroupSpacing, 0},
                                {attr::GroupChild, reinterpret_cast<Word>(area)},
                                {attr::GroupChild, reinterpret_cast<Word>(bar)}};
    for (const TagItem *t = tags; t && t->tag != kTagDone; ++t)
        if (t->tag != attr::GroupChild) all.push_back(*t);
    all.push_back(TagItem{kTagDone, 0});
    const Word message[] = {method::New, reinterpret_cast<Word>(all.data())};
    EditorData *d = constructData<EditorData>(cls, object, message);
    if (!d) return 0;
    d->area = area;
    d->bar = bar;
    doMethod(bar, method::Notify, attr::PropFirst, kEveryTime, reinterpret_cast<Word>(object), 2, kMethodEditorScroll,
             kTriggerValue);
    applySet(object, d, tags, true);
    d->reported = Reported{};
    d->reported.style = d->typing;
    return reinterpret_cast<Word>(object);
}

Word editorSet(Class *cls, Object *object, EditorData *d, const Word *msg)
{
    applySet(object, d, msgTags(msg), false);
    redrawText(d);
    return doSuperMethodA(cls, object, msg);
}

Word editorGet(Class *cls, Object *object, EditorData *d, const Word *msg)
{
    if (getAttr(d, msg)) return 1;
    return doSuperMethodA(cls, object, msg);
}

// Typing and keys; a wheel turned at the editor scrolls its text.
Word editorHandleEvent(Class *cls, Object *object, EditorData *d, const Word *msg)
{
    const InputEvent *e = reinterpret_cast<const InputEvent *>(msg[1]);
    if (!e) return 0;
    Word eaten = 0;
    if (e->kind == InputEvent::Character) {
        d->keyed = true;
        if (e->character == '\n' || e->character == '\r')
            insertPiece(object, d, Piece(2), false);
        else if (e->character >= 32 && e->character != 127)
            insertPiece(object, d, typedPiece(d, encodeChar(e->character)), true);
        eaten = kEat;
    } else if (e->kind == InputEvent::Key && !(e->code & 0x80)) {
        d->keyed = true;
        eaten = handleKey(object, d, e);
        if (!eaten && isAlive(object)) d->keyed = false;
    } else if (e->kind == InputEvent::Wheel) {
        eaten = handlePointer(object, d, e);
    }
    if (eaten && isAlive(object)) redrawText(d);
    if (eaten) return eaten;
    return doSuperMethodA(cls, object, msg);
}

Word editorPointer(Class *, Object *object, EditorData *d, const Word *msg)
{
    const InputEvent *e = reinterpret_cast<const InputEvent *>(msg[1]);
    if (!e) return 0;
    const Word eaten = handlePointer(object, d, e);
    if (eaten && isAlive(object)) redrawText(d);
    return eaten;
}

Word editorDrawArea(Class *, Object *object, EditorData *d, const Word *msg)
{
    drawArea(object, d, reinterpret_cast<Object *>(msg[1]), msg[2]);
    return 0;
}

Word editorScroll(Class *, Object *, EditorData *d, const Word *msg)
{
    if (long(SWord(msg[1])) == d->firstRow) return 0;
    scrollTo(d, long(SWord(msg[1])));
    redrawText(d);
    return 0;
}

Word editorRemMember(Class *cls, Object *object, EditorData *d, const Word *msg)
{
    if (reinterpret_cast<Object *>(msg[1]) == d->area) d->area = nullptr;
    if (reinterpret_cast<Object *>(msg[1]) == d->bar) d->bar = nullptr;
    return doSuperMethodA(cls, object, msg);
}

constexpr MethodRow<EditorData> kMethods[] = {
    {method::New, editorNew},
    {method::Dispose, destroyData<EditorData>},
    {method::Set, editorSet},
    {method::Get, editorGet},
    {method::HandleEvent, editorHandleEvent},
    {kMethodEditorPointer, editorPointer},
    {kMethodEditorDrawArea, editorDrawArea},
    {kMethodEditorScroll, editorScroll},
    {method::RemMember, editorRemMember},
    {method::EditorAction, editing<editorAction>},
    {method::EditorClear, editing<editorClear>},
    {method::EditorInsert, editing<editorInsert>},
    {method::EditorMark, editing<editorMark>},
    {method::EditorBlockInfo, editing<editorBlockInfo>},
    {method::EditorExport, editing<editorExport>},
    {method::EditorBlockStyle, editing<editorBlockStyle>},
    {method::EditorPositionOf, editing<editorPositionOf>},
    {method::EditorOffsetOf, editing<editorOffsetOf>},
};

// The text area: sizes, draws through its editor and hands it the pointer.
// It keeps no data of its own.
struct EditorAreaData {};

Word areaAskMinMax(Class *cls, Object *object, EditorAreaData *, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    const long row = fontHeight(textOptionsOf(object).font);
    addSize(reinterpret_cast<MinMax *>(msg[1]), scaled(40), scaled(300), kMaxMax, row * 2, row * 8, kMaxMax);
    return 0;
}

Word areaDraw(Class *cls, Object *object, EditorAreaData *, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    if (object->parent) doMethod(object->parent, kMethodEditorDrawArea, reinterpret_cast<Word>(object), msg[1]);
    return 0;
}

Word areaHandleEvent(Class *cls, Object *object, EditorAreaData *, const Word *msg)
{
    const InputEvent *e = reinterpret_cast<const InputEvent *>(msg[1]);
    if (e && object->parent &&
        (e->kind == InputEvent::Button || e->kind == InputEvent::Move || e->kind == InputEvent::Wheel))
        if (Word eaten = doMethod(object->parent, kMethodEditorPointer, msg[1])) return eaten;
    return doSuperMethodA(cls, object, msg);
}

constexpr MethodRow<EditorAreaData> kAreaMethods[] = {
    {method::AskMinMax, areaAskMinMax},
    {method::Draw, areaDraw},
    {method::HandleEvent, areaHandleEvent},
};

constexpr Dispatcher dispatch = dispatchByTable<EditorData, kMethods>;
constexpr Dispatcher dispatchArea = dispatchByTable<EditorAreaData, kAreaMethods>;

} // namespace

extern const ClassDef kTextEditorClass = {"TextEditor.mcc", "Group.mui", sizeof(EditorData),
                                          dispatch,         true,        kTraitTakesKeys | kTraitTextEntry};
extern const ClassDef kEditorAreaClass = {"_EditorArea.layer", "Area.mui", 0, dispatchArea, false, 0};

} // namespace tk
