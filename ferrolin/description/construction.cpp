// Object construction: from parsed element records to widget layer objects.
// Dynamic objects first, then windows and dialogs in two passes, then the
// application that owns the windows; finally the windows open.
#include "construction.h"
#include "../core/tags.h"

#include "../attributes/notifications.h"
#include "../core/class_def.h"
#include "../core/class_registry.h"
#include "../core/commands.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/text_encoding.h"
#include "../core/upcalls.h"
#include "../widgets/menu_items.h"
#include "../widgets/pageview.h"
#include "parser.h"
#include "preparation.h"
#include "reading_memory.h"
#include "record_freeing.h"
#include "toolkit/attributes.h"
#include "toolkit/desktop.h"
#include "toolkit/find.h"
#include "toolkit/object.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace {

using tk::SWord;
using tk::Word;

// Private tags of windows.

FlRecord *g_windowRoot = nullptr; // the root group of the window being built

tk::Object *placed(const FlRecord *record) { return record->outer ? record->outer : record->object; }

bool is_container(const FlRecord *record)
{
    // A menu item is a menu's container when it has items of its own.
    return fl_class_is(record->classRow, FL_TRAIT_CONTAINER) ||
           (fl_class_is(record->classRow, FL_TRAIT_MENU_ITEM) && record->firstChild != nullptr);
}

bool is_menu_row(int row) { return fl_class_is(row, FL_TRAIT_MENU_PART); }

// A menu item's title loses its first underscore (unless NoAutoKey) and the
// character after it becomes the item's shortcut, upper case, unless the
// shortcut is a command string.
void menu_item_shortcut(FlRecord *record, FlCreation *creation, std::string *title, std::string *shortcut,
                        bool commandString)
{
    const char *text = reinterpret_cast<const char *>(fl_tag_data(record, tk::attr::ItemTitle));
    if (!text || fl_tag_data(record, fl_tag::NoAutoKey)) return;
    const char *mark = std::strchr(text, '_');
    if (!mark) return;
    *title = std::string(text, size_t(mark - text)) + (mark + 1);
    for (tk::TagItem &t : creation->tags)
        if (t.tag == tk::attr::ItemTitle) t.data = reinterpret_cast<Word>(title->c_str());
    if (commandString || fl_tag_data(record, tk::attr::ItemCommandString) || !mark[1]) return;
    *shortcut = std::string(1, char(std::toupper(static_cast<unsigned char>(mark[1]))));
    bool replaced = false;
    for (tk::TagItem &t : creation->tags)
        if (t.tag == tk::attr::ItemShortcut) t.data = reinterpret_cast<Word>(shortcut->c_str()), replaced = true;
    if (!replaced)
        creation->tags.push_back(tk::TagItem{tk::attr::ItemShortcut, reinterpret_cast<Word>(shortcut->c_str())});
}

// Whether nothing can reach a declared tree entry's record once its entry is
// in the tree: no id to name it, no entries under it, nothing it reports or keeps.
bool unreachable_entry(const FlRecord *record)
{
    return fl_class_is(record->classRow, FL_TRAIT_TREE_ENTRY) && !record->id && !record->firstChild &&
           !record->notifications && !record->userDataText && record->userDataRef < 0 && !record->notifyData &&
           !record->dynamicNode;
}

// Once a treeview is filled, the records of its entries that nothing can
// reach go (the tree keeps the entries themselves), in one pass over each
// folder's records; a folder whose records all went may go after them. Only
// an entry without an id can go, so a tree whose entries all have one is
// not walked (the parser marks the others' trees). The number of records freed.
long drop_unreachable_entries(FlRecord *owner)
{
    long dropped = 0;
    FlRecord *kept = nullptr;
    for (FlRecord *child = owner->firstChild, *next = nullptr; child; child = next) {
        next = child->next;
        if (fl_class_is(child->classRow, FL_TRAIT_TREE_ENTRY)) dropped += drop_unreachable_entries(child);
        if (unreachable_entry(child)) {
            (kept ? kept->next : owner->firstChild) = next;
            child->next = nullptr;
            fl_free_record_tree(child);
            dropped++;
            continue;
        }
        kept = child;
    }
    owner->lastChild = kept;
    return dropped;
}

