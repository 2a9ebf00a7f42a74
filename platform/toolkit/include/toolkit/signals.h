// Signals of the layer: a 32-bit set, bits 16 to 30 handed out to
// applications (bit 12, the host's break, never is). The layer never waits
// on them, except in the desktop's requesters (SignalBackend::wait): a
// program waits on the bits itself.
#pragma once

#include "toolkit/api.h"

#include <cstdint>

namespace tk {

// Where the pending signal bits live. By default the layer keeps them in
// its own word; a program that has a process-wide signal word of its own (a
// host that waits on it) hands the layer these operations, and every raise,
// take and peek of the layer goes there. `wait` (may be null) blocks until a
// bit of the mask is set, and takes and answers those bits: the desktop's
// requesters sleep on it while they wait for the person.
struct SignalBackend {
    void (*raise)(uint32_t bits);
    uint32_t (*take)(uint32_t mask);
    uint32_t (*peek)(uint32_t mask);
    uint32_t (*wait)(uint32_t mask) = nullptr;
};

TK_API void raiseSignals(uint32_t bits);
// The signals of `mask` that are set; they are cleared. Never blocks.
TK_API uint32_t takeSignals(uint32_t mask);
// The signals of `mask` that are set, left as they are.
TK_API uint32_t peekSignals(uint32_t mask);
// Moves the pending bits to `backend` (null: back to the layer's own word);
// the layer's bits that are set travel with them.
TK_API void setSignalBackend(const SignalBackend *backend);

} // namespace tk
