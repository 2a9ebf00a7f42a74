// The round trip of one engine call over the connection.
#include "engine_call.h"

#include "connection.h"
#include "engine_cache.h"

#include <cstring>
#include <unistd.h>
#include <vector>

namespace engine::binding {

namespace {

// Reused by every call, so steady traffic does not allocate.
std::vector<uint8_t> request;
std::vector<uint8_t> reply;

} // namespace

// Connects first when the operation can do without earlier handles (a call that names
// handles cannot succeed on a new connection, so it never starts a server), sends, waits,
// and decodes.
Outcome call(Op op, const Value *args, int *receivedFd)
{
    if (op != Op::FPDFText_FindStart) sendDeferredClose();
    const protocol::Operation &row = protocol::operation(op);
    if (receivedFd) *receivedFd = -1;
    if (!client::connected() && (protocol::needsHandles(row) || client::connect() != 0)) return {};
    if (!encodeRequest(row, args, request)) return {};
    int fd = -1;
    if (client::exchange(request, reply, &fd) != 0) return {};
    protocol::ReplyHeader header;
    std::memcpy(&header, reply.data(), sizeof header);
    if (header.status != protocol::Status::Performed) {
        if (fd >= 0) close(fd);
        return {};
    }
    protocol::Reader in{reply.data() + sizeof header, reply.size() - sizeof header};
    decodeOutputs(row, args, in);
    if (receivedFd)
        *receivedFd = fd;
    else if (fd >= 0)
        close(fd);
    return {true, header.result};
}

double callDouble(Op op, std::initializer_list<Value> args)
{
    uint64_t bits = callWord(op, args);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

} // namespace engine::binding