int build_widget(FlRecord *record)
{
    FlCreation creation;
    if (int err = fl_prepare_creation(record, &creation)) return err;
    const FlClassDef &def = fl_class_def(record->classRow);
    if (def.build) {
        if (int err = def.build(record, &creation)) return err;
        if (record->entryWithoutId) fl_reading_let_go(drop_unreachable_entries(record));
        AttributeRow *row = def.builtNotification ? def.builtNotification(record) : nullptr;
        return row ? fl_add_notification_row(record, row) : 0;
    }
    std::string title, shortcut, shown;
    if (fl_class_is(record->classRow, FL_TRAIT_MENU_ITEM))
        menu_item_shortcut(record, &creation, &title, &shortcut, fl_prepare_menu_item(record, &creation.tags, &shown));
    record->object = fl_create_prepared(record, &creation);
    return record->object ? 0 : fl_create_failed(record);
}

size_t child_count(const FlRecord *record)
{
    size_t n = 0;
    for (const FlRecord *child = record->firstChild; child; child = child->next) n++;
    return n;
}

int build_object(FlRecord *record);

// The checks a container's children must pass before anything is built.
int check_container(FlRecord *container)
{
    const size_t children = child_count(container);
    if (!children) return fl_error(is_menu_row(container->classRow) ? FL_ERR_MENU_NEEDS_ITEM : FL_ERR_NEED_WIDGET);
    for (FlRecord *child = container->firstChild; child; child = child->next) {
        if (fl_class_is(child->classRow, FL_TRAIT_FIRST_IN_WINDOW) &&
            (container != g_windowRoot || child != container->firstChild))
            return fl_error(FL_ERR_TOOLBAR_FIRST);
        if (fl_class_is(child->classRow, FL_TRAIT_LAST_IN_WINDOW) && (container != g_windowRoot || child->next))
            return fl_error(FL_ERR_STATUSBAR_LAST);
    }
    const auto check = fl_class_def(container->classRow).checkChildren;
    return check ? check(container, children) : 0;
}

int build_container(FlRecord *container)
{
    if (int err = check_container(container)) return err;
    FlCreation creation;
    if (int err = fl_prepare_creation(container, &creation)) return err;
    const FlRecord *first = container->firstChild;
    // What holds menus is a strip; what holds items is a menu, or an item with a submenu.
    if (fl_class_is(first->classRow, FL_TRAIT_MENU)) {
        creation.className = "Menustrip.mui";
    } else if (fl_class_is(first->classRow, FL_TRAIT_MENU_ITEM)) {
        creation.className = fl_class_is(container->classRow, FL_TRAIT_MENU) ? "Menu.mui" : "Menuitem.mui";
    }
    const Word ownChildTag = fl_class_def(container->classRow).childTag;
    const Word childTag = ownChildTag ? ownChildTag : tk::attr::GroupChild;
    const bool pages = fl_class_is(container->classRow, FL_TRAIT_PAGES);
    std::vector<std::string> titles; // the tab texts of a page view's pages
    for (FlRecord *child = container->firstChild; child; child = child->next) {
        if (int err = build_object(child)) {
            for (FlRecord *built = container->firstChild; built != child; built = built->next)
                tk::disposeObject(placed(built));
            fl_forget_objects(container);
            return err;
        }
        if (childTag == tk::attr::ScrollContents)
            fl_creation_fill_slot(&creation, childTag, reinterpret_cast<Word>(placed(child)));
        else
            creation.tags.push_back({childTag, reinterpret_cast<Word>(placed(child))});
        if (pages) { // a page finds its pageview when its title changes
            fl_pageview_take_icon(child);
            fl_pageview_entry_text(child, &titles.emplace_back());
            child->parent = container;
        }
    }
    std::vector<const char *> titleList;
    if (pages) {
        for (const std::string &t : titles) titleList.push_back(t.c_str());
        titleList.push_back(nullptr);
        fl_creation_fill_slot(&creation, tk::attr::RegisterTitles, reinterpret_cast<Word>(titleList.data()));
        fl_pageview_creation_tags(container, &creation.tags);
    }
    container->object = fl_create_prepared(container, &creation);
    if (!container->object) {
        fl_forget_objects(container); // the layer disposed of the children with it
        return fl_create_failed(container);
    }
    if (pages)
        if (int err = fl_pageview_add_selector(container)) {
            fl_forget_objects(container); // the register went with the selector's group
            return err;
        }
    return 0;
}

