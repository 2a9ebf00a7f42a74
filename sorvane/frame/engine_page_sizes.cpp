// The width and height of pages, kept once the engine has answered them: a page's size
// never changes while it is open, and a brush rendered again asks for it each time. The
// first question about a page asks for both in one exchange, since a renderer wants
// both. Entries go with their page (FPDF_ClosePage) or document (FPDF_CloseDocument),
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

// The kept size of `page`, else the engine's answer, kept when the engine answered both.
PageSize sizeOf(Handle page)
{
    if (const PageSize *kept = findEntry(pageSizes, &PageSize::page, page)) return *kept;
    const Value args[] = {word(page)};
    const Request calls[] = {{Op::FPDF_GetPageWidth, args}, {Op::FPDF_GetPageHeight, args}};
    Outcome answers[2];
    callAll(calls, 2, answers);
    PageSize size{page, client::lastSession(), asDouble(answers[0]), asDouble(answers[1])};
    if (answers[0].performed && answers[1].performed) pageSizes.push_back(size);
    return size;
}

} // namespace

void binding::forgetPageSize(Handle page)
{
    dropWhere(pageSizes, [page](const PageSize &s) { return s.page == page; });
}

void binding::forgetAllPageSizes() { pageSizes.clear(); }

double FPDF_GetPageWidth(Handle page) { return sizeOf(page).width; }

double FPDF_GetPageHeight(Handle page) { return sizeOf(page).height; }

} // namespace engine
