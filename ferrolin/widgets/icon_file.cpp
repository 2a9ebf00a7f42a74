// Reading an icon file: the bytes come through the host's file services (so
// files that live only inside the program work too), libpng and libjpeg
// decode them, and the widget layer keeps the picture.
#include "icon_file.h"

#include "../core/plugin.h"
#include "toolkit/images.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <png.h>
#include <vector>

namespace {

constexpr int64_t kMaxIconFile = 16 << 20; // icons are small: a larger file is not read

bool read_file(const char *name, std::vector<unsigned char> *bytes)
{
    const KsFileServices &files = *fl.api->files;
    KsFile *file = files.open(name, KS_FILE_READ);
    if (!file) return false;
    unsigned char chunk[65536];
    for (;;) {
        const int64_t got = files.read(file, chunk, sizeof chunk);
        if (got <= 0) break;
        bytes->insert(bytes->end(), chunk, chunk + got);
        if (int64_t(bytes->size()) > kMaxIconFile) break;
    }
    files.close(file);
    return !bytes->empty() && int64_t(bytes->size()) <= kMaxIconFile;
}

// PNG through libpng's simplified reader: B, G, R, A bytes are 0xAARRGGBB words on this machine.
uint32_t decode_png(const std::vector<unsigned char> &bytes)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return 0;
    image.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> argb(size_t(image.width) * image.height);
    if (argb.empty() || !png_image_finish_read(&image, nullptr, argb.data(), 0, nullptr)) {
        png_image_free(&image);
        return 0;
    }
    return tk::registerScaledImage(int(image.width), int(image.height), argb.data(), long(image.width));
}

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

void jpeg_failed(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError *>(info->err)->escape, 1); }

// The decoder's error exit jumps back here; this frame and the decoder's own
// state hold nothing that needs cleaning up on the way.
bool decode_jpeg_rows(const std::vector<unsigned char> &bytes, jpeg_decompress_struct *info, JpegError *error,
                      std::vector<unsigned char> *rgb)
{
    if (setjmp(error->escape)) return false;
    jpeg_mem_src(info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK) return false;
    info->out_color_space = JCS_RGB;
    jpeg_start_decompress(info);
    const size_t stride = size_t(info->output_width) * 3;
    rgb->resize(stride * info->output_height);
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = rgb->data() + stride * info->output_scanline;
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    return true;
}

uint32_t decode_jpeg(const std::vector<unsigned char> &bytes)
{
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpeg_failed;
    std::vector<unsigned char> rgb;
    jpeg_create_decompress(&info);
    const bool decoded = decode_jpeg_rows(bytes, &info, &error, &rgb);
    const int width = int(info.output_width), height = int(info.output_height);
    jpeg_destroy_decompress(&info);
    if (!decoded || width <= 0 || height <= 0 || rgb.size() < size_t(width) * size_t(height) * 3) return 0;
    std::vector<uint32_t> argb(size_t(width) * size_t(height));
    for (size_t i = 0; i < argb.size(); i++)
        argb[i] = 0xFF000000u | uint32_t(rgb[i * 3]) << 16 | uint32_t(rgb[i * 3 + 1]) << 8 | rgb[i * 3 + 2];
    return tk::registerScaledImage(width, height, argb.data(), width);
}

} // namespace

uint32_t fl_load_icon(const char *name)
{
    std::vector<unsigned char> bytes;
    if (!name || !*name || !fl.api || !fl.api->files || !read_file(name, &bytes)) return 0;
    if (bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0) return decode_png(bytes);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return decode_jpeg(bytes);
    return 0;
}

void fl_free_icon(uint32_t key)
{
    if (key) tk::unregisterImage(key);
}