int build_object(FlRecord *record) { return is_container(record) ? build_container(record) : build_widget(record); }

// Searches a window's tree for an id (ignoring case).
FlRecord *find_in_tree(FlRecord *record, const char *id)
{
    if (record->id && fl_runtime().compareNoCase(record->id, id) == 0) return record;
    for (FlRecord *child = record->firstChild; child; child = child->next)
        if (FlRecord *found = find_in_tree(child, id)) return found;
    return nullptr;
}

// Links a window to its menu bar or accelerator by id.
int link_dynamic(FlRecord *window, uint32_t idTag, uint32_t slotTag, Word layerTag, int row, FlError wrongClass,
                 FlError used, FlRecord **linked)
{
    *linked = nullptr;
    const char *id = reinterpret_cast<const char *>(fl_tag_data(window, idTag));
    if (!id) return 0;
    FlRecord *target = fl_find_object(id);
    if (!target) return fl_error_with_string(FL_ERR_NO_OBJECT, id);
    if (target->classRow != row) return fl_error_with_string(wrongClass, id);
    if (target->useState != FL_DETACHED) return fl_error_with_string(used, id);
    if (KsTagItem *slot = fl_tag_item(window, slotTag)) {
        slot->tag = layerTag;
        slot->data = reinterpret_cast<Word>(target->object);
    }
    fl_set_attachment(target, FL_ATTACHED, window);
    *linked = target;
    return 0;
}

void unlink_dynamic(FlRecord *linked)
{
    if (!linked) return;
    fl_set_attachment(linked, FL_DETACHED, nullptr);
}

} // namespace

int fl_build_window(FlRecord *window)
{
    if (!window->firstChild) return fl_error(FL_ERR_NEED_GROUP);
    if (window->firstChild->next) return fl_error(FL_ERR_SINGLE_ROOT_GROUP);
    FlRecord *menubar = nullptr, *accelerator = nullptr;
    if (int err = link_dynamic(window, fl_tag::WindowMenubar, fl_tag::WindowMenubarSlot, tk::attr::WinMenustrip,
                               fl_class_of_kind(FL_KIND_MENUBAR), FL_ERR_NOT_MENUBAR, FL_ERR_MENUBAR_USED, &menubar))
        return err;
    if (int err = link_dynamic(window, fl_tag::WindowAccelerator, fl_tag::WindowAcceleratorSlot,
                               fl_tag::WindowAcceleratorSlot, fl_class_of_kind(FL_KIND_ACCELERATOR),
                               FL_ERR_NOT_ACCELERATOR, FL_ERR_ACCELERATOR_USED, &accelerator)) {
        unlink_dynamic(menubar);
        return err;
    }
    const char *defaultId = nullptr;
    if (KsTagItem *item = fl_tag_item(window, tk::attr::WinDefaultObject)) {
        defaultId = reinterpret_cast<const char *>(item->data);
        item->tag = tk::kTagIgnore;
    }
    FlRecord *root = window->firstChild;
    g_windowRoot = root;
    int err = build_object(root);
    g_windowRoot = nullptr;
    if (!err) {
        // "Margin" is a window attribute: the window's tag list holds it.
        const Word margin = fl_tag_data(window, fl_tag::WindowMargin, Word(-1));
        if (fl_tag_item(window, fl_tag::WindowMargin) && SWord(margin) != -1)
            for (Word tag : {tk::attr::InnerLeft, tk::attr::InnerTop, tk::attr::InnerRight, tk::attr::InnerBottom})
                tk::set(root->object, tag, margin);
        if (KsTagItem *slot = fl_tag_item(window, tk::attr::WinRootObject))
            slot->data = reinterpret_cast<Word>(placed(root));
        FlCreation creation;
        err = fl_prepare_creation(window, &creation);
        if (!err) {
            window->object = fl_create_prepared(window, &creation);
            if (!window->object) {
                fl_forget_objects(root);
                err = fl_create_failed(window);
            }
        } else {
            tk::disposeObject(placed(root));
            fl_forget_objects(root);
        }
    }
    if (!err && defaultId) {
        FlRecord *target = find_in_tree(window, defaultId);
        if (!target)
            err = fl_error_with_string(FL_ERR_NO_OBJECT, defaultId);
        else
            tk::set(window->object, tk::attr::WinDefaultObject, reinterpret_cast<Word>(target->object));
    }
    if (!err) err = fl_add_default_close(window);
    if (defaultId) { // the id text stays owned by the list under its own tag
        for (KsTagItem *t = window->tags; t && t->tag; t++)
            if (t->tag == tk::kTagIgnore && t->data == reinterpret_cast<Word>(defaultId))
                t->tag = tk::attr::WinDefaultObject;
    }
    if (err) {
        // Whatever the window held goes with it; linked objects are free again.
        if (!window->object) {
            unlink_dynamic(menubar);
            unlink_dynamic(accelerator);
        }
    }
    return err;
}

