// Finding objects as a person or a test refers to them: by the name their
// owner gave them, windows by name or title, widgets by the text they show.
#pragma once

#include "toolkit/api.h"

#include <vector>

namespace tk {

struct Object;

// Gives an object a name (the GUI plugin gives each object its id).
TK_API void setName(Object *object, const char *name);
// A window by name, else by title; null when none.
TK_API Object *findWindow(const char *nameOrTitle);
// The first object, parents first, under `root` whose visible label is
// `label` (formatting codes and shortcut underscores ignored).
TK_API Object *findByLabel(Object *root, const char *label);
// Every application of the layer, whichever module made it, in the order
// they were made.
TK_API std::vector<Object *> applications();

} // namespace tk
