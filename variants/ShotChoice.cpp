// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/ShotChoice.h"

#include "model/Random.h"

#include <algorithm>
#include <vector>

namespace {

// Odds that differ by less than this count as a tie: sums of the same weights in another order.
constexpr double Tie = 1e-12;

struct TCandidate {
    TCellPos Cell;
    double Value = 0;
};

// The unknown cells with a chance of a ship, likeliest first; equal ones in a random order.
std::vector<TCandidate> Ranked(const TCellOdds& odds, const TVariantShooterView& view) {
    std::vector<TCandidate> cells;
    for (int row = 0; row < view.Height; ++row)
        for (int col = 0; col < view.Width; ++col)
            if (view.IsUnknown(col, row) && odds.Ship[size_t(col)][size_t(row)] > 0)
                cells.push_back({{uint8_t(col), uint8_t(row)}, odds.Ship[size_t(col)][size_t(row)]});
    for (size_t i = cells.size(); i > 1; --i)
        std::swap(cells[i - 1], cells[size_t(Random(int(i)))]);
    std::stable_sort(cells.begin(), cells.end(),
                     [](const TCandidate& a, const TCandidate& b) { return a.Value > b.Value + Tie; });
    return cells;
}

} // namespace

double LookAheadValue(const TFleetSamples& samples, const TVariantShooterView& view, TCellPos cell) {
    if (samples.Empty()) return 0;
    // The fleets split by the answer the cell gives, each side's weight per cell.
    TCellOdds onShip, onWater;
    double shipWeight = 0, waterWeight = 0;
    for (const TSampledFleet& fleet : samples.Fleets) {
        const bool ship = fleet.Cells.Has(cell.Col, cell.Row);
        TCellOdds& side = ship ? onShip : onWater;
        (ship ? shipWeight : waterWeight) += fleet.Weight;
        ForEachCell(fleet.Cells,
                    [&](int col, int row) { side.Ship[size_t(col)][size_t(row)] += fleet.Weight; });
    }
    double bestOnShip = 0, bestOnWater = 0;
    for (int row = 0; row < view.Height; ++row)
        for (int col = 0; col < view.Width; ++col) {
            if (!view.IsUnknown(col, row) || (col == cell.Col && row == cell.Row)) continue;
            bestOnShip = std::max(bestOnShip, onShip.Ship[size_t(col)][size_t(row)]);
            bestOnWater = std::max(bestOnWater, onWater.Ship[size_t(col)][size_t(row)]);
        }
    // Weights over the total are the chances: of the answer, times the next hit's given that answer.
    return (shipWeight + bestOnShip + bestOnWater) / samples.TotalWeight;
}

bool ChooseShot(const TFleetSamples& samples, const TCellOdds& odds, const TVariantShooterView& view,
                const TShotChoiceOptions& options, TCellPos& choice) {
    std::vector<TCandidate> cells = Ranked(odds, view);
    if (cells.empty()) return false;
    const bool search = view.Hits.empty();
    if (options.LookAhead && search && options.Candidates > 1 && cells.size() > 1) {
        const size_t n = std::min(cells.size(), size_t(options.Candidates));
        for (size_t i = 0; i < n; ++i)
            cells[i].Value = LookAheadValue(samples, view, cells[i].Cell);
        std::stable_sort(cells.begin(), cells.begin() + std::ptrdiff_t(n),
                         [](const TCandidate& a, const TCandidate& b) { return a.Value > b.Value + Tie; });
    }
    choice = cells.front().Cell;
    return true;
}
