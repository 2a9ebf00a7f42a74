// How the server keeps the memory the engine frees: rendering a page allocates megabytes
// (decoded images, scan lines) and frees them again, and giving them back to the system
// after every call makes the next call fault every page in afresh. So freed memory stays
// with the process while clients keep calling, and goes back once they have paused.
#pragma once

namespace engine::server {

// Keeps freed blocks for reuse: large blocks come from the heap rather than mappings of
// their own, and the heap is not shrunk after each free. Called once, before the engine
// starts.
void keepFreedMemory();

// How long after the last call the server gives its freed memory back.
inline constexpr int kGiveBackAfterMs = 1000;

// Gives the freed memory back to the system (pages of free blocks anywhere in the heap).
void giveBackFreedMemory();

} // namespace engine::server
