/*
 * A subclass of the HTMLview class that keeps a history of the pages a view showed and a ring of
 * visited links. Each GotoURL sent to the view records a new item and drops the items ahead of the
 * current one. GoBack and GoForward move the current item and load its page through the
 * superclass, so nothing new is recorded. The CanGoBack and CanGoForward flags live in the
 * instance data, are announced only when they change and are answered from Get. fl_build_htmlview
 * creates the class on first use and wraps each view in a scroll group;
 * fl_delete_html_history_class removes the class.
 */
#include "html_history.h"

#include "../core/method_call.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/tags.h"
#include "toolkit/attributes.h"
#include "toolkit/find.h"
#include "toolkit/htmlview.h"
#include "toolkit/methods.h"
#include "toolkit/notify.h"
#include "toolkit/object.h"

#include <cstring>
#include <new>
#include <string>

namespace {

using tk::Word;

// The size of the visited table, also given to the view as HtmlVisitedCount.
constexpr int kVisitedSlots = 50;
// The page a view shows after its history is cleared.
constexpr const char *kBlankPage = "<html><head></head><body></body></html>";

// A singly linked list from the oldest page at head to the newest at the end.
struct HistoryItem {
    HistoryItem *next;
    char *url;
    char *target; // null when the link named none
};

// Instance data, in this order: the visited-link table, the history list,
// its current item, the two availability flags.
struct HistoryData {
    // The view is given the address of this array, so the slots are changed in place and never
    // moved.
    char *visited[kVisitedSlots];
    HistoryItem *head;
    HistoryItem *current;
    // The values last announced, so set_flag can tell whether a change needs notifying.
    bool canGoBack, canGoForward;
    // A ring index: after slot 49 it wraps to 0 and overwrites the oldest link.
    int nextVisited; // the slot the next visited link takes (the oldest goes first)
};

// Made on the first build and used by every later view; null again after
// fl_delete_html_history_class.
tk::Class *g_class = nullptr;

// Copies the text with its zero byte; null when memory runs out.
char *copy(const char *text, const char *tag)
{
    const size_t n = std::strlen(text) + 1;
    char *c = static_cast<char *>(fl_system().allocMem(n, 0, tag));
    if (c) std::memcpy(c, text, n);
    return c;
}

void free_item(HistoryItem *item)
{
    if (item->url) fl_system().freeMem(item->url);
    if (item->target) fl_system().freeMem(item->target);
    fl_system().freeMem(item);
}

// Frees the items from `item` to the end of the list.
void free_from(HistoryItem *item)
{
    while (item) {
        HistoryItem *next = item->next;
        free_item(item);
        item = next;
    }
}

// A linear walk from head; null for the head item itself or for an item not in the list, so a view
// can go back only when the current item is not the head.
HistoryItem *predecessor(const HistoryData *d, const HistoryItem *item)
{
    for (HistoryItem *i = d->head; i; i = i->next)
        if (i->next == item) return i;
    return nullptr;
}

// Notifies only on a real change, so repeated updates announce nothing.
void set_flag(tk::Object *object, bool *flag, Word tag, bool value)
{
    if (*flag == value) return;
    *flag = value;
    tk::changed(object, tag, value);
}

void update_flags(tk::Object *object, HistoryData *d)
{
    set_flag(object, &d->canGoBack, fl_tag::HtmlviewCanGoBack, d->current && predecessor(d, d->current));
    set_flag(object, &d->canGoForward, fl_tag::HtmlviewCanGoForward, d->current && d->current->next);
}

void remember_visited(tk::Object *object, HistoryData *d, const char *url)
{
    // A link already in the table is not stored again.
    for (char *slot : d->visited)
        if (slot && std::strcmp(slot, url) == 0) return;
    char *c = copy(url, "visited");
    if (!c) return;
    char *&slot = d->visited[d->nextVisited];
    if (slot) fl_system().freeMem(slot);
    slot = c;
    // When the table is full, the ring moves on: the 51st distinct link replaces the one in slot
    // 0.
    d->nextVisited = (d->nextVisited + 1) % kVisitedSlots;
    // The array is given to the view again without notification, so it reads the new slot.
    tk::setQuiet(object, tk::attr::HtmlVisited, reinterpret_cast<Word>(d->visited));
}

// A new link: the forward entries go, the link becomes the last and current
// item. False when memory ran out (nothing is recorded then).
bool record_link(tk::Object *object, HistoryData *d, const char *url, const char *target)
{
    // A null URL is recorded as an empty text, and an empty target as null.
    char *urlCopy = copy(url ? url : "", "newlink");
    char *targetCopy = target && *target ? copy(target, "newtarget") : nullptr;
    auto *item = static_cast<HistoryItem *>(fl_system().allocMem(sizeof(HistoryItem), 1, "historyitem"));
    // All three allocations must succeed; otherwise the ones that did are freed and the history is
    // unchanged.
    if (!urlCopy || (target && *target && !targetCopy) || !item) {
        if (urlCopy) fl_system().freeMem(urlCopy);
        if (targetCopy) fl_system().freeMem(targetCopy);
        if (item) fl_system().freeMem(item);
        return false;
    }
    item->url = urlCopy;
    item->target = targetCopy;
    // With a current item, only the items after it are dropped. Without one (a new or cleared
    // history) any items left go, and the new item becomes the head.
    if (d->current) {
        free_from(d->current->next);
        d->current->next = item;
    } else {
        free_from(d->head);
        d->head = item;
    }
    d->current = item;
    // The copy passed here is copied again by remember_visited, so the table and the item each own
    // their text.
    remember_visited(object, d, urlCopy);
    update_flags(object, d);
    return true;
}

// The view's own loading of an item's page (not a new link).
void show_item(tk::Class *cls, tk::Object *object, const HistoryItem *item)
{
    const Word message[] = {tk::method::HtmlGotoURL, reinterpret_cast<Word>(item->url),
                            reinterpret_cast<Word>(item->target)};
    // Sent to the superclass directly, so this dispatcher's GotoURL case does not record the page
    // a second time.
    tk::doSuperMethodA(cls, object, message);
}

void go_to_file(tk::Object *object, const char *path)
{
    const std::string url = std::string("file://") + (path ? path : "");
    // Sent to the object itself, so the file's URL passes through dispatch and is recorded like a
    // link.
    tk::doMethod(object, tk::method::HtmlGotoURL, reinterpret_cast<Word>(url.c_str()), Word(0));
}

const char *file_in(const tk::TagItem *tags)
{
    // The first HtmlviewFile before the end marker wins; a null list gives null.
    for (const tk::TagItem *t = tags; t && t->tag != tk::kTagDone; ++t)
        if (t->tag == fl_tag::HtmlviewFile) return reinterpret_cast<const char *>(t->data);
    return nullptr;
}

Word dispatch(tk::Class *cls, tk::Object *object, const Word *msg)
{
    // Only after New has run does this point to constructed data.
    auto *d = static_cast<HistoryData *>(tk::instanceData(cls, object));
    switch (msg[0]) {
    case tk::method::New: {
        // The superclass goes first; if it fails, 0 is returned and no history data is made.
        if (!tk::doSuperMethodA(cls, object, msg)) return 0;
        // Placement new with empty braces starts every slot, pointer, flag and the ring index at
        // zero.
        d = new (tk::instanceData(cls, object)) HistoryData{};
        tk::setQuiet(object, tk::attr::HtmlVisitedCount, kVisitedSlots);
        tk::setQuiet(object, tk::attr::HtmlVisited, reinterpret_cast<Word>(d->visited));
        // A page given at creation is the first item of the history.
        const char *url = reinterpret_cast<const char *>(tk::getOr(object, tk::attr::HtmlURL, 0));
        if (url && *url) record_link(object, d, url, nullptr);
        // A file given at creation is loaded after the URL item, so it becomes a later item of the
        // history.
        if (const char *file = file_in(reinterpret_cast<const tk::TagItem *>(msg[1]))) go_to_file(object, file);
        return reinterpret_cast<Word>(object);
    }
    case tk::method::Dispose:
        // The items and visited texts are freed before the superclass disposes of the object and
        // its instance data.
        free_from(d->head);
        for (char *slot : d->visited)
            if (slot) fl_system().freeMem(slot);
        d->head = d->current = nullptr;
        return tk::doSuperMethodA(cls, object, msg);
    case tk::method::Set:
        if (const char *file = file_in(reinterpret_cast<const tk::TagItem *>(msg[1]))) go_to_file(object, file);
        break;
    case tk::method::Get:
        // Only the two flags are answered here, from the instance data, returning 1; every other
        // Get goes on to the superclass.
        if (msg[1] == fl_tag::HtmlviewCanGoBack || msg[1] == fl_tag::HtmlviewCanGoForward) {
            *reinterpret_cast<Word *>(msg[2]) = msg[1] == fl_tag::HtmlviewCanGoBack ? d->canGoBack : d->canGoForward;
            return 1;
        }
        break;
    case tk::method::HtmlGotoURL:
        // A link that could not be recorded is not loaded and the call returns 0; otherwise the
        // superclass loads it.
        if (!record_link(object, d, reinterpret_cast<const char *>(msg[1]), reinterpret_cast<const char *>(msg[2])))
            return 0;
        break;
    case fl_method::HtmlviewGoBack:
    case fl_method::HtmlviewGoForward: {
        // With no current item, or at either end of the list, the target is null and nothing
        // happens.
        HistoryItem *to = !d->current                           ? nullptr
                          : msg[0] == fl_method::HtmlviewGoBack ? predecessor(d, d->current)
                                                                : d->current->next;
        if (!to) return 0;
        d->current = to;
        show_item(cls, object, to);
        update_flags(object, d);
        return 0;
    }
    // The visited links are kept; only the history goes, and the blank page is set with
    // notification.
    case fl_method::HtmlviewClearHistory:
        free_from(d->head);
        d->head = d->current = nullptr;
        update_flags(object, d);
        tk::set(object, tk::attr::HtmlContents, reinterpret_cast<Word>(kBlankPage));
        return 0;
    }
    return tk::doSuperMethodA(cls, object, msg);
}

} // namespace

