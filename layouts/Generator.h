// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/ShipShape.h"

#include <vector>

struct TEditLayout;

// Randomized exhaustive backtracking that fills the layout with a whole fleet under the zone rule.
// Slot order: VELKA in slot 1, KRIZKOVA 2-3, TECKOVA 4-6, PONORKA 7-11.
void GenerateFleet(TEditLayout& layout, const TZone& zone);

// How many turns the generator tries at a cell: a ship is laid in the first that fits, starting from a
// turn drawn once per ship. PONORKA and KRIZKOVA look the same after a quarter turn, so they have one.
int GeneratorTurnCount(int cellCount);

// One run of the generator on a layout: the ships still to place and whether the fleet is complete.
// GenerateFleet makes one; tests drive the steps themselves.
class TFleetGenerator {
  public:
    TFleetGenerator(TEditLayout& layout, const TZone& zone) : Layout(layout), Zone(zone) {}

    void FillShipStack();
    // Places the ships on the stack, each popped ship in every free cell and turn until the rest fit.
    // On failure the stack is as it was.
    void PlaceRemainingShips();
    bool ShipStackEmpty() const { return Stack.empty(); }
    void PushShip(const TShipShape& shape) { Stack.push_back(shape); }
    void PopShip(TShipShape& shape); // aborts with "Zasobnik je prazdny" on an empty stack
    bool Done() const { return DoneValue; }

  private:
    TEditLayout& Layout;
    TZone Zone;
    std::vector<TShipShape> Stack; // the top is the back
    bool DoneValue = false;
};
