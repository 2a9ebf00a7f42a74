// A document's temporary files: fonts written out for libharu, and copies of
// the files libharu insists on opening by name.
#include "../frame/plugin.h"
#include "document.h"
#include "hpdf_platform.h"

int sv_write_temp_file(char *path, size_t pathSize, const void *data, int64_t size, const char *name)
{
    // An empty `path` is filled with a new temporary name that the caller sees afterwards; a
    // non-empty one is used as given.
    if (!path[0])
        if (int err = sv_files().tempName(path, pathSize)) return err;
    KsFile *file = sv_files().open(path, KS_FILE_WRITE);
    // A short write counts as failure just as a failed open does.
    bool written = file && sv_files().write(file, data, size) == size;
    if (file) sv_files().close(file);
    if (!written) {
        // The file is removed and the error string set to `name`, not the path, before the write
        // error is returned.
        sv_files().remove(path);
        sv_system().setErrorString(name);
        return KS_ERR_WRITE_FILE;
    }
    return 0;
}

int sv_add_temp_file(SvHandle *document, const char *path)
{
    auto *record = static_cast<SvTempFile *>(sv_system().allocMem(sizeof(SvTempFile), 1, "tmpfileinfo"));
    if (!record) return KS_ERR_MEMORY;
    sv_runtime().format(record->path, sizeof record->path, "%s", path);
    // Records are pushed at the head of the list, so `document->tempFiles` is always the newest
    // one.
    record->next = document->tempFiles;
    document->tempFiles = record;
    return 0;
}

void sv_delete_temp_files(SvHandle *handle)
{
    // Each file is removed and its record freed, which leaves the list empty.
    while (SvTempFile *t = handle->tempFiles) {
        handle->tempFiles = t->next;
        sv_files().remove(t->path);
        sv_system().freeMem(t);
    }
}

int sv_file_for_library(SvHandle *document, const char *name, SvFileCheck check, const char **path)
{
    return sv_copy_for_library(document, name, check, nullptr, path);
}

int sv_copy_for_library(SvHandle *document, const char *name, SvFileCheck check, const char *copyName,
                        const char **path)
{
    auto pdf = static_cast<HPDF_Doc>(document->object);
    *path = nullptr;
    HPDF_BYTE *data;
    HPDF_UINT size;
    // When libharu cannot read the file, 0 is returned with *path still null; callers must test
    // *path, not the code.
    if (sv_hpdf_read_file(pdf, name, &data, &size) != HPDF_OK) return 0;
    int err = 0;
    // With no check, any readable file is copied; a failing check also gives 0 and a null path.
    if (!check || check(pdf, data, size) == HPDF_OK) {
        char copy[sizeof(SvTempFile::path)] = "";
        if (copyName) sv_runtime().format(copy, sizeof copy, "%s", copyName);
        err = sv_write_temp_file(copy, sizeof copy, data, size, name);
        // If the record cannot be added, the copy just written is removed so no untracked file
        // remains.
        if (!err && (err = sv_add_temp_file(document, copy)) != 0) sv_files().remove(copy);
        // *path points into the newest record and stays valid until sv_delete_temp_files frees it.
        if (!err) *path = document->tempFiles->path;
    }
    // The data read by libharu is freed on every path after a successful read.
    sv_hpdf_free_file(data);
    return err;
}
