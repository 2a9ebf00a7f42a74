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

// A point (where files were dropped, where a scroll canvas was pressed): x in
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
