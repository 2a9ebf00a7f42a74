/*
 * Keeps a connection's engine objects in a vector of slots named by refs that start at 1. Slots
 * are linked into an ownership tree, and free slots form a list through `next`. add reuses a free
 * slot or appends one and encodes its serial into the handle; borrowed objects seen before get
 * their existing handle. find accepts only a word that re-encodes exactly. release frees a subtree
 * children first, closes each object by its kind and advances the serial. Large bitmap pixel
 * mappings are kept as spares for later bitmaps.
 */
#include "handles.h"

#include "pdfium.h"

#include <cstring>
#include <functional>
#include <sys/mman.h>
#include <unistd.h>

namespace engine::server {
namespace {

// Tag, serial and ref are each cut to 20 bits, so a slot's serial wraps after 2^20 reuses.
constexpr uint64_t kFieldMask = (1u << 20) - 1;

uint64_t encode(uint32_t tag, Kind kind, uint32_t serial, Ref ref)
{
    // Tag in bits 44–63, kind 40–43, serial 20–39, ref 0–19: tag 1, kind value 2, serial 0, ref 1
    // give 0x120000000001.
    return (uint64_t{tag} & kFieldMask) << 44 | (uint64_t{static_cast<uint8_t>(kind)} & 0xF) << 40 |
           (uint64_t{serial} & kFieldMask) << 20 | (uint64_t{ref} & kFieldMask);
}

void closeObject(HandleTable &table, Slot &s)
{
    switch (s.kind) {
    case Kind::Document: FPDF_CloseDocument(static_cast<PdfDocument *>(s.object)); break;
    case Kind::Page: FPDF_ClosePage(static_cast<PdfPage *>(s.object)); break;
    case Kind::TextPage: FPDFText_ClosePage(static_cast<PdfTextPage *>(s.object)); break;
    case Kind::Search: FPDFText_FindClose(static_cast<PdfSearch *>(s.object)); break;
    case Kind::Bitmap:
        FPDFBitmap_Destroy(static_cast<PdfBitmap *>(s.object));
        // The pixel mapping outlives the bitmap; keepPixels keeps it as a spare or unmaps it.
        if (s.pixels) table.keepPixels(s.pixels, s.pixelBytes, s.pixelFd);
        break;
    case Kind::PageObject:
        // An inserted page object is left to its page.
        if (!s.inserted) FPDFPageObj_Destroy(static_cast<PdfPageObject *>(s.object));
        break;
    case Kind::None:
    case Kind::Bookmark:
    case Kind::Action:
    case Kind::Dest:
    case Kind::Link: break;
    }
}

} // namespace

size_t HandleTable::BorrowHash::operator()(const BorrowKey &k) const
{
    size_t h = std::hash<void *>()(k.object);
    // The owner is shifted by 4 to leave room for the 4-bit kind before it is mixed into the
    // pointer's hash.
    h ^= (size_t{k.owner} << 4 | static_cast<size_t>(k.kind)) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

uint64_t HandleTable::handleOf(Ref ref) const
{
    // Refs start at 1, so slot index is ref - 1.
    const Slot &s = slots[ref - 1];
    return encode(tag, s.kind, s.serial, ref);
}

uint64_t HandleTable::add(Kind kind, void *object, Ref owner, Ref document, bool borrowed, Ref *added)
{
    if (!object) return 0;
    if (borrowed) {
        // The key includes owner and kind, so one object reached from two owners gets two slots.
        auto it = borrowedIndex.find({object, owner, kind});
        if (it != borrowedIndex.end()) {
            if (added) *added = it->second;
            return handleOf(it->second);
        }
    }
    Ref ref = freeList;
    if (ref) {
        freeList = at(ref).next;
    } else if (slots.size() < kMaxSlots) {
        // An appended slot starts at serial 0.
        slots.emplace_back();
        ref = static_cast<Ref>(slots.size());
    } else {
        // With the table full, the object is closed through a temporary slot and 0 returned;
        // borrowed kinds have nothing to close.
        Slot lost;
        lost.kind = kind;
        lost.object = object;
        closeObject(*this, lost);
        return 0;
    }
    Slot &s = at(ref);
    // Only the serial survives the clear; release already advanced it, so the new handle differs
    // from any earlier one for this slot.
    uint32_t serial = s.serial;
    s = Slot{};
    s.serial = serial;
    s.kind = kind;
    s.object = object;
    s.borrowed = borrowed;
    // A document is its own document, which lets sameDocument compare it with its children.
    s.document = kind == Kind::Document ? ref : document;
    link(ref, owner);
    if (borrowed) borrowedIndex.emplace(BorrowKey{object, owner, kind}, ref);
    if (added) *added = ref;
    return handleOf(ref);
}

Slot *HandleTable::find(uint64_t handle, Kind kind, Ref *ref)
{
    Ref r = static_cast<Ref>(handle & kFieldMask);
    // handle >> 44 is the whole tag; a foreign tag, ref 0 or a ref past the end fails before any
    // slot is read.
    if (r == 0 || r > slots.size() || (handle >> 44) != tag) return nullptr;
    Slot &s = at(r);
    // Re-encoding the whole word also checks the serial, so a handle from before the slot's reuse
    // fails.
    if (s.kind == Kind::None || s.kind != kind || handle != encode(tag, s.kind, s.serial, r)) return nullptr;
    if (ref) *ref = r;
    return &s;
}

void HandleTable::link(Ref ref, Ref owner)
{
    Slot &s = at(ref);
    s.owner = owner;
    s.previous = 0;
    s.next = 0;
    if (!owner) return;
    Slot &o = at(owner);
    // A new child goes to the head of its owner's list.
    s.next = o.firstChild;
    if (o.firstChild) at(o.firstChild).previous = ref;
    o.firstChild = ref;
}

void HandleTable::unlink(Ref ref)
{
    Slot &s = at(ref);
    if (s.owner) {
        if (s.previous)
            at(s.previous).next = s.next;
        else
            at(s.owner).firstChild = s.next;
        if (s.next) at(s.next).previous = s.previous;
    }
    s.owner = s.previous = s.next = 0;
}

void HandleTable::adopt(Ref ref, Ref owner)
{
    unlink(ref);
    link(ref, owner);
}

void HandleTable::release(Ref ref)
{
    // Children first: searches before their text page, text pages before their page,
    // pages before their document.
    while (Ref child = at(ref).firstChild) release(child);
    Slot &s = at(ref);
    // Erased before unlink, because the key uses the owner.
    if (s.borrowed) borrowedIndex.erase({s.object, s.owner, s.kind});
    unlink(ref);
    closeObject(*this, s);
    uint32_t serial = (s.serial + 1) & kFieldMask;
    s = Slot{};
    s.serial = serial;
    // The most recently released slot is reused first.
    s.next = freeList;
    freeList = ref;
}

void HandleTable::releaseAll()
{
    for (Ref r = 1; r <= slots.size(); ++r)
        if (at(r).kind != Kind::None && at(r).owner == 0) release(r);
    slots.clear();
    freeList = 0;
    borrowedIndex.clear();
    for (SparePixels &spare : spares) {
        munmap(spare.pixels, spare.bytes);
        close(spare.fd);
    }
    spares.clear();
}

void HandleTable::keepPixels(void *pixels, size_t bytes, int fd)
{
    // Small buffers are cheap to make; a couple of large ones cover re-rendering a page.
    constexpr size_t kWorthKeeping = size_t{1} << 20;
    constexpr size_t kMaxSpares = 2;
    // Kept only with a descriptor and at least 1 MiB; a third spare evicts the oldest.
    if (fd >= 0 && bytes >= kWorthKeeping) {
        if (spares.size() == kMaxSpares) {
            munmap(spares.front().pixels, spares.front().bytes);
            close(spares.front().fd);
            spares.erase(spares.begin());
        }
        spares.push_back({pixels, bytes, fd});
        return;
    }
    munmap(pixels, bytes);
    if (fd >= 0) close(fd);
}

bool HandleTable::takePixels(size_t bytes, SparePixels *out)
{
    // Sizes must match exactly: a 4 MiB request does not take an 8 MiB spare.
    for (size_t i = 0; i < spares.size(); ++i)
        if (spares[i].bytes == bytes) {
            *out = spares[i];
            spares.erase(spares.begin() + static_cast<std::ptrdiff_t>(i));
            std::memset(out->pixels, 0, bytes); // as fresh shared memory would be
            return true;
        }
    return false;
}

} // namespace engine::server
