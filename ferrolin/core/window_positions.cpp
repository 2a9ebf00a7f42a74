// The functions of the window position and size names with a number
// ("Screen:n", "Delta:n"), which the window's attribute table names.
#include "vocabulary.h"

int32_t fl_screen_position(int32_t n) { return int32_t(uint32_t(-200) - uint32_t(n)); }
int32_t fl_delta_position(int32_t n) { return int32_t(uint32_t(-3) - uint32_t(n)); }
