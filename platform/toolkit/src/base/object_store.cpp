#include "object_store.h"

#include <algorithm>
#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TK_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TK_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef TK_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace tk {

namespace {

// The word of a slot whose object exists; anything else means freed or never used.
constexpr uint64_t kLiveCheck = 0x6C6976652D6F626AULL;
constexpr size_t kMaxBlockSlots = 65536;

// A freed object's memory answers every read but the check word's with an
// error in the sanitizer build, as freed heap memory would.
void poison(void *at, size_t size)
{
#ifdef TK_ADDRESS_SANITIZER
    ASAN_POISON_MEMORY_REGION(at, size);
#else
    (void)at;
    (void)size;
#endif
}

void unpoison(void *at, size_t size)
{
#ifdef TK_ADDRESS_SANITIZER
    ASAN_UNPOISON_MEMORY_REGION(at, size);
#else
    (void)at;
    (void)size;
#endif
}

} // namespace

struct ObjectStore::Slot {
    uint64_t check; // kLiveCheck while the object exists
    Slot *prev;     // creation order while live
    Slot *next;     // creation order while live; the quarantine's order once freed
    alignas(Object) unsigned char storage[sizeof(Object)];

    Object *object() { return std::launder(reinterpret_cast<Object *>(storage)); }
    static Slot *of(const Object *object)
    {
        return reinterpret_cast<Slot *>(reinterpret_cast<uintptr_t>(object) - offsetof(Slot, storage));
    }
};

Object *ObjectStore::Iterator::operator*() const { return slot_->object(); }

ObjectStore::Iterator &ObjectStore::Iterator::operator++()
{
    slot_ = slot_->next;
    return *this;
}

ObjectStore::Slot *ObjectStore::takeSlot()
{
    if (quarantined_ > kQuarantineSlots) {
        Slot *slot = quarantineHead_;
        quarantineHead_ = slot->next;
        if (!quarantineHead_) quarantineTail_ = nullptr;
        --quarantined_;
        unpoison(slot->storage, sizeof slot->storage);
        return slot;
    }
    if (fresh_ == freshEnd_) {
        // Blocks grow to a bound, so there are few of them and the largest
        // wastes little; they are never given back.
        const size_t bytes = nextBlockSlots_ * sizeof(Slot);
        auto *block = static_cast<unsigned char *>(::operator new(bytes));
        const Block b{block, block + bytes};
        blocks_.insert(std::upper_bound(blocks_.begin(), blocks_.end(), b,
                                        [](const Block &x, const Block &y) { return x.begin < y.begin; }),
                       b);
        fresh_ = block;
        freshEnd_ = block + bytes;
        nextBlockSlots_ = std::min(nextBlockSlots_ * 2, kMaxBlockSlots);
    }
    Slot *slot = reinterpret_cast<Slot *>(fresh_);
    fresh_ += sizeof(Slot);
    return slot;
}

Object *ObjectStore::create()
{
    Slot *slot = takeSlot();
    Object *object = new (slot->storage) Object;
    slot->check = kLiveCheck;
    slot->next = nullptr;
    slot->prev = last_;
    (last_ ? last_->next : first_) = slot;
    last_ = slot;
    ++count_;
    return object;
}

void ObjectStore::destroy(Object *object)
{
    Slot *slot = Slot::of(object);
    (slot->prev ? slot->prev->next : first_) = slot->next;
    (slot->next ? slot->next->prev : last_) = slot->prev;
    object->~Object();
    slot->check = 0;
    poison(slot->storage, sizeof slot->storage);
    slot->prev = nullptr;
    slot->next = nullptr;
    (quarantineTail_ ? quarantineTail_->next : quarantineHead_) = slot;
    quarantineTail_ = slot;
    ++quarantined_;
    --count_;
}

bool ObjectStore::holds(const Object *object) const
{
    const auto *at = reinterpret_cast<const unsigned char *>(object);
    auto after = std::upper_bound(blocks_.begin(), blocks_.end(), at,
                                  [](const unsigned char *p, const Block &b) { return p < b.begin; });
    if (after == blocks_.begin()) return false;
    const Block &block = *(after - 1);
    if (at >= block.end) return false;
    const size_t offset = size_t(at - block.begin);
    if (offset % sizeof(Slot) != offsetof(Slot, storage)) return false;
    // Room of the newest block not handed out yet holds no word to read.
    if (at >= fresh_ && at < freshEnd_) return false;
    return Slot::of(object)->check == kLiveCheck;
}

} // namespace tk
