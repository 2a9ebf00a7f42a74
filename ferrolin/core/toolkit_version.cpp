// The widget layer's version, which decides what the plugin may ask of it.
#include "toolkit_link.h"

#include "toolkit/versions.h"

void fl_toolkit_version(int *version, int *revision)
{
    *version = tk::version();
    *revision = tk::revision();
}
