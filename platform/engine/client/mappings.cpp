#include "mappings.h"

#include "connection.h"

#include <cerrno>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace engine::client {
namespace {

struct Mapping {
    uint64_t bitmap;  // 0 for a spare
    uint64_t session; // the connection the bitmap was made on: its handle names it there only
    bool lent;        // the caller keeps the pixels past later calls (lendPixels)
    void *pixels;
    size_t bytes;
    dev_t device; // the shared memory's identity: a reused one comes again with these
    ino_t inode;
};

// A handful of bitmaps are alive at a time; a plain list is searched fastest.
std::vector<Mapping> mappings;

// The server keeps the pixels of large bitmaps for reuse; the binding keeps its mapping
// of them as well (the same number, at least as large, oldest dropped first), so that a
// bitmap made on reused pixels needs no new mapping: mapping and unmapping large
// buffers costs a fair part of rendering a page.
constexpr size_t kMinSpareBytes = size_t{1} << 20;
constexpr size_t kMaxSpareBytes = size_t{64} << 20;
constexpr size_t kMaxSpares = 2;
std::vector<Mapping> spares;

// Takes the spare mapping of the same shared memory, if there is one.
void *takeSpare(const struct stat &st)
{
    for (size_t i = 0; i < spares.size(); ++i) {
        const Mapping &m = spares[i];
        if (m.device == st.st_dev && m.inode == st.st_ino && m.bytes == static_cast<size_t>(st.st_size)) {
            void *pixels = m.pixels;
            spares.erase(spares.begin() + static_cast<std::ptrdiff_t>(i));
            return pixels;
        }
    }
    return nullptr;
}

void keepOrUnmap(const Mapping &m)
{
    if (m.bytes < kMinSpareBytes || m.bytes > kMaxSpareBytes) {
        munmap(m.pixels, m.bytes);
        return;
    }
    if (spares.size() == kMaxSpares) {
        munmap(spares.front().pixels, spares.front().bytes);
        spares.erase(spares.begin());
    }
    spares.push_back({0, 0, false, m.pixels, m.bytes, m.device, m.inode});
}

} // namespace

int mapPixels(uint64_t bitmap, int fd)
{
    struct stat st;
    int e = 0;
    void *pixels = nullptr;
    if (fstat(fd, &st) != 0)
        e = errno;
    else if (st.st_size <= 0)
        e = EINVAL;
    else if (!(pixels = takeSpare(st)) &&
             (pixels = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE,
                            fd, 0)) == MAP_FAILED)
        e = errno;
    close(fd);
    if (e) return e;
    unmapPixels(bitmap);
    mappings.push_back({bitmap, lastSession(), false, pixels, static_cast<size_t>(st.st_size), st.st_dev, st.st_ino});
    return 0;
}

namespace {

// The mapping of `bitmap` on the live connection, or null.
Mapping *findMapping(uint64_t bitmap)
{
    uint64_t session = lastSession();
    for (Mapping &m : mappings)
        if (m.bitmap == bitmap && m.session == session) return &m;
    return nullptr;
}

// The same, or else a mapping of a connection that has gone, under that handle and not
// lent out (a caller that made a bitmap and lost the connection before destroying it).
Mapping *findMappingToDrop(uint64_t bitmap)
{
    if (Mapping *m = findMapping(bitmap)) return m;
    for (Mapping &m : mappings)
        if (m.bitmap == bitmap && !m.lent) return &m;
    return nullptr;
}

void removeMapping(Mapping *m, bool mayKeep)
{
    if (mayKeep)
        keepOrUnmap(*m);
    else
        munmap(m->pixels, m->bytes);
    *m = mappings.back();
    mappings.pop_back();
}

} // namespace

void *pixelsOf(uint64_t bitmap)
{
    const Mapping *m = findMapping(bitmap);
    return m ? m->pixels : nullptr;
}

size_t mappedBytes(uint64_t bitmap)
{
    const Mapping *m = findMapping(bitmap);
    return m ? m->bytes : 0;
}

void unmapPixels(uint64_t bitmap)
{
    if (Mapping *m = findMappingToDrop(bitmap)) removeMapping(m, true);
}

void lendPixels(uint64_t bitmap)
{
    if (Mapping *m = findMapping(bitmap)) m->lent = true;
}

void unmapPixelsAt(const void *pixels)
{
    for (Mapping &m : mappings)
        if (m.pixels == pixels) return removeMapping(&m, false);
}

void unmapAllPixels()
{
    for (const Mapping &m : mappings) munmap(m.pixels, m.bytes);
    for (const Mapping &m : spares) munmap(m.pixels, m.bytes);
    mappings.clear();
    spares.clear();
}

} // namespace engine::client
