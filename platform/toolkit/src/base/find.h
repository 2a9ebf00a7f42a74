// Finding objects inside the library: by the name their owner gave them, and
// the visible text of a label that finding by label compares.
#pragma once

#include "toolkit/find.h"

#include <string>

namespace tk {

// The oldest live object with that name, or null.
Object *findByName(const char *name);
// The visible text of a label, title or content: escape codes and the first
// shortcut underscore removed.
std::string visibleText(const char *text);
// Whether `shown` reads as `wanted` once both are stripped to their visible text.
bool showsText(const char *shown, const char *wanted);

} // namespace tk
