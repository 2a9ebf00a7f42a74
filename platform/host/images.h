// Decoded images: PNG through libpng and JPEG through libjpeg, from memory or
// from a host file, into pixel words A, R, G, B (straight alpha).
#pragma once

#include "host.h"

namespace host {

struct DecodedImage {
    int width = 0, height = 0;
    bool alpha = false;
    uint32_t *pixels = nullptr; // host memory tagged "image"; width * height words
};

// 0, or KS_ERR_IMAGE_FORMAT with `reason` saying what is wrong; `out` is filled only on success.
int decode_image(const void *data, size_t size, DecodedImage *out, std::string &reason);
// Reads a whole file through the host's file services (virtual files too): 0, KS_ERR_OPEN_FILE or KS_ERR_MEMORY.
int read_host_file(const char *name, std::string &data);
// Decodes a file: 0, KS_ERR_OPEN_FILE, KS_ERR_MEMORY or KS_ERR_IMAGE_FORMAT (reason set for each).
int decode_image_file(const char *name, DecodedImage *out, std::string &reason);
void free_decoded(DecodedImage *image);

// The graphics services over images (images.cpp).
KsImage *load_image_file(const char *name, int *error);
KsImage *load_image_memory(const void *data, size_t size, int *error);
const uint32_t *read_image_pixels(KsImage *image, KsPixelInfo *info);
void release_image_pixels(KsImage *image);
void free_image(KsImage *image);

} // namespace host
