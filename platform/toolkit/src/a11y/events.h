// The events clients are told: changes the base's hooks noted since the last
// pump, and the windows, the active window and the focus compared with what
// was last told.
#pragma once

namespace tk {

void reportChanges();

} // namespace tk
