// Document handles: freeing, temporary files and the document methods that
// live outside the method table's own file.
#pragma once

#include "handles.h"

int sv_doc_Free(ScriptState *state);

#include <hpdf.h>

// Deletes the document's temporary files and frees their records.
void sv_delete_temp_files(SvHandle *handle);
// Remembers a temporary file of the document; 0 or host code 1000.
int sv_add_temp_file(SvHandle *document, const char *path);
// Writes `size` bytes to a new temporary file, named into `path` (unless
// `path` holds a name already); 0 or a host code (with `name` as the error's text).
int sv_write_temp_file(char *path, size_t pathSize, const void *data, int64_t size, const char *name);

// A check of a file's bytes before libharu is handed the file: libharu's status.
using SvFileCheck = HPDF_STATUS (*)(HPDF_Doc pdf, const HPDF_BYTE *data, size_t size);
// The name under which libharu can open the host's file `name`: a temporary
// copy made through the host's file services (so files only the host knows
// are found too), which the document keeps until it is freed. libharu reads
// some files again when the document is saved (attachments, embedded fonts,
// PNG files loaded with the cache flag): from the copy, what it reads is what
// was checked, and saving over the original file cannot make it read its
// own output without end. Answers 0 or a host code; *path stays null when
// the file could not be read or failed the `check` (if any), which is
// reported to the document as libharu's error.
int sv_file_for_library(SvHandle *document, const char *name, SvFileCheck check, const char **path);
// The same with the copy named `copyName` (null: a new temporary name).
int sv_copy_for_library(SvHandle *document, const char *name, SvFileCheck check, const char *copyName,
                        const char **path);

// Methods built in files of their own.
int sv_doc_SaveToFile(ScriptState *state);
int sv_doc_LoadPNGImage(ScriptState *state);
int sv_doc_LoadJPEGImage(ScriptState *state);
int sv_doc_LoadRawImage(ScriptState *state);
int sv_doc_CreateImageFromMem(ScriptState *state);
int sv_doc_CreateImageFromBrush(ScriptState *state);
int sv_doc_LoadTTFont(ScriptState *state);
int sv_doc_LoadFont(ScriptState *state);
int sv_doc_LoadType1Font(ScriptState *state);
int sv_doc_AttachFile(ScriptState *state);
