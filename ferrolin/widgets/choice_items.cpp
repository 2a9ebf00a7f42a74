// The entries of a Choice: one array owned by the record (one private copy
// per entry, ended by a null entry), given to the cycle gadget whenever it
// changes. The gadget never gets an empty array: without entries it holds
// the placeholder of five blanks. An insertion grows the array by doubling
// and hands the gadget the one new entry, so that inserting entries one by
// one takes linear time.
#include "method_handlers.h"

#include "../core/method_call.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/text_encoding.h"
#include "toolkit/attributes.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"
#include "toolkit/versions.h"

#include <cstring>

namespace {

using tk::Word;

char kPlaceholder[] = "     ";

constexpr int32_t kActive = -1;

int32_t argument(const FlMethodCall *call, int n) { return int32_t(intptr_t(call->message[n])); }

bool only_placeholder(const FlRecord *choice) { return choice->entryCount == 0; }

// A new array with room for `count` entries and the null entry.
char **new_array(size_t count, const char *tag)
{
    return static_cast<char **>(fl_system().allocMem(sizeof(char *) * (count + 1), 1, tag));
}

// The creation tags name the record's array wherever it now is.
void point_tags(FlRecord *choice)
{
    for (KsTagItem *t = choice->tags; t && t->tag; t++)
        if (t->tag == tk::attr::CycleEntries) t->data = reinterpret_cast<uintptr_t>(choice->entries);
}

// Makes `entries` the record's array and hands it to the gadget.
void give(FlRecord *choice, char **entries, size_t count)
{
    if (entries != choice->entries) {
        if (choice->entries) fl_system().freeMem(choice->entries);
        choice->entries = entries;
        choice->entryCapacity = 0; // a new array has room for exactly its entries
    }
    choice->entryCount = count;
    if (count == 0) entries[0] = kPlaceholder;
    point_tags(choice);
    tk::set(choice->object, tk::attr::CycleEntries, reinterpret_cast<Word>(entries));
}

int32_t active_of(const FlRecord *choice) { return int32_t(tk::getOr(choice->object, tk::attr::CycleActive, 0)); }

// An index argument: Active stands for the active entry.
int32_t index_of(const FlRecord *choice, int32_t value) { return value == kActive ? active_of(choice) : value; }

// Changing the entries needs the toolkit's fourth generation; an older one leaves them alone.
bool can_change() { return tk::isVersion4(); }

char *copy_of(const char *text) { return fl_copy_text(text, std::strlen(text), "newentry"); }

} // namespace

int fl_choice_fill_empty(FlRecord *choice)
{
    if (choice->entryCount) return 0;
    char **entries = new_array(1, "entries");
    if (!entries) return KS_ERR_MEMORY;
    entries[0] = kPlaceholder;
    if (choice->entries) fl_system().freeMem(choice->entries);
    choice->entries = entries;
    choice->entryCapacity = 0;
    point_tags(choice);
    return 0;
}

int fl_choice_clear(FlMethodCall *call, bool *)
{
    FlRecord *choice = call->record;
    if (!can_change() || only_placeholder(choice)) return 0;
    char **entries = new_array(1, "entries");
    if (!entries) return KS_ERR_MEMORY;
    for (size_t i = 0; i < choice->entryCount; i++) fl_system().freeMem(choice->entries[i]);
    // The gadget shows the change only when both its entries and its active entry change.
    static const char *const kTwoEmpty[] = {"", "", nullptr};
    const int32_t old = active_of(choice);
    tk::set(choice->object, tk::attr::CycleEntries, reinterpret_cast<Word>(kTwoEmpty));
    tk::setQuiet(choice->object, tk::attr::CycleActive, old == 0 ? 1 : 0);
    give(choice, entries, 0);
    tk::set(choice->object, tk::attr::CycleActive, 0);
    return 0;
}

int fl_choice_insert(FlMethodCall *call, bool *)
{
    FlRecord *choice = call->record;
    if (!can_change()) return 0;
    const size_t n = choice->entryCount;
    const int32_t position = index_of(choice, argument(call, 1));
    const size_t at = position >= 0 && size_t(position) < n ? size_t(position) : n;
    char *text = copy_of(reinterpret_cast<const char *>(call->message[2]));
    if (!text) return KS_ERR_MEMORY;
    if (int err = fl_reserve_entry(choice, "newentries")) {
        fl_system().freeMem(text);
        return err;
    }
    char **entries = choice->entries;
    std::memmove(entries + at + 1, entries + at, sizeof(char *) * (n - at));
    entries[at] = text;
    entries[n + 1] = nullptr;
    if (n == 0) {
        give(choice, entries, 1); // the placeholder goes: the gadget gets the one entry
        return 0;
    }
    choice->entryCount = n + 1;
    point_tags(choice);
    tk::doMethod(choice->object, tk::method::CycleInsert, Word(at), reinterpret_cast<Word>(text));
    return 0;
}

int fl_choice_remove(FlMethodCall *call, bool *)
{
    constexpr int32_t kLast = -2;
    FlRecord *choice = call->record;
    if (!can_change() || only_placeholder(choice)) return 0;
    const size_t n = choice->entryCount;
    int32_t index = argument(call, 1);
    index = index == kLast ? int32_t(n - 1) : index_of(choice, index);
    if (index < 0 || size_t(index) >= n) return 0;
    const int32_t active = active_of(choice);
    fl_system().freeMem(choice->entries[index]);
    std::memmove(choice->entries + index, choice->entries + index + 1, sizeof(char *) * (n - size_t(index)));
    give(choice, choice->entries, n - 1);
    if (index <= active) tk::set(choice->object, tk::attr::CycleActive, Word(active > 0 ? active - 1 : 0));
    return 0;
}

int fl_choice_rename(FlMethodCall *call, bool *)
{
    FlRecord *choice = call->record;
    if (!can_change()) return 0;
    const int32_t index = index_of(choice, argument(call, 1));
    if (index < 0 || size_t(index) >= choice->entryCount) return 0;
    char *text = copy_of(reinterpret_cast<const char *>(call->message[2]));
    if (!text) return KS_ERR_MEMORY;
    fl_system().freeMem(choice->entries[index]);
    choice->entries[index] = text;
    give(choice, choice->entries, choice->entryCount);
    return 0;
}

int fl_choice_get_entry(FlMethodCall *call, bool *)
{
    const FlRecord *choice = call->record;
    const int32_t index = index_of(choice, argument(call, 1));
    const size_t shown = only_placeholder(choice) ? 1 : choice->entryCount;
    const char *text = index >= 0 && size_t(index) < shown ? choice->entries[index] : "";
    return fl_method_push_text(call, text);
}
