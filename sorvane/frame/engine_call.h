// One engine call's round trip: connect when the call may, send the request, wait for
// the reply, and hand its result and outputs to the caller.
#pragma once

#include "engine_wire.h"

#include <initializer_list>

namespace engine::binding {

using protocol::Op;

struct Outcome {
    bool performed = false;
    uint64_t result = 0;
};

// One call with the arguments of its row. A descriptor that came with the reply is handed
// to *receivedFd (else closed); -1 when there was none.
Outcome call(Op op, const Value *args, int *receivedFd = nullptr);

inline Outcome call(Op op, std::initializer_list<Value> args) { return call(op, args.begin()); }

// Calls sent together: their requests go out in one write and their replies come back in
// order, so they cost about one round trip. One of them at most may take a descriptor
// (FPDFBitmap_Create), and none may need the result of another, except as the newest
// handle (protocol::kNewestHandle: what the latest handle-making call before it made). A
// search close still deferred is the caller's to send first (call does). outcomes[i] is
// what `call` would have given calls[i]; when the exchange fails, every outcome is the
// default.
struct Request {
    Op op;
    const Value *args;
};
// A descriptor that came with the reply of the call that takes one is handed to
// *receivedFd when that call was performed, as with `call`.
void callAll(const Request *calls, size_t count, Outcome *outcomes, int *receivedFd = nullptr);

// A call nobody waits on (its result is not needed): it goes to the server with the next
// call, in the same write, or with those queued before it once there are a few. The
// server runs calls in the order they were made, so no later call can tell the
// difference. Dropped with the connection, whose end releases the same things.
void callLater(Op op, uint64_t handle);
void dropLaterCalls();

// The result as a word, an int, a double (its bits travel in the word), or only whether
// the server performed the call.
inline uint64_t callWord(Op op, std::initializer_list<Value> args) { return call(op, args).result; }
inline int callInt(Op op, std::initializer_list<Value> args) { return static_cast<int>(callWord(op, args)); }
double callDouble(Op op, std::initializer_list<Value> args);
inline bool callRaw(Op op, std::initializer_list<Value> args) { return call(op, args).performed; }

} // namespace engine::binding
