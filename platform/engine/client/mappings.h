// The client's views of shared bitmap pixels, by bitmap handle.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::client {

// Maps the pixels passed as `fd` (the descriptor is closed) and files them under the
// bitmap's handle. Returns 0 or an errno value.
int mapPixels(uint64_t bitmap, int fd);

// The mapping filed under the handle, or null; its size in bytes, or 0.
void *pixelsOf(uint64_t bitmap);
size_t mappedBytes(uint64_t bitmap);

// Lets go of one bitmap's pixels (a large mapping is kept for a bitmap the server makes
// on the same pixels again), or of all of them, kept ones included.
void unmapPixels(uint64_t bitmap);
void unmapAllPixels();

} // namespace engine::client
