// What a text page answers without a round trip: its character count and its whole
// text, both fetched along with FPDFText_LoadPage. A text page never changes, so the
// count queries and a GetText of the whole page (the usual way a script reads a page)
// are answered from what was fetched; other ranges go to the engine, whose answer for a
// part of the page is not always the same part of the whole text.
#include "engine_cache.h"
#include "engine_call.h"

#include <cstring>

namespace engine {

namespace {

using namespace binding;

// A page's text is kept up to this many characters; a larger one is asked for each time.
constexpr int kMaxKeptText = 1 << 20;

struct TextPage {
    Handle textPage;
    Handle page;
    int count;
    uint64_t session;
    std::vector<unsigned short> text; // the engine's answer for all `count` characters, terminator included
};
std::vector<TextPage> textPages;

void forgetTextPage(Handle textPage)
{
    dropWhere(textPages, [textPage](const TextPage &t) { return t.textPage == textPage; });
    forgetSearchesOn(textPage);
}

int askText(Handle textPage, int startIndex, int count, unsigned short *text)
{
    return callInt(Op::FPDFText_GetText,
                   {word(textPage), integer(startIndex), integer(count), buffer(text, unitBytes(int64_t{count} + 1))});
}

// A count kept for the text page, else the engine's answer to `op`.
int countOf(Handle textPage, Op op)
{
    if (const TextPage *t = findEntry(textPages, &TextPage::textPage, textPage)) return t->count;
    return callInt(op, {word(textPage)});
}

} // namespace

void binding::forgetTextPagesOf(Handle page)
{
    for (size_t i = textPages.size(); i-- > 0;)
        if (i < textPages.size() && textPages[i].page == page) forgetTextPage(textPages[i].textPage);
}

void binding::forgetAllTextPages()
{
    textPages.clear();
    forgetAllSearches();
}

Handle FPDFText_LoadPage(Handle page)
{
    int count = -1;
    Handle textPage = callWord(Op::FPDFText_LoadPage, {word(page), pointer(&count)});
    if (!textPage || count < 0) return textPage;
    textPages.push_back({textPage, page, count, client::lastSession(), {}});
    if (count > 0 && count <= kMaxKeptText) {
        std::vector<unsigned short> text(static_cast<size_t>(count) + 1);
        int written = askText(textPage, 0, count, text.data());
        if (written > 0 && written <= count + 1) {
            text.resize(static_cast<size_t>(written));
            // The entry is found again: the call may have dropped entries of a lost connection.
            if (TextPage *t = findEntry(textPages, &TextPage::textPage, textPage)) t->text = std::move(text);
        }
    }
    return textPage;
}

void FPDFText_ClosePage(Handle textPage)
{
    forgetTextPage(textPage);
    callWord(Op::FPDFText_ClosePage, {word(textPage)});
}

int FPDFText_CountChars(Handle textPage) { return countOf(textPage, Op::FPDFText_CountChars); }

int FPDFText_CountTextChars(Handle textPage) { return countOf(textPage, Op::FPDFText_CountTextChars); }

int FPDFText_GetText(Handle textPage, int startIndex, int count, unsigned short *text)
{
    const TextPage *t = findEntry(textPages, &TextPage::textPage, textPage);
    if (t && text && startIndex == 0 && count == t->count && !t->text.empty()) {
        std::memcpy(text, t->text.data(), t->text.size() * sizeof(unsigned short));
        return static_cast<int>(t->text.size());
    }
    return askText(textPage, startIndex, count, text);
}

} // namespace engine
