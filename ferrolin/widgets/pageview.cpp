// The Pageview: the layer's register holds the pages; the selector is its
// tabs (Tabs mode), a list or a cycle gadget beside or above the pages (List
// and Choice modes), or nothing (None). In List and Choice modes the register
// keeps its tabs hidden and the pageview's placed object is a group of the
// selector and the register. The selector and the register follow each other
// through layer notifications: a pick in the selector sets the register's
// active page, which notifies the script once; a page set on the register
// moves the selector without notifying (NoNotifySet).
#include "pageview.h"

#include "method_handlers.h"

#include "../core/class_registry.h"
#include "../core/method_call.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/tags.h"
#include "images.h"
#include "toolkit/attributes.h"
#include "toolkit/find.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"
#include "toolkit/theme.h"
#include "toolkit/versions.h"

#include <cstdio>
#include <vector>

namespace {

using tk::SWord;
using tk::Word;

enum Mode { kTabs = 0, kList = 1, kChoice = 2, kNone = 3 };

constexpr int32_t kGetActive = -2, kGetLast = -1;

tk::Object *placed(const FlRecord *record) { return record->outer ? record->outer : record->object; }

int mode_of(const FlRecord *pageview) { return int(fl_tag_data(pageview, fl_tag::PageviewMode, kTabs)); }

// The group around the selector (the first or last child of the placed group).
tk::Object *selector_of(const FlRecord *pageview)
{
    if (!pageview->outer) return nullptr;
    for (tk::Object *side : pageview->outer->children)
        if (side != pageview->object && !side->children.empty()) {
            tk::Object *selector = side->children[0];
            if (mode_of(pageview) == kList)
                return reinterpret_cast<tk::Object *>(tk::getOr(selector, tk::attr::ListviewList, 0));
            return selector;
        }
    return nullptr;
}

Word selector_attribute(int mode) { return mode == kList ? tk::attr::ListActive : tk::attr::CycleActive; }

long page_count(const FlRecord *pageview) { return long(pageview->object->children.size()); }

// True while the plugin changes a selector's entries: the selector's own moves
// then are not a person's pick.
bool g_changingEntries = false;

// A pick in the selector shows that page; a list without a selected row leaves the page alone.
Word pick_page(tk::Hook *, tk::Object *, void *message)
{
    const Word *args = static_cast<const Word *>(message);
    if (SWord(args[1]) >= 0 && !g_changingEntries)
        tk::set(reinterpret_cast<tk::Object *>(args[0]), tk::attr::GroupActivePage, args[1]);
    return 0;
}
tk::Hook g_pickPage{pick_page, nullptr};

void follow_each_other(tk::Object *reg, tk::Object *selector, int mode)
{
    const Word attribute = selector_attribute(mode);
    tk::doMethod(selector, tk::method::Notify, attribute, tk::kEveryTime, tk::kNotifySelf, 4, tk::method::CallHook,
                 &g_pickPage, reg, tk::kTriggerValue);
    tk::doMethod(reg, tk::method::Notify, tk::attr::GroupActivePage, tk::kEveryTime, selector, 3,
                 tk::method::NoNotifySet, attribute, tk::kTriggerValue);
}

// The selector entry of page `index`: added (text), removed (null) or replaced.
void change_entry(FlRecord *pageview, long index, const char *text, bool replace)
{
    const int mode = mode_of(pageview);
    tk::Object *selector = selector_of(pageview);
    if (mode == kTabs && text) tk::doMethod(pageview->object, tk::method::RegisterSetTitle, Word(index), text);
    if (!selector) return;
    g_changingEntries = true;
    if (mode == kList) {
        if (!text || replace) tk::doMethod(selector, tk::method::ListRemove, Word(index));
        if (text) tk::doMethod(selector, tk::method::ListInsertSingle, reinterpret_cast<Word>(text), Word(index));
    } else if (mode == kChoice) {
        if (!text || replace) tk::doMethod(selector, tk::method::CycleRemove, Word(index));
        if (text) tk::doMethod(selector, tk::method::CycleInsert, Word(index), reinterpret_cast<Word>(text));
    }
    // The selector shows the register's page again, without a notification.
    const Word active = tk::getOr(pageview->object, tk::attr::GroupActivePage, 0);
    tk::doMethod(selector, tk::method::NoNotifySet, selector_attribute(mode), active);
    g_changingEntries = false;
}

// The record of a page object among the pageview's pages (from the
// description or attached at run time).
FlRecord *page_record(const FlRecord *pageview, const tk::Object *page)
{
    for (FlRecord *child = pageview->firstChild; child; child = child->next)
        if (placed(child) == page) return child;
    for (FlDynamicNode *node = fl_registry.dynamics; node; node = node->next)
        if (node->record->parent == pageview && placed(node->record) == page) return node->record;
    return nullptr;
}

// Tabs need the fourth toolkit generation to change at run time.
int check_version(const FlRecord *pageview)
{
    return mode_of(pageview) == kTabs && !tk::isVersion4() ? fl_error(FL_ERR_NEED_VERSION4) : 0;
}

// Puts a page at `index` (-1: after the last) with its selector entry.
int add_page(FlMethodCall *call, long index, bool activate)
{
    FlRecord *pageview = call->record;
    if (int err = check_version(pageview)) return err;
    tk::Object *reg = pageview->object;
    auto *page = reinterpret_cast<tk::Object *>(call->message[1]);
    const long count = page_count(pageview);
    if (index < 0 || index > count) index = count;
    tk::doMethod(reg, tk::method::GroupInitChange);
    const Word added = index == count
                           ? tk::doMethod(reg, tk::method::FamilyAddTail, page)
                           : tk::doMethod(reg, tk::method::FamilyInsert, page,
                                          index ? reinterpret_cast<Word>(reg->children[size_t(index - 1)]) : 0);
    if (added) {
        std::string text;
        fl_pageview_take_icon(call->moved);
        fl_pageview_entry_text(call->moved, &text);
        change_entry(pageview, index, text.c_str(), false);
    }
    tk::doMethod(reg, tk::method::GroupExitChange);
    if (added && activate) tk::set(reg, tk::attr::GroupActivePage, Word(index));
    return 0;
}

} // namespace

