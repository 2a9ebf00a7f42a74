// Page boxes and the conversion between page and device coordinates. The
// page must be loaded; its text is not needed.
#include "../frame/commands.h"
#include "../frame/plugin.h"
#include "document.h"

namespace {

using BoxQuery = int (*)(engine::Handle, float *, float *, float *, float *);

// Pushes left, top, right, bottom; a page without the box gives zeros.
int push_box(ScriptState *state, BoxQuery query)
{
    SvDocument *doc;
    SvPage *node;
    int err = sv_lookup_page(state, 1, 2, false, &doc, &node);
    if (err) return err;
    float left = 0, bottom = 0, right = 0, top = 0;
    query(node->page, &left, &bottom, &right, &top);
    return sv_push_numbers(state, doc, {left, top, right, bottom});
}

// The display rectangle and rotation that both conversions take (arguments 3 to 7).
struct Display {
    int startX, startY, sizeX, sizeY, rotate;
};

// The loaded page (its text not needed) and the display of a conversion.
int lookup_display(ScriptState *state, SvDocument **doc, SvPage **node, Display *d)
{
    int err = sv_lookup_page(state, 1, 2, false, doc, node);
    if (err) return err;
    const KsScriptServices &s = sv_script();
    *d = {sv_clamp_int(s.checkInteger(state, 3)), sv_clamp_int(s.checkInteger(state, 4)),
          sv_clamp_int(s.checkInteger(state, 5)), sv_clamp_int(s.checkInteger(state, 6)),
          sv_clamp_int(s.checkInteger(state, 7))};
    return 0;
}

} // namespace

// left,top,right,bottom=pdf.GetMediaBox(id,page)
int sv_GetMediaBox(ScriptState *state) { return push_box(state, engine::FPDFPage_GetMediaBox); }

// left,top,right,bottom=pdf.GetCropBox(id,page)
int sv_GetCropBox(ScriptState *state) { return push_box(state, engine::FPDFPage_GetCropBox); }

// x,y=pdf.PageToDevice(id,page,startx,starty,sizex,sizey,rotate,pagex,pagey)
int sv_PageToDevice(ScriptState *state)
{
    const KsScriptServices &s = sv_script();
    SvDocument *doc;
    SvPage *node;
    Display d;
    int err = lookup_display(state, &doc, &node, &d);
    if (err) return err;
    double pageX = s.checkNumber(state, 8);
    double pageY = s.checkNumber(state, 9);
    int deviceX = 0, deviceY = 0;
    engine::FPDF_PageToDevice(node->page, d.startX, d.startY, d.sizeX, d.sizeY, d.rotate, pageX, pageY, &deviceX,
                              &deviceY);
    s.pushInteger(state, deviceX);
    s.pushInteger(state, deviceY);
    return sv_unless_lost(doc, 2);
}

// x,y=pdf.DeviceToPage(id,page,startx,starty,sizex,sizey,rotate,devicex,devicey)
int sv_DeviceToPage(ScriptState *state)
{
    const KsScriptServices &s = sv_script();
    SvDocument *doc;
    SvPage *node;
    Display d;
    int err = lookup_display(state, &doc, &node, &d);
    if (err) return err;
    int deviceX = sv_clamp_int(s.checkInteger(state, 8));
    int deviceY = sv_clamp_int(s.checkInteger(state, 9));
    double pageX = 0, pageY = 0;
    engine::FPDF_DeviceToPage(node->page, d.startX, d.startY, d.sizeX, d.sizeY, d.rotate, deviceX, deviceY, &pageX,
                              &pageY);
    return sv_push_numbers(state, doc, {pageX, pageY});
}
