// The DropFile report of a drop target.
#include "file_drops.h"

#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/tags.h"
#include "places.h"
#include "toolkit/input.h"
#include "toolkit/notify.h"
#include "toolkit/object.h"

#include <algorithm>
#include <cstring>

namespace {

// The longest path, in bytes, that a drop keeps; longer paths are cut to this length.
constexpr size_t kMaxDropPath = 1024;

char *file_list(const tk::DropMessage &drop)
{
    // The count starts at 1 for the zero byte that ends the list, and each path adds one byte for
    // its own end. For "a.txt" and "b" that makes 1 + 6 + 2 = 9 bytes.
    size_t total = 1;
    for (const std::string &f : drop.files) total += std::min(f.size(), kMaxDropPath) + 1;
    auto *list = static_cast<char *>(fl_system().allocMem(total, 1, "droplist"));
    if (!list) return nullptr;
    char *at = list;
    for (const std::string &f : drop.files) {
        const size_t n = std::min(f.size(), kMaxDropPath);
        std::memcpy(at, f.data(), n);
        at += n + 1;
    }
    return list;
}

} // namespace

void fl_post_drop(FlRecord *record, tk::Object *object, const tk::DropMessage *drop)
{
    if (!record || !drop) return;
    // Only the first DropFile notification of the record gets the list; the loop returns after it.
    for (FlNotification *n = record->notifications; n; n = n->next) {
        if (!n->row || n->row->tag != fl_tag::DropFile) continue;
        char *list = file_list(*drop);
        // If the allocation fails, the previous list stays with the notification and nothing is
        // pulsed.
        if (!list) return;
        if (n->fileList) fl_system().freeMem(n->fileList);
        n->fileList = list;
        // The drop place is kept with the notification and sent with the pulse.
        n->extra = FlPointPlace{int32_t(drop->x), int32_t(drop->y)}.pack();
        tk::pulse(object, fl_tag::DropFile, n->extra);
        return;
    }
}
