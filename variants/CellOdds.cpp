// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/CellOdds.h"

TCellOdds ScoreCells(const TFleetSamples& samples, const TVariantShooterView& view) {
    TCellOdds odds;
    if (samples.Empty()) return odds;
    for (const TSampledFleet& fleet : samples.Fleets)
        ForEachCell(fleet.Cells,
                    [&](int col, int row) { odds.Ship[size_t(col)][size_t(row)] += fleet.Weight; });
    for (int col = 0; col < VariantMaxSide; ++col)
        for (int row = 0; row < VariantMaxSide; ++row)
            odds.Ship[size_t(col)][size_t(row)] =
                view.IsUnknown(col, row) ? odds.Ship[size_t(col)][size_t(row)] / samples.TotalWeight : 0;
    return odds;
}
