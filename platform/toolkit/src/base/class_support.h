// Helpers shared by the built-in classes: their table row and traits, their
// method tables and the dispatcher that searches them, reading method
// messages, and constructing and destroying C++ instance data.
#pragma once

#include "base/notify.h"
#include "toolkit/attributes.h"
#include "toolkit/draw.h"
#include "toolkit/methods.h"
#include "toolkit/notify.h"
#include "toolkit/object.h"
#include "toolkit/private_ids.h"

#include <algorithm>
#include <array>
#include <deque>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace tk {

// What a class is, for code that asks it of any object. A subclass is what
// its built-in ancestors are.
enum ClassTrait : unsigned {
    kTraitTakesKeys = 1u << 0, // worked with the keyboard besides buttons and check boxes: takes the focus
    kTraitLightsUp = 1u << 1,  // lit under the pointer whatever its input mode
    kTraitContainer = 1u << 2, // a group: its children are laid out inside it
    kTraitTextEntry = 1u << 3, // typed text goes into it
    kTraitBalance = 1u << 4,   // a handle between two neighbours in a row or column (takes part only between two)
};

// One row of the class table.
struct ClassDef {
    const char *name;
    const char *superName; // null for the root class
    size_t dataSize;
    Dispatcher dispatcher;
    bool addOn;
    unsigned traits; // ClassTrait bits
};

// The class table, in creation order (superclasses first), ended by null.
extern const ClassDef *const kClassTable[];

// The built-in classes' rows, for code that asks whether an object is one.
extern const ClassDef kNotifyClass, kAreaClass, kApplicationClass, kWindowClass, kGroupClass, kVirtgroupClass,
    kScrollgroupClass, kRegisterClass, kRectangleClass, kTextClass, kFloattextClass, kStringClass, kCycleClass,
    kRadioClass, kGaugeClass, kSliderClass, kScrollbarClass, kImageClass, kMenustripClass, kMenuClass, kMenuitemClass,
    kPopstringClass, kPopaslClass, kPoppenClass, kPopobjectClass, kBusyClass, kListClass, kListviewClass,
    kHtmlviewClass, kEditorAreaClass, kTextEditorClass, kTreeClass, kToolbarClass, kToolbarButtonClass, kBalanceClass;

// Reading messages.
inline const TagItem *msgTags(const Word *msg) { return reinterpret_cast<const TagItem *>(msg[1]); }
inline Word msgGetAttr(const Word *msg) { return msg[1]; }
inline Word *msgGetStore(const Word *msg) { return reinterpret_cast<Word *>(msg[2]); }

// Draws what changed in an object (an update draw).
inline void showChange(Object *object) { redraw(object, kDrawUpdate); }

// New: runs the superclass, then constructs this level's data. Null when
// the superclass failed.
template <class Data> Data *constructData(Class *cls, Object *object, const Word *msg)
{
    if (!doSuperMethodA(cls, object, msg)) return nullptr;
    return new (instanceData(cls, object)) Data();
}
// Reads a creation list or a Set's tags into this level's data with a
// class's `kApply(object, d, tags)`, or `kApply(object, d, tags, creating)`
// when creation reads some tags its own way.
template <auto kApply, class Data> void applyTags(Object *object, Data *d, const TagItem *tags, bool creating)
{
    if constexpr (std::is_invocable_v<decltype(kApply), Object *, Data *, const TagItem *, bool>)
        kApply(object, d, tags, creating);
    else
        kApply(object, d, tags);
}
// New of a class that reads its creation list as it reads a Set.
template <class Data, auto kApply> Word newApplying(Class *cls, Object *object, Data *, const Word *msg)
{
    Data *d = constructData<Data>(cls, object, msg);
    if (!d) return 0;
    applyTags<kApply>(object, d, msgTags(msg), true);
    return reinterpret_cast<Word>(object);
}
// Set: this level takes its tags (and draws the change when `kShow`), then
// the superclasses take theirs.
template <class Data, auto kApply, bool kShow = false>
Word setApplying(Class *cls, Object *object, Data *d, const Word *msg)
{
    applyTags<kApply>(object, d, msgTags(msg), false);
    if (kShow) showChange(object);
    return doSuperMethodA(cls, object, msg);
}
// Set of a class that shows one of its entries (a cycle, a radio): more or
// fewer entries lay it out anew; another active entry draws it.
template <class Data, auto kApply> Word setChoosing(Class *cls, Object *object, Data *d, const Word *msg)
{
    const long active = d->active, count = d->entries.size();
    applyTags<kApply>(object, d, msgTags(msg), false);
    if (count != d->entries.size())
        contentChanged(object);
    else if (active != d->active)
        showChange(object);
    return doSuperMethodA(cls, object, msg);
}
// Ends a New that failed after constructData: destroys the data and lets the
// superclasses clean up. Answers 0 for the dispatcher to return.
template <class Data> Word abandonNew(Class *cls, Object *object)
{
    instance<Data>(cls, object)->~Data();
    doSuperMethod(cls, object, method::Dispose);
    return 0;
}
// Dispose: destroys this level's data, then the superclasses'.
template <class Data> Word destroyData(Class *cls, Object *object, Data *d, const Word *msg)
{
    d->~Data();
    return doSuperMethodA(cls, object, msg);
}

