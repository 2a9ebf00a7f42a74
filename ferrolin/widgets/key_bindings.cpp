// Key bindings of accelerator items and of menu items whose shortcut is a
// combination: each is a notification on the window's input-event attribute
// for exactly one key string, which the window fires when those keys are
// pressed, and which delivers the item's event. A command key binding is
// made twice, once for each command key.
#include "key_bindings.h"

#include "../core/class_registry.h"
#include "../core/plugin.h"
#include "../core/tags.h"
#include "toolkit/attributes.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"

#include <cstring>
#include <set>

namespace {

using tk::Word;

// The accelerator item's modifier flags.
constexpr uint32_t kModCtrl = 1, kModCmd = 2, kModAlt = 4, kModShift = 8;

// Key strings stay readable for as long as a window may hold a binding to
// them: one copy of each distinct string for the process.
const char *kept(const std::string &keys)
{
    static std::set<std::string> strings;
    return strings.insert(keys).first->c_str();
}

bool same(const std::string &a, const char *b) { return fl_runtime().compareNoCase(a.c_str(), b) == 0; }

std::string right_command_form(const std::string &keys)
{
    std::string right = keys;
    const size_t at = right.find("lcommand");
    if (at != std::string::npos) right.replace(at, 8, "rcommand");
    return right;
}

// The window record an item serves: up through the menus, menu bar or accelerator to the window that took it.
FlRecord *window_of(FlRecord *item)
{
    for (FlRecord *r = item; r; r = r->parent ? r->parent : r->owner)
        if (r->classRow == FL_CLASS_WINDOW || r->classRow == FL_CLASS_DIALOG) return r;
    return nullptr;
}

void bind(FlRecord *window, const std::string &keys, FlNotification *n)
{
    const FlRecord *app = fl_registry.application;
    if (!app || !app->object || !window->object || keys.empty()) return;
    const Word message[] = {tk::method::Notify,
                            tk::attr::WinInputEvent,
                            reinterpret_cast<Word>(kept(keys)),
                            reinterpret_cast<Word>(app->object),
                            2,
                            tk::method::AppReturnID,
                            reinterpret_cast<Word>(n),
                            0};
    tk::doMethodA(window->object, message);
}

} // namespace

bool fl_read_menu_shortcut(const char *text, FlMenuShortcut *out)
{
    if (!text || std::strlen(text) < 2) return false;
    std::string keys = "-repeat ";
    out->shown.clear();
    bool command = false, onlyCtrlAndKeys = true;
    std::string last;
    for (const char *p = text;;) {
        // A token ends at the next "+", or where no "+" follows, at the next "-".
        const char *end = std::strchr(p, '+');
        if (!end) end = std::strchr(p, '-');
        const std::string token = end ? std::string(p, size_t(end - p)) : std::string(p);
        if (same(token, "ctrl")) {
            keys += "lcommand ";
            out->shown += "Cmd";
            command = true;
        } else if (same(token, "rawctrl")) {
            keys += "control ";
            out->shown += "Ctrl";
            onlyCtrlAndKeys = false;
        } else if (token.size() == 1) {
            keys += char(fl_runtime().toLower(static_cast<unsigned char>(token[0])));
            keys += ' ';
            out->shown += char(fl_runtime().toUpper(static_cast<unsigned char>(token[0])));
            last = token;
        } else {
            keys += token + " ";
            out->shown += token;
            onlyCtrlAndKeys = false;
        }
        if (!end) break;
        out->shown += "+";
        p = end + 1;
    }
    out->keys.clear();
    out->toolkitKey = onlyCtrlAndKeys && command && !last.empty();
    if (out->toolkitKey) {
        // Ctrl and a key: the toolkit's own menu shortcut, that key in upper case.
        out->shown = std::string(1, char(fl_runtime().toUpper(static_cast<unsigned char>(last[0]))));
        return true;
    }
    keys.pop_back();
    out->keys.push_back(keys);
    if (keys.find("lcommand") != std::string::npos) out->keys.push_back(right_command_form(keys));
    return true;
}

std::vector<std::string> fl_accelerator_key_strings(const FlRecord *item)
{
    const char *key = reinterpret_cast<const char *>(fl_tag_data(item, fl_tag::AcceleratorItemText));
    if (!key || !*key) return {};
    const uint32_t mod = uint32_t(fl_tag_data(item, fl_tag::AcceleratorItemMod));
    std::string keys = "-repeat ";
    if (mod & kModCtrl) keys += "control ";
    if (mod & kModAlt) keys += "alt ";
    if (mod & kModShift) keys += "shift ";
    if (mod & kModCmd) keys += "lcommand ";
    if (std::strlen(key) == 1)
        keys += char(fl_runtime().toLower(static_cast<unsigned char>(key[0])));
    else if (fl_runtime().compareNoCase(key, "enter") == 0)
        keys += "numpad enter";
    else
        keys += key;
    std::vector<std::string> all{keys};
    if (mod & kModCmd) all.push_back(right_command_form(keys));
    return all;
}

void fl_bind_item_keys(FlNotification *n)
{
    FlRecord *item = n->element;
    if (!n->row) return;
    std::vector<std::string> keys;
    if (item->classRow == FL_CLASS_ACCELERATOR_ITEM && n->row->tag == fl_tag::AcceleratorItemPressed) {
        keys = fl_accelerator_key_strings(item);
    } else if (item->classRow == FL_CLASS_MENU_ITEM && n->row->tag == tk::attr::ItemTrigger) {
        FlMenuShortcut shortcut;
        if (!fl_read_menu_shortcut(reinterpret_cast<const char *>(fl_tag_data(item, tk::attr::ItemShortcut)),
                                   &shortcut) ||
            shortcut.toolkitKey)
            return; // the toolkit's own shortcut picks the item as the menu does
        keys = shortcut.keys;
    } else {
        return;
    }
    if (FlRecord *window = window_of(item))
        for (const std::string &k : keys) bind(window, k, n);
}
