// Searches whose matches the server answers ahead of the caller, in batches (the first
// with FPDFText_FindStart itself). The caller gets them one at a time, as from the
// engine. The server's search is then ahead of the caller's; a FindPrev, or a result
// query with no match at hand, first brings it back (FPDFText_FindRewind), and after a
// FindPrev the search steps one match per call.
#include "engine_cache.h"
#include "engine_call.h"

namespace engine {

namespace {

using namespace binding;

constexpr int kSearchBatch = 64;

// A batch as the server answers it: the number of matches, then index and length of each.
struct Batch {
    int32_t found;
    int32_t pairs[2 * kSearchBatch + 1];
};

struct SearchAhead {
    Handle search;
    Handle textPage;
    uint64_t session;
    std::vector<int32_t> pending; // index, length of each match fetched and not yet handed out
    size_t next = 0;              // the next pair in `pending`
    int handedOut = 0;            // forward matches handed out since FindStart
    bool serverEnded = false;     // the server's search stepped past the last match
    bool callerEnded = false;     // and the caller has been told so
    bool stepping = false;        // no more running ahead
    bool haveMatch = false;       // the last step found a match: its index and length
    int index = 0;
    int length = 0;
};
std::vector<SearchAhead> searches;

// A search the caller closed, not yet closed on the server, and its connection. Either
// way no request observes the search alive once the caller closed it.
Handle deferredClose = 0;
uint64_t deferredCloseSession = 0;

// Takes a batch the server answered: whether the server's search reached the end.
void takeBatch(SearchAhead &s, const Batch &b, bool performed)
{
    int found = performed && b.found >= 0 && b.found <= kSearchBatch ? b.found : 0;
    s.pending.assign(b.pairs, b.pairs + 2 * found);
    s.next = 0;
    s.serverEnded = found < kSearchBatch;
}

// One step of the engine's own search; the match is kept for the result queries.
int stepSearch(SearchAhead &s, int direction)
{
    int32_t b[4] = {0, 0, 0, 0};
    int found = callInt(Op::FPDFText_FindSteps, {word(s.search), integer(direction), integer(1), buffer(b, sizeof b)});
    s.haveMatch = found == 1;
    s.index = b[1];
    s.length = b[2];
    return s.haveMatch ? 1 : 0;
}

// Whether the server's search stands where the caller's does.
bool level(const SearchAhead &s) { return s.next == s.pending.size() && s.serverEnded == s.callerEnded; }

// Brings the server's search back to where the caller's is; false when that failed.
bool bringLevel(SearchAhead &s)
{
    if (level(s)) return true;
    bool ok = callRaw(Op::FPDFText_FindRewind, {word(s.search), integer(s.handedOut)});
    s.pending.clear();
    s.next = 0;
    s.serverEnded = s.callerEnded = false;
    return ok;
}

// A result query: the match handed out last, else the server's answer once its search
// stands where the caller's does.
int searchResult(Handle search, int SearchAhead::*field, Op op)
{
    SearchAhead *s = findEntry(searches, &SearchAhead::search, search);
    if (s && s->haveMatch) return s->*field;
    if (s && !bringLevel(*s)) return 0;
    return callInt(op, {word(search)});
}

int handOut(SearchAhead &s)
{
    s.index = s.pending[s.next];
    s.length = s.pending[s.next + 1];
    s.next += 2;
    s.handedOut++;
    s.haveMatch = true;
    return 1;
}

} // namespace

void binding::forgetSearchesOn(Handle textPage)
{
    dropWhere(searches, [textPage](const SearchAhead &s) { return s.textPage == textPage; });
}

void binding::forgetAllSearches() { searches.clear(); }

void binding::sendDeferredClose()
{
    Handle search = deferredClose;
    if (!search) return;
    deferredClose = 0;
    if (deferredCloseSession == client::lastSession()) callWord(Op::FPDFText_FindClose, {word(search)});
}

void binding::dropDeferredClose() { deferredClose = 0; }

Handle FPDFText_FindStart(Handle textPage, const unsigned short *text, unsigned long flags, int startIndex)
{
    Batch b{};
    Handle closing = deferredClose && deferredCloseSession == client::lastSession() ? deferredClose : 0;
    deferredClose = 0;
    Outcome o = call(Op::FPDFText_FindStart, {word(textPage), pointer(text), word(flags), integer(startIndex),
                                              integer(kSearchBatch), buffer(&b, sizeof b), word(closing)});
    if (!o.performed && closing) {
        deferredClose = closing;
        sendDeferredClose();
    }
    Handle search = o.result;
    if (search) {
        searches.push_back({search, textPage, client::lastSession(), {}});
        takeBatch(searches.back(), b, o.performed);
    }
    return search;
}

int FPDFText_FindNext(Handle search)
{
    SearchAhead *s = findEntry(searches, &SearchAhead::search, search);
    if (!s) return callInt(Op::FPDFText_FindNext, {word(search)});
    if (s->stepping) return stepSearch(*s, 1);
    if (s->next < s->pending.size()) return handOut(*s);
    if (!s->serverEnded) {
        Batch b{};
        Outcome o =
            call(Op::FPDFText_FindSteps, {word(search), integer(1), integer(kSearchBatch), buffer(&b, sizeof b)});
        takeBatch(*s, b, o.performed);
        if (s->next < s->pending.size()) return handOut(*s);
    }
    s->haveMatch = false;
    if (!s->callerEnded) {
        // The server's search stepped past the end with the last batch: now both agree.
        s->callerEnded = true;
        return 0;
    }
    s->stepping = true;
    return stepSearch(*s, 1);
}

int FPDFText_FindPrev(Handle search)
{
    SearchAhead *s = findEntry(searches, &SearchAhead::search, search);
    if (!s) return callInt(Op::FPDFText_FindPrev, {word(search)});
    if (!bringLevel(*s)) {
        s->haveMatch = false;
        return 0;
    }
    s->stepping = true;
    return stepSearch(*s, -1);
}

int FPDFText_GetSchResultIndex(Handle search)
{
    return searchResult(search, &SearchAhead::index, Op::FPDFText_GetSchResultIndex);
}

int FPDFText_GetSchCount(Handle search) { return searchResult(search, &SearchAhead::length, Op::FPDFText_GetSchCount); }

void FPDFText_FindClose(Handle search)
{
    dropWhere(searches, [search](const SearchAhead &s) { return s.search == search; });
    sendDeferredClose();
    deferredClose = search;
    deferredCloseSession = client::lastSession();
}

} // namespace engine