int fl_build_htmlview(FlRecord *record, const tk::TagItem *tags)
{
    // The class is created once and reused; a failed attempt is retried on the next build.
    if (!g_class) g_class = tk::createCustomClass("HTMLview.mcc", nullptr, sizeof(HistoryData), dispatch);
    if (!g_class) return fl_error(FL_ERR_CUSTOM_CLASS);
    tk::Object *view = tk::newObject(g_class, tags);
    if (!view) return fl_error_with_string(FL_ERR_CREATE_OBJECT, "HTMLview");
    tk::Object *group =
        tk::newObject("Scrollgroup.mui", tk::TagList{{tk::attr::ScrollContents, reinterpret_cast<Word>(view)},
                                                     {tk::attr::ScrollForward, 1},
                                                     {tk::kTagDone, 0}}
                                             .data());
    if (!group) {
        // The view is disposed of only while it is alive and has no parent.
        if (tk::isAlive(view) && !view->parent) tk::disposeObject(view);
        return fl_error_with_string(FL_ERR_CREATE_OBJECT, "HTMLview");
    }
    if (record->id) tk::setName(view, record->id);
    // Methods go to the view, while the scroll group is the outer object placed in the layout.
    record->object = view;
    record->outer = group;
    return 0;
}

void fl_delete_html_history_class()
{
    if (g_class) tk::deleteCustomClass(g_class);
    g_class = nullptr;
}

int fl_html_search(FlMethodCall *call, bool *handled)
{
    *handled = true;
    // The message goes to the target unchanged, and the answer is returned to the script as 1 or
    // 0.
    call->answer = tk::doMethodA(fl_method_target(call->record), call->message);
    fl_method_push_number(call, call->answer ? 1 : 0);
    return 0;
}
