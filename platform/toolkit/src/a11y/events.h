// The events clients are told: changes the base's hooks noted since the last
// pump, and the windows, the active window and the focus compared with what
// was last told.
#pragma once

#include <atk/atk.h>

namespace tk {

void reportChanges();
// Tells clients that `accessible` has the keyboard now.
void tellFocused(AtkObject *accessible);
// Forgets the active window and the focus last told, so the next pump tells
// them anew (a requester that had the keyboard went).
void forgetToldFocus();

} // namespace tk
