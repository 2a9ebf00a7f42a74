// Places as a notification's extra word carries them to the callback.
//
// The place of a list or tree cell: the
// row in bits 8 to 29, the column in bits 0 to 7, a check box flag in bit 30
// (so no row number reads as one) and the check box's new state in bit 31.
#pragma once

#include <cstdint>

struct FlCellPlace {
    long row;
    int column;
    bool checkbox; // a check box changed (else an edit ended)
    bool checked;  // the check box's new state

    static constexpr uint32_t kRowMask = 0x3FFFFF, kColumnMask = 0xFF;
    static constexpr uint32_t kCheckbox = 1u << 30, kChecked = 1u << 31;

    constexpr uint32_t pack() const
    {
        return (uint32_t(column) & kColumnMask) | (uint32_t(row) & kRowMask) << 8 | (checkbox ? kCheckbox : 0) |
               (checked ? kChecked : 0);
    }

    static constexpr FlCellPlace unpack(uint32_t value)
    {
        return {long(value >> 8 & kRowMask), int(value & kColumnMask), (value & kCheckbox) != 0,
                (value & kChecked) != 0};
    }
};

// A point (where files were dropped): x in
// the high 16 bits, y in the low 16, each as its low 16 bits.
struct FlPointPlace {
    int32_t x;
    int32_t y;

    static constexpr uint32_t kMask = 0xFFFF;

    constexpr uint32_t pack() const { return (uint32_t(x) & kMask) << 16 | (uint32_t(y) & kMask); }
    static constexpr FlPointPlace unpack(uint32_t value)
    {
        return {int32_t(value >> 16 & kMask), int32_t(value & kMask)};
    }
};

// What the pointer did on a scroll canvas, in one 64-bit word: the place in
// the virtual area (x in bits 40 to 63, y in bits 16 to 39, each signed, so a
// drag may leave the view), the wheel's steps in bits 8 to 15 (signed,
// negative up) and the qualifier keys held in bits 0 to 2.
struct FlPointerReport {
    int32_t x;
    int32_t y;
    int32_t steps;
    bool shift, ctrl, alt;

    static constexpr uint64_t kPlaceMask = 0xFFFFFF;

    static constexpr int32_t widen(uint64_t bits, int width)
    {
        const uint64_t sign = uint64_t(1) << (width - 1);
        return int32_t(int64_t(bits ^ sign) - int64_t(sign));
    }
    constexpr uint64_t pack() const
    {
        return (uint64_t(uint32_t(x)) & kPlaceMask) << 40 | (uint64_t(uint32_t(y)) & kPlaceMask) << 16 |
               (uint64_t(uint32_t(steps)) & 0xFF) << 8 | (shift ? 1u : 0u) | (ctrl ? 2u : 0u) | (alt ? 4u : 0u);
    }
    static constexpr FlPointerReport unpack(uint64_t value)
    {
        return {widen(value >> 40 & kPlaceMask, 24),
                widen(value >> 16 & kPlaceMask, 24),
                widen(value >> 8 & 0xFF, 8),
                (value & 1) != 0,
                (value & 2) != 0,
                (value & 4) != 0};
    }
};
