// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's three levels on a board of any variant, deciding from the shooter's view alone.
// Every decision returns a cell the view does not know while one is left, even when no fleet agrees
// with the view (answers from a lying peer), and each costs a bounded number of steps, not a time.
#include "model/GameRules.h"
#include "variants/VariantShots.h"

#include <cstdint>

// Silný's effort per decision: attempts at drawing a whole fleet that agrees with the view; when fewer
// than a quarter succeed, moves of one ship at a time from the last fleet drawn, MovesPerFleet for
// each failed attempt. Every state is counted; Steps caps the tests of a ship's place. The moves are
// off by default: they drift towards fleets the generator seldom lays and cost shots (README).
struct TVariantStrongBudget {
    int Fleets = 1000;
    int MovesPerFleet = 0;
    int64_t Steps = 1'000'000;
};

// `board` is the variant's board under the contact rule in force: its kinds, turns and rings.
TCellPos ChooseVariantShot(TComputerLevel level, const TVariantBoard& board, const TVariantShooterView& view);

// Slabý: random shots; with hits pending, a random unknown cell beside one of them.
TCellPos ChooseVariantWeakShot(const TVariantShooterView& view);
// Normální: random shots; with hits pending, the unknown cell in most placements of a single ship
// afloat that hold the newest hit and the others and agree with every known cell.
TCellPos ChooseVariantNormalShot(const TVariantBoard& board, const TVariantShooterView& view);
// Silný: the unknown cell a ship occupies in most of the sampled whole fleets that agree with the view;
// Normální's choice when no fleet was found within the budget.
TCellPos ChooseVariantStrongShot(const TVariantBoard& board, const TVariantShooterView& view,
                                 const TVariantStrongBudget& budget = {});
