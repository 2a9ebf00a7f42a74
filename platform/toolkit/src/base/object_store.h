// Where objects live. Each object sits in a slot of a large block that the
// layer keeps for the life of the process; the slot starts with a check word
// that is set while its object exists and cleared when the object is freed.
// "Is this pointer a live object?" is then a range test over a few blocks
// and one read next to the object, not a probe of a process-wide hash set
// that misses the cache more the more objects there are.
//
// A freed slot stays in quarantine before it is used again: the pointers
// that may be probed after their object went (a caller's local across a
// method that disposed it, a reference a class keeps) read a cleared word
// there, never another object's, and the memory is never given back, so such
// a read is no use-after-free. Slots are reused oldest first once more than
// kQuarantineSlots wait, so a slot takes a new object only after that many
// objects were freed after it, and the memory kept for freed objects stays
// bounded;
// whoever keeps a pointer across calls that may free and make many objects
// also keeps the object's serial and compares it (as the desktop presenter
// and the input queue do).
#pragma once

#include "toolkit/object.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tk {

class ObjectStore {
public:
    static constexpr size_t kQuarantineSlots = 4096;

    // A new default-constructed object, last in creation order.
    Object *create();
    // Destroys an object made by create() and quarantines its slot.
    void destroy(Object *object);
    // True when `object` points at an object made here and not yet destroyed
    // (disposed objects still waiting to be freed included). Any pointer may
    // be asked about: one outside the blocks is never read.
    bool holds(const Object *object) const;
    // Objects made and not yet destroyed.
    size_t size() const { return count_; }

    struct Slot;
    // The objects in creation order (which is serial order). Destroying the
    // object at hand while walking invalidates the walk.
    class Iterator {
    public:
        explicit Iterator(Slot *slot) : slot_(slot) {}
        Object *operator*() const;
        Iterator &operator++();
        bool operator!=(const Iterator &other) const { return slot_ != other.slot_; }

    private:
        Slot *slot_;
    };
    Iterator begin() const { return Iterator(first_); }
    Iterator end() const { return Iterator(nullptr); }

private:
    struct Block {
        unsigned char *begin;
        unsigned char *end;
    };
    Slot *takeSlot();

    std::vector<Block> blocks_;                            // sorted by address
    unsigned char *fresh_ = nullptr, *freshEnd_ = nullptr; // never-used room in the newest block
    size_t nextBlockSlots_ = 256;
    Slot *first_ = nullptr, *last_ = nullptr;                    // live slots in creation order
    Slot *quarantineHead_ = nullptr, *quarantineTail_ = nullptr; // freed slots, oldest first
    size_t quarantined_ = 0;
    size_t count_ = 0;
};

} // namespace tk
