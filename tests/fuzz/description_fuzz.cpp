// Fuzzes GUI descriptions: each input is the XML text of a CreateApp, run on the plugin's own
// code with a recording host. Every input must end in success or a clean error, with
// everything freed again (the fuzzer's leak check runs after each input).
#include "../../ferrolin/core/plugin.h"
#include "../../ferrolin/core/records.h"
#include "../../ferrolin/description/construction.h"
#include "../../ferrolin/description/record_freeing.h"
#include "../../ferrolin/frame/entries.h"
#include "../ferrolin/fake_host.h"

#include <cstdint>
#include <string>

namespace {

FakeHost &host()
{
    static FakeHost h;
    static bool started = false;
    if (!started) {
        started = true;
        fake = &h;
        h.charset = KS_CHARSET_UTF8;
        h.init(10, 0);
        InitLibrary(nullptr);
        RequirePlugin(nullptr, 10, 0, 0, nullptr);
    }
    return h;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    host();
    // A script string ends at its first zero byte.
    const std::string xml(reinterpret_cast<const char *>(data), size);
    fl_create_app(xml.c_str());
    fl_free_everything();
    return 0;
}
