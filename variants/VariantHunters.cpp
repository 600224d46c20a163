// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/VariantHunters.h"

#include "model/Random.h"
#include "variants/CellOdds.h"
#include "variants/FleetSampler.h"
#include "variants/ShotChoice.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using TCounts = std::array<std::array<int32_t, VariantMaxSide>, VariantMaxSide>; // [column][row]

TCellPos RandomUnknown(const TVariantShooterView& view) {
    std::vector<TCellPos> cells;
    for (int row = 0; row < view.Height; ++row)
        for (int col = 0; col < view.Width; ++col)
            if (view.IsUnknown(col, row)) cells.push_back({uint8_t(col), uint8_t(row)});
    if (cells.empty()) return {};
    return cells[size_t(Random(int(cells.size())))];
}

// The unknown cell of the highest count, a tie settled at random; false when every count is 0.
bool PickBest(const TVariantShooterView& view, const TCounts& counts, TCellPos& choice) {
    int32_t best = 0;
    int ties = 0;
    for (int row = 0; row < view.Height; ++row)
        for (int col = 0; col < view.Width; ++col) {
            if (!view.IsUnknown(col, row) || counts[col][row] < best || counts[col][row] == 0) continue;
            if (counts[col][row] > best) {
                best = counts[col][row];
                ties = 0;
            }
            // Each of the tied cells is kept with an equal chance.
            if (Random(++ties) == 0) choice = {uint8_t(col), uint8_t(row)};
        }
    return best > 0;
}

// Water for certain: missed and revealed cells, and the sunk ships with the rings their rule keeps
// free. Pending hits stay open: a ship afloat covers each.
TVariantCells BlockedByView(const TVariantBoard& board, const TVariantShooterView& view) {
    TVariantCells blocked;
    for (int col = 0; col < view.Width; ++col)
        for (int row = 0; row < view.Height; ++row)
            if (view.KnownMap[col][row] == TVariantKnown::Miss ||
                view.KnownMap[col][row] == TVariantKnown::Revealed ||
                view.KnownMap[col][row] == TVariantKnown::Sunk)
                blocked.Add(col, row);
    for (const TVariantShip& ship : view.Sunk)
        if (board.OnBoard(ship)) board.Lay(blocked, ship);
    return blocked;
}

TVariantCells HitCells(const TVariantShooterView& view) {
    TVariantCells hits;
    for (const TCellPos h : view.Hits)
        hits.Add(h.Col, h.Row);
    return hits;
}

bool Contains(const TVariantCells& whole, const TVariantCells& part) {
    for (int row = 0; row < VariantMaxSide; ++row)
        if ((part.Rows[row] & ~whole.Rows[row]) != 0) return false;
    return true;
}

// A ship afloat would have sunk if every cell of it were hit.
bool AllHit(const TVariantCells& cells, const TVariantCells& hits) {
    return Contains(hits, cells);
}

int KindAfloat(const TVariantShooterView& view, int kind) {
    return kind < int(view.Afloat.size()) ? view.Afloat[size_t(kind)] : 0;
}

template <class F> void ForEachCell(const TVariantCells& cells, int height, F f) {
    for (int row = 0; row < height; ++row)
        for (uint32_t bits = cells.Rows[row]; bits != 0; bits &= bits - 1)
            f(__builtin_ctz(bits), row);
}

// Votes of the single-ship placements through the anchor that hold every hit of the pattern.
void CountVotes(const TVariantBoard& board, const TVariantShooterView& view, const TVariantCells& blocked,
                const TVariantCells& pattern, TCellPos anchor, TCounts& votes) {
    const TVariantCells hits = HitCells(view);
    for (int kind = 0; kind < board.KindCount(); ++kind) {
        if (KindAfloat(view, kind) == 0) continue;
        for (int t = 0; t < board.TurnCount(kind); ++t) {
            const TVariantBoard::TTurn& turn = board.Turn(kind, t);
            // Each cell of the turn laid on the anchor gives each placement through it once.
            for (int r = 0; r < turn.Height; ++r)
                for (uint32_t bits = turn.Cells[r]; bits != 0; bits &= bits - 1) {
                    const TVariantShip ship{kind, t, anchor.Col - __builtin_ctz(bits), anchor.Row - r};
                    if (!board.Fits(blocked, ship)) continue;
                    const TVariantCells cells = board.CellsOf(ship);
                    if (!Contains(cells, pattern) || AllHit(cells, hits)) continue;
                    ForEachCell(cells, view.Height, [&](int col, int row) { ++votes[col][row]; });
                }
        }
    }
}

bool UnknownBesideHit(const TVariantShooterView& view, TCellPos& choice) {
    static const int steps[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    std::vector<TCellPos> cells;
    for (const TCellPos h : view.Hits)
        for (const auto& step : steps) {
            const int col = h.Col + step[0], row = h.Row + step[1];
            const TCellPos cell{uint8_t(col), uint8_t(row)};
            if (view.IsUnknown(col, row) && std::find(cells.begin(), cells.end(), cell) == cells.end())
                cells.push_back(cell);
        }
    if (cells.empty()) return false;
    choice = cells[size_t(Random(int(cells.size())))];
    return true;
}

} // namespace

TCellPos ChooseVariantWeakShot(const TVariantShooterView& view) {
    TCellPos choice;
    // Every shape is joined side to side, so the rest of a wounded ship lies beside its hits.
    if (UnknownBesideHit(view, choice)) return choice;
    return RandomUnknown(view);
}

TCellPos ChooseVariantNormalShot(const TVariantBoard& board, const TVariantShooterView& view) {
    if (view.Hits.empty()) return RandomUnknown(view);
    const TVariantCells blocked = BlockedByView(board, view);
    const TCellPos anchor = view.Hits.front();
    TCellPos choice;
    // With hits of two ships pending (side by side, or a person's shots in the computer's turn) no
    // single ship holds them all: then the newest hit alone.
    for (const bool anchorOnly : {false, true}) {
        TVariantCells pattern;
        if (anchorOnly)
            pattern.Add(anchor.Col, anchor.Row);
        else
            pattern = HitCells(view);
        TCounts votes{};
        CountVotes(board, view, blocked, pattern, anchor, votes);
        if (PickBest(view, votes, choice)) return choice;
    }
    if (UnknownBesideHit(view, choice)) return choice;
    return RandomUnknown(view);
}

TCellPos ChooseVariantStrongShot(const TVariantBoard& board, const TVariantShooterView& view,
                                 const TVariantStrongBudget& budget) {
    TFleetSamplerBudget sampling;
    sampling.Fleets = budget.Fleets;
    sampling.Steps = budget.Steps;
    sampling.MovesPerFleet = budget.MovesPerFleet;
    sampling.GeneratorOdds = budget.Passes.GeneratorOdds;
    const TFleetSamples samples = SampleFleets(board, view, sampling);
    const TCellOdds odds = ScoreCells(samples, view);
    TShotChoiceOptions choosing;
    choosing.LookAhead = budget.Passes.LookAhead;
    TCellPos choice;
    if (ChooseShot(samples, odds, view, choosing, choice)) return choice;
    return ChooseVariantNormalShot(board, view);
}

TCellPos ChooseVariantShot(TComputerLevel level, const TVariantBoard& board,
                           const TVariantShooterView& view) {
    switch (level) {
    case TComputerLevel::Weak:
        return ChooseVariantWeakShot(view);
    case TComputerLevel::Normal:
        return ChooseVariantNormalShot(board, view);
    case TComputerLevel::Strong:
        return ChooseVariantStrongShot(board, view);
    }
    return ChooseVariantNormalShot(board, view);
}
