// Image data checked with libpng and libjpeg, under error handling of this
// plugin's own, before libharu is handed it.
#include "image_checks.h"

#include "../frame/plugin.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <png.h>

namespace {

// The PNG decoder's state; everything it holds is freed in one place however the decoding ends.
struct PngJob {
    const HPDF_BYTE *data;
    size_t size, at;
    png_structp png;
    png_infop info;
    png_bytep row;
};

void png_read_bytes(png_structp png, png_bytep out, png_size_t count)
{
    auto *job = static_cast<PngJob *>(png_get_io_ptr(png));
    // Comparing against the bytes left (`at` never exceeds `size`) cannot wrap; png_error ends in
    // png_failed, so the copy below runs only when the data holds `count` more bytes.
    if (count > job->size - job->at) png_error(png, "unexpected end of data");
    std::memcpy(out, job->data + job->at, count);
    job->at += count;
}

// The message is dropped and control jumps back to the setjmp in png_decodes; returning here would
// let libpng go on after an error.
[[noreturn]] void png_failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void png_quiet(png_structp, png_const_charp) {}

// Reads every row of every pass and the chunks after the image data.
bool png_decodes(PngJob *job)
{
    // A jump lands here with a false answer; a row already allocated stays in `job->row` so
    // sv_check_png can still free it.
    if (setjmp(png_jmpbuf(job->png))) return false;
    png_set_read_fn(job->png, job, png_read_bytes);
    png_read_info(job->png, job->info);
    // Each pass reads every row into the same buffer, so an interlaced image is fully decoded
    // without keeping the whole image.
    int passes = png_set_interlace_handling(job->png);
    png_read_update_info(job->png, job->info);
    png_uint_32 height = png_get_image_height(job->png, job->info);
    // The row is kept in the job, not a local, because a longjmp out of the loop would otherwise
    // lose it.
    job->row = static_cast<png_bytep>(png_malloc(job->png, png_get_rowbytes(job->png, job->info)));
    for (int pass = 0; pass < passes; pass++)
        for (png_uint_32 y = 0; y < height; y++) png_read_row(job->png, job->row, nullptr);
    png_read_end(job->png, nullptr);
    return true;
}

// The JPEG decoder's state.
struct JpegJob {
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr errors;
    std::jmp_buf failed;
};

// The cast holds because `cinfo` is the first member of JpegJob, so its address is the job's
// address and `failed` is reachable from it.
[[noreturn]] void jpeg_failed(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<JpegJob *>(cinfo)->failed, 1); }
void jpeg_quiet(j_common_ptr) {}
void jpeg_quiet_message(j_common_ptr, int) {}

// 0 when the headers read and describe an image libharu can embed, else libharu's error code.
HPDF_STATUS jpeg_header_error(JpegJob *job, const HPDF_BYTE *data, size_t size)
{
    // Any fatal libjpeg error, such as truncated data, arrives here through jpeg_failed and counts
    // as invalid JPEG data.
    if (setjmp(job->failed)) return HPDF_INVALID_JPEG_DATA;
    jpeg_mem_src(&job->cinfo, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&job->cinfo, TRUE) != JPEG_HEADER_OK) return HPDF_INVALID_JPEG_DATA;
    const jpeg_decompress_struct &c = job->cinfo;
    if (c.image_width == 0 || c.image_height == 0) return HPDF_INVALID_JPEG_DATA;
    if (c.data_precision != 8 || (c.num_components != 1 && c.num_components != 3 && c.num_components != 4))
        return HPDF_UNSUPPORTED_JPEG_FORMAT;
    return 0;
}

} // namespace

HPDF_STATUS sv_check_png(HPDF_Doc pdf, const HPDF_BYTE *data, size_t size)
{
    // The 8-byte PNG signature is checked first so data that is too short or not PNG never reaches
    // libpng.
    if (size < 8 || png_sig_cmp(const_cast<png_bytep>(data), 0, 8) != 0)
        return HPDF_RaiseError(&pdf->error, HPDF_INVALID_PNG_IMAGE, 0);
    PngJob job = {data, size, 0, nullptr, nullptr, nullptr};
    job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, png_failed, png_quiet);
    if (job.png) job.info = png_create_info_struct(job.png);
    if (!job.png || !job.info) {
        png_destroy_read_struct(&job.png, nullptr, nullptr);
        return HPDF_RaiseError(&pdf->error, HPDF_FAILD_TO_ALLOC_MEM, 0);
    }
    bool decodes = png_decodes(&job);
    png_free(job.png, job.row);
    png_destroy_read_struct(&job.png, &job.info, nullptr);
    return decodes ? HPDF_OK : HPDF_RaiseError(&pdf->error, HPDF_LIBPNG_ERROR, 0);
}

HPDF_STATUS sv_check_jpeg(HPDF_Doc pdf, const HPDF_BYTE *data, size_t size)
{
    if (size == 0) return HPDF_RaiseError(&pdf->error, HPDF_INVALID_JPEG_DATA, 0);
    JpegJob job;
    // Zeroing the job leaves `cinfo` in a known state before the error manager is attached and the
    // decompressor is created.
    std::memset(&job, 0, sizeof job);
    job.cinfo.err = jpeg_std_error(&job.errors);
    // The default exit handler would end the program; this one jumps back into jpeg_header_error
    // instead.
    job.errors.error_exit = jpeg_failed;
    job.errors.output_message = jpeg_quiet;
    job.errors.emit_message = jpeg_quiet_message;
    jpeg_create_decompress(&job.cinfo);
    HPDF_STATUS code = jpeg_header_error(&job, data, size);
    // Destruction runs on every path, because jpeg_header_error returns normally even after a
    // jump.
    jpeg_destroy_decompress(&job.cinfo);
    return code ? HPDF_RaiseError(&pdf->error, code, 0) : HPDF_OK;
}

bool sv_raw_image_bytes(HPDF_Doc pdf, HPDF_UINT width, HPDF_UINT height, HPDF_ColorSpace space, HPDF_UINT bits,
                        double *bytes)
{
    // Any other colour space gives 0 components and is refused below.
    int components = space == HPDF_CS_DEVICE_GRAY   ? 1
                     : space == HPDF_CS_DEVICE_RGB  ? 3
                     : space == HPDF_CS_DEVICE_CMYK ? 4
                                                    : 0;
    if (!components) {
        HPDF_RaiseError(&pdf->error, HPDF_INVALID_COLOR_SPACE, 0);
        return false;
    }
    if (bits != 1 && bits != 2 && bits != 4 && bits != 8) {
        HPDF_RaiseError(&pdf->error, HPDF_INVALID_IMAGE, bits);
        return false;
    }
    if (width == 0 || height == 0) {
        HPDF_RaiseError(&pdf->error, HPDF_INVALID_PARAMETER, 0);
        return false;
    }
    // The product is taken in 64 bits so it cannot wrap, then rounded up to whole bytes; for
    // example, width 10, RGB (3) and 4 bits gives 120 bits, (120 + 7) / 8 = 15 bytes per row, and
    // 20 rows need 300 bytes.
    double rowBytes = double((uint64_t(width) * uint64_t(components) * bits + 7) / 8);
    *bytes = rowBytes * double(height);
    return true;
}
