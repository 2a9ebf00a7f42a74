// The balance handle (balance.cpp): whether it stands between two widgets.
#pragma once

#include "toolkit/object.h"

namespace tk {

// True when the balance has a widget taking part on each side in its group:
// only then is it shown and laid out.
bool balanceHasSides(Object *object);

} // namespace tk