// One row of a class's method table: the method, its handler (given this
// level's data; null for New, which makes it), and whether the object shows
// the change at once when the handler is done.
template <class Data> struct MethodRow {
    Word id;
    Word (*handle)(Class *cls, Object *object, Data *d, const Word *msg);
    bool redraws = false;
};

// A class whose data can hold drawing back (a quiet list) says so with its
// own function in place of this one.
template <class Data> bool showsChanges(const Data *) { return true; }

// True when no method has two rows in the table.
template <const auto &kRows> constexpr bool eachMethodOnce()
{
    std::array<Word, std::size(kRows)> ids{};
    for (size_t i = 0; i < ids.size(); ++i) ids[i] = kRows[i].id;
    std::sort(ids.begin(), ids.end());
    return std::adjacent_find(ids.begin(), ids.end()) == ids.end();
}

// Runs row I of a table: its handler, then the update draw when the row
// redraws and the object is there to show it.
template <class Data, const auto &kRows, bool (*kShows)(const Data *), size_t I>
Word runRow(Class *cls, Object *object, const Word *msg)
{
    constexpr MethodRow<Data> kRow = kRows[I];
    Data *d = kRow.id == method::New ? nullptr : instance<Data>(cls, object);
    const Word result = kRow.handle(cls, object, d, msg);
    if constexpr (kRow.redraws)
        if (isAlive(object) && kShows(instance<Data>(cls, object))) showChange(object);
    return result;
}
// The rows compared with the method in order, each a direct call (the table
// is known when the program is built); `found` says whether one ran.
template <class Data, const auto &kRows, bool (*kShows)(const Data *), size_t... I>
Word runTable(Class *cls, Object *object, const Word *msg, bool &found, std::index_sequence<I...>)
{
    Word result = 0;
    found = ((msg[0] == kRows[I].id && ((result = runRow<Data, kRows, kShows, I>(cls, object, msg)), true)) || ...);
    return result;
}

// The dispatcher of a class with a method table: the row of the method runs;
// methods without a row go to `kOtherwise` when the class has one (a group
// that forwards them), else to the superclass.
template <class Data, const auto &kRows, bool (*kShows)(const Data *) = showsChanges<Data>,
          Word (*kOtherwise)(Class *, Object *, Data *, const Word *) = nullptr>
Word dispatchByTable(Class *cls, Object *object, const Word *msg)
{
    static_assert(eachMethodOnce<kRows>(), "a method has one row in its class's table");
    bool found = false;
    const Word result =
        runTable<Data, kRows, kShows>(cls, object, msg, found, std::make_index_sequence<std::size(kRows)>{});
    if (found) return result;
    if constexpr (kOtherwise != nullptr) return kOtherwise(cls, object, instance<Data>(cls, object), msg);
    return doSuperMethodA(cls, object, msg);
}

// Stores a word attribute and reports a real change.
inline void setField(Object *object, Word &field, Word attribute, Word value, bool quiet)
{
    if (field == value) return;
    field = value;
    changed(object, attribute, value, quiet);
}
inline void setFlag(Object *object, bool &field, Word attribute, Word value, bool quiet)
{
    bool v = value != 0;
    if (field == v) return;
    field = v;
    changed(object, attribute, v, quiet);
}
// Stores a copied text; a null pointer stores an empty text.
inline void setText(Object *object, std::string &field, Word attribute, Word value, bool quiet)
{
    const char *text = reinterpret_cast<const char *>(value);
    std::string v = text ? text : "";
    if (field == v) return;
    field = v;
    changed(object, attribute, reinterpret_cast<Word>(field.c_str()), quiet);
}
inline Word textWord(const std::string &text) { return reinterpret_cast<Word>(text.c_str()); }
inline bool answer(const Word *msg, Word value)
{
    *msgGetStore(msg) = value;
    return true;
}