void fl_pageview_take_icon(FlRecord *page)
{
    KsTagItem *given = fl_tag_item(page, fl_tag::GroupIcon);
    if (!given || given->data == uintptr_t(-1)) return;
    if (page->groupIcon == -1) page->groupIcon = int32_t(given->data);
    given->data = uintptr_t(-1); // taken once: a later Set has the last word
}

void fl_pageview_entry_text(const FlRecord *page, std::string *text)
{
    const char *title = page ? reinterpret_cast<const char *>(fl_tag_data(page, fl_tag::GroupTitle)) : nullptr;
    const bool version4 = tk::isVersion4();
    *text = title ? title : version4 ? "Tab" : "";
    const int32_t icon = page ? page->groupIcon : -1;
    FlBrushImage *image = nullptr;
    if (!version4 || icon == -1 || fl_find_brush_image(icon, &image) || !image) return;
    char code[24];
    std::snprintf(code, sizeof code, "\033A[%08lx] ", static_cast<unsigned long>(image->handle));
    text->insert(0, code);
}

int fl_pageview_creation_tags(const FlRecord *pageview, std::vector<tk::TagItem> *tags)
{
    const int mode = mode_of(pageview);
    for (tk::TagItem &t : *tags) {
        if (t.tag == fl_tag::PageviewPlainBG) t.tag = tk::attr::RegisterPlainBG;
        if (t.tag == fl_tag::PageviewMultiline) t.tag = tk::attr::RegisterMultiline;
        if (t.tag == fl_tag::PageviewPosition && mode != kTabs) t.tag = tk::kTagIgnore; // the selector's place
    }
    if (mode != kTabs) tags->push_back({tk::attr::RegisterTabs, 0});
    return 0;
}

