// String.mui: a one-line text field. Typing respects the accepted and
// rejected characters and the maximum length; a marked range is replaced by
// what is typed or pasted; cut, copy and paste use the layer's clipboard;
// every edit can be undone and redone. Positions, marks and lengths count
// characters of the system character set, never bytes.
#include "class_support.h"
#include "draw/parts.h"
#include "toolkit/charset.h"
#include "toolkit/input.h"
#include "world.h"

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

// Replaces the whole text: as an undoable edit when the user made it; a text
// the program sets starts a new history instead.
void commit(Object *object, StringData *d, std::string text, long cursor, bool quiet, bool undoable = true)
{
    text = cut(d, std::move(text));
    d->markStart = d->markEnd = -1;
    d->cursor = std::clamp(cursor, 0L, long(charCount(text)));
    if (text == d->text) return;
    if (undoable)
        keepUndo(d, Snapshot{d->text, d->cursor});
    else
        d->undo.clear();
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
void insertText(Object *object, StringData *d, const char *chars)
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
    text.insert(at(text, position), add);
    commit(object, d, text, position + added, false);
}

void deleteRange(Object *object, StringData *d, long from, long to)
{
    if (from >= to) return;
    std::string text = d->text;
    text.erase(at(text, from), at(text, to) - at(text, from));
    commit(object, d, text, from, false);
}

void restore(Object *object, StringData *d, std::vector<Snapshot> &from, std::vector<Snapshot> &to)
{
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
                commit(object, d, t, long(charCount(t)), w.quiet(), false);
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
        case attr::StringCursorPos: d->cursor = std::clamp(long(SWord(v)), 0L, length(d)); break;
        case attr::StringMarkStart: d->markStart = std::clamp(long(SWord(v)), -1L, length(d)); break;
        case attr::StringMarkEnd: d->markEnd = std::clamp(long(SWord(v)), -1L, length(d)); break;
        }
    }
}

Word handleEvent(Object *object, StringData *d, const InputEvent *e)
{
    if (!e || getOr(object, attr::Disabled, 0)) return 0;
    if (e->kind == InputEvent::Character) {
        // A character the system character set cannot hold is not typed.
        const std::string c = encodeChar(e->character);
        if (!c.empty()) insertText(object, d, c.c_str());
        return kEat;
    }
    if (e->kind == InputEvent::Button && e->code == kSelectDown) {
        if (Object *window = windowOf(object)) set(window, attr::WinActiveObject, reinterpret_cast<Word>(object));
        return kEat;
    }
    if (e->kind != InputEvent::Key || (e->code & 0x80)) return 0;
    switch (e->code) {
    case kKeyBackspace:
        if (hasMark(d))
            deleteRange(object, d, markLow(d), markHigh(d));
        else if (d->cursor > 0)
            deleteRange(object, d, d->cursor - 1, d->cursor);
        return kEat;
    case kKeyDelete:
        if (hasMark(d))
            deleteRange(object, d, markLow(d), markHigh(d));
        else if (d->cursor < length(d))
            deleteRange(object, d, d->cursor, d->cursor + 1);
        return kEat;
    case kKeyLeft:
        d->cursor = std::max(0L, d->cursor - 1);
        d->markStart = d->markEnd = -1;
        return kEat;
    case kKeyRight:
        d->cursor = std::min(length(d), d->cursor + 1);
        d->markStart = d->markEnd = -1;
        return kEat;
    case kKeyReturn:
        pulse(object, attr::StringAcknowledge, textWord(d->text));
        if (d->advanceOnCR)
            if (Object *window = windowOf(object)) set(window, attr::WinActiveObject, attr::ActiveObjectNext);
        return kEat;
    }
    return 0;
}

