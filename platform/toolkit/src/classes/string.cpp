// String.mui: a one-line text field. Typing respects the accepted and
// rejected characters and the maximum length; a marked range is replaced by
// what is typed or pasted; cut, copy and paste use the layer's clipboard
// (the desktop's on the desktop) and marking offers the text as the primary
// selection, which a middle click pastes; every edit can be undone and
// redone, typed characters of one word joining one step. The keys and the
// pointer move the caret and mark as in any desktop's entry field; the text
// scrolls sideways to keep the caret in view, and everything is drawn inside
// the field. Positions, marks and lengths count characters of the system
// character set, never bytes.
#include "base/class_support.h"
#include "base/world.h"
#include "classes/upcalls.h"
#include "draw/parts.h"
#include "text/charset.h"
#include "text/field_line.h"
#include "toolkit/charset.h"
#include "toolkit/input.h"

#include <algorithm>
#include <cstdlib>

namespace tk {

namespace {

struct Snapshot {
    std::string text;
    long cursor; // in characters
};

struct StringData {
    std::string text, accept, reject;
    bool secret = false, advanceOnCR = false;
    long maxLen = 80;                  // buffer size including the end byte: at most maxLen - 1 characters
    long cursor = 0;                   // characters before the cursor
    long markStart = -1, markEnd = -1; // character positions
    std::vector<Snapshot> undo, redo;
    bool typingRun = false; // the last edit was typing the next typed character joins
    // The pointer: a press held down marks by dragging (by words after a
    // double click); clicks in a row count for double (a word) and triple
    // clicks (everything).
    bool dragging = false;
    long wordFrom = 0, wordTo = 0; // the word a double click marked
    uint64_t lastClickMs = 0;
    long lastClickAt = -1;
    int clicks = 0;
    FieldLine line;
};

long limit(const StringData *d) { return d->maxLen > 1 ? d->maxLen - 1 : 0; }
long length(const StringData *d) { return long(charCount(d->text)); }
// The byte offset of a character position.
size_t at(const std::string &text, long position) { return charOffset(text, size_t(std::max(0L, position))); }
// A text cut to the field's maximum length.
std::string cut(const StringData *d, std::string text) { return std::string(firstChars(text, size_t(limit(d)))); }
bool hasMark(const StringData *d) { return d->markStart >= 0 && d->markEnd >= 0 && d->markStart != d->markEnd; }
long markLow(const StringData *d) { return std::min(d->markStart, d->markEnd); }
long markHigh(const StringData *d) { return std::max(d->markStart, d->markEnd); }

// The undo history keeps the last 100 edits, and no more than 4 MB of texts:
// the oldest steps go first.
constexpr size_t kUndoSteps = 100, kUndoBytes = size_t(4) << 20;

void keepUndo(StringData *d, Snapshot snapshot)
{
    d->undo.push_back(std::move(snapshot));
    size_t bytes = 0, keep = 0;
    for (auto it = d->undo.rbegin(); it != d->undo.rend() && keep < kUndoSteps; ++it, ++keep) {
        bytes += it->text.size();
        if (bytes > kUndoBytes && keep > 0) break;
    }
    d->undo.erase(d->undo.begin(), d->undo.end() - long(keep));
}

// Who made an edit: the program's texts start a new history; the user's
// edits are undone one by one, except typing, where the characters of one
// word join the step its first one began.
enum class Edit { Program, User, Typing };

// Replaces the whole text.
void commit(Object *object, StringData *d, std::string text, long cursor, bool quiet, Edit edit = Edit::User)
{
    text = cut(d, std::move(text));
    const Snapshot before{d->text, d->cursor};
    const bool joins = edit == Edit::Typing && d->typingRun;
    d->typingRun = false;
    d->markStart = d->markEnd = -1;
    d->cursor = std::clamp(cursor, 0L, long(charCount(text)));
    if (text == d->text) return;
    if (edit == Edit::Program)
        d->undo.clear();
    else if (!joins)
        keepUndo(d, before);
    d->redo.clear();
    d->text = text;
    changed(object, attr::StringContents, textWord(d->text), quiet);
}

bool holds(const std::string &set, uint32_t c)
{
    for (size_t i = 0; i < set.size(); i += charLength(set, i))
        if (charAt(set, i) == c) return true;
    return false;
}

bool acceptable(const StringData *d, uint32_t c)
{
    if (!d->accept.empty() && !holds(d->accept, c)) return false;
    if (!d->reject.empty() && holds(d->reject, c)) return false;
    return c >= 32 && c != 127;
}

// A byte that starts no valid UTF-8 sequence is not a character that can be typed.
bool broken(const std::string &text, size_t offset)
{
    return systemCharset() == Charset::Utf8 && charLength(text, offset) == 1 &&
           static_cast<unsigned char>(text[offset]) >= 0x80;
}

// Inserts at the cursor, replacing the marked range. Characters the field
// does not accept, and those beyond the maximum length, are left out.
void insertText(Object *object, StringData *d, const char *chars, Edit edit = Edit::User)
{
    std::string text = d->text;
    long position = d->cursor;
    if (hasMark(d)) {
        position = markLow(d);
        text.erase(at(text, position), at(text, markHigh(d)) - at(text, position));
    }
    const std::string given = chars ? chars : "";
    std::string add;
    long room = limit(d) - long(charCount(text)), added = 0;
    for (size_t i = 0; i < given.size(); i += charLength(given, i))
        if (!broken(given, i) && acceptable(d, charAt(given, i)) && added < room) {
            add.append(given, i, charLength(given, i));
            added++;
        }
    if (add.empty() && !hasMark(d)) return;
    const bool marked = hasMark(d);
    text.insert(at(text, position), add);
    commit(object, d, text, position + added, false, marked ? Edit::User : edit);
    // A typed blank ends the word: the next character starts a new step.
    d->typingRun = edit == Edit::Typing && add != " ";
}

void deleteRange(Object *object, StringData *d, long from, long to)
{
    from = std::max(0L, from);
    to = std::min(length(d), to);
    if (from >= to) return;
    std::string text = d->text;
    text.erase(at(text, from), at(text, to) - at(text, from));
    commit(object, d, text, from, false);
}

void restore(Object *object, StringData *d, std::vector<Snapshot> &from, std::vector<Snapshot> &to)
{
    d->typingRun = false;
    if (from.empty()) return;
    to.push_back(Snapshot{d->text, d->cursor});
    Snapshot s = from.back();
    from.pop_back();
    d->text = s.text;
    d->cursor = std::min(s.cursor, length(d));
    d->markStart = d->markEnd = -1;
    changed(object, attr::StringContents, textWord(d->text), false);
}

void applySet(Object *object, StringData *d, const TagItem *tags, bool creating)
{
    for (TagWalker w(tags); w.next();) {
        const Word v = w.data();
        const char *text = reinterpret_cast<const char *>(v);
        switch (w.tag()) {
        case attr::StringContents: {
            std::string t = text ? text : "";
            if (creating) {
                d->text = cut(d, t);
                d->cursor = length(d);
            } else {
                commit(object, d, t, long(charCount(t)), w.quiet(), Edit::Program);
            }
            break;
        }
        case attr::StringInteger: {
            std::string t = std::to_string(long(SWord(v)));
            commit(object, d, t, long(t.size()), w.quiet());
            break;
        }
        case attr::StringAccept: d->accept = text ? text : ""; break;
        case attr::StringReject: d->reject = text ? text : ""; break;
        case attr::StringSecret: d->secret = v != 0; break;
        case attr::StringAdvanceOnCR: d->advanceOnCR = v != 0; break;
        case attr::StringMaxLen:
            if (creating) d->maxLen = SWord(v) > 0 ? long(SWord(v)) : 1;
            break;
        case attr::StringBufferPos:
        case attr::StringCursorPos:
            d->cursor = std::clamp(long(SWord(v)), 0L, length(d));
            d->typingRun = false;
            break;
        case attr::StringMarkStart: d->markStart = std::clamp(long(SWord(v)), -1L, length(d)); break;
        case attr::StringMarkEnd: d->markEnd = std::clamp(long(SWord(v)), -1L, length(d)); break;
        }
    }
}

// ------------------------------------------------------------- marking

std::string markedText(const StringData *d)
{
    return d->text.substr(at(d->text, markLow(d)), at(d->text, markHigh(d)) - at(d->text, markLow(d)));
}

// The text a person reads in the field: stars when secret, control
// characters as blanks.
std::string shownText(const StringData *d)
{
    std::string shown = d->secret ? std::string(size_t(length(d)), '*') : d->text;
    for (char &c : shown)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    return shown;
}

FieldLine &laidOut(Object *object, StringData *d)
{
    d->line.update(shownText(d), textOptionsOf(object).font);
    return d->line;
}

// Text marked by the user becomes the primary selection; a secret field's never does.
void offerMarked(const StringData *d)
{
    if (hasMark(d) && !d->secret) kClassesUpcalls.putSelection(Selection::Primary, markedText(d));
}

// The end of the marked range the caret does not stand at: where marking by
// Shift and the pointer grows from.
long anchorOf(const StringData *d)
{
    if (!hasMark(d)) return d->cursor;
    if (d->cursor == d->markEnd) return d->markStart;
    if (d->cursor == d->markStart) return d->markEnd;
    return d->markStart;
}

// Moves the caret; with `extend` the marked range runs from the anchor to
// it (kept in order: the caret at one of its ends tells the anchor).
void moveTo(StringData *d, long position, bool extend)
{
    position = std::clamp(position, 0L, length(d));
    const long anchor = anchorOf(d);
    d->cursor = position;
    d->typingRun = false;
    if (extend && anchor != position) {
        d->markStart = std::min(anchor, position);
        d->markEnd = std::max(anchor, position);
    } else {
        d->markStart = d->markEnd = -1;
    }
}

void markRange(StringData *d, long from, long to)
{
    moveTo(d, from, false);
    moveTo(d, to, true);
    offerMarked(d);
}

// A word edge from the caret; a secret field has one word, its whole text.
long wordFrom(Object *object, StringData *d, bool forward)
{
    if (d->secret) return forward ? length(d) : 0;
    return laidOut(object, d).wordEdge(d->cursor, forward);
}

// ------------------------------------------------------------- clipboard

bool copyMarked(StringData *d)
{
    if (!hasMark(d)) return false;
    if (!d->secret) putClipboard(markedText(d));
    return true;
}

bool cutMarked(Object *object, StringData *d)
{
    if (!copyMarked(d)) return false;
    deleteRange(object, d, markLow(d), markHigh(d));
    return true;
}

void paste(Object *object, StringData *d, Selection from)
{
    insertText(object, d, kClassesUpcalls.takeSelection(from).c_str());
}

// ------------------------------------------------------------- input

void deleteBack(Object *object, StringData *d, bool word)
{
    if (hasMark(d)) return deleteRange(object, d, markLow(d), markHigh(d));
    deleteRange(object, d, word ? wordFrom(object, d, false) : d->cursor - 1, d->cursor);
}

void deleteForward(Object *object, StringData *d, bool word)
{
    if (hasMark(d)) return deleteRange(object, d, markLow(d), markHigh(d));
    deleteRange(object, d, d->cursor, word ? wordFrom(object, d, true) : d->cursor + 1);
}

// The editing keys with Ctrl (or the command key): everything else with
// them is left for the window's shortcuts.
Word commandKey(Object *object, StringData *d, uint32_t character, bool shift)
{
    // With Shift only Ctrl+Shift+Z (redo) is the field's: other combinations stay the window's.
    if (shift && lowerChar(character) != 'z') return 0;
    switch (lowerChar(character)) {
    case 'a': markRange(d, 0, length(d)); return kEat;
    case 'c': copyMarked(d); return kEat;
    case 'x': cutMarked(object, d); return kEat;
    case 'v': paste(object, d, Selection::Clipboard); return kEat;
    case 'z': restore(object, d, shift ? d->redo : d->undo, shift ? d->undo : d->redo); return kEat;
    case 'y': restore(object, d, d->redo, d->undo); return kEat;
    }
    return 0;
}

Word handleKey(Object *object, StringData *d, const InputEvent *e)
{
    const bool shift = e->qualifier & kQualShift;
    const bool control = e->qualifier & (kQualControl | kQualCommand);
    if (control && e->character) return commandKey(object, d, e->character, shift);
    switch (e->code) {
    case kKeyLeft:
        if (hasMark(d) && !shift && !control)
            moveTo(d, markLow(d), false);
        else
            moveTo(d, control ? wordFrom(object, d, false) : d->cursor - 1, shift);
        break;
    case kKeyRight:
        if (hasMark(d) && !shift && !control)
            moveTo(d, markHigh(d), false);
        else
            moveTo(d, control ? wordFrom(object, d, true) : d->cursor + 1, shift);
        break;
    case kKeyHome: moveTo(d, 0, shift); break;
    case kKeyEnd: moveTo(d, length(d), shift); break;
    case kKeyBackspace: deleteBack(object, d, control); return kEat;
    case kKeyDelete:
        if (shift && !control && hasMark(d)) return cutMarked(object, d), kEat;
        deleteForward(object, d, control);
        return kEat;
    case kKeyInsert:
        if (shift && !control) return paste(object, d, Selection::Clipboard), kEat;
        if (control && !shift) return copyMarked(d), kEat;
        return 0;
    case kKeyReturn:
        pulse(object, attr::StringAcknowledge, textWord(d->text));
        if (d->advanceOnCR)
            if (Object *window = windowOf(object)) set(window, attr::WinActiveObject, attr::ActiveObjectNext);
        return kEat;
    default: return 0;
    }
    if (shift) offerMarked(d);
    return kEat;
}

// The caret place under the pointer (x from the object's left edge).
long positionAt(Object *object, StringData *d, int x)
{
    const int inside = x - (innerBox(object).x - objectBox(object).x);
    FieldLine &line = laidOut(object, d);
    return line.positionAt(inside + line.scrolled());
}

// A click makes the field the window's active object; the one active before
// is drawn again without its caret.
void focus(Object *object)
{
    Object *window = windowOf(object);
    if (!window) return;
    Object *before = reinterpret_cast<Object *>(getOr(window, attr::WinActiveObject, 0));
    set(window, attr::WinActiveObject, reinterpret_cast<Word>(object));
    if (before && before != object && isAlive(before)) redraw(before, kDrawUpdate);
}

Word handlePointer(Object *object, StringData *d, const InputEvent *e)
{
    if (e->kind == InputEvent::Move) {
        if (!d->dragging) return 0;
        const long position = positionAt(object, d, e->x);
        if (d->clicks != 2) return moveTo(d, position, true), kEat;
        // By whole words, the double-clicked one always marked.
        long from = position, to = position;
        laidOut(object, d).wordAround(position, &from, &to);
        const bool back = from < d->wordFrom;
        moveTo(d, back ? d->wordTo : d->wordFrom, false);
        moveTo(d, back ? from : std::max(to, d->wordTo), true);
        return kEat;
    }
    if (e->kind != InputEvent::Button) return 0;
    switch (e->code) {
    case kSelectDown: {
        focus(object);
        const long position = positionAt(object, d, e->x);
        const bool again = d->lastClickMs != 0 && e->timeMs - d->lastClickMs <= world().clock.doubleClickMs &&
                           std::abs(position - d->lastClickAt) <= 1;
        d->clicks = again && d->clicks < 3 ? d->clicks + 1 : 1;
        d->lastClickMs = e->timeMs ? e->timeMs : 1;
        d->lastClickAt = position;
        d->dragging = d->clicks == 1 || (d->clicks == 2 && !d->secret);
        if (d->clicks == 1) {
            moveTo(d, position, e->qualifier & kQualShift);
        } else if (d->clicks == 2 && !d->secret) {
            laidOut(object, d).wordAround(position, &d->wordFrom, &d->wordTo);
            markRange(d, d->wordFrom, d->wordTo);
        } else {
            markRange(d, 0, length(d));
        }
        return kEat;
    }
    case kSelectUp:
        if (d->dragging) offerMarked(d);
        d->dragging = false;
        return kEat;
    case kMiddleDown:
        // The primary selection pasted where the pointer is, as X programs do.
        focus(object);
        moveTo(d, positionAt(object, d, e->x), false);
        paste(object, d, Selection::Primary);
        return kEat;
    case kMiddleUp: return kEat;
    }
    return 0;
}

Word handleEvent(Object *object, StringData *d, const InputEvent *e)
{
    if (!e) return 0;
    switch (e->kind) {
    case InputEvent::Character: {
        // A character the system character set cannot hold is not typed.
        const std::string c = encodeChar(e->character);
        if (!c.empty()) insertText(object, d, c.c_str(), Edit::Typing);
        return kEat;
    }
    case InputEvent::Key: return (e->code & 0x80) ? 0 : handleKey(object, d, e);
    case InputEvent::Button:
    case InputEvent::Move: return handlePointer(object, d, e);
    default: return 0;
    }
}

// The field: its text scrolled to keep the caret in view, the marked range
// on the fill colour, and the caret while the field is the window's active
// object; nothing outside the field's inside.
void drawField(Object *object, StringData *d)
{
    const Rect in = innerBox(object);
    clearInner(object, kColField);
    FieldLine &line = laidOut(object, d);
    line.follow(d->cursor, in.width);
    FieldLook look;
    look.colour = textOptionsOf(object).colour;
    if (hasMark(d)) {
        look.markFrom = markLow(d);
        look.markTo = markHigh(d);
    }
    Object *window = windowOf(object);
    if (window && getOr(window, attr::WinActiveObject, 0) == reinterpret_cast<Word>(object)) look.caret = d->cursor;
    line.draw(rastPortOf(object), in, look);
}

Word stringNew(Class *cls, Object *object, StringData *, const Word *msg)
{
    StringData *d = constructData<StringData>(cls, object, msg);
    if (!d) return 0;
    // The length limit first, so a starting text is cut to it.
    const Word maxLen = tagData(msgTags(msg), attr::StringMaxLen, 80);
    d->maxLen = SWord(maxLen) > 0 ? long(SWord(maxLen)) : 1;
    applySet(object, d, msgTags(msg), true);
    return reinterpret_cast<Word>(object);
}

Word stringAskMinMax(Class *cls, Object *object, StringData *, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    const long h = fontHeight(textOptionsOf(object).font);
    addSize(reinterpret_cast<MinMax *>(msg[1]), scaled(40), scaled(160), kMaxMax, h, h, h);
    return 0;
}

Word stringDraw(Class *cls, Object *object, StringData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    drawField(object, d);
    return 0;
}

Word stringGet(Class *cls, Object *object, StringData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case attr::StringContents:
    case attr::StringAcknowledge: return answer(msg, textWord(d->text)); // the text Return acknowledged
    case attr::StringInteger: return answer(msg, Word(strtol(d->text.c_str(), nullptr, 10)));
    case attr::StringAccept: return answer(msg, textWord(d->accept));
    case attr::StringReject: return answer(msg, textWord(d->reject));
    case attr::StringSecret: return answer(msg, d->secret);
    case attr::StringAdvanceOnCR: return answer(msg, d->advanceOnCR);
    case attr::StringMaxLen: return answer(msg, Word(d->maxLen));
    case attr::StringBufferPos:
    case attr::StringCursorPos: return answer(msg, Word(d->cursor));
    case attr::StringMarkStart: return answer(msg, Word(SWord(d->markStart)));
    case attr::StringMarkEnd: return answer(msg, Word(SWord(d->markEnd)));
    case attr::StringCanUndo: return answer(msg, !d->undo.empty());
    case attr::StringCanRedo: return answer(msg, !d->redo.empty());
    }
    return doSuperMethodA(cls, object, msg);
}

Word stringCut(Class *, Object *object, StringData *d, const Word *) { return cutMarked(object, d); }

Word stringCopy(Class *, Object *, StringData *d, const Word *) { return copyMarked(d); }

Word stringPaste(Class *, Object *object, StringData *d, const Word *)
{
    paste(object, d, Selection::Clipboard);
    return 1;
}

Word stringUndo(Class *, Object *object, StringData *d, const Word *)
{
    restore(object, d, d->undo, d->redo);
    return 1;
}

Word stringRedo(Class *, Object *object, StringData *d, const Word *)
{
    restore(object, d, d->redo, d->undo);
    return 1;
}

// (text, where): 0 at the cursor, 1 at the start, 2 at the end.
Word stringInsert(Class *, Object *object, StringData *d, const Word *msg)
{
    if (msg[2] == 1) d->cursor = 0;
    if (msg[2] == 2) d->cursor = length(d);
    if (msg[2] != 0) d->markStart = d->markEnd = -1;
    insertText(object, d, reinterpret_cast<const char *>(msg[1]));
    return 1;
}

Word stringHandleEvent(Class *cls, Object *object, StringData *d, const Word *msg)
{
    if (Word eaten = handleEvent(object, d, reinterpret_cast<const InputEvent *>(msg[1]))) return eaten;
    return doSuperMethodA(cls, object, msg);
}

// Input and editing change what the widget shows: it is drawn again after them.
constexpr MethodRow<StringData> kMethods[] = {
    {method::New, stringNew},
    {method::Dispose, destroyData<StringData>},
    {method::Set, setApplying<StringData, applySet, true>},
    {method::AskMinMax, stringAskMinMax},
    {method::Draw, stringDraw},
    {method::Get, stringGet},
    {method::StringCut, stringCut, true},
    {method::StringCopy, stringCopy, true},
    {method::StringPaste, stringPaste, true},
    {method::StringUndo, stringUndo, true},
    {method::StringRedo, stringRedo, true},
    {method::StringInsert, stringInsert, true},
    {method::HandleEvent, stringHandleEvent, true},
};

constexpr Dispatcher dispatch = dispatchByTable<StringData, kMethods>;

} // namespace

extern const ClassDef kStringClass = {"String.mui", "Area.mui", sizeof(StringData),
                                      dispatch,     false,      kTraitTakesKeys | kTraitTextEntry};

} // namespace tk
