// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Silný's second pass: how likely each cell the shooter does not know is to hold a ship, from the
// weighted fleets of the sampler.
#include "variants/FleetSampler.h"

#include <array>

struct TCellOdds {
    // [column][row]: the weighted share of the fleets with a ship there; 0 on every known cell.
    std::array<std::array<double, VariantMaxSide>, VariantMaxSide> Ship{};
};

TCellOdds ScoreCells(const TFleetSamples& samples, const TVariantShooterView& view);

// Calls f(col, row) for each cell of the set, row by row.
template <class F> void ForEachCell(const TVariantCells& cells, F f) {
    for (int row = 0; row < VariantMaxSide; ++row)
        for (uint32_t bits = cells.Rows[size_t(row)]; bits != 0; bits &= bits - 1)
            f(__builtin_ctz(bits), row);
}
