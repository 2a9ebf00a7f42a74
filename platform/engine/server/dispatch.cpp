/*
 * Runs one call message from start to finish. dispatchCall finds the operation by name. decode
 * walks the row's parameters to fill the reused Call, resolving handle words through the session's
 * table and its ring of recent results. sameDocument rejects objects from another document, and
 * then the handler runs. encodeOutputs appends the outputs after the space kept for the reply
 * header. That header is filled in last, once the reply's size is known, and the result of any
 * handle-returning operation enters the recent ring whether or not it was performed.
 */
#include "dispatch.h"

#include "wire.h"

#include <cstring>
#include <string_view>
#include <unistd.h>

namespace engine::server {
namespace {

using protocol::Field;
using protocol::Kind;
using protocol::Layout;
using protocol::Reader;

void reset(Call &call)
{
    // The Call is reused, so each argument is cleared first; a field the message leaves empty (a
    // null text, a null handle) would otherwise keep the previous call's pointer or ref.
    for (Argument &a : call.args) a = Argument{};
    call.result = 0;
    call.bufferBytes = 0;
    call.passFd = -1;
}

// NUL-terminated copy of a byte string field, or null for kNullLength.
bool readText(Reader &in, std::vector<char> &store, const char **text)
{
    uint32_t length = in.get<uint32_t>();
    // A null string leaves *text null, as reset set it; the call fails only if the length word
    // itself could not be read.
    if (length == protocol::kNullLength) return in.ok;
    const uint8_t *bytes = in.take(length);
    if (!bytes) return false;
    store.assign(bytes, bytes + length);
    // The copy adds the terminator the wire bytes lack; the pointer stays good until this store is
    // assigned again.
    store.push_back('\0');
    *text = store.data();
    return true;
}

bool readWideText(Reader &in, std::vector<unsigned short> &store, const unsigned short **text)
{
    uint32_t units = in.get<uint32_t>();
    if (units == protocol::kNullLength) return in.ok;
    // Widened before doubling: in 32 bits a count of 0x80000000 units would wrap to 0 bytes.
    const uint8_t *bytes = in.take(size_t{units} * 2);
    if (!bytes) return false;
    store.resize(size_t{units} + 1);
    // Copied byte by byte, which needs no alignment of the wire data.
    std::memcpy(store.data(), bytes, size_t{units} * 2);
    store[units] = 0;
    *text = store.data();
    return true;
}

// Decodes the fields of `row`; false when the message is malformed or a handle does not
// name a live object of the expected kind on this connection.
bool decode(Call &call, Reader &in)
{
    const protocol::Operation &row = *call.row;
    HandleTable &handles = call.handles();
    size_t texts = 0;
    for (size_t i = 0; i < row.count; ++i) {
        Argument &a = call.args[i];
        const protocol::Param &p = row.params[i];
        const protocol::FieldLayout &f = protocol::layout(p.field);
        if (p.field == Field::Handle || p.field == Field::HandleOrNull) {
            uint64_t word = in.get<uint64_t>();
            // A word that recentIndex maps below kRecentHandles names an earlier call's result;
            // the stored handle replaces it, and a stored 0 (that call was refused) fails this
            // call.
            if (unsigned n = protocol::recentIndex(word); n < protocol::kRecentHandles)
                if ((word = call.session->recentHandles[n]) == 0) return false;
            // Only HandleOrNull accepts 0, leaving object null and ref 0; for Handle a 0 word
            // fails in find, which rejects ref 0.
            if (word == 0 && p.field == Field::HandleOrNull) continue;
            // find checks tag, kind, serial and slot, so another connection's handle, a released
            // one or one of the wrong kind gives null.
            Slot *slot = handles.find(word, p.kind, &a.ref);
            if (!slot) return false;
            a.object = slot->object;
            continue;
        }
        switch (f.layout) {
        case Layout::Value:
            // Every member of the union starts at its first byte.
            if (const uint8_t *bytes = in.take(f.size)) std::memcpy(&a.in, bytes, f.size);
            break;
        case Layout::Text:
            // Byte strings fill the three text stores in order, so a fourth byte-string field
            // fails the call.
            if (f.size == 1 ? texts >= std::size(call.text) || !readText(in, call.text[texts++], &a.text)
                            : !readWideText(in, call.wide, &a.wide))
                return false;
            break;
        case Layout::Memory:
            // Inputs land in `floats`; outputs start as the caller's values in `out`.
            a.present = in.get<uint8_t>() != 0;
            if (const uint8_t *bytes = in.take(f.size))
                std::memcpy(f.output ? static_cast<void *>(&a.out) : static_cast<void *>(a.floats), bytes, f.size);
            break;
        case Layout::Buffer:
            a.present = in.get<uint8_t>() != 0;
            // A buffer sends no bytes, only presence and the caller's capacity; the handler fills
            // call.buffer and sets bufferBytes.
            a.capacity = in.get<uint64_t>();
            break;
        }
    }
    // Every byte must be used: a short read or trailing bytes reject the message.
    return in.ok && in.left == 0;
}

// When a call names a document and other objects, they must belong to that document: an
// object of one document handed to another would let the engine mix the two.
bool sameDocument(Call &call)
{
    const protocol::Operation &row = *call.row;
    Ref document = 0;
    for (size_t i = 0; i < row.count; ++i)
        if (row.params[i].kind == Kind::Document) document = call.args[i].ref;
    if (!document) return true;
    for (size_t i = 0; i < row.count; ++i) {
        const protocol::Param &p = row.params[i];
        // Kind None marks a plain value and ref 0 a null handle, so both are skipped; a document
        // slot records itself as its document.
        if (p.kind != Kind::None && p.kind != Kind::Document && call.args[i].ref &&
            call.handles().at(call.args[i].ref).document != document)
            return false;
    }
    return true;
}

void encodeOutputs(Call &call, protocol::Writer &out)
{
    const protocol::Operation &row = *call.row;
    for (size_t i = 0; i < row.count; ++i) {
        const Argument &a = call.args[i];
        const protocol::FieldLayout &f = protocol::layout(row.params[i].field);
        // Outputs the caller gave no memory for add no bytes, so the client reads the reply by the
        // same presence flags.
        if (!a.present || !f.output) continue;
        if (f.layout == Layout::Buffer) {
            // A buffer output is a 32-bit byte count followed by that many bytes of call.buffer.
            out.put(static_cast<uint32_t>(call.bufferBytes));
            out.bytes(call.buffer.data(), call.bufferBytes);
        } else {
            out.bytes(&a.out, f.size);
        }
    }
}

} // namespace

void dispatchCall(Session &session, const uint8_t *body, size_t size, size_t nameLength, Call &call,
                  std::vector<uint8_t> &reply)
{
    reset(call);
    call.session = &session;
    protocol::Status status = protocol::Status::Refused;
    reply.clear();
    // Room for the header comes first; the header is copied in at the end, when the reply's size
    // is known.
    reply.resize(sizeof(protocol::ReplyHeader));
    protocol::Writer out{reply};

    // A nameLength beyond the body gives an empty name, and the check below then skips decoding
    // even if a row were found.
    std::string_view name(reinterpret_cast<const char *>(body), nameLength <= size ? nameLength : 0);
    call.row = protocol::findOperation(name);
    if (call.row && nameLength <= size) {
        Reader in{body + nameLength, size - nameLength};
        // Handlers are in signature-table order, so the row's position picks its handler.
        size_t index = static_cast<size_t>(call.row - protocol::kOperations.data());
        // Each step runs only if the one before passed, and outputs are encoded only when the
        // handler agrees; otherwise the reply is the bare header with Refused.
        if (decode(call, in) && sameDocument(call) && kHandlers[index].run(call)) {
            status = protocol::Status::Performed;
            encodeOutputs(call, out);
        }
    }
    if (call.row && call.row->resultKind != Kind::None) {
        uint64_t *recent = session.recentHandles;
        // The ring shifts by one for every handle-returning operation, so a recent index counts
        // back over such calls whatever their outcome.
        std::memmove(recent + 1, recent, (protocol::kRecentHandles - 1) * sizeof *recent);
        recent[0] = status == protocol::Status::Performed ? call.result : 0;
    }
    // Only a performed reply carries a descriptor, so one left by a refused handler is closed
    // here.
    if (status != protocol::Status::Performed && call.passFd >= 0) {
        close(call.passFd);
        call.passFd = -1;
    }
    protocol::ReplyHeader header{};
    header.size = static_cast<uint32_t>(reply.size());
    header.status = status;
    header.result = status == protocol::Status::Performed ? call.result : 0;
    std::memcpy(reply.data(), &header, sizeof header);
}

} // namespace engine::server
