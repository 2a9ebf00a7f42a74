/*
 * Implements the Texteditor's script methods by turning character offsets into the editor's
 * (column, line) positions with EditorPositionOf, and positions back into offsets with
 * EditorOffsetOf, around the editor's block methods. Mark, GetText and the style methods read
 * their offsets from message words 1 and 2. GetSelection and GetXY push two numbers each as
 * results. GetText passes the exported block through fl_normalize_styled_text before pushing it.
 * Every style call, and every script-set text not made quiet by a NoNotify item, sets
 * EditorHasChanged.
 */
#include "texteditor.h"

#include "method_handlers.h"
#include "text_codes.h"

#include "../core/method_call.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/tags.h"
#include "toolkit/attributes.h"
#include "toolkit/editor.h"
#include "toolkit/object.h"

namespace {

using tk::SWord;
using tk::Word;

struct XY {
    SWord x, y;
};

// Message word n read as a signed 32-bit number, so a word holding -1 gives -1. Word 0 is the
// method id and the arguments start at word 1.
int32_t argument(const FlMethodCall *call, int n) { return int32_t(intptr_t(call->message[n])); }

XY position_of(tk::Object *editor, int32_t offset)
{
    const Word packed = tk::doMethod(editor, tk::method::EditorPositionOf, Word(SWord(offset)));
    return XY{SWord(packed & 0xFFFF), SWord(packed >> 16)};
}

int32_t offset_of(tk::Object *editor, XY at)
{
    return int32_t(tk::doMethod(editor, tk::method::EditorOffsetOf, Word(at.x), Word(at.y)));
}

} // namespace

int fl_texteditor_mark(FlMethodCall *call, bool *)
{
    tk::Object *editor = call->record->object;
    const int32_t start = argument(call, 1), end = argument(call, 2);
    // A start of -1 marks everything, an end of -1 nothing.
    XY a{0, 0}, b{0, -1};
    // Both offsets -1 fail both tests and keep the defaults, so they mark everything. Only an end
    // of -1 with a real start swaps to the "nothing" pair.
    if (end == -1 && start != -1) {
        a = XY{0, -1};
        b = XY{0, 0};
    } else if (start != -1) {
        a = position_of(editor, start);
        b = position_of(editor, end);
    }
    tk::doMethod(editor, tk::method::EditorMark, Word(a.x), Word(a.y), Word(b.x), Word(b.y));
    return 0;
}

int fl_texteditor_get_selection(FlMethodCall *call, bool *)
{
    tk::Object *editor = call->record->object;
    SWord x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // A false result means no block is marked, and the script gets -1 and -1.
    if (!tk::doMethod(editor, tk::method::EditorBlockInfo, &x1, &y1, &x2, &y2)) {
        fl_method_push_number(call, -1);
        fl_method_push_number(call, -1);
        return 0;
    }
    fl_method_push_number(call, offset_of(editor, XY{x1, y1}));
    fl_method_push_number(call, offset_of(editor, XY{x2, y2}));
    return 0;
}

int fl_texteditor_get_text(FlMethodCall *call, bool *)
{
    tk::Object *editor = call->record->object;
    const XY a = position_of(editor, argument(call, 1)), b = position_of(editor, argument(call, 2));
    const char *exported = reinterpret_cast<const char *>(
        tk::doMethod(editor, tk::method::EditorExport, Word(a.x), Word(a.y), Word(b.x), Word(b.y)));
    // A null export counts as an empty text. The normalized copy is host memory, freed once it has
    // been pushed; the push's error is returned.
    char *normal = fl_normalize_styled_text(exported ? exported : "");
    if (!normal) return KS_ERR_MEMORY;
    const int err = fl_method_push_text(call, normal);
    fl_system().freeMem(normal);
    return err;
}

// SetBold, SetItalic, SetUnderline (start, end, style bit, on) and SetColor
// (start, end, 1, colour): the block style operation, then HasChanged.
int fl_texteditor_style(FlMethodCall *call, bool *)
{
    tk::Object *editor = call->record->object;
    const XY a = position_of(editor, argument(call, 1)), b = position_of(editor, argument(call, 2));
    const Word bits = call->message[3];
    Word value = call->message[4];
    // Only the low 24 bits are the colour, and the top byte is forced to 0xFF. For example,
    // 0x123456 becomes 0xFF123456.
    if (call->message[0] == fl_method::TexteditorSetColor) value = (value & 0xFFFFFF) | 0xFF000000u;
    tk::doMethod(editor, tk::method::EditorBlockStyle, Word(a.x), Word(a.y), Word(b.x), Word(b.y), bits, value);
    tk::set(editor, tk::attr::EditorHasChanged, 1);
    return 0;
}

int fl_texteditor_get_xy(FlMethodCall *call, bool *)
{
    const XY at = position_of(call->record->object, argument(call, 1));
    fl_method_push_number(call, int32_t(at.x));
    fl_method_push_number(call, int32_t(at.y));
    return 0;
}

void fl_texteditor_after_set(FlRecord *record, const tk::TagItem *list)
{
    bool quiet = false;
    // A NoNotify item affects only the items after it. A Text item placed before it still marks
    // the editor changed, and a null list does nothing.
    for (const tk::TagItem *t = list; t && t->tag != tk::kTagDone; t++) {
        if (t->tag == tk::attr::NoNotify) quiet = t->data != 0;
        if (t->tag == tk::attr::EditorContents && !quiet && record->object)
            tk::set(record->object, tk::attr::EditorHasChanged, 1);
    }
}
