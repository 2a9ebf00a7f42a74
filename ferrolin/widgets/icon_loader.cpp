// What later work builds answers clearly until then: icons.
#include "text_codes.h"

// No icon loader yet: an IconFile attribute carries no icon.
void *fl_load_icon(const char *) { return nullptr; }
