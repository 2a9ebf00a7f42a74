// Document methods that make images from PNG, JPEG and raw files and from
// memory, and attach files. Every file comes through the host's file
// services and is checked before libharu decodes it.
#include "arguments.h"
#include "document.h"
#include "hpdf_platform.h"
#include "image_checks.h"

namespace {

HPDF_Image png_from_memory(HPDF_Doc pdf, const HPDF_BYTE *data, HPDF_UINT size)
{
    return sv_check_png(pdf, data, size) == HPDF_OK ? HPDF_LoadPngImageFromMem(pdf, data, size) : nullptr;
}

HPDF_Image jpeg_from_memory(HPDF_Doc pdf, const HPDF_BYTE *data, HPDF_UINT size)
{
    return sv_check_jpeg(pdf, data, size) == HPDF_OK ? HPDF_LoadJpegImageFromMem(pdf, data, size) : nullptr;
}

// Reads the image file through the host and hands its bytes to libharu.
HPDF_Image load_through_host(HPDF_Doc pdf, const char *name, HPDF_Image (*load)(HPDF_Doc, const HPDF_BYTE *, HPDF_UINT))
{
    HPDF_BYTE *data;
    HPDF_UINT size;
    if (sv_hpdf_read_file(pdf, name, &data, &size) != HPDF_OK) return nullptr;
    HPDF_Image image = load(pdf, data, size);
    sv_hpdf_free_file(data);
    return image;
}

} // namespace

// img=doc:LoadPNGImage(filename[,cache]): cache 0 reads the image now; any
// other value lets libharu read the file when the document is saved. It then
// reads a checked copy the document keeps, so that what it reads at saving
// is what was checked here.
int sv_doc_LoadPNGImage(ScriptState *state)
{
    void *pdf;
    if (int err = sv_read_self(state, SV_KIND_DOC, &pdf)) return err;
    const char *name = sv_script().checkString(state, 2, nullptr);
    bool cache = sv_truncate(sv_script().optNumber(state, 3, 0)) != 0;
    auto doc = static_cast<HPDF_Doc>(pdf);
    HPDF_Image image = nullptr;
    if (cache) {
        const char *path;
        if (int err = sv_file_for_library(sv_handle_at(state, 1), name, sv_check_png, &path)) return err;
        if (path) image = HPDF_LoadPngImageFromFile2(doc, path);
    } else {
        image = load_through_host(doc, name, png_from_memory);
    }
    return sv_handle_result(state, SV_KIND_IMAGE, image);
}

// img=doc:LoadJPEGImage(filename)
int sv_doc_LoadJPEGImage(ScriptState *state)
{
    void *pdf;
    if (int err = sv_read_self(state, SV_KIND_DOC, &pdf)) return err;
    const char *name = sv_script().checkString(state, 2, nullptr);
    return sv_handle_result(state, SV_KIND_IMAGE,
                            load_through_host(static_cast<HPDF_Doc>(pdf), name, jpeg_from_memory));
}

// img=doc:LoadRawImage(filename,width,height,colorspace): 8-bit samples; a
// file shorter than the image is a file error.
int sv_doc_LoadRawImage(ScriptState *state)
{
    void *pdf;
    if (int err = sv_read_self(state, SV_KIND_DOC, &pdf)) return err;
    const KsScriptServices &s = sv_script();
    const char *name = s.checkString(state, 2, nullptr);
    auto width = HPDF_UINT(sv_truncate(s.checkNumber(state, 3)));
    auto height = HPDF_UINT(sv_truncate(s.checkNumber(state, 4)));
    HPDF_ColorSpace space = HPDF_CS_DEVICE_GRAY;
    if (int err = sv_read_enum(state, 5, &space)) return err;
    auto doc = static_cast<HPDF_Doc>(pdf);
    HPDF_Image image = nullptr;
    double bytes;
    HPDF_BYTE *data;
    HPDF_UINT size;
    if (sv_raw_image_bytes(doc, width, height, space, 8, &bytes) &&
        sv_hpdf_read_file(doc, name, &data, &size) == HPDF_OK) {
        if (bytes > double(size))
            HPDF_RaiseError(&doc->error, HPDF_FILE_IO_ERROR, 0);
        else
            image = HPDF_LoadRawImageFromMem(doc, data, width, height, space, 8);
        sv_hpdf_free_file(data);
    }
    return sv_handle_result(state, SV_KIND_IMAGE, image);
}

