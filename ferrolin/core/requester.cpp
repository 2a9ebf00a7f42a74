// The message requester and the Request command.
#include "requester.h"

#include "commands.h"
#include "plugin.h"
#include "records.h"
#include "text_encoding.h"
#include "toolkit/requester.h"

#include <cstring>
#include <strings.h>

namespace {

// One row of the icon table: a name and the code passed to the requester for it.
struct IconRow {
    const char *name;
    uint32_t code;
};
// Icon names (any case) and the codes the requester takes; other names give 0.
const IconRow kIcons[] = {
    {"none", 0x7FFFFFFF}, {"information", 1}, {"question", 2}, {"warning", 3}, {"error", 4}, {nullptr, 0},
};

uint32_t icon_code(const char *name)
{
    // Walks the table until the null-named row, so an unknown name such as "help" falls through to
    // 0; strcasecmp makes "Warning" and "WARNING" both give 3.
    for (const IconRow *row = kIcons; row->name; row++)
        if (strcasecmp(row->name, name) == 0) return row->code;
    return 0;
}

// The texts a Request call converted to the system character set, freed with it.
struct Converted {
    // Pointers to the converted copies, in the order add made them; count is how many the
    // destructor must free.
    char *texts[4] = {};
    int count = 0;
    ~Converted()
    {
        for (int i = 0; i < count; i++) fl_system().freeMem(texts[i]);
    }
    // The text as the widget layer takes it; false when out of memory.
    bool add(const char **text)
    {
        // No copy is made when the script is not in UTF-8 mode or the text is plain ASCII, so
        // *text stays the script's own string and nothing is added to free.
        if (!fl.utf8 || !fl_has_high_bytes(*text)) return true;
        char *copy = fl_utf8_to_system(*text, std::strlen(*text));
        // On failure *text is left as it was and the caller reports out of memory.
        if (!copy) return false;
        *text = texts[count++] = copy;
        return true;
    }
};

} // namespace

int fl_show_requester(const char *title, const char *body, const char *buttons, const char *icon, int *button)
{
    const size_t length = std::strlen(body);
    // Twice the length plus the terminator covers the worst case of a body made only of "%": "%%"
    // becomes "%%%%" in 5 bytes.
    char *doubled = static_cast<char *>(fl_system().allocMem(length * 2 + 1, 0, "reqbody"));
    if (!doubled) return KS_ERR_MEMORY;
    char *out = doubled;
    for (const char *p = body; *p; p++) {
        *out++ = *p;
        if (*p == '%') *out++ = '%';
    }
    *out = 0;
    // Without an application record the requester is shown with a null parent.
    const FlRecord *app = fl_registry.application;
    *button = int(
        tk::messageRequest(app ? app->object : nullptr, nullptr, title, buttons, icon_code(icon), doubled, nullptr, 0));
    fl_system().freeMem(doubled);
    // Returns 0 once the requester has run; the pressed button reaches the caller only through
    // `button`.
    return 0;
}

FL_COMMAND(Request)
{
    if (int err = fl_check_required()) return err;
    size_t length;
    const char *title = fl_script().checkString(state, 1, &length);
    const char *body = fl_script().checkString(state, 2, &length);
    const char *buttons = fl_script().checkString(state, 3, &length);
    // A missing fourth argument gives "information", which maps to code 1.
    const char *icon = fl_script().optString(state, 4, "information", &length);
    Converted converted;
    // The || chain stops at the first failed conversion; the destructor of `converted` still frees
    // the copies already made.
    if (!converted.add(&title) || !converted.add(&body) || !converted.add(&buttons) || !converted.add(&icon))
        return KS_ERR_MEMORY;
    // An empty title is replaced by the host's application title, asked for through a one-item tag
    // list ended by {0, 0}; a reply other than 1, or a null or empty title, keeps the empty one.
    if (!*title) {
        const char *appTitle = nullptr;
        const KsTagItem query[] = {{KS_INFO_APP_TITLE, reinterpret_cast<uintptr_t>(&appTitle)}, {0, 0}};
        if (fl_system().queryInfo(query) == 1 && appTitle && *appTitle) {
            title = appTitle;
            if (!converted.add(&title)) return KS_ERR_MEMORY;
        }
    }
    int button = 0;
    // A failure is returned before anything is pushed, so the script gets the error instead of a
    // button.
    if (int err = fl_show_requester(title, body, buttons, icon, &button)) return err;
    fl_script().pushInteger(state, button);
    // One result on the script stack: the pressed button's number.
    return 1;
}
