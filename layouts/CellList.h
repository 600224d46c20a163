// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/CellPos.h"

#include <cstdint>

// Up to 100 cells, entries 1..count valid; used with a separate count.
struct TCellList {
    TCellPos Items[100];
    TCellPos& operator[](int i) { return Items[i - 1]; }
    const TCellPos& operator[](int i) const { return Items[i - 1]; }
};

// Lists the cells whose map byte is 0, column by column, rows 0..9 within a column.
void ListFreeCells(const int8_t (&map)[10][10], TCellList& list, int& count);
void ListFreeCells(const uint8_t (&map)[10][10], TCellList& list, int& count);
// Draws one of entries 1..count uniformly and removes it (the last entry fills the gap).
// Aborts with "!!!" on an empty list.
TCellPos DrawRandomCell(TCellList& list, int& count);
