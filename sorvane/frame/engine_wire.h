// The binding's half of the wire format: an engine call's arguments as the caller gave
// them, packed into a request by the operation's row, and the outputs of a reply
// unpacked back into the caller's memory.
#pragma once

#include "operations.h"
#include "wire.h"

#include <cstdint>
#include <vector>

namespace engine::binding {

// One argument as the caller gave it.
struct Value {
    union {
        uint64_t word;
        int32_t i;
        uint32_t u;
        float f;
        double d;
        const void *pointer;
    };
    uint64_t capacity; // output buffers: how many bytes the caller's memory holds
};

// A value of one member of the union (its other bytes 0).
template <typename T> Value of(T Value::*member, T v)
{
    Value a{};
    a.*member = v;
    return a;
}
inline Value word(uint64_t v) { return of(&Value::word, v); }
inline Value integer(int v) { return of<int32_t>(&Value::i, v); }
inline Value unsignedInt(unsigned v) { return of<uint32_t>(&Value::u, v); }
inline Value real(float v) { return of(&Value::f, v); }
inline Value number(double v) { return of(&Value::d, v); }
inline Value pointer(const void *p) { return of(&Value::pointer, p); }
inline Value buffer(void *p, uint64_t capacity)
{
    Value a{};
    a.pointer = p;
    a.capacity = p ? capacity : 0;
    return a;
}

// Capacity in bytes of a UTF-16 buffer of `units` units (none for a non-positive count).
inline uint64_t unitBytes(int64_t units) { return units > 0 ? static_cast<uint64_t>(units) * 2 : 0; }

// Packs a call of `row` into `request` (cleared first, its capacity kept); false when the
// call is too large for one message.
bool encodeRequest(const protocol::Operation &row, const Value *args, std::vector<uint8_t> &request);

// Writes the outputs of a performed call back into the caller's memory.
void decodeOutputs(const protocol::Operation &row, const Value *args, protocol::Reader &in);

} // namespace engine::binding
