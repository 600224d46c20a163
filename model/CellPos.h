// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// A board cell: column 0..9 (A..J) then row 0..9 (1..10). As one 16-bit value the column is the low byte.
struct TCellPos {
    uint8_t Col = 0;
    uint8_t Row = 0;

    uint16_t AsWord() const { return uint16_t(Col | (Row << 8)); }
    static TCellPos FromWord(uint16_t w) { return {uint8_t(w & 0xFF), uint8_t(w >> 8)}; }
    friend bool operator==(const TCellPos&, const TCellPos&) = default;
};
static_assert(sizeof(TCellPos) == 2);
