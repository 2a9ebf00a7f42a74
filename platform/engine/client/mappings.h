// The client's views of shared bitmap pixels, by bitmap handle and connection: a mapping
// outlives its connection until it is let go of, so pixels a caller still holds stay
// readable when the server goes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::client {

// Maps the pixels passed as `fd` (the descriptor is closed) and files them under the
// bitmap's handle. Returns 0 or an errno value.
int mapPixels(uint64_t bitmap, int fd);

// The mapping filed under the handle on the live connection, or null; its size in
// bytes, or 0.
void *pixelsOf(uint64_t bitmap);
size_t mappedBytes(uint64_t bitmap);

// Lets go of one bitmap's pixels (a large mapping is kept for a bitmap the server makes
// on the same pixels again), or of all of them, kept ones included.
void unmapPixels(uint64_t bitmap);
void unmapAllPixels();
// Marks the pixels of `bitmap` as held by the caller past later calls: after the
// connection changed they go only by unmapPixelsAt, never under a handle that another
// connection may give out again.
void lendPixels(uint64_t bitmap);
// Lets go of the mapping that starts at `pixels`, whatever connection it came from.
void unmapPixelsAt(const void *pixels);

} // namespace engine::client
