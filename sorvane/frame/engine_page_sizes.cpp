// The width and height of pages, kept once the engine has answered them: a page's size
// never changes while it is open, and a brush rendered again asks for it each time. The
// first question about a page's size or media box asks for both in the same exchange,
// since a renderer wants them all. Entries go with their page (FPDF_ClosePage) or document (FPDF_CloseDocument),
// and one of another connection is never used.
#include "engine_cache.h"
#include "engine_call.h"

#include <cstring>

namespace engine {

namespace {

using namespace binding;

struct PageSize {
    Handle page;
    uint64_t session;
    double width, height;
};
std::vector<PageSize> pageSizes;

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
    PageSize size{page, client::lastSession(), asDouble(width), asDouble(height)};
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

void binding::forgetAllPageSizes() { pageSizes.clear(); }

double FPDF_GetPageWidth(Handle page) { return sizeOf(page).width; }

double FPDF_GetPageHeight(Handle page) { return sizeOf(page).height; }

int FPDFPage_GetMediaBox(Handle page, float *left, float *bottom, float *right, float *top)
{
    const Value box[] = {word(page), pointer(left), pointer(bottom), pointer(right), pointer(top)};
    if (findEntry(pageSizes, &PageSize::page, page))
        return static_cast<int>(call(Op::FPDFPage_GetMediaBox, box).result);
    const Request mediaBox{Op::FPDFPage_GetMediaBox, box};
    Outcome outcome;
    askSize(page, &mediaBox, &outcome);
    return static_cast<int>(outcome.result);
}

} // namespace engine
