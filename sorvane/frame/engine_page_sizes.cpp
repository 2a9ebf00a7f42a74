// The width and height of pages, kept once the engine has answered them: a page's size
// never changes while it is open, and a brush rendered again asks for it each time.
// Entries go with their page (FPDF_ClosePage) or document (FPDF_CloseDocument), and
// one of another connection is never used.
#include "engine_cache.h"
#include "engine_call.h"

#include <cstring>

namespace engine {

namespace {

using namespace binding;

struct PageSize {
    Handle page;
    uint64_t session;
    double width = 0, height = 0;
    bool hasWidth = false, hasHeight = false;
};
std::vector<PageSize> pageSizes;

// The kept answer, else the engine's, kept when the engine performed the call.
double sizeOf(Handle page, Op op, double PageSize::*value, bool PageSize::*known)
{
    PageSize *entry = findEntry(pageSizes, &PageSize::page, page);
    if (entry && entry->*known) return entry->*value;
    Outcome o = call(op, {word(page)});
    double answer;
    std::memcpy(&answer, &o.result, sizeof answer);
    if (!o.performed) return 0;
    // Found again: the call may have dropped the entries of a lost connection.
    entry = findEntry(pageSizes, &PageSize::page, page);
    if (!entry) {
        pageSizes.push_back({page, client::lastSession()});
        entry = &pageSizes.back();
    }
    entry->*value = answer;
    entry->*known = true;
    return answer;
}

} // namespace

void binding::forgetPageSize(Handle page)
{
    dropWhere(pageSizes, [page](const PageSize &s) { return s.page == page; });
}

void binding::forgetAllPageSizes() { pageSizes.clear(); }

double FPDF_GetPageWidth(Handle page)
{
    return sizeOf(page, Op::FPDF_GetPageWidth, &PageSize::width, &PageSize::hasWidth);
}

double FPDF_GetPageHeight(Handle page)
{
    return sizeOf(page, Op::FPDF_GetPageHeight, &PageSize::height, &PageSize::hasHeight);
}

} // namespace engine
