// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Silný's third pass: the shot, from the odds of each cell and the fleets behind them: the cell most
// likely to hold a ship. While searching, a one-step look-ahead may weigh the few likeliest cells
// again by how sure the next shot is after each answer, as a cell that splits the fleets well could
// be worth more than a slightly likelier one; measured, it cost shots, so it is off unless asked for.
#include "variants/CellOdds.h"

struct TShotChoiceOptions {
    bool LookAhead = false;
    // The look-ahead weighs the likeliest cells only: further down the list a cell is too unlikely
    // to win back what it gives up now, and each one costs a pass over the fleets; six such passes
    // cost less than drawing the fleets.
    int Candidates = 6;
};

// The value of a shot at the cell over two shots: the chance it hits, plus the chance that the best
// shot after it hits, whichever answer the cell gives (water or a ship), from the same fleets.
double LookAheadValue(const TFleetSamples& samples, const TVariantShooterView& view, TCellPos cell);

// The unknown cell to shoot, a tie settled at random; false when no unknown cell holds a ship in any
// of the fleets.
bool ChooseShot(const TFleetSamples& samples, const TCellOdds& odds, const TVariantShooterView& view,
                const TShotChoiceOptions& options, TCellPos& choice);