int fl_pageview_add_selector(FlRecord *pageview)
{
    const int mode = mode_of(pageview);
    if (mode != kList && mode != kChoice) return 0;
    tk::Object *reg = pageview->object;
    // The entries: the tab titles the register was given.
    const Word titles = tk::getOr(reg, tk::attr::RegisterTitles, 0);
    tk::Object *selector = nullptr, *list = nullptr;
    if (mode == kList) {
        list = tk::newObject("List.mui",
                             tk::TagList{{tk::attr::Frame, tk::kFrameReadList},
                                         {tk::attr::ListConstructHook, reinterpret_cast<Word>(&fl_copy_entry_hook)},
                                         {tk::attr::ListDestructHook, reinterpret_cast<Word>(&fl_free_entry_hook)},
                                         {tk::kTagDone, 0}}
                                 .data());
        if (list) {
            tk::doMethod(list, tk::method::ListInsert, titles, Word(SWord(-1)), Word(tk::method::ListInsertBottom));
            tk::setQuiet(list, tk::attr::ListActive, tk::getOr(reg, tk::attr::GroupActivePage, 0));
            selector = tk::newObject(
                "Listview.mui",
                tk::TagList{{tk::attr::ListviewList, reinterpret_cast<Word>(list)}, {tk::kTagDone, 0}}.data());
        }
    } else {
        selector = tk::newObject("Cycle.mui",
                                 tk::TagList{{tk::attr::Frame, tk::kFrameButton},
                                             {tk::attr::CycleEntries, titles},
                                             {tk::attr::CycleActive, tk::getOr(reg, tk::attr::GroupActivePage, 0)},
                                             {tk::kTagDone, 0}}
                                     .data());
    }
    // Position: Left and Right side by side, Top and Bottom one above the
    // other; Left and Top put the selector first. A List mode pageview
    // without one has its list on the left.
    const int position = int(fl_tag_data(pageview, fl_tag::PageviewPosition, mode == kList ? 2 : 0));
    const bool across = position == 2 || position == 3, first = position == 0 || position == 2;
    // The spacer keeps the selector at its natural size along the pages' edge
    // (a list beside the pages takes their height).
    const bool spaced = !(mode == kList && across);
    tk::Object *spacer =
        spaced ? tk::newObject("Rectangle.mui", tk::TagList{{tk::attr::Weight, 1000}, {tk::kTagDone, 0}}.data())
               : nullptr;
    tk::Object *side = nullptr, *outer = nullptr;
    if (selector && (spacer || !spaced)) {
        side = tk::newObject(
            "Group.mui", tk::TagList{{tk::attr::GroupHoriz, across ? 0u : 1u},
                                     {tk::attr::GroupChild, reinterpret_cast<Word>(selector)},
                                     {spaced ? tk::attr::GroupChild : tk::kTagIgnore, reinterpret_cast<Word>(spacer)},
                                     {tk::attr::Weight, mode == kList ? 30u : 0u},
                                     {tk::kTagDone, 0}}
                             .data());
        selector = spacer = list = nullptr; // the group holds them now (or disposed of them)
    }
    if (side)
        outer =
            tk::newObject("Group.mui", tk::TagList{{tk::attr::GroupHoriz, across ? 1u : 0u},
                                                   {tk::attr::GroupChild, reinterpret_cast<Word>(first ? side : reg)},
                                                   {tk::attr::GroupChild, reinterpret_cast<Word>(first ? reg : side)},
                                                   {tk::kTagDone, 0}}
                                           .data());
    if (!outer) {
        // What was made goes again; the register (and the pages) too, when the
        // group that failed had taken it.
        for (tk::Object *left : {selector, spacer})
            if (left) tk::disposeObject(left);
        if (side) tk::disposeObject(side);
        return fl_error_with_string(FL_ERR_CREATE_OBJECT, "Pageview");
    }
    pageview->outer = outer;
    // Named after the pageview, so the robot and tests can reach the selector.
    if (pageview->id) tk::setName(selector_of(pageview), (std::string(pageview->id) + ".selector").c_str());
    follow_each_other(reg, selector_of(pageview), mode);
    return 0;
}

void fl_pageview_page_changed(FlRecord *page)
{
    FlRecord *pageview = page->parent;
    if (!pageview || pageview->classRow != FL_CLASS_PAGEVIEW || !pageview->object) return;
    const long index = tk::childIndex(pageview->object, placed(page));
    if (index < 0) return;
    // Older toolkits keep the old tab and cycle entry; a list entry changes always.
    if (mode_of(pageview) != kList && !tk::isVersion4()) return;
    std::string text;
    fl_pageview_entry_text(page, &text);
    change_entry(pageview, index, text.c_str(), true);
}

int fl_pageview_append(FlMethodCall *call, bool *) { return add_page(call, -1, call->message[2] != 0); }

// Prepend puts the page first, as Insert at 0 does.
int fl_pageview_prepend(FlMethodCall *call, bool *) { return add_page(call, 0, call->message[2] != 0); }

int fl_pageview_insert(FlMethodCall *call, bool *)
{
    return add_page(call, long(SWord(call->message[2])), call->message[3] != 0);
}

int fl_pageview_remove(FlMethodCall *call, bool *)
{
    FlRecord *pageview = call->record;
    if (int err = check_version(pageview)) return err;
    tk::Object *reg = pageview->object;
    auto *page = reinterpret_cast<tk::Object *>(call->message[1]);
    const long index = tk::childIndex(reg, page);
    if (index < 0) return 0;
    tk::doMethod(reg, tk::method::GroupInitChange);
    if (tk::doMethod(reg, tk::method::FamilyRemove, page)) change_entry(pageview, index, nullptr, false);
    tk::doMethod(reg, tk::method::GroupExitChange);
    return 0;
}

int fl_pageview_get_page_id(FlMethodCall *call, bool *)
{
    FlRecord *pageview = call->record;
    if (int err = check_version(pageview)) return err;
    long index = long(int32_t(call->message[1]));
    if (index == kGetActive) index = long(tk::getOr(pageview->object, tk::attr::GroupActivePage, 0));
    if (index == kGetLast) index = page_count(pageview) - 1;
    const FlRecord *page = index >= 0 && index < page_count(pageview)
                               ? page_record(pageview, pageview->object->children[size_t(index)])
                               : nullptr;
    return fl_method_push_text(call, page && page->id ? page->id : "(none)");
}
