// The place of a list or tree cell as a notification's value carries it: the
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
