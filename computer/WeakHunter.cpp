// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer/Hunters.h"
#include "computer/Targeting.h"
#include "model/Random.h"

TCellPos ChooseWeakShot(const TShooterView& view) {
    bool candidate[10][10] = {};
    TCellPos cells[100];
    int count = 0;
    static const int steps[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    // Every ship is joined edge to edge, so the rest of a wounded ship lies beside its hits.
    for (const TCellPos h : view.Hits)
        for (const auto& step : steps) {
            const int col = h.Col + step[0], row = h.Row + step[1];
            if (!CellOnBoard(col, row) || view.KnownMap[col][row] != 0 || candidate[col][row]) continue;
            candidate[col][row] = true;
            cells[count++] = {uint8_t(col), uint8_t(row)};
        }
    if (count > 0) return cells[Random(count)];
    return ChooseRandomShot(view);
}
