// The system character set as the host names it: the one query every module
// of the process makes (the GUI plugin and the robot).
#include "kestrune.h"
#include "text/charset.h"
#include "toolkit/charset.h"

namespace tk {

Charset useHostCharset(const KsSystemServices *system)
{
    const char *name = nullptr;
    KsTagItem query[2] = {{KS_INFO_SYSTEM_CHARSET, reinterpret_cast<uintptr_t>(&name)}, {0, 0}};
    if (!system || !system->queryInfo || system->queryInfo(query) != 1) name = nullptr;
    setSystemCharset(charsetNamed(name));
    return systemCharset();
}

} // namespace tk
