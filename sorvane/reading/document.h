// Open PDF documents and their loaded pages.
#pragma once

#include "../frame/engine.h"
#include "kestrune.h"

#include <cstdint>
#include <initializer_list>

// A loaded page of a document.
struct SvPage {
    SvPage *next;
    engine::Handle page;
    engine::Handle textPage; // 0 until the text is loaded
    engine::Handle search;   // 0 until a search starts
    int number;              // 1-based; 0 once FreePage let go of a page brushes still use
    int brushes;             // live brushes drawing this page
};

// An open document ("pdfdoc").
struct SvDocument {
    int type; // host object type of "PDF document"
    ScriptId id;
    SvDocument *next;
    SvPage *pages;
    SvPage *recent;      // the page node found last, looked at first (null when none)
    KsFileRequest file;  // host file state for a file the host resolved
    char fileName[1024]; // the real file name the host prepared, if it had to
    engine::Handle document;
    int pageCount;
    uint64_t session; // the engine connection the document was opened on
    int brushes;      // live brushes of its pages: while there are any it stays open
};

SvDocument *sv_find_document(const ScriptId &id);

// Whether the engine connection `session` names is gone: the server died, stopped
// answering, or a new server replaced it. Its handles are then dead.
inline bool sv_engine_lost(uint64_t session) { return session != engine::Session(); }
// `value` (a result count or an error) unless the engine connection of the document
// was lost, before or during the command: then the engine-lost error.
int sv_unless_lost(const SvDocument *doc, int value);
// Pushes the numbers in order and answers their count, unless the engine was lost.
int sv_push_numbers(ScriptState *state, const SvDocument *doc, std::initializer_list<double> numbers);

// A script integer as the engine's 32-bit int: values beyond its range become its
// nearest end, which the engine treats as the out-of-range value they are (never a
// cut value naming something else).
inline int sv_clamp_int(int64_t v) { return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : int(v); }

// Closes a page node's search, text page and (unless brushes still draw it) its page,
// and frees the node when nothing uses it any more. The node must be unlinked.
void sv_release_page(SvPage *page);
// Releases every page and the engine document, tells the host, unlinks and frees the record.
void sv_release_document(SvDocument *doc);
// Closes a document as CloseDocument does: refused while brushes refer to it.
int sv_close_document(SvDocument *doc);

// Opens a file in the engine as documents and anims do: host file resolution
// (kept in `file`, whose buffer must hold 1024 bytes), name cleaning, and the
// system character set in UTF-8 mode. Returns the engine document or 0.
engine::Handle sv_open_in_engine(const char *name, const char *password, KsFileRequest *file);

// The lookups every page command shares; the page number is read before the id.
// Steps: the document by id, the engine connection it was opened on still alive, the
// page number in range, and (sv_lookup_page) the loaded page node, with its text page
// when needText is set.
int sv_lookup(ScriptState *state, int idPos, int pagePos, SvDocument **doc, int *page);
// The loaded page node of page `number` (lookup steps 2 and 3 without the engine check).
int sv_lookup_node(SvDocument *doc, int64_t number, SvPage **node);
int sv_lookup_page(ScriptState *state, int idPos, int pagePos, bool needText, SvDocument **doc, SvPage **node);
// The host's attribute query for "PDF document" objects.
int sv_document_query(ScriptState *state, int attribute, const ScriptId *id);
