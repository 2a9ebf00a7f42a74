// What the binding keeps to save round trips: the sizes of pages (engine_page_sizes.cpp),
// the character counts and whole texts of text pages
// (engine_text_pages.cpp) and searches answered ahead of the caller
// (engine_search_steps.cpp). Entries belong to the connection they were made on and are
// dropped with the objects they describe; an entry of another connection is never used
// (its handles are dead, and the calls give the defaults).
#pragma once

#include "connection.h"
#include "engine.h"

#include <utility>
#include <vector>

namespace engine::binding {

template <typename Entry, typename Match> void dropWhere(std::vector<Entry> &list, Match match)
{
    for (size_t i = 0; i < list.size();)
        if (match(list[i])) {
            list[i] = std::move(list.back());
            list.pop_back();
        } else {
            ++i;
        }
}

// The entry for `handle`, if it belongs to the connection as the binding last saw it (a
// server that died since is noticed by the next call that needs it, or by Session()).
// Newest first: a script mostly asks about what it made last (the search it just
// started on a page, among those kept on every other page).
template <typename Entry> Entry *findEntry(std::vector<Entry> &list, Handle Entry::*key, Handle handle)
{
    uint64_t session = client::lastSession();
    for (size_t i = list.size(); i-- > 0;)
        if (Entry &e = list[i]; e.*key == handle) {
            if (e.session == session) return &e;
            dropWhere(list, [session](const Entry &x) { return x.session != session; });
            return nullptr;
        }
    return nullptr;
}

// Pages: what FPDF_LoadPage answers with a page (its size and media box, as
// FPDFPage_GetMediaBox gives it), kept for the page while it is open and for its place
// in its document until the document closes; forgets the size kept of `page` (its place
// keeps it), or everything kept (a document closed).
struct LoadedPage {
    double width = 0, height = 0;
    int hasBox = 0;    // FPDFPage_GetMediaBox's result
    float box[4] = {}; // left, bottom, right, top
};
void keepLoadedPage(Handle document, int pageIndex, Handle page, const LoadedPage &answer);
void forgetPageSize(Handle page);
void forgetAllPageSizes();

// Text pages: forgets what is kept of the text pages of `page`, with their searches.
void forgetTextPagesOf(Handle page);
// Forgets what is kept of every text page and every search (a document closed: which text pages were
// its own is the server's knowledge).
void forgetAllTextPages();

// Searches: forgets those on `textPage`, or all of them.
void forgetSearchesOn(Handle textPage);
void forgetAllSearches();
// A search the caller closed goes to the server with the next FPDFText_FindStart (which
// closes it first) or before any other request; ClosePlugin drops it with the connection.
void sendDeferredClose();
void dropDeferredClose();

} // namespace engine::binding
