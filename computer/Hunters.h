// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "computer/ShooterView.h"

// Slabý: random shots; with hits pending, a random unknown cell beside one of them.
TCellPos ChooseWeakShot(const TShooterView& view);

// Silný: the unknown cell that holds a ship in most of the whole-fleet placements agreeing with the
// view, sampled by randomized backtracking followed by Gibbs sweeps and, while a ship is wounded, steps
// that hand its hits to another type; each sampled fleet counts by how likely the generator lays it with
// the ships already sunk. Falls back to the votes when the view admits no placement at all (hits of two
// ships merged by a person shooting in the computer's turn).
TCellPos ChooseStrongShot(const TZone& zone, const TShooterView& view);

// The generator's chance of laying a ship of the shape with its reference cell on each cell after 0 to 3
// quarter turns, when the taken cells (the ships laid before and their zones) are all it must avoid.
// Silný weighs the fleets it samples by these.
void GeneratorChances(const TShipShape& shape, const bool (&taken)[10][10], double (&chances)[10][10][4]);

// How many fleets one decision samples; tests and the benchmark may lower or raise it.
int StrongStarts();
void SetStrongStarts(int starts);
