// Packing and unpacking by the field layouts that the server reads and writes as well.
#include "engine_wire.h"

#include <cstring>

namespace engine::binding {

namespace {

using protocol::Layout;

// A text of units of `unit` bytes up to its zero unit: the count, then the units. False
// when it could not fit in a message.
bool putText(protocol::Writer &out, const void *text, size_t unit)
{
    if (!text) {
        out.put<uint32_t>(protocol::kNullLength);
        return true;
    }
    const auto *bytes = static_cast<const uint8_t *>(text);
    const size_t limit = protocol::kMaxMessage / (2 * unit);
    size_t count = 0;
    while (bytes[count * unit] != 0 || (unit == 2 && bytes[count * unit + 1] != 0))
        if (++count >= limit) return false;
    out.put<uint32_t>(static_cast<uint32_t>(count));
    out.bytes(bytes, count * unit);
    return true;
}

} // namespace

bool encodeRequest(const protocol::Operation &row, const Value *args, std::vector<uint8_t> &request)
{
    request.clear();
    request.resize(sizeof(protocol::RequestHeader));
    protocol::Writer out{request};
    size_t nameLength = std::strlen(row.name);
    out.bytes(row.name, nameLength);
    for (size_t i = 0; i < row.count; ++i) {
        const Value &a = args[i];
        const protocol::FieldLayout &f = protocol::layout(row.params[i].field);
        switch (f.layout) {
        case Layout::Value:
            // Every member of the union starts at its first byte.
            out.bytes(&a.word, f.size);
            break;
        case Layout::Text:
            if (!putText(out, a.pointer, f.size)) return false;
            break;
        case Layout::Memory:
            out.put<uint8_t>(a.pointer != nullptr);
            if (a.pointer)
                out.bytes(a.pointer, f.size);
            else
                out.zeros(f.size);
            break;
        case Layout::Buffer:
            out.put<uint8_t>(a.pointer != nullptr);
            out.put<uint64_t>(a.capacity);
            break;
        }
    }
    if (request.size() > protocol::kMaxMessage) return false;
    protocol::RequestHeader header{static_cast<uint32_t>(request.size()), protocol::MessageType::Call,
                                   static_cast<uint8_t>(nameLength), 0};
    std::memcpy(request.data(), &header, sizeof header);
    return true;
}

void decodeOutputs(const protocol::Operation &row, const Value *args, protocol::Reader &in)
{
    for (size_t i = 0; i < row.count && in.ok; ++i) {
        void *p = const_cast<void *>(args[i].pointer);
        const protocol::FieldLayout &f = protocol::layout(row.params[i].field);
        if (!f.output || !p) continue;
        if (f.layout == Layout::Buffer) {
            uint32_t length = in.get<uint32_t>();
            if (const uint8_t *bytes = in.take(length))
                std::memcpy(p, bytes, length <= args[i].capacity ? length : args[i].capacity);
        } else if (const uint8_t *bytes = in.take(f.size)) {
            std::memcpy(p, bytes, f.size);
        } else {
            std::memset(p, 0, f.size); // a short reply reads as zeros
        }
    }
}

} // namespace engine::binding