// A copied null-ended array of texts (cycle entries, register titles), with
// the pointer array handed out by Get. The texts are a deque, so one added or
// taken away near either end moves none of the others; the pointer array is
// made when Get asks for it, not on every change.
struct TextArray {
    std::deque<std::string> texts;
    void assign(Word value)
    {
        // Read before the old texts go: the list may be the array word() handed out.
        std::deque<std::string> fresh;
        const char *const *list = reinterpret_cast<const char *const *>(value);
        for (size_t i = 0; list && list[i]; ++i) fresh.emplace_back(list[i]);
        texts.swap(fresh);
        changed();
    }
    // One text more at `at` (beyond the end or negative: at the end).
    void insert(long at, const char *text)
    {
        const size_t where = at < 0 || size_t(at) > texts.size() ? texts.size() : size_t(at);
        texts.insert(texts.begin() + long(where), text);
        changed();
    }
    // The text at `at` gone (false when there is none).
    bool remove(long at)
    {
        if (at < 0 || size_t(at) >= texts.size()) return false;
        texts.erase(texts.begin() + at);
        changed();
        return true;
    }
    // A text was changed in place: the next word() makes the pointers anew.
    void changed() { stale = true; }
    Word word() const
    {
        if (stale) {
            pointers.clear();
            for (const std::string &t : texts) pointers.push_back(t.c_str());
            pointers.push_back(nullptr);
            stale = false;
        }
        return reinterpret_cast<Word>(pointers.data());
    }
    long size() const { return long(texts.size()); }

private:
    mutable std::vector<const char *> pointers{nullptr};
    mutable bool stale = false;
};

// True when the object is of the class (or of the built-in class of a row)
// or of a subclass of it. An add-on class that is not present is no object's
// built-in class.
bool isA(const Object *object, const Class *cls);
bool isA(const Object *object, const ClassDef &def);
// True when the object's class or one of its ancestors has the trait.
bool hasTrait(const Object *object, ClassTrait trait);

// A menu item can be picked only when it, its menus and its strip are enabled.
bool menuItemEnabled(Object *item);

// Adopts every child given with `childTag` in a creation list. When one of
// them is null (its creation failed) the others are disposed and false comes
// back: the caller's creation fails, as the children were handed over to it.
bool adoptChildren(Object *parent, const TagItem *tags, Word childTag);

// Internal method: sent to an object before it is disposed so it leaves the
// screen (windows close, areas hide and clean up).
using ids::kMethodRetire;
// Internal method: a window joined an application; it opens now when it was
// asked to before.
using ids::kMethodWindowAttached;
// Internal method (Word iconified): the application was iconified or came
// back; an open window takes its contents off the screen or shows them again.
using ids::kMethodWindowIconify;

// Internal method (SWord innerWidth, SWord innerHeight): an open window
// lays itself out anew, at that inside size (-1: as it is, as far as the
// contents allow), and draws everything.
using ids::kMethodWindowRelayout;

// Internal method (const Rect *area): a group places its children inside
// `area` instead of its inside (virtual groups: the whole virtual area).
using ids::kMethodGroupPlaceAt;

// Internal method (SWord x, SWord y, ListHit *hit): what stands at a window
// point of a list, its row, column and title row (classes/list_rows.h).
using ids::kMethodListRowAt;
// (): the list's ListClicks (classes/list_rows.h), where a listview keeps the
// rows of its clicks so that the list moves them with their entries.
using ids::kMethodListClicks;

// Internal method (Rect *box): where a widget's focus ring goes, when it is
// not the usual place inside its frame (a radio: around its active entry);
// 1 when the widget filled in `box`.
using ids::kMethodFocusBox;
using ids::kMethodItemPlace;

// Internal method (int x, int y, SWord *part): the help text of the part of
// a widget under a window point (a button bar's button), as a text pointer,
// with the part's number in *part; 0 when the widget has no parts there.
using ids::kMethodHelpAt;

// Internal method (Object *button): a radio button of a button bar was
// chosen; the bar unchooses the others of its group.
using ids::kMethodToolbarChosen;

// Fires one notification record of an object with a value (key bindings).
void fireRecord(Object *object, NotifyRecord *record, Word value);

} // namespace tk
