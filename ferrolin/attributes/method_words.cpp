// Short method messages the plugin sends from its own code.
#include "methods.h"

#include "toolkit/object.h"

#include <cstdio>

namespace {

// Room of the message buffer: 31 words, the method id included.
constexpr int kMaxWords = 31;

} // namespace

uintptr_t fl_do_method_words(tk::Object *object, int count, const uintptr_t *words)
{
    if (count > kMaxWords) {
        std::fputs("**** DO METHOD BUFFER OVERRUN!\n", stderr);
        return 0;
    }
    tk::Word message[kMaxWords + 1] = {};
    for (int i = 0; i < count; i++) message[i] = words[i];
    return tk::doMethodA(object, message);
}
