// Image decoding for brushes and for the graphics services. The format is
// told by the data's signature, not by the file name. libjpeg reports fatal
// errors through longjmp, so the JPEG path keeps only plain data between
// setjmp and the jump.
#include "images.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <new>
#include <png.h>
#include <string>

namespace host {
namespace {

bool is_png(const unsigned char *p, size_t n) { return n >= 8 && png_sig_cmp(p, 0, 8) == 0; }
bool is_jpeg(const unsigned char *p, size_t n) { return n >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF; }

// The largest picture the loaders take, checked from the header before anything is decoded.
constexpr unsigned kMaxImageSide = 16384;

std::string too_large(const char *format, unsigned long width, unsigned long height)
{
    return std::string(format) + ": the picture is " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, more than " + std::to_string(kMaxImageSide) + " x " + std::to_string(kMaxImageSide);
}

uint32_t *alloc_pixels(size_t width, size_t height)
{
    if (width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide) return nullptr;
    return static_cast<uint32_t *>(alloc_mem(width * height * 4, 0, "image"));
}

// libpng's errors end the decoding through longjmp with their message; its warnings (an ancillary chunk it
// skips) do not change the picture and are not printed.
struct PngInput {
    const unsigned char *data;
    size_t size, at;
    char message[200];
};

void png_fail(png_structp png, png_const_charp message)
{
    auto *input = static_cast<PngInput *>(png_get_error_ptr(png));
    std::snprintf(input->message, sizeof input->message, "%s", message);
    png_longjmp(png, 1);
}

void png_quiet(png_structp, png_const_charp) {}

void png_read_input(png_structp png, png_bytep out, size_t length)
{
    auto *input = static_cast<PngInput *>(png_get_io_ptr(png));
    if (length > input->size - input->at) png_error(png, "the data ends early");
    std::memcpy(out, input->data + input->at, length);
    input->at += length;
}

// Reads a PNG with libpng's ordinary reader: palette, grey and 16-bit samples become 8-bit A, R, G, B in the
// file's own gamma (16-bit samples keep their top byte); the picture has alpha only when the file has an alpha
// channel or transparent colours (tRNS).
int decode_png(const unsigned char *data, size_t size, DecodedImage *out, std::string &reason)
{
    PngInput input{data, size, 0, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &input, png_fail, png_quiet);
    if (!png) {
        reason = "PNG: no memory for the reader";
        return KS_ERR_MEMORY;
    }
    png_infop info = png_create_info_struct(png);
    uint32_t *volatile pixels = nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (pixels) free_mem(pixels);
        reason = std::string("PNG: ") + (input.message[0] ? input.message : "no memory for the reader");
        return KS_ERR_IMAGE_FORMAT;
    }
    png_set_read_fn(png, &input, png_read_input);
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX); // the size is checked below, with its own message
    png_read_info(png, info);
    png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (width > kMaxImageSide || height > kMaxImageSide) {
        png_destroy_read_struct(&png, &info, nullptr);
        reason = too_large("PNG", width, height);
        return KS_ERR_IMAGE_FORMAT;
    }
    int colourType = png_get_color_type(png, info);
    bool alpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_strip_16(png);
    png_set_packing(png);
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if ((colourType & PNG_COLOR_MASK_COLOR) == 0) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if ((colourType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    png_set_bgr(png);
    if (!alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4) png_error(png, "unexpected row layout");
    pixels = alloc_pixels(width, height);
    if (!pixels) {
        png_destroy_read_struct(&png, &info, nullptr);
        reason = "PNG: no memory for the pixels";
        return KS_ERR_MEMORY;
    }
    for (int pass = 0; pass < passes; pass++)
        for (png_uint_32 y = 0; y < height; y++)
            png_read_row(png, reinterpret_cast<png_bytep>(pixels + size_t(y) * width), nullptr);
    png_read_end(png, nullptr);
    *out = {int(width), int(height), alpha, pixels};
    png_destroy_read_struct(&png, &info, nullptr);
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

// A warning (data that ends early or is damaged, which libjpeg would fill up with grey) refuses the file as an
// error does; trace messages are ignored.
void jpeg_message(j_common_ptr info, int level)
{
    if (level < 0) jpeg_fail(info);
}

int decode_jpeg(const unsigned char *data, size_t size, DecodedImage *out, std::string &reason)
{
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jpeg_fail;
    errors.base.emit_message = jpeg_message;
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
    if (info.image_width > kMaxImageSide || info.image_height > kMaxImageSide) {
        reason = too_large("JPEG", info.image_width, info.image_height);
        jpeg_destroy_decompress(&info);
        return KS_ERR_IMAGE_FORMAT;
    }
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
    jpeg_finish_decompress(&info);
    *out = {int(info.output_width), int(info.output_height), false, pixels};
    jpeg_destroy_decompress(&info);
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
    int result = 0;
    try {
        for (int64_t n; (n = file_services.read(file, chunk, sizeof chunk)) > 0;) data.append(chunk, size_t(n));
    } catch (const std::bad_alloc &) {
        std::string().swap(data);
        result = KS_ERR_MEMORY; // a file larger than the memory there is
    }
    file_services.close(file);
    return result;
}

int decode_image_file(const char *name, DecodedImage *out, std::string &reason)
{
    std::string data;
    if (int err = read_host_file(name, data)) {
        reason = err == KS_ERR_MEMORY ? "no memory for the file's contents" : "cannot open the file";
        return err;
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
