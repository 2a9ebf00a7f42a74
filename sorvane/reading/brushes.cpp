// Pages as vector brushes: GetBrush and GetBrushFromPage, the brush reference
// list, and the three callbacks through which the host asks for pixels.
#include "../frame/commands.h"
#include "../frame/plugin.h"
#include "brush.h"
#include "links.h"
#include "render.h"

SvBrush *sv_brushes;

namespace {

uint32_t *brush_pixels(void *record, KsPixelInfo *out) { return sv_record_pixels(static_cast<SvBrush *>(record), out); }

int brush_transform(void *record, const double matrix[4], int width, int height)
{
    return sv_record_render_again(static_cast<SvBrush *>(record), matrix, width, height);
}

void brush_free(void *record)
{
    auto *b = static_cast<SvBrush *>(record);
    if (b->previous)
        b->previous->next = b->next;
    else
        sv_brushes = b->next;
    if (b->next) b->next->previous = b->previous;
    b->document->brushes--;
    if (!b->node) {
        engine::FPDF_ClosePage(b->page);
    } else if (--b->node->brushes == 0 && b->node->number == 0) {
        sv_release_page(b->node); // FreePage left it to the last brush
    }
    sv_release_pixels(b->pixels, b->bitmap);
    sv_system().freeMem(b);
}

struct BrushArgs {
    ScriptId brid;
    int automatic;
    int64_t transparent;
    int64_t links;
};

// Reads brid, transparent and (for GetBrush) links before any page is touched.
BrushArgs read_args(ScriptState *state, bool withLinks)
{
    const KsScriptServices &s = sv_script();
    BrushArgs a{};
    a.automatic = s.checkId(state, 3, &a.brid);
    a.transparent = s.optInteger(state, 4, 0);
    a.links = withLinks ? s.optInteger(state, 5, 0) : 0;
    return a;
}

// The host makes a brush under a number, or under an automatic id it answers itself; a
// light pointer (a brush's automatic id, live or freed, or any other object's) would
// make a brush the script has no id for, which would hold its document for ever.
bool brush_id_usable(const ScriptId &brid, int automatic) { return automatic || brid.number != KS_ID_AUTO; }

// Makes a vector brush of a page and pushes the results. `node` is the page node of
// LoadPage whose page the brush draws, or null when `page` was loaded for this brush
// alone; such a page is closed on every failure. `rendered`, when given, is the page
// already rendered with its background (only without links).
int make_brush(ScriptState *state, const BrushArgs &args, SvDocument *doc, engine::Handle page, SvPage *node,
               int pageNumber, const SvRendering *rendered)
{
    const KsScriptServices &s = sv_script();
    ScriptId brid = args.brid;
    int automatic = args.automatic;
    int64_t transparent = args.transparent;
    int64_t links = args.links;
    auto fail = [&](int err) {
        if (!node) engine::FPDF_ClosePage(page);
        return sv_unless_lost(doc, err);
    };

    if (!brush_id_usable(brid, automatic)) return fail(sv_error(SV_ERR_BRUSH_ID));
    // The link table comes first: a failure after the brush exists would leave a brush
    // whose automatic id the script never gets. It is handed out again after the id.
    int linksAt = 0;
    if (links) {
        if (int err = sv_push_page_links(state, doc, page, pageNumber)) return fail(err);
        linksAt = s.top(state);
    }
    SvRendering r;
    if (rendered) {
        r = *rendered;
    } else {
        const float identity[4] = {1, 0, 0, 1};
        if (int err = sv_render_page(page, identity, 0, 0, !transparent, &r)) return fail(err);
    }
    auto *b = static_cast<SvBrush *>(sv_system().allocMem(sizeof(SvBrush), 1, "brushinfo"));
    if (!b) {
        sv_release_pixels(r.pixels, r.bitmap);
        return fail(KS_ERR_MEMORY);
    }
    *b = {nullptr,   nullptr, doc,      page,         r.width, r.height, transparent ? 1 : 0,
          r.rotated, node,    r.pixels, doc->session, r.bitmap};

    KsVectorBrushRequest request{};
    request.pixels = r.pixels;
    request.width = uintptr_t(r.width);
    request.flags = transparent ? KS_VECTOR_FLAG_DEFAULT | KS_VECTOR_FLAG_ALPHA : KS_VECTOR_FLAG_DEFAULT;
    request.pixelCallback = brush_pixels;
    request.freeCallback = brush_free;
    request.transformCallback = brush_transform;
    request.record = b;
    void *autoId = nullptr;
    int err = sv.api->graphics->createVectorBrush(&brid, r.width, r.height, &request, &autoId);
    if (err) {
        sv_release_pixels(r.pixels, r.bitmap);
        sv_system().freeMem(b);
        return fail(err);
    }
    if (node) node->brushes++;
    doc->brushes++;
    b->next = sv_brushes;
    if (sv_brushes) sv_brushes->previous = b;
    sv_brushes = b;

    int results = 0;
    if (automatic) {
        s.pushLightPointer(state, autoId);
        results++;
    } else if (links) {
        s.pushInteger(state, 0);
        results++;
    }
    if (links) {
        s.pushValue(state, linksAt);
        results++;
    }
    return sv_unless_lost(doc, results);
}

// A brush of page `number` loaded for it alone: a page loaded before is loaded, given its
// background and rendered in one exchange.
int brush_of_new_page(ScriptState *state, const BrushArgs &args, SvDocument *doc, int number)
{
    if (!args.links && brush_id_usable(args.brid, args.automatic)) {
        engine::Handle page = 0;
        SvRendering r;
        int err = sv_load_rendered_page(doc->document, number - 1, !args.transparent, &page, &r);
        if (err != kSvSizeNotKnown) {
            if (!err) return make_brush(state, args, doc, page, nullptr, number, &r);
            if (page) engine::FPDF_ClosePage(page);
            return sv_unless_lost(doc, err);
        }
    }
    engine::Handle page = engine::FPDF_LoadPage(doc->document, number - 1);
    if (!page) return sv_unless_lost(doc, sv_error(SV_ERR_LOAD_PAGE));
    return make_brush(state, args, doc, page, nullptr, number, nullptr);
}

} // namespace

// [id]=pdf.GetBrush(id,page,brid[,transparent]) -- with an unnamed fifth argument, links
int sv_GetBrush(ScriptState *state)
{
    SvDocument *doc;
    int number;
    int err = sv_lookup(state, 1, 2, &doc, &number);
    if (err) return err;
    return brush_of_new_page(state, read_args(state, true), doc, number);
}

// [id]=pdf.GetBrushFromPage(id,page,brid[,transparent]): a transparent brush draws the
// loaded page itself; an opaque one draws a page of its own, so that its white
// background never lands on the loaded page (where later transparent brushes and
// renderings would show it).
int sv_GetBrushFromPage(ScriptState *state)
{
    SvDocument *doc;
    SvPage *node;
    int err = sv_lookup_page(state, 1, 2, false, &doc, &node);
    if (err) return err;
    BrushArgs args = read_args(state, false);
    if (args.transparent) return make_brush(state, args, doc, node->page, node, node->number, nullptr);
    return brush_of_new_page(state, args, doc, node->number);
}
