#pragma once
#include "computer/ShooterView.h"

// Slabý: random shots; with hits pending, a random unknown cell beside one of them.
TCellPos ChooseWeakShot(const TShooterView& view);

// Silný: the unknown cell that holds a ship in most of the whole-fleet placements agreeing with the
// view, sampled by randomized backtracking followed by Gibbs sweeps and, while a ship is wounded, steps
// that hand its hits to another type. Falls back to the votes when the view admits no placement at all
// (hits of two ships merged by a person shooting in the computer's turn).
TCellPos ChooseStrongShot(const TShooterView& view);

// How many fleets one decision samples; tests and the benchmark may lower or raise it.
int StrongStarts();
void SetStrongStarts(int starts);
