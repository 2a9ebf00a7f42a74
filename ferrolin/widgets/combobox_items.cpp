// The items of a Combobox: the entries of its pop-up list, each a private
// copy the list makes and frees. Its text is the field's contents; changes
// the script did not ask for are made without notification.
#include "method_handlers.h"

#include "../core/class_registry.h"
#include "../core/method_call.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/text_encoding.h"
#include "toolkit/attributes.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"
#include "toolkit/theme.h"

#include <cstring>

namespace {

using tk::SWord;
using tk::Word;

// The list stores its own copy of each inserted text, so the caller's string need not outlive the
// insert; free_entry releases that copy when the list drops the entry.
Word copy_entry(tk::Hook *, tk::Object *, void *entry)
{
    const char *text = static_cast<const char *>(entry);
    return reinterpret_cast<Word>(fl_copy_text(text, std::strlen(text), "comboentry"));
}

Word free_entry(tk::Hook *, tk::Object *, void *entry)
{
    fl_system().freeMem(entry);
    return 0;
}


// The pop-up list is the popobject's object; null when that attribute is not set.
tk::Object *list_of(const FlRecord *combobox)
{
    return reinterpret_cast<tk::Object *>(tk::getOr(combobox->object, tk::attr::PopobjectObject, 0));
}

long count_of(tk::Object *list) { return long(tk::getOr(list, tk::attr::ListEntries, 0)); }

// The entry stays 0 if the list does not fill it in. Callers first check the index with index_in.
const char *entry_at(tk::Object *list, long index)
{
    Word entry = 0;
    tk::doMethod(list, tk::method::ListGetEntry, Word(index), reinterpret_cast<Word>(&entry));
    return reinterpret_cast<const char *>(entry);
}

const char *field_text(const FlRecord *combobox)
{
    // An empty field is read as "" instead of null, so the strcmp in shows always has a text to
    // compare.
    const char *text = reinterpret_cast<const char *>(tk::getOr(combobox->object, tk::attr::StringContents, 0));
    return text ? text : "";
}

// The index argument when it names an entry of the list, else -1.
long index_in(const FlMethodCall *call, tk::Object *list)
{
    // The argument is read as a signed word. With three entries, only 0, 1 and 2 pass; 3 or -1
    // both give -1.
    const long index = long(SWord(call->message[1]));
    return index >= 0 && index < count_of(list) ? index : -1;
}

bool shows(const FlRecord *combobox, const char *entry)
{
    // A null entry never counts as shown.
    return entry && std::strcmp(entry, field_text(combobox)) == 0;
}

} // namespace

tk::Hook fl_copy_entry_hook{copy_entry, nullptr};
tk::Hook fl_free_entry_hook{free_entry, nullptr};

long fl_entry_count(const FlRecord *record)
{
    // A Choice counts the entries of its record. A Combobox asks its list, and only once its
    // object exists. Any other class counts 0.
    if (record->classRow == FL_CLASS_CHOICE) return long(record->entryCount);
    if (record->classRow == FL_CLASS_COMBOBOX && record->object) return count_of(list_of(record));
    return 0;
}

// The entries go in at the bottom in record order. If one insert fails, disposing of the list
// frees the copies made so far and a memory error is returned; on success the caller gets the list
// through built.
int fl_combobox_popup(FlRecord *combobox, void **built)
{
    tk::Object *list =
        tk::newObject("List.mui", tk::TagList{{tk::attr::Frame, tk::kFrameReadList},
                                              {tk::attr::ListConstructHook, reinterpret_cast<Word>(&fl_copy_entry_hook)},
                                              {tk::attr::ListDestructHook, reinterpret_cast<Word>(&fl_free_entry_hook)},
                                              {tk::kTagDone, 0}}
                                      .data());
    if (!list) return fl_error_with_string(FL_ERR_CREATE_OBJECT, "Combobox");
    for (size_t i = 0; i < combobox->entryCount; i++)
        if (!tk::doMethod(list, tk::method::ListInsertSingle, combobox->entries[i], tk::method::ListInsertBottom)) {
            tk::disposeObject(list);
            return KS_ERR_MEMORY;
        }
    *built = list;
    return 0;
}

int fl_combobox_insert(FlMethodCall *call, bool *)
{
    // message[2] is the text and message[1] the position, passed straight to the list's insert.
    return tk::doMethod(list_of(call->record), tk::method::ListInsertSingle, call->message[2], call->message[1])
               ? 0
               : KS_ERR_MEMORY;
}

int fl_combobox_get_entry(FlMethodCall *call, bool *)
{
    tk::Object *list = list_of(call->record);
    const long index = index_in(call, list);
    return fl_method_push_text(call, index >= 0 ? entry_at(list, index) : "");
}

int fl_combobox_clear(FlMethodCall *call, bool *)
{
    tk::doMethod(list_of(call->record), tk::method::ListClear);
    // Clear empties the field with a notifying set, because the script asked for it; Remove and
    // Rename change the field quietly.
    tk::set(call->record->object, tk::attr::StringContents, reinterpret_cast<Word>(""));
    return 0;
}

int fl_combobox_remove(FlMethodCall *call, bool *)
{
    tk::Object *list = list_of(call->record);
    const long index = index_in(call, list);
    // An index outside the list is ignored and the call still succeeds.
    if (index < 0) return 0;
    // The field is compared while the entry still exists, and it is emptied only if it showed that
    // entry.
    if (shows(call->record, entry_at(list, index)))
        tk::setQuiet(call->record->object, tk::attr::StringContents, reinterpret_cast<Word>(""));
    tk::doMethod(list, tk::method::ListRemove, Word(index));
    return 0;
}

int fl_combobox_rename(FlMethodCall *call, bool *)
{
    tk::Object *list = list_of(call->record);
    const long index = index_in(call, list);
    if (index < 0) return 0;
    // Whether the field shows the entry is taken before the insert, since afterwards the index
    // names the new entry.
    const bool shown = shows(call->record, entry_at(list, index));
    // The new entry goes in first, so a failing copy loses nothing.
    if (!tk::doMethod(list, tk::method::ListInsertSingle, call->message[2], Word(index))) return KS_ERR_MEMORY;
    if (shown) tk::setQuiet(call->record->object, tk::attr::StringContents, call->message[2]);
    // The old entry is now one further down. Renaming index 1 of A, B, C to X gives A, X, B, C,
    // then removing index 2 leaves A, X, C.
    tk::doMethod(list, tk::method::ListRemove, Word(index + 1));
    return 0;
}
