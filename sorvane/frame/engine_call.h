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
// order, so they cost about one round trip. None of them takes a descriptor, and none
// may need the result of another. outcomes[i] is what `call` would have given calls[i];
// when the exchange fails, every outcome is the default.
struct Request {
    Op op;
    const Value *args;
};
void callAll(const Request *calls, size_t count, Outcome *outcomes);

// The result as a word, an int, a double (its bits travel in the word), or only whether
// the server performed the call.
inline uint64_t callWord(Op op, std::initializer_list<Value> args) { return call(op, args).result; }
inline int callInt(Op op, std::initializer_list<Value> args) { return static_cast<int>(callWord(op, args)); }
double callDouble(Op op, std::initializer_list<Value> args);
inline bool callRaw(Op op, std::initializer_list<Value> args) { return call(op, args).performed; }

} // namespace engine::binding
