// The widget layer works in the host's system character set.
#include "plugin.h"
#include "toolkit_link.h"

#include "toolkit/charset.h"

void fl_use_system_charset() { fl.systemUtf8 = tk::useHostCharset(&fl_system()) == tk::Charset::Utf8; }
