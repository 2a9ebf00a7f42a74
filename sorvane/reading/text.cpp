// The text of a loaded page: character count, text ranges, character boxes
// and origins, hit tests, range rectangles and the text inside a rectangle.
// Every command needs the page's text (LoadPage with loadtext).
#include "../frame/commands.h"
#include "../frame/fields.h"
#include "../frame/plugin.h"
#include "document.h"
#include "strings.h"

namespace {

// Reads idx and len (arguments 3 and 4) and checks them against the characters of the
// page as `count` counts them; a len of -1 means up to the end. Compared so that no sum
// can overflow, whatever the script passed.
int read_range(ScriptState *state, const SvPage *node, const SvDocument *doc, int (*count)(engine::Handle),
               int64_t *idx, int64_t *len)
{
    *idx = sv_script().checkInteger(state, 3);
    *len = sv_script().checkInteger(state, 4);
    int n = count(node->textPage);
    if (n <= 0 || *idx < 0 || *idx >= n) return sv_unless_lost(doc, sv_error(SV_ERR_CHAR_RANGE));
    if (*len == -1) *len = n - *idx;
    if (*len <= 0 || *len > n - *idx) return sv_error(SV_ERR_CHAR_RANGE);
    return 0;
}

// Reads the arguments after id and page of a command that takes left, top, right, bottom.
struct Box {
    double left, top, right, bottom;
};

Box read_box(ScriptState *state, int first)
{
    const KsScriptServices &s = sv_script();
    return {s.checkNumber(state, first), s.checkNumber(state, first + 1), s.checkNumber(state, first + 2),
            s.checkNumber(state, first + 3)};
}

// Pushes the text the engine writes into a buffer of `units` UTF-16 units and a
// terminator: `fill` answers how many units it wrote (the terminator counted, at most
// `units`). Four bytes per unit: room for the longest UTF-8 sequence and the converter's
// margin.
template <typename Fill> int push_text(ScriptState *state, const SvDocument *doc, int64_t units, Fill fill)
{
    size_t bytes = size_t(units + 1) * 4;
    auto *buffer = static_cast<unsigned short *>(sv_system().allocMem(bytes, 0, "buf"));
    if (!buffer) return KS_ERR_MEMORY;
    int got = fill(buffer);
    int err = 0;
    if (got > 0)
        err = sv_push_utf16le(state, buffer, size_t(got) * 2, bytes, "outbuf");
    else
        sv_script().pushString(state, "");
    sv_system().freeMem(buffer);
    return err ? err : sv_unless_lost(doc, 1);
}

} // namespace

// len=pdf.GetPageLen(id,page)
int sv_GetPageLen(ScriptState *state)
{
    SvDocument *doc;
    SvPage *node;
    int err = sv_lookup_page(state, 1, 2, true, &doc, &node);
    if (err) return err;
    sv_script().pushInteger(state, engine::FPDFText_CountTextChars(node->textPage));
    return sv_unless_lost(doc, 1);
}

// t$=pdf.GetText(id,page,idx,len)
int sv_GetText(ScriptState *state)
{
    SvDocument *doc;
    SvPage *node;
    int err = sv_lookup_page(state, 1, 2, true, &doc, &node);
    if (err) return err;
    int64_t idx, len;
    err = read_range(state, node, doc, engine::FPDFText_CountTextChars, &idx, &len);
    if (err) return err;

    // The engine answers len characters and a terminator, the terminator counted.
    return push_text(state, doc, len, [&](unsigned short *buffer) {
        return engine::FPDFText_GetText(node->textPage, int(idx), int(len), buffer);
    });
}

// left,top,right,bottom=pdf.GetCharBox(id,page,idx)
int sv_GetCharBox(ScriptState *state)
{
    const KsScriptServices &s = sv_script();
    SvDocument *doc;
    SvPage *node;
    int err = sv_lookup_page(state, 1, 2, true, &doc, &node);
    if (err) return err;
    int64_t idx = s.checkInteger(state, 3);
    // An index the engine rejects leaves the zeros.
    double left = 0, right = 0, bottom = 0, top = 0;
    engine::FPDFText_GetCharBox(node->textPage, sv_clamp_int(idx), &left, &right, &bottom, &top);
    return sv_push_numbers(state, doc, {left, top, right, bottom});
}

// x,y=pdf.GetCharOrigin(id,page,idx)
int sv_GetCharOrigin(ScriptState *state)
{
    const KsScriptServices &s = sv_script();
    SvDocument *doc;
    SvPage *node;
    int err = sv_lookup_page(state, 1, 2, true, &doc, &node);
    if (err) return err;
    int64_t idx = s.checkInteger(state, 3);
    double x = 0, y = 0;
    engine::FPDFText_GetCharOrigin(node->textPage, sv_clamp_int(idx), &x, &y);
    return sv_push_numbers(state, doc, {x, y});
}

// idx=pdf.GetCharIndexAtPos(id,page,x,y[,xt,yt])
int sv_GetCharIndexAtPos(ScriptState *state)
{
    const KsScriptServices &s = sv_script();
    SvDocument *doc;
    SvPage *node;
    int err = sv_lookup_page(state, 1, 2, true, &doc, &node);
    if (err) return err;
    double x = s.checkNumber(state, 3);
    double y = s.checkNumber(state, 4);
    double xTolerance = s.optNumber(state, 5, 0);
    double yTolerance = s.optNumber(state, 6, 0);
    s.pushInteger(state, engine::FPDFText_GetCharIndexAtPos(node->textPage, x, y, xTolerance, yTolerance));
    return sv_unless_lost(doc, 1);
}

// t=pdf.GetRects(id,page,idx,len): {[0]={left=,right=,bottom=,top=}, ...}
int sv_GetRects(ScriptState *state)
{
    const KsScriptServices &s = sv_script();
    SvDocument *doc;
    SvPage *node;
    int err = sv_lookup_page(state, 1, 2, true, &doc, &node);
    if (err) return err;
    int64_t idx, len;
    err = read_range(state, node, doc, engine::FPDFText_CountChars, &idx, &len);
    if (err) return err;

    int count = engine::FPDFText_CountRects(node->textPage, int(idx), int(len));
    s.newTable(state, 0, count > 0 ? count : 0);
    for (int i = 0; i < count; i++) {
        double left = 0, top = 0, right = 0, bottom = 0;
        engine::FPDFText_GetRect(node->textPage, i, &left, &top, &right, &bottom);
        s.newTable(state, 0, 4);
        sv_set_numbers(state, {{"left", left}, {"right", right}, {"bottom", bottom}, {"top", top}});
        s.setIndex(state, -2, i);
    }
    return sv_unless_lost(doc, 1);
}

// t$=pdf.GetBoundedText(id,page,left,top,right,bottom)
int sv_GetBoundedText(ScriptState *state)
{
    const KsScriptServices &s = sv_script();
    SvDocument *doc;
    SvPage *node;
    int err = sv_lookup_page(state, 1, 2, true, &doc, &node);
    if (err) return err;
    Box b = read_box(state, 3);
    int units = engine::FPDFText_GetBoundedText(node->textPage, b.left, b.top, b.right, b.bottom, nullptr, 0);
    if (units <= 0) {
        s.pushString(state, "");
        return sv_unless_lost(doc, 1);
    }
    return push_text(state, doc, units, [&](unsigned short *buffer) {
        int got = engine::FPDFText_GetBoundedText(node->textPage, b.left, b.top, b.right, b.bottom, buffer, units);
        return got > units ? units : got;
    });
}