// The field: the text (stars when secret), the marked range on the fill
// colour, and the cursor while the field is the window's active object.
void drawField(Object *object, StringData *d)
{
    RastPort *rp = rastPortOf(object);
    const Rect in = innerBox(object);
    clearInner(object, kColField);
    std::string shown = d->secret ? std::string(size_t(length(d)), '*') : d->text;
    for (char &c : shown)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    // Underscores are characters here, not shortcut marks: the plain text
    // goes through the engine with every code character replaced above.
    TextOptions o = textOptionsOf(object);
    auto widthOf = [&](long n) { return measureText(std::string(firstChars(shown, size_t(n))).c_str(), o).width; };
    if (hasMark(d)) {
        const int x0 = in.x + widthOf(markLow(d)), x1 = in.x + widthOf(markHigh(d));
        rectFill(rp, x0, in.y, x1 - 1, in.y + in.height - 1, kColFill);
    }
    drawText(rp, in, shown.c_str(), o);
    Object *window = windowOf(object);
    if (window && getOr(window, attr::WinActiveObject, 0) == reinterpret_cast<Word>(object)) {
        const int x = in.x + widthOf(d->cursor);
        rectFill(rp, x, in.y, x + scaled(1) - 1, in.y + in.height - 1, kColFill);
    }
}

Word dispatchMethod(Class *cls, Object *object, const Word *msg)
{
    switch (msg[0]) {
    case method::New: {
        StringData *d = constructData<StringData>(cls, object, msg);
        if (!d) return 0;
        // The length limit first, so a starting text is cut to it.
        const Word maxLen = tagData(msgTags(msg), attr::StringMaxLen, 80);
        d->maxLen = SWord(maxLen) > 0 ? long(SWord(maxLen)) : 1;
        applySet(object, d, msgTags(msg), true);
        return reinterpret_cast<Word>(object);
    }
    case method::Dispose: return destroyData<StringData>(cls, object, msg);
    case method::Set:
        applySet(object, instance<StringData>(cls, object), msgTags(msg), false);
        redraw(object, kDrawUpdate);
        break;
    case method::AskMinMax: {
        doSuperMethodA(cls, object, msg);
        const long h = fontHeight(textOptionsOf(object).font);
        addSize(reinterpret_cast<MinMax *>(msg[1]), scaled(40), scaled(160), kMaxMax, h, h, h);
        return 0;
    }
    case method::Draw:
        doSuperMethodA(cls, object, msg);
        drawField(object, instance<StringData>(cls, object));
        return 0;
    case method::Get: {
        StringData *d = instance<StringData>(cls, object);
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
        break;
    }
    case method::StringCut:
    case method::StringCopy: {
        StringData *d = instance<StringData>(cls, object);
        if (!hasMark(d)) return 0;
        world().clipboard = d->text.substr(at(d->text, markLow(d)), at(d->text, markHigh(d)) - at(d->text, markLow(d)));
        if (msg[0] == method::StringCut) deleteRange(object, d, markLow(d), markHigh(d));
        return 1;
    }
    case method::StringPaste:
        insertText(object, instance<StringData>(cls, object), world().clipboard.c_str());
        return 1;
    case method::StringUndo: {
        StringData *d = instance<StringData>(cls, object);
        restore(object, d, d->undo, d->redo);
        return 1;
    }
    case method::StringRedo: {
        StringData *d = instance<StringData>(cls, object);
        restore(object, d, d->redo, d->undo);
        return 1;
    }
    case method::StringInsert: {
        StringData *d = instance<StringData>(cls, object);
        if (msg[2] == 1) d->cursor = 0;
        if (msg[2] == 2) d->cursor = length(d);
        if (msg[2] != 0) d->markStart = d->markEnd = -1;
        insertText(object, d, reinterpret_cast<const char *>(msg[1]));
        return 1;
    }
    case method::HandleEvent: {
        Word eaten =
            handleEvent(object, instance<StringData>(cls, object), reinterpret_cast<const InputEvent *>(msg[1]));
        if (eaten) return eaten;
        break;
    }
    }
    return doSuperMethodA(cls, object, msg);
}

// Input and editing change what the widget shows: it is drawn again after them.
Word dispatch(Class *cls, Object *object, const Word *msg)
{
    const Word result = dispatchMethod(cls, object, msg);
    if (msg[0] == method::HandleEvent || (msg[0] >= method::StringCut && msg[0] <= method::StringRedo) ||
        msg[0] == method::StringInsert)
        redraw(object, kDrawUpdate);
    return result;
}

} // namespace

extern const ClassDef kStringClass = {"String.mui", "Area.mui", sizeof(StringData), dispatch, false};

} // namespace tk
