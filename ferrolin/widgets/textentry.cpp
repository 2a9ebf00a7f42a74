/*
 * Implements the Textentry's marking methods on the string class's mark start and end. MarkAll
 * counts the text in characters, not bytes, so the end matches the entry's own character
 * positions.
 */
#include "textentry.h"

#include "../core/method_call.h"
#include "../core/records.h"
#include "../core/tags.h"
#include "toolkit/attributes.h"
#include "toolkit/charset.h"
#include "toolkit/object.h"

#include <cstring>

namespace {

using tk::SWord;
using tk::Word;

// Characters of the entry's text, in the layer's character set.
long text_length(tk::Object *entry)
{
    const char *text = reinterpret_cast<const char *>(tk::getOr(entry, tk::attr::StringContents, 0));
    if (!text) return 0;
    const size_t bytes = std::strlen(text);
    long count = 0;
    // Each step advances by tk::charLength, so a character of several bytes counts once. An entry
    // with no contents has length 0.
    for (size_t at = 0; at < bytes; at += tk::charLength(text, at)) count++;
    return count;
}

} // namespace

int fl_textentry_mark(FlMethodCall *call, bool *)
{
    tk::Object *entry = call->record->object;
    // Any method id other than Mark and MarkAll keeps -1 and -1, which is MarkNone.
    SWord start = -1, end = -1;
    if (call->message[0] == fl_method::TextentryMark) {
        start = SWord(int32_t(intptr_t(call->message[1])));
        end = SWord(int32_t(intptr_t(call->message[2])));
    } else if (call->message[0] == fl_method::TextentryMarkAll) {
        start = 0;
        end = SWord(text_length(entry));
    }
    // Both marks go to the entry in one attribute list.
    const tk::TagItem marks[] = {
        {tk::attr::StringMarkStart, Word(start)}, {tk::attr::StringMarkEnd, Word(end)}, {tk::kTagDone, 0}};
    tk::setAttrs(entry, marks);
    return 0;
}

int fl_textentry_get_selection(FlMethodCall *call, bool *)
{
    tk::Object *entry = call->record->object;
    // -1 is the default when the attribute cannot be read. The value passes through SWord so that
    // -1 stays -1 after widening.
    fl_method_push_number(call, int32_t(SWord(tk::getOr(entry, tk::attr::StringMarkStart, Word(-1)))));
    fl_method_push_number(call, int32_t(SWord(tk::getOr(entry, tk::attr::StringMarkEnd, Word(-1)))));
    return 0;
}
