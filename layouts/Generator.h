// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/ShipShape.h"

// Randomized exhaustive backtracking that fills EditLayout with a whole fleet under the active rule.
// Slot order: VELKA in slot 1, KRIZKOVA 2-3, TECKOVA 4-6, PONORKA 7-11.
void GenerateFleet();

// How many turns the generator tries at a cell: a ship is laid in the first that fits, starting from a
// turn drawn once per ship. PONORKA and KRIZKOVA look the same after a quarter turn, so they have one.
int GeneratorTurnCount(int cellCount);

void FillShipStack();
void PlaceRemainingShips();
bool ShipStackEmpty();
void PushShip(const TShipShape& shape);
void PopShip(TShipShape& shape); // aborts with "Zasobnik je prazdny" on an empty stack
extern bool GeneratorDone;
// Empties the stack and clears GeneratorDone (tests).
void ResetGeneratorState();
