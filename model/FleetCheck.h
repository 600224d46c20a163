// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/ShipShape.h"

#include <QString>
#include <utility>
#include <vector>

// What a fleet must be to be laid on a board of this game.
struct TFleetRules {
    bool CornersAllowed = false; // ships may touch at a corner
    // Slots may be empty (cell count 0) and types incomplete: a layout saved before the fleet was whole
    // may still be loaded and finished by hand. A game needs the whole fleet.
    bool PartialAllowed = false;
};

// What is wrong with the eleven slots under the rules, in Czech as a clause to follow a colon (lower
// case, no full stop), or an empty text when nothing is. Checked in this order: cell counts a ship of
// the game can have, no more ships of a type than the fleet has, none missing (unless partial fleets
// are allowed; the text names every missing type and how many), each ship of a form of the game turned
// any way, on the board, no cell of two ships, no contact the rule forbids (sides before corners).
// owner is filled with ship numbers 1..11 (0 water) when the fleet is sound.
QString FleetProblem(const TPlacedShip (&ships)[FleetShipCount], TFleetRules rules, int (&owner)[10][10]);
QString FleetProblem(const TPlacedShip (&ships)[FleetShipCount], TFleetRules rules);

// Whether the cells have the form of a ship of the game, turned any way it can be turned.
bool HasShipForm(std::vector<std::pair<int, int>> cells);
