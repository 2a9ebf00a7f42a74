#include "text/words.h"

#include <algorithm>

namespace tk {

void wordAround(const PangoLogAttr *attrs, long length, long position, long *from, long *to)
{
    *from = *to = position;
    if (length <= 0) return;
    // The character clicked: the one after the position, or before it at the end of a word.
    long k = std::min(position, length - 1);
    if (k > 0 && attrs[k].is_word_end && !attrs[k].is_word_start) --k;
    long a = k, b = k + 1;
    while (a > 0 && !attrs[a].is_word_start) --a;
    while (b < length && !attrs[b].is_word_end) ++b;
    if (!attrs[a].is_word_start) return;
    for (long c = a + 1; c <= k; ++c)
        if (attrs[c].is_word_end) return; // between words
    *from = a;
    *to = b;
}

long wordEdge(const PangoLogAttr *attrs, long length, long position, bool forward)
{
    long c = position;
    if (forward) {
        ++c;
        while (c < length && !attrs[c].is_word_end) ++c;
        return std::min(c, length);
    }
    --c;
    while (c > 0 && !attrs[c].is_word_start) --c;
    return std::max(c, 0L);
}

} // namespace tk
