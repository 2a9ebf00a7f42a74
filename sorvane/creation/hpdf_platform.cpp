// libharu's platform layer over the host: memory and the save stream.
#include "hpdf_platform.h"

#include "../frame/plugin.h"
#include "handles.h"

#include <cstring>

// libharu's file-stream clean-up: it closes the file. Exported by libharu, not declared in its headers.
extern "C" void HPDF_FileStream_FreeFunc(HPDF_Stream stream);

// Placed before every block handed to libharu: the document's list of blocks.
struct alignas(16) SvBlock {
    SvBlock *prev;
    SvBlock *next;
    SvHandle *owner;
    size_t size;
};

namespace {

SvHandle *g_owner = nullptr;
bool g_allocationFailed = false;

void unlink_block(SvBlock *b)
{
    if (b->prev)
        b->prev->next = b->next;
    else if (b->owner)
        b->owner->blocks = b->next;
    if (b->next) b->next->prev = b->prev;
}

// A libharu stream over a file, still open.
bool is_open_file_stream(const SvBlock *b)
{
    if (b->size < sizeof(HPDF_Stream_Rec)) return false;
    HPDF_Stream_Rec record;
    std::memcpy(&record, b + 1, sizeof record);
    return record.sig_bytes == HPDF_STREAM_SIG_BYTES && record.type == HPDF_STREAM_FILE &&
           record.free_fn == HPDF_FileStream_FreeFunc && record.attr;
}

// Writes what libharu hands the stream to the host file kept in the stream.
HPDF_STATUS write_to_host_file(HPDF_Stream stream, const HPDF_BYTE *data, HPDF_UINT size)
{
    auto *file = static_cast<KsFile *>(stream->attr);
    if (sv_files().write(file, data, int64_t(size)) != int64_t(size))
        return HPDF_SetError(stream->error, HPDF_FILE_IO_ERROR, 0);
    return HPDF_OK;
}

} // namespace

void *sv_hpdf_alloc(HPDF_UINT size)
{
    auto *b = static_cast<SvBlock *>(sv_runtime().alloc(sizeof(SvBlock) + size_t(size)));
    if (!b) {
        g_allocationFailed = true;
        return nullptr;
    }
    *b = SvBlock{nullptr, nullptr, g_owner, size_t(size)};
    if (g_owner) {
        b->next = g_owner->blocks;
        if (b->next) b->next->prev = b;
        g_owner->blocks = b;
    }
    return b + 1;
}

void sv_hpdf_free(void *block)
{
    if (!block) return;
    SvBlock *b = static_cast<SvBlock *>(block) - 1;
    unlink_block(b);
    sv_runtime().free(b);
}

void sv_hpdf_set_owner(SvHandle *document)
{
    g_owner = document;
    g_allocationFailed = false;
}

bool sv_hpdf_take_failure()
{
    bool failed = g_allocationFailed;
    g_allocationFailed = false;
    return failed;
}

void sv_hpdf_release_blocks(SvHandle *document, bool closeFiles)
{
    if (closeFiles)
        for (SvBlock *b = document->blocks; b; b = b->next)
            if (is_open_file_stream(b)) HPDF_FileStream_FreeFunc(reinterpret_cast<HPDF_Stream>(b + 1));
    while (SvBlock *b = document->blocks) {
        document->blocks = b->next;
        sv_runtime().free(b);
    }
    if (g_owner == document) g_owner = nullptr;
}

HPDF_STATUS sv_hpdf_save(HPDF_Doc pdf, const char *name)
{
    // A document in an error state (or none at all) is reported by libharu itself.
    if (!HPDF_HasDoc(pdf)) return HPDF_INVALID_DOCUMENT;
    // A file that is there already may be something other than a plain file
    // (a device, say): a failed save removes only a file it made itself.
    KsFile *existing = sv_files().open(name, KS_FILE_READ);
    if (existing) sv_files().close(existing);
    KsFile *file = sv_files().open(name, KS_FILE_WRITE);
    if (!file) return HPDF_RaiseError(&pdf->error, HPDF_FILE_OPEN_ERROR, 0);
    HPDF_Stream stream = HPDF_CallbackWriter_New(pdf->mmgr, write_to_host_file, file);
    HPDF_STATUS status;
    if (!stream) {
        status = HPDF_CheckError(&pdf->error);
    } else {
        // libharu writes a document into its own stream; for the length of the
        // save that stream is the one over the host file.
        HPDF_Stream own = pdf->stream;
        pdf->stream = stream;
        status = HPDF_SaveToStream(pdf);
        pdf->stream = own;
        HPDF_Stream_Free(stream);
    }
    sv_files().close(file);
    if (status != HPDF_OK && !existing) sv_files().remove(name);
    return status;
}

HPDF_STATUS sv_hpdf_read_file(HPDF_Doc pdf, const char *name, HPDF_BYTE **data, HPDF_UINT *size)
{
    *data = nullptr;
    *size = 0;
    if (!HPDF_HasDoc(pdf)) return HPDF_INVALID_DOCUMENT;
    KsFile *file = sv_files().open(name, KS_FILE_READ);
    if (!file) return HPDF_RaiseError(&pdf->error, HPDF_FILE_OPEN_ERROR, 0);
    // The host's seek answers the position before it: seeking back from the end tells the length.
    sv_files().seek(file, 0, KS_SEEK_END);
    int64_t length = sv_files().seek(file, 0, KS_SEEK_START);
    HPDF_STATUS status = HPDF_OK;
    if (length < 0 || length > int64_t(UINT32_MAX)) {
        status = HPDF_RaiseError(&pdf->error, HPDF_FILE_IO_ERROR, 0);
    } else {
        *data = static_cast<HPDF_BYTE *>(sv_system().allocMem(size_t(length) + 1, 0, "filebuf"));
        if (!*data) {
            status = HPDF_RaiseError(&pdf->error, HPDF_FAILD_TO_ALLOC_MEM, 0);
        } else if (sv_files().read(file, *data, length) != length) {
            sv_hpdf_free_file(*data);
            *data = nullptr;
            status = HPDF_RaiseError(&pdf->error, HPDF_FILE_IO_ERROR, 0);
        } else {
            *size = HPDF_UINT(length);
        }
    }
    sv_files().close(file);
    return status;
}

void sv_hpdf_free_file(HPDF_BYTE *data) { sv_system().freeMem(data); }
