// A widget's context menu reports the picked item's identifier through the
// widget's one "__ContextMenu" event (the items themselves stay silent).
#pragma once

#include "../core/records.h"

// Installs a widget's "__ContextMenu" notification: a pick in its context
// menu keeps a copy of the picked item's identifier ("(none)" for an item
// without one) with the notification and delivers it.
void fl_install_context_menu(FlNotification *n);
// The identifier of the item picked last in the context menu `n` reports, or null.
const char *fl_context_menu_pick(const FlNotification *n);
