// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's three levels on a board of any variant, deciding from the shooter's view alone.
// Every decision returns a cell the view does not know while one is left, even when no fleet agrees
// with the view (answers from a lying peer), and each costs a bounded number of steps, not a time.
#include "model/GameRules.h"
#include "variants/VariantShots.h"

#include <cstdint>

// Silný's passes beyond drawing fleets; switched only by runs that measure what a pass adds.
struct TVariantStrongPasses {
    bool GeneratorOdds = true; // each sampled fleet weighed by the generator's odds of laying it
    // In the search, the likeliest cells weighed again by the next shot. Off: it cost shots on Lodě
    // v řadě (README).
    bool LookAhead = false;
};

// Silný's effort per decision: attempts at drawing a whole fleet that agrees with the view; when fewer
// than a quarter succeed, Metropolis moves of one ship at a time from the last fleet drawn,
// MovesPerFleet for each failed attempt. Steps caps the tests of a ship's place.
// 1,000 draws: 3,000 sank the fleets of Lodě v řadě no faster, and 1,000 keep a decision on a
// 10 × 10 board near 3 ms at p99 (README). A million steps end a decision on 20 × 20 with 30 ships
// at about 4 ms. The moves are off: the draws alone find fleets on every built-in variant.
struct TVariantStrongBudget {
    int Fleets = 1000;
    int MovesPerFleet = 0;
    int64_t Steps = 1'000'000;
    TVariantStrongPasses Passes{};
};

// `board` is the variant's board under the contact rule in force: its kinds, turns and rings.
TCellPos ChooseVariantShot(TComputerLevel level, const TVariantBoard& board, const TVariantShooterView& view);

// Slabý: random shots; with hits pending, a random unknown cell beside one of them.
TCellPos ChooseVariantWeakShot(const TVariantShooterView& view);
// Normální: random shots; with hits pending, the unknown cell in most placements of a single ship
// afloat that hold the newest hit and the others and agree with every known cell.
TCellPos ChooseVariantNormalShot(const TVariantBoard& board, const TVariantShooterView& view);
// Silný: whole fleets that agree with the view, weighed by the generator's odds (FleetSampler), the
// odds of a ship in each cell (CellOdds), the shot (ShotChoice); Normální's choice when no fleet was
// found within the budget.
TCellPos ChooseVariantStrongShot(const TVariantBoard& board, const TVariantShooterView& view,
                                 const TVariantStrongBudget& budget = {});