// img=doc:CreateImageFromMem(data,width,height,colorspace,bpc): data is a
// light pointer to the pixels, which must lie inside one memory block the
// host handed out.
int sv_doc_CreateImageFromMem(ScriptState *state)
{
    void *pdf;
    if (int err = sv_read_self(state, SV_KIND_DOC, &pdf)) return err;
    const KsScriptServices &s = sv_script();
    if (s.typeOf(state, 2) != KS_TYPE_LIGHTPOINTER) return KS_ERR_USAGE;
    auto *data = static_cast<const HPDF_BYTE *>(s.toPointer(state, 2));
    auto width = HPDF_UINT(sv_truncate(s.checkNumber(state, 3)));
    auto height = HPDF_UINT(sv_truncate(s.checkNumber(state, 4)));
    HPDF_ColorSpace space = HPDF_CS_DEVICE_GRAY;
    if (int err = sv_read_enum(state, 5, &space)) return err;
    auto bits = HPDF_UINT(sv_truncate(s.checkNumber(state, 6)));
    auto doc = static_cast<HPDF_Doc>(pdf);
    double bytes;
    HPDF_Image image = nullptr;
    if (sv_raw_image_bytes(doc, width, height, space, bits, &bytes)) {
        auto valid = sv_system().memoryRangeValid;
        if (bytes > double(UINT32_MAX) || (valid && !valid(data, size_t(bytes)))) {
            char text[160];
            sv_runtime().format(text, sizeof text,
                                "The memory in argument 2 is smaller than the %.0f bytes of the image!", bytes);
            return sv_error_with_string(SV_ERR_LIBRARY_TEXT, text);
        }
        image = HPDF_LoadRawImageFromMem(doc, data, width, height, space, bits);
    }
    return sv_handle_result(state, SV_KIND_IMAGE, image);
}

// file=doc:AttachFile(f$): the file through the host's files. libharu keys
// the attachment by the name it opens and files a name that sorts before an
// earlier one in the wrong place of its name tree (crashing at the next
// attachment), so the copies it is given are named in sorting order: the
// first copy's name, then that name with a growing number appended. The
// file specification still names the file the script attached.
int sv_doc_AttachFile(ScriptState *state)
{
    void *pdf;
    if (int err = sv_read_self(state, SV_KIND_DOC, &pdf)) return err;
    const char *name = sv_script().checkString(state, 2, nullptr);
    SvHandle *document = sv_handle_at(state, 1);
    char copyName[sizeof(SvTempFile::path)] = "";
    if (document->firstAttachment) {
        int n = sv_runtime().format(copyName, sizeof copyName, "%s-%06u", document->firstAttachment,
                                    unsigned(document->attachments));
        if (n < 0 || size_t(n) >= sizeof copyName || document->attachments > 999999)
            return sv_error_with_string(SV_ERR_LIBRARY_TEXT, "Too many attached files!");
    }
    const char *path;
    if (int err = sv_copy_for_library(document, name, nullptr, copyName[0] ? copyName : nullptr, &path)) return err;
    auto doc = static_cast<HPDF_Doc>(pdf);
    HPDF_EmbeddedFile file = path ? HPDF_AttachFile(doc, path) : nullptr;
    if (file) HPDF_Dict_Add(file, "F", HPDF_String_New(doc->mmgr, name, nullptr));
    if (file) {
        if (!document->firstAttachment) document->firstAttachment = path;
        document->attachments++;
    }
    return sv_handle_result(state, SV_KIND_EMBEDDED_FILE, file);
}
