// libharu's platform layer: its memory comes from the host's runtime
// allocator, documents are saved through a libharu stream over the host's
// file services, and image files are read through them.
#pragma once

#include <hpdf.h>

struct SvHandle;

// libharu's memory. Every block is counted to the document whose method (or
// creation) is running, so that whatever libharu leaves behind can be freed
// with the document, and the whole document can be freed without libharu
// when an allocation failed inside it (libharu 2.3.0 then leaves objects
// behind that its own clean-up frees twice or leaves dangling).
void *sv_hpdf_alloc(HPDF_UINT size);
void sv_hpdf_free(void *block);
// The document whose blocks libharu allocates from now (null: none).
void sv_hpdf_set_owner(SvHandle *document);
// Whether an allocation for the owner failed since the last call.
bool sv_hpdf_take_failure();
// Frees every block the document still holds. libharu's file streams among
// them are closed first (with `closeFiles`, for a document libharu did not free).
void sv_hpdf_release_blocks(SvHandle *document, bool closeFiles);

// Saves the document into the file `name` through the host's file services.
// A failed save removes the partly written file when the save made it.
// Returns libharu's status.
HPDF_STATUS sv_hpdf_save(HPDF_Doc pdf, const char *name);

// Reads the whole file `name` through the host's file services into a block
// the caller frees with sv_hpdf_free_file. A file that cannot be opened or
// read is reported to libharu as its own file error (detail 0), so the
// document's error handler hears of it; answers libharu's status.
HPDF_STATUS sv_hpdf_read_file(HPDF_Doc pdf, const char *name, HPDF_BYTE **data, HPDF_UINT *size);
void sv_hpdf_free_file(HPDF_BYTE *data);
