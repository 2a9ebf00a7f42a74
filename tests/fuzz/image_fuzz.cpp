// The picture loaders' fuzzer: any bytes through the host's decoding (PNG or JPEG, told by the content) and
// through the graphics services' image from memory. Each input must be refused with a reason or decoded to a
// picture within the largest size, without a fault, a leak or a hang. The host's memory and error services
// are plain stand-ins here: the loaders need nothing else of the host.
#include "images.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace host {

void *alloc_mem(size_t size, int clear, const char *) { return clear ? std::calloc(1, size) : std::malloc(size); }
void free_mem(void *block) { std::free(block); }
void set_error_string(const char *) {}
const KsFileServices file_services{};

} // namespace host

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    host::DecodedImage image;
    std::string reason;
    if (host::decode_image(data, size, &image, reason) == 0) {
        if (image.width <= 0 || image.height <= 0 || image.width > 16384 || image.height > 16384 || !image.pixels)
            std::abort();
        // Every pixel is read, so a picture shorter than it claims shows up under the address sanitizer.
        uint32_t all = 0;
        for (size_t i = 0; i < size_t(image.width) * size_t(image.height); i++) all |= image.pixels[i];
        if (!image.alpha && image.pixels[0] >> 24 != 0xFF) std::abort(); // opaque pictures are opaque
        (void)all;
        host::free_decoded(&image);
    } else if (reason.empty()) {
        std::abort(); // a refusal always says why
    }
    int error = 0;
    if (KsImage *loaded = host::load_image_memory(data, size, &error)) {
        KsPixelInfo info{};
        if (!host::read_image_pixels(loaded, &info)) std::abort();
        host::release_image_pixels(loaded);
        host::free_image(loaded);
    } else if (error == 0) {
        std::abort();
    }
    return 0;
}
