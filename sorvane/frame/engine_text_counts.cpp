// The character count of a text page, answered by FPDFText_LoadPage along with the page;
// it never changes, so the count queries need no round trip.
#include "engine_cache.h"
#include "engine_call.h"

namespace engine {

namespace {

using namespace binding;

struct TextCount {
    Handle textPage;
    Handle page;
    int count;
    uint64_t session;
};
std::vector<TextCount> textCounts;

void forgetTextPage(Handle textPage)
{
    dropWhere(textCounts, [textPage](const TextCount &t) { return t.textPage == textPage; });
    forgetSearchesOn(textPage);
}

// A count kept for the text page, else the engine's answer to `op`.
int countOf(Handle textPage, Op op)
{
    if (const TextCount *t = findEntry(textCounts, &TextCount::textPage, textPage)) return t->count;
    return callInt(op, {word(textPage)});
}

} // namespace

void binding::forgetTextPagesOf(Handle page)
{
    for (size_t i = textCounts.size(); i-- > 0;)
        if (i < textCounts.size() && textCounts[i].page == page) forgetTextPage(textCounts[i].textPage);
}

void binding::forgetAllTextPages()
{
    textCounts.clear();
    forgetAllSearches();
}

Handle FPDFText_LoadPage(Handle page)
{
    int count = -1;
    Handle textPage = callWord(Op::FPDFText_LoadPage, {word(page), pointer(&count)});
    if (textPage && count >= 0) textCounts.push_back({textPage, page, count, client::lastSession()});
    return textPage;
}

void FPDFText_ClosePage(Handle textPage)
{
    forgetTextPage(textPage);
    callWord(Op::FPDFText_ClosePage, {word(textPage)});
}

int FPDFText_CountChars(Handle textPage) { return countOf(textPage, Op::FPDFText_CountChars); }

int FPDFText_CountTextChars(Handle textPage) { return countOf(textPage, Op::FPDFText_CountTextChars); }

} // namespace engine
