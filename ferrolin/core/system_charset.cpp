// The widget layer works in the host's system character set.
#include "plugin.h"
#include "toolkit_link.h"

#include "toolkit/charset.h"


void fl_use_system_charset()
{
    const char *charset = nullptr;
    KsTagItem query[2] = {{KS_INFO_SYSTEM_CHARSET, reinterpret_cast<uintptr_t>(&charset)}, {0, 0}};
    if (fl_system().queryInfo(query) != 1) charset = nullptr;
    tk::setSystemCharset(tk::charsetNamed(charset));
    fl.systemUtf8 = tk::systemCharset() == tk::Charset::Utf8;
}
