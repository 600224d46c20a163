// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/ShipShape.h"

#include <vector>

// What the answers to one side's shots say of each cell of the other's board.
enum TAnswered : int8_t { anUnknown = 0, anMiss = 1, anHit = 2, anSunk = 3 }; // anHit: a ship still afloat

enum class TRoom {
    Fits,      // some placement of the ships afloat agrees with every answer
    NoRoom,    // none does: the answers cannot all be true
    NotProven, // the search ran out of steps first
};

// The steps one search may take; a board so tangled that this is not enough is never called a lie.
constexpr int FleetRoomBudget = 200000;

// Whether the ships still afloat (afloat[t] of each type, in their standard shapes turned any way) can
// lie on the board as the answers left it ([column][row], TAnswered values): on unknown cells and hits
// only, each ship on at least one unknown cell (a ship hit everywhere would have sunk), every hit under
// a ship, no two ships in contact the rule forbids, nor any of them in contact with a sunk ship
// (sunkShips, the cells of each), and the sunk ships apart from each other as well. An exact search
// with a budget of steps: NoRoom is only answered when no placement exists.
TRoom FleetRoom(const int8_t (&board)[10][10], const std::vector<std::vector<TCellPos>>& sunkShips,
                const int (&afloat)[ShipTypeCount], bool cornersAllowed, int budget = FleetRoomBudget);
