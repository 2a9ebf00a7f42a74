// Handing out the applications' signals: one bit each of bits 16 to 30 (bit
// 12, the host's break, and the low bits stay the host's).
#pragma once

#include <cstdint>

namespace tk {

// A free signal as its mask (one bit), cleared; 0 when all are taken.
uint32_t allocSignal();
// Gives a signal (its mask) back and clears it.
void freeSignal(uint32_t bit);

} // namespace tk
