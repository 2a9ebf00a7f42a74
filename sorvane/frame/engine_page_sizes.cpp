// The width, height and media box of pages, kept from the engine's answer to
// FPDF_LoadPage (which gives them with the page, since a renderer asks for them next): a
// page's size and box never change while it is open, and a brush rendered again asks for
// them each time. A page whose load did not answer them has its size asked for with the
// first question about its size or media box, both in the same exchange. Entries go with
// their page (FPDF_ClosePage) or document (FPDF_CloseDocument), and one of another
// connection is never used. What a load answered is also kept by the page's place in its
// document (the latest few places), so that a page loaded again can be rendered in the
// same exchange that loads it (KnownPageSize).
#include "engine_cache.h"
#include "engine_call.h"

#include <cstring>
#include <vector>

namespace engine {

namespace {

using namespace binding;

struct PageSize {
    Handle page;
    uint64_t session;
    double width, height;
    bool boxKept; // the media box below is the engine's answer
    int hasBox;   // FPDFPage_GetMediaBox's result
    float box[4]; // left, bottom, right, top
};
std::vector<PageSize> pageSizes;

struct PlaceSize {
    Handle document;
    int pageIndex;
    uint64_t session;
    LoadedPage answer;
};
// Newest last; the oldest go beyond this many (a viewer renders again the few pages it shows).
constexpr size_t kMostPlaces = 32;
std::vector<PlaceSize> placeSizes;

double asDouble(const Outcome &o)
{
    double v = 0;
    if (o.performed) std::memcpy(&v, &o.result, sizeof v);
    return v;
}

// Runs `first` (when given) and then asks for the size of `page`, in one exchange; keeps
// the size when the engine answered both. Returns the size and sets *firstOutcome.
PageSize askSize(Handle page, const Request *first, Outcome *firstOutcome)
{
    const Value args[] = {word(page)};
    Request calls[3];
    size_t n = 0;
    if (first) calls[n++] = *first;
    calls[n++] = {Op::FPDF_GetPageWidth, args};
    calls[n++] = {Op::FPDF_GetPageHeight, args};
    Outcome answers[3];
    callAll(calls, n, answers);
    if (first) *firstOutcome = answers[0];
    const Outcome &width = answers[n - 2], &height = answers[n - 1];
    PageSize size{page, client::lastSession(), asDouble(width), asDouble(height), false, 0, {}};
    if (width.performed && height.performed) pageSizes.push_back(size);
    return size;
}

// The kept size of `page`, else the engine's answer.
PageSize sizeOf(Handle page)
{
    if (const PageSize *kept = findEntry(pageSizes, &PageSize::page, page)) return *kept;
    return askSize(page, nullptr, nullptr);
}

} // namespace

void binding::forgetPageSize(Handle page)
{
    dropWhere(pageSizes, [page](const PageSize &s) { return s.page == page; });
}

void binding::forgetAllPageSizes()
{
    pageSizes.clear();
    placeSizes.clear();
}

void binding::keepLoadedPage(Handle document, int pageIndex, Handle page, const LoadedPage &answer)
{
    uint64_t session = client::lastSession();
    PageSize size{page, session, answer.width, answer.height, true, answer.hasBox, {}};
    std::memcpy(size.box, answer.box, sizeof size.box);
    forgetPageSize(page); // a handle reused after its page closed elsewhere
    pageSizes.push_back(size);
    std::erase_if(placeSizes, [&](const PlaceSize &p) {
        return p.session != session || (p.document == document && p.pageIndex == pageIndex);
    });
    if (placeSizes.size() == kMostPlaces) placeSizes.erase(placeSizes.begin());
    placeSizes.push_back({document, pageIndex, session, answer});
}

Handle FPDF_LoadPage(Handle document, int pageIndex)
{
    LoadedPage answer;
    Outcome o = call(Op::FPDF_LoadPage, {word(document), integer(pageIndex), pointer(&answer.width),
                                         pointer(&answer.height), pointer(&answer.hasBox), pointer(answer.box)});
    if (!o.performed || !o.result) return 0;
    keepLoadedPage(document, pageIndex, o.result, answer);
    return o.result;
}

bool KnownPageSize(Handle document, int pageIndex, double *width, double *height, float box[4], int *hasBox)
{
    uint64_t session = client::lastSession();
    for (size_t i = placeSizes.size(); i-- > 0;) {
        const PlaceSize &p = placeSizes[i];
        if (p.document != document || p.pageIndex != pageIndex || p.session != session) continue;
        *width = p.answer.width, *height = p.answer.height, *hasBox = p.answer.hasBox;
        std::memcpy(box, p.answer.box, sizeof p.answer.box);
        return true;
    }
    return false;
}

double FPDF_GetPageWidth(Handle page) { return sizeOf(page).width; }

double FPDF_GetPageHeight(Handle page) { return sizeOf(page).height; }

int FPDFPage_GetMediaBox(Handle page, float *left, float *bottom, float *right, float *top)
{
    const Value box[] = {word(page), pointer(left), pointer(bottom), pointer(right), pointer(top)};
    if (const PageSize *kept = findEntry(pageSizes, &PageSize::page, page)) {
        if (!kept->boxKept) return static_cast<int>(call(Op::FPDFPage_GetMediaBox, box).result);
        // As the engine does: nothing is written, and the answer is 0, unless the page has
        // a box and every output is given.
        if (!kept->hasBox || !left || !bottom || !right || !top) return 0;
        *left = kept->box[0], *bottom = kept->box[1], *right = kept->box[2], *top = kept->box[3];
        return kept->hasBox;
    }
    const Request mediaBox{Op::FPDFPage_GetMediaBox, box};
    Outcome outcome;
    askSize(page, &mediaBox, &outcome);
    return static_cast<int>(outcome.result);
}

} // namespace engine
