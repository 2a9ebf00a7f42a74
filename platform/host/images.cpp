// Image decoding for brushes and for the graphics services. The format is
// told by the data's signature, not by the file name. libjpeg reports fatal
// errors through longjmp, so the JPEG path keeps only plain data between
// setjmp and the jump.
#include "images.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <png.h>

namespace host {
namespace {

bool is_png(const unsigned char *p, size_t n) { return n >= 8 && png_sig_cmp(p, 0, 8) == 0; }
bool is_jpeg(const unsigned char *p, size_t n) { return n >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF; }

uint32_t *alloc_pixels(size_t width, size_t height)
{
    if (width == 0 || height == 0 || width > 32768 || height > 32768) return nullptr;
    return static_cast<uint32_t *>(alloc_mem(width * height * 4, 0, "image"));
}

int decode_png(const unsigned char *data, size_t size, DecodedImage *out, std::string &reason)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        reason = std::string("PNG: ") + image.message;
        png_image_free(&image);
        return KS_ERR_IMAGE_FORMAT;
    }
    bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0 || image.colormap_entries > 0;
    image.format = PNG_FORMAT_BGRA; // memory order of A,R,G,B words on this machine
    uint32_t *pixels = alloc_pixels(image.width, image.height);
    if (!pixels) {
        png_image_free(&image);
        reason = "PNG: no memory for the pixels";
        return KS_ERR_MEMORY;
    }
    if (!png_image_finish_read(&image, nullptr, pixels, 0, nullptr)) {
        reason = std::string("PNG: ") + image.message;
        free_mem(pixels);
        png_image_free(&image);
        return KS_ERR_IMAGE_FORMAT;
    }
    *out = {int(image.width), int(image.height), alpha, pixels};
    png_image_free(&image);
    return 0;
}

struct JpegErrors {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jpeg_fail(j_common_ptr info)
{
    auto *errors = reinterpret_cast<JpegErrors *>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void jpeg_quiet(j_common_ptr, int) {} // warnings (a truncated file's, too) are not printed

int decode_jpeg(const unsigned char *data, size_t size, DecodedImage *out, std::string &reason)
{
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jpeg_fail;
    errors.base.emit_message = jpeg_quiet;
    errors.message[0] = 0;
    uint32_t *volatile pixels = nullptr;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        if (pixels) free_mem(pixels);
        reason = std::string("JPEG: ") + errors.message;
        return KS_ERR_IMAGE_FORMAT;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRA; // A,R,G,B words with A = 0xFF
    jpeg_start_decompress(&info);
    pixels = alloc_pixels(info.output_width, info.output_height);
    if (!pixels) {
        jpeg_destroy_decompress(&info);
        reason = "JPEG: no memory for the pixels";
        return KS_ERR_MEMORY;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(pixels + size_t(info.output_scanline) * info.output_width);
        jpeg_read_scanlines(&info, &row, 1);
    }
    // A stream that ended early is filled up by libjpeg with a warning; it counts as broken.
    bool truncated = errors.base.num_warnings > 0;
    jpeg_finish_decompress(&info);
    *out = {int(info.output_width), int(info.output_height), false, pixels};
    jpeg_destroy_decompress(&info);
    if (truncated) {
        free_decoded(out);
        reason = "JPEG: the data ends early or is damaged";
        return KS_ERR_IMAGE_FORMAT;
    }
    return 0;
}

} // namespace

int decode_image(const void *data, size_t size, DecodedImage *out, std::string &reason)
{
    const auto *bytes = static_cast<const unsigned char *>(data);
    if (bytes && is_png(bytes, size)) return decode_png(bytes, size, out, reason);
    if (bytes && is_jpeg(bytes, size)) return decode_jpeg(bytes, size, out, reason);
    reason = "neither a PNG nor a JPEG image";
    return KS_ERR_IMAGE_FORMAT;
}

int read_host_file(const char *name, std::string &data)
{
    KsFile *file = file_services.open(name, KS_FILE_READ);
    if (!file) return KS_ERR_OPEN_FILE;
    char chunk[65536];
    data.clear();
    for (int64_t n; (n = file_services.read(file, chunk, sizeof chunk)) > 0;) data.append(chunk, size_t(n));
    file_services.close(file);
    return 0;
}

int decode_image_file(const char *name, DecodedImage *out, std::string &reason)
{
    std::string data;
    if (read_host_file(name, data) != 0) {
        reason = "cannot open the file";
        return KS_ERR_OPEN_FILE;
    }
    return decode_image(data.data(), data.size(), out, reason);
}

void free_decoded(DecodedImage *image)
{
    if (image->pixels) free_mem(image->pixels);
    *image = {};
}

} // namespace host

// ---- the graphics services' images: a decoded image and how often its pixels are being read

struct KsImage {
    host::DecodedImage decoded;
    int reads;
};

namespace host {
namespace {

KsImage *wrap(DecodedImage &decoded, int *error)
{
    auto *image = static_cast<KsImage *>(alloc_mem(sizeof(KsImage), 1, "image"));
    if (!image) {
        free_decoded(&decoded);
        if (error) *error = KS_ERR_MEMORY;
        return nullptr;
    }
    image->decoded = decoded;
    image->reads = 0;
    return image;
}

// Sets the "%s" argument of a failed load: what was read and why it failed.
KsImage *refuse(int code, const std::string &what, const std::string &reason, int *error)
{
    set_error_string(code == KS_ERR_OPEN_FILE ? what.c_str() : (what + ": " + reason).c_str());
    if (error) *error = code;
    return nullptr;
}

} // namespace

KsImage *load_image_file(const char *name, int *error)
{
    DecodedImage decoded;
    std::string reason;
    if (int code = decode_image_file(name ? name : "", &decoded, reason))
        return refuse(code, name ? name : "", reason, error);
    return wrap(decoded, error);
}

KsImage *load_image_memory(const void *data, size_t size, int *error)
{
    DecodedImage decoded;
    std::string reason;
    if (int code = decode_image(data, size, &decoded, reason)) return refuse(code, "(memory)", reason, error);
    return wrap(decoded, error);
}

const uint32_t *read_image_pixels(KsImage *image, KsPixelInfo *info)
{
    if (!image) return nullptr;
    const DecodedImage &d = image->decoded;
    if (info) *info = {d.width, d.height, d.width, d.alpha ? 1 : 0};
    image->reads++;
    return d.pixels;
}

void release_image_pixels(KsImage *image)
{
    if (image && image->reads > 0) image->reads--;
}

void free_image(KsImage *image)
{
    if (!image) return;
    free_decoded(&image->decoded);
    free_mem(image);
}

} // namespace host
