// Text and EditableText: a field's, a text editor's, a label's or a read-only
// text's characters (offsets count characters), the caret, and editing a
// field or an editor. Inserting types the text at the place, as the keyboard
// would; replacing sets the contents, as a program's Set does; deleting sets a
// field's contents, and in an editor marks the range and presses Delete, so
// the styles of the rest stay.
#include "a11y/a11y.h"
#include "a11y/accessible.h"
#include "a11y/names.h"
#include "base/class_support.h"
#include "toolkit/editor.h"
#include "toolkit/robot.h"

#include <algorithm>

namespace tk {

namespace {

std::string textOfAccessible(AtkText *text)
{
    Object *o = liveObjectOf(ATK_OBJECT(text));
    return o ? textOf(o) : std::string();
}

long characters(const std::string &s) { return g_utf8_strlen(s.c_str(), gssize(s.size())); }

// The bytes of characters [start, end) (end -1: to the end), clamped.
std::string slice(const std::string &s, long start, long end)
{
    const long count = characters(s);
    if (end < 0 || end > count) end = count;
    start = std::clamp(start, 0L, end);
    const char *from = g_utf8_offset_to_pointer(s.c_str(), start);
    const char *to = g_utf8_offset_to_pointer(s.c_str(), end);
    return std::string(from, size_t(to - from));
}

gchar *getText(AtkText *text, gint start, gint end)
{
    return g_strdup(slice(textOfAccessible(text), start, end).c_str());
}

gint characterCount(AtkText *text) { return gint(characters(textOfAccessible(text))); }

gint caretOffset(AtkText *text)
{
    Object *o = liveObjectOf(ATK_OBJECT(text));
    return o ? gint(caretOf(o)) : 0;
}

gboolean setCaretOffset(AtkText *text, gint offset)
{
    Object *o = liveObjectOf(ATK_OBJECT(text));
    const Word at = Word(std::clamp<long>(offset, 0, characterCount(text)));
    if (Object *editor = o ? editorOf(o) : nullptr) {
        set(editor, attr::EditorCursorPos, at);
        return TRUE;
    }
    if (!o || !isA(o, kStringClass)) return FALSE;
    set(o, attr::StringBufferPos, at);
    return TRUE;
}

gunichar characterAt(AtkText *text, gint offset)
{
    const std::string s = slice(textOfAccessible(text), offset, offset + 1);
    return s.empty() ? 0 : g_utf8_get_char(s.c_str());
}

bool isSpace(gunichar c) { return g_unichar_isspace(c); }

// The piece of text around `offset` at a granularity: a character, a word (with
// the spaces after it), or a line (sentences and paragraphs are lines here).
gchar *stringAt(AtkText *text, gint offset, AtkTextGranularity granularity, gint *start, gint *end)
{
    const std::string s = textOfAccessible(text);
    std::vector<gunichar> chars;
    for (const char *p = s.c_str(); *p; p = g_utf8_next_char(p)) chars.push_back(g_utf8_get_char(p));
    const long count = long(chars.size());
    long from = std::clamp<long>(offset, 0, count), to = from;
    switch (granularity) {
    case ATK_TEXT_GRANULARITY_CHAR: to = std::min(count, from + 1); break;
    case ATK_TEXT_GRANULARITY_WORD:
        while (from > 0 && !isSpace(chars[size_t(from - 1)])) --from;
        to = from;
        while (to < count && !isSpace(chars[size_t(to)])) ++to;
        while (to < count && isSpace(chars[size_t(to)]) && chars[size_t(to)] != '\n') ++to;
        break;
    default:
        while (from > 0 && chars[size_t(from - 1)] != '\n') --from;
        to = from;
        while (to < count && chars[size_t(to)] != '\n') ++to;
        if (to < count) ++to;
        break;
    }
    *start = gint(from), *end = gint(to);
    return g_strdup(slice(s, from, to).c_str());
}

gchar *textAt(AtkText *text, gint offset, AtkTextBoundary boundary, gint *start, gint *end)
{
    AtkTextGranularity granularity = ATK_TEXT_GRANULARITY_LINE;
    if (boundary == ATK_TEXT_BOUNDARY_CHAR) granularity = ATK_TEXT_GRANULARITY_CHAR;
    if (boundary == ATK_TEXT_BOUNDARY_WORD_START || boundary == ATK_TEXT_BOUNDARY_WORD_END)
        granularity = ATK_TEXT_GRANULARITY_WORD;
    return stringAt(text, offset, granularity, start, end);
}

// Editing: fields and text editors' areas.
Object *editable(AtkEditableText *text)
{
    Object *o = liveObjectOf(ATK_OBJECT(text));
    return o && (isA(o, kStringClass) || editorOf(o)) ? o : nullptr;
}

void setContents(AtkEditableText *text, const gchar *contents)
{
    Object *o = editable(text);
    if (!o) return;
    const Word given = reinterpret_cast<Word>(contents ? contents : "");
    if (Object *editor = editorOf(o)) {
        set(editor, attr::EditorContents, given);
        // Loading a text tells nothing of itself; clients learn of it as of an edit.
        a11yChanged(o, attr::EditorContents);
        return;
    }
    set(o, attr::StringContents, given);
}

void insertText(AtkEditableText *text, const gchar *string, gint length, gint *position)
{
    Object *o = editable(text);
    if (!o || !string || !position) return;
    const std::string typed = length < 0 ? std::string(string) : std::string(string, size_t(length));
    const Word at = Word(std::clamp<long>(*position, 0, characters(textOf(o))));
    // An editor takes the keyboard itself, not its area.
    Object *editor = editorOf(o);
    set(editor ? editor : o, editor ? attr::EditorCursorPos : attr::StringBufferPos, at);
    typeText(Target::of(editor ? editor : o), typed.c_str());
    *position += gint(characters(typed));
}

void deleteText(AtkEditableText *text, gint start, gint end)
{
    Object *o = editable(text);
    if (!o) return;
    const std::string s = textOf(o);
    const long count = characters(s);
    if (end < 0 || end > count) end = gint(count);
    start = std::clamp<gint>(start, 0, end);
    if (start == end) return;
    if (Object *editor = editorOf(o)) {
        const SWord from = SWord(doMethod(editor, method::EditorPositionOf, Word(start)));
        const SWord to = SWord(doMethod(editor, method::EditorPositionOf, Word(end)));
        doMethod(editor, method::EditorMark, Word(from & 0xFFFF), Word(from >> 16), Word(to & 0xFFFF), Word(to >> 16));
        pressKey(Target::of(editor), "delete");
        return;
    }
    const std::string kept = slice(s, 0, start) + slice(s, end, -1);
    set(o, attr::StringContents, reinterpret_cast<Word>(kept.c_str()));
}

} // namespace

void initText(AtkTextIface *iface)
{
    iface->get_text = getText;
    iface->get_character_count = characterCount;
    iface->get_caret_offset = caretOffset;
    iface->set_caret_offset = setCaretOffset;
    iface->get_character_at_offset = characterAt;
    iface->get_string_at_offset = stringAt;
    iface->get_text_at_offset = textAt;
}

void initEditableText(AtkEditableTextIface *iface)
{
    iface->set_text_contents = setContents;
    iface->insert_text = insertText;
    iface->delete_text = deleteText;
}

} // namespace tk
