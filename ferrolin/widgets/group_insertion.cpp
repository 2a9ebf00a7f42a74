// Prepend and Insert of groups on toolkits older than version 20, which
// cannot put a new child anywhere but at the end: the child is appended,
// then the group is told the order of its children with the child moved.
#include "method_handlers.h"

#include "../core/method_call.h"
#include "../core/plugin.h"
#include "../core/toolkit_link.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"

#include <algorithm>

namespace {

using tk::Word;

bool toolkit_inserts()
{
    int version = 0, revision = 0;
    fl_toolkit_version(&version, &revision);
    return version >= 20;
}

// Appends the child and moves it behind `previous` (null: to the front).
// Without memory for the order the child stays at the end.
void insert_by_sorting(tk::Object *group, tk::Object *child, tk::Object *previous)
{
    if (!tk::doMethod(group, tk::method::AddMember, child)) return;
    const size_t n = group->children.size();
    auto *sortbuf = static_cast<Word *>(fl_system().allocMem(sizeof(Word) * (n + 2), 1, "sortbuf"));
    if (!sortbuf) return;
    sortbuf[0] = tk::method::GroupSort;
    Word *order = sortbuf + 1;
    for (size_t i = 0; i < n; i++) order[i] = reinterpret_cast<Word>(group->children[i]);
    size_t at = 0;
    if (previous) {
        const long index = tk::childIndex(group, previous);
        at = index >= 0 && index < long(n) - 1 ? size_t(index) + 1 : n - 1;
    }
    std::rotate(order + at, order + n - 1, order + n); // the last one to `at`, the others keep their order
    tk::doMethodA(group, sortbuf);
    fl_system().freeMem(sortbuf);
}

int insert(FlMethodCall *call, bool *handled, tk::Object *previous)
{
    if (toolkit_inserts()) {
        *handled = false;
        return 0;
    }
    insert_by_sorting(fl_method_target(call->record), reinterpret_cast<tk::Object *>(call->message[1]), previous);
    return 0;
}

} // namespace

int fl_group_prepend(FlMethodCall *call, bool *handled) { return insert(call, handled, nullptr); }

int fl_group_insert(FlMethodCall *call, bool *handled)
{
    return insert(call, handled, reinterpret_cast<tk::Object *>(call->message[2]));
}
