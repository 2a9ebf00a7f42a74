// A reference to an object that does not keep it alive. The layer keeps the
// memory of freed objects for a while and may later make a new object at the
// same address; the reference keeps the serial the object had when it was
// set, so it answers the object while it lives and null once it was
// disposed, and never the later object that took its place.
#pragma once

#include "toolkit/object.h"

#include <cstdint>

namespace tk {

class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(Object *object) { set(object); }

    void set(Object *object)
    {
        object_ = object;
        serial_ = object ? object->serial : 0;
    }
    void clear() { set(nullptr); }

    // The object, or null when none was set, it was disposed or its slot
    // now holds another object.
    Object *get() const { return isAlive(object_) && object_->serial == serial_ ? object_ : nullptr; }

    // The address as it was set, whether the object lives or not: for
    // finding a record by an object in hand (compare with get() to see
    // whether the record is still that object's).
    const Object *address() const { return object_; }

private:
    Object *object_ = nullptr;
    uint64_t serial_ = 0;
};

} // namespace tk