int fl_build_dynamic(FlRecord *record)
{
    if (is_menu_row(record->classRow) && fl_class_is(record->classRow, FL_TRAIT_CONTAINER) && !record->firstChild)
        return fl_error(FL_ERR_MENUBAR_NEEDS_MENU);
    return build_object(record);
}

int fl_build_detached(FlRecord *record) { return build_object(record); }

namespace {

bool has_parent(const FlRecord *window) { return fl_tag_data(window, fl_tag::WindowParent) != 0; }

int check_parent(FlRecord *window)
{
    const char *id = reinterpret_cast<const char *>(fl_tag_data(window, fl_tag::WindowParent));
    FlRecord *parent = fl_find_object(id);
    if (!parent) return fl_error_with_string(FL_ERR_NO_OBJECT, id);
    if (parent == window || !fl_class_is(parent->classRow, FL_TRAIT_WINDOW))
        return fl_error_with_string(FL_ERR_NO_VALID_PARENT, id);
    return 0;
}

// The five texts of the running script, in the system character set.
struct AppInfo {
    char *texts[5] = {};
    ~AppInfo()
    {
        for (char *t : texts)
            if (t) fl_system().freeMem(t);
    }
};

int read_app_info(AppInfo *info)
{
    const uint32_t keys[5] = {KS_INFO_APP_TITLE, KS_INFO_APP_AUTHOR, KS_INFO_APP_VERSION, KS_INFO_APP_COPYRIGHT,
                              KS_INFO_APP_DESCRIPTION};
    const char *raw[5] = {};
    KsTagItem query[6] = {};
    for (int i = 0; i < 5; i++) query[i] = KsTagItem{keys[i], reinterpret_cast<uintptr_t>(&raw[i])};
    if (fl_system().queryInfo(query) != 5) return fl_error(FL_ERR_INCOMPATIBLE_BRIDGE);
    for (int i = 0; i < 5; i++) {
        const char *text = raw[i] ? raw[i] : "";
        const size_t n = std::strlen(text);
        info->texts[i] = fl.utf8 ? fl_utf8_to_system(text, n) : fl_copy_text(text, n, "tmpstr");
        if (!info->texts[i]) return KS_ERR_MEMORY;
    }
    return 0;
}

int build_application()
{
    AppInfo info;
    if (int err = read_app_info(&info)) return err;
    const char *title = info.texts[0][0] ? info.texts[0] : "Ferrolin";
    std::string base;
    for (const char *p = info.texts[0]; *p; p++)
        if (std::isalnum(static_cast<unsigned char>(*p)) && static_cast<unsigned char>(*p) < 0x80) base += *p;
    if (!info.texts[0][0]) base = "FERROLIN";
    // The desktop names the windows after the script (a host that does not say leaves the name as it was).
    const char *script = nullptr;
    const KsTagItem scriptQuery[] = {{KS_INFO_SCRIPT_PATH, reinterpret_cast<uintptr_t>(&script)}, {0, 0}};
    if (fl_system().queryInfo(scriptQuery) == 1 && script && *script) tk::setProgramName(script);
    std::vector<tk::TagItem> tags;
    tags.push_back({tk::attr::AppTitle, reinterpret_cast<Word>(title)});
    const Word textTags[4] = {tk::attr::AppAuthor, tk::attr::AppVersion, tk::attr::AppCopyright,
                              tk::attr::AppDescription};
    for (int i = 0; i < 4; i++)
        if (info.texts[i + 1][0]) tags.push_back({textTags[i], reinterpret_cast<Word>(info.texts[i + 1])});
    tags.push_back({tk::attr::AppBase, reinterpret_cast<Word>(base.c_str())});
    tags.push_back({tk::attr::AppUseCommodities, 0});
    if (!fl.paletteScreen) tags.push_back({tk::attr::AppUseRexx, 0});
    FlRecord *app = fl_registry.application;
    for (const KsTagItem *t = app ? app->tags : nullptr; t && t->tag; t++) tags.push_back({t->tag, t->data});
    for (FlRecord *window = fl_registry.windows; window; window = window->next)
        tags.push_back({tk::attr::AppWindow, reinterpret_cast<Word>(window->object)});
    tags.push_back({fl_tag::ApplicationEnd, 0});
    tags.push_back({tk::kTagDone, 0});
    tk::Object *object = tk::newObject("Application.mui", tags.data());
    if (!object) {
        for (FlRecord *window = fl_registry.windows; window; window = window->next) fl_forget_objects(window);
        return fl_error_with_string(FL_ERR_CREATE_OBJECT, "Application");
    }
    if (!app) {
        // The registry keeps the object through an application record of its own.
        app = fl_new_record(fl_class_of_kind(FL_KIND_APPLICATION));
        if (!app) {
            tk::disposeObject(object);
            for (FlRecord *window = fl_registry.windows; window; window = window->next) fl_forget_objects(window);
            return KS_ERR_MEMORY;
        }
        fl_registry.application = app;
    }
    app->object = object;
    return 0;
}

void open_windows(bool withParent)
{
    for (FlRecord *window = fl_registry.windows; window; window = window->next) {
        if (has_parent(window) != withParent) continue;
        if (const KsTagItem *open = fl_tag_item(window, tk::attr::WinOpen))
            tk::set(window->object, tk::attr::WinOpen, open->data);
    }
}

// The windows' trees first, then the menus, menu bars and accelerators in use.
void install_notifications()
{
    for (FlRecord *window = fl_registry.windows; window; window = window->next) fl_install_notifications(window);
    for (FlDynamicNode *node = fl_registry.dynamics; node; node = node->next)
        if (node->record->useState != FL_DETACHED) fl_install_notifications(node->record);
}

// Reads the description and builds its dynamic objects and windows: every
// value the reading kept for the build has been used then, so its memory goes
// back before the application and its windows open, which take the room.
int read_and_build(const char *xml)
{
    FlReadingMemory memory;
    if (int err = fl_parse_description(xml, FL_KIND_ROOT)) return err;
    bool anyWindow = false;
    for (FlRecord *window = fl_registry.windows; window; window = window->next)
        if (!fl_class_is(window->classRow, FL_TRAIT_DIALOG)) anyWindow = true;
    if (!anyWindow) return fl_error(FL_ERR_NEED_WINDOW);
    for (FlDynamicNode *node = fl_registry.dynamics; node; node = node->next) {
        FlRecord *record = node->record;
        if (fl_class_is(record->classRow, FL_TRAIT_APPLICATION_PART))
            if (int err = fl_build_dynamic(record)) return err;
    }
    for (bool withParent : {false, true})
        for (FlRecord *window = fl_registry.windows; window; window = window->next) {
            if (has_parent(window) != withParent) continue;
            if (withParent)
                if (int err = check_parent(window)) return err;
            if (int err = fl_build_window(window)) return err;
        }
    return 0;
}

int create_app(const char *xml)
{
    if (int err = read_and_build(xml)) return err;
    if (int err = build_application()) return err;
    install_notifications();
    open_windows(false);
    open_windows(true);
    fl_upcalls.registerEventHooks();
    return 0;
}

} // namespace

int fl_create_app(const char *xml)
{
    fl_free_everything();
    if (int err = create_app(xml)) {
        fl_free_everything();
        return err;
    }
    return 0;
}

FL_COMMAND(CreateApp)
{
    if (int err = fl_check_required()) return err;
    size_t length;
    const char *xml = fl_script().checkString(state, 1, &length);
    return fl_create_app(xml);
}
