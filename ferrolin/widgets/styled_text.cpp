// Style codes of the texts of a Textview and a Texteditor, on the way in and out.
#include "styled_text.h"

#include "../core/class_registry.h"
#include "../core/plugin.h"
#include "../core/text_encoding.h"
#include "text_codes.h"
#include "toolkit/attributes.h"
#include "toolkit/editor.h"

namespace {

} // namespace

bool fl_is_styled_text(int classRow, uint32_t tag)
{
    return (classRow == FL_CLASS_TEXTVIEW && tag == tk::attr::FloattextText) ||
           (classRow == FL_CLASS_TEXTEDITOR && tag == tk::attr::EditorContents);
}

int fl_carry_styles(char **text)
{
    char *carried = fl_carry_line_styles(*text);
    if (!carried) {
        // A code the widget cannot show: it gets no text (an empty one).
        carried = fl_copy_text("", 0, "fmtstringbuf");
        if (!carried) return KS_ERR_MEMORY;
    }
    if (*text) fl_system().freeMem(*text);
    *text = carried;
    return 0;
}

int fl_push_styled_text(ScriptState *state, const char *text)
{
    char *normal = fl_normalize_styled_text(text);
    if (!normal) return 0;
    const int pushed = fl_push_text(state, normal);
    fl_system().freeMem(normal);
    return pushed;
}
