// Reading the version out of an add-on class's version text.
#include "class_version.h"

#include <cstring>
#include <string>

namespace {

// Reads the run of decimal digits at *p and leaves *p on the first character after them; with no
// digit at *p it returns 0 and *p stays where it was.
long decimal(const char **p)
{
    long value = 0;
    while (**p >= '0' && **p <= '9') value = value * 10 + (*(*p)++ - '0');
    return value;
}

} // namespace

bool fl_check_class_version(const char *text, const char *versionTag, int minVersion, int minRevision)
{
    if (!text || !versionTag) return false;
    // The marker is "$" followed by the tag, and std::strstr finds only its first occurrence in
    // the text.
    const std::string marker = std::string("$") + versionTag;
    const char *at = std::strstr(text, marker.c_str());
    if (!at) return false;
    const char *p = at + marker.size();
    while (*p == ' ' || *p == '\t') p++;
    const long version = decimal(&p);
    long revision = 0;
    // A revision is read only after a ".": with "26.17" this gives version 26 and revision 17, and
    // with "26" the revision stays 0.
    if (*p == '.') {
        p++;
        revision = decimal(&p);
    }
    // With a minimum of 26.9 and the text "26.17", the versions are equal and 17 >= 9, so the
    // check passes.
    return version > minVersion || (version == minVersion && revision >= minRevision);
}
