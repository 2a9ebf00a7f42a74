// The widget layer works in the host's system character set.
#include "plugin.h"
#include "toolkit_link.h"

#include "toolkit/charset.h"

#include <cstring>

void fl_use_system_charset()
{
    const char *charset = nullptr;
    // The host writes the charset's name through the pointer held in the first tag's data, and the
    // zero tag ends the query.
    KsTagItem query[2] = {{KS_INFO_SYSTEM_CHARSET, reinterpret_cast<uintptr_t>(&charset)}, {0, 0}};
    // A missing query service, an answer other than 1 or a null name all leave the widget layer on
    // Latin-1.
    const bool answered = fl_system().queryInfo && fl_system().queryInfo(query) == 1 && charset;
    fl.systemUtf8 = answered && std::strcmp(charset, KS_CHARSET_UTF8) == 0;
    tk::setSystemCharset(fl.systemUtf8 ? tk::Charset::Utf8 : tk::Charset::Latin1);
}
