// Menu items as the description gives them: Toggle and Radio items tick and
// untick (radio items of one menu exclude each other), a combination
// shortcut is shown as written.
#pragma once

#include "../core/records.h"
#include "toolkit/taglist.h"

#include <string>
#include <vector>

// Adds to a menu item's creation tags what its Type and Shortcut ask for.
// `keep` holds the shown shortcut text until the item is made. True when
// the shortcut is a command string (shown as written, its keys bound on the
// window), so no underscore in the title may replace it.
bool fl_prepare_menu_item(FlRecord *item, std::vector<tk::TagItem> *tags, std::string *keep);
