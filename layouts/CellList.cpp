// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "layouts/CellList.h"

#include "model/Abort.h"
#include "model/Random.h"

template <class TByte> static void ListZeroCells(const TByte (&map)[10][10], TCellList& list, int& count) {
    count = 0;
    for (int col = 0; col <= 9; ++col)
        for (int row = 0; row <= 9; ++row)
            if (map[col][row] == 0) list[++count] = {uint8_t(col), uint8_t(row)};
}

void ListFreeCells(const int8_t (&map)[10][10], TCellList& list, int& count) {
    ListZeroCells(map, list, count);
}

void ListFreeCells(const uint8_t (&map)[10][10], TCellList& list, int& count) {
    ListZeroCells(map, list, count);
}

TCellPos DrawRandomCell(TCellList& list, int& count) {
    AbortIf(count < 1, "!!!");
    int i = Random(count) + 1;
    TCellPos cell = list[i];
    // The last valid entry fills the gap, so entries 1..count stay the cells not yet drawn.
    list[i] = list[count];
    --count;
    return cell;
}
