// Keys bound on a window for accelerator items and menu item shortcuts that
// combine keys, and the shortcut text a menu item then shows.
#pragma once

#include "../core/records.h"

#include <string>
#include <vector>

// A menu item's combination shortcut ("Ctrl+Shift+S", "RawCtrl+Q") read
// token by token: the window's key string(s) and the text the menu shows.
struct FlMenuShortcut {
    bool toolkitKey;               // only Ctrl and one key: the toolkit's own shortcut, `shown` is that key
    std::string shown;             // "Cmd+Shift+S", "Ctrl+Q", or the one key
    std::vector<std::string> keys; // "-repeat lcommand shift s" and its rcommand form, or one string
};
// False for a text that is no combination (empty or a single character).
bool fl_read_menu_shortcut(const char *text, FlMenuShortcut *out);

// The key string(s) of an accelerator item: its words in order, the key, and
// for Cmd the same with the right command key. Empty without a key.
std::vector<std::string> fl_accelerator_key_strings(const FlRecord *item);

// Binds the keys of a menu item's combination shortcut or of an accelerator
// item on the window they serve, delivering the notification `n` (the item's
// Selected or Pressed); any other notification binds nothing, and so does an
// item that serves no window.
void fl_bind_item_keys(FlNotification *n);
