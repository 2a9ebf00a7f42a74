// Inline images of texts: ARGB pictures registered with the layer and named
// by a 32-bit key, which the text codes carry as 8 hexadecimal digits
// ("\eA[0000002a]"). Keys are never addresses and never reused while the
// layer lives.
#pragma once

#include "toolkit/api.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tk {

struct InlineImage {
    int width = 0, height = 0;
    std::vector<uint32_t> argb; // rows packed
};

// Copies a picture (`mod` pixels per row) into the registry; its key, or 0
// for a bad size or no pixels.
TK_API uint32_t registerImage(int width, int height, const uint32_t *argb, long mod);
// The same for a picture drawn at the look's scale: registered at its size
// times the scale, smoothly resampled (unchanged at scale 1).
TK_API uint32_t registerScaledImage(int width, int height, const uint32_t *argb, long mod);
// Resamples a picture (`mod` pixels per row, straight alpha) smoothly to
// `outWidth` x `outHeight` pixels, rows packed, into `out`; false for bad
// sizes or when no drawing surface could be had.
TK_API bool scalePicture(const uint32_t *argb, int width, int height, long mod, uint32_t *out, int outWidth,
                         int outHeight);
// Removes a picture; false when the key names none.
TK_API bool unregisterImage(uint32_t key);
TK_API const InlineImage *findImage(uint32_t key);
TK_API size_t registeredImages();

} // namespace tk
