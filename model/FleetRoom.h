// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/CellPos.h"
#include "model/GameRules.h"
#include "model/ShipShape.h"

#include <memory>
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
constexpr int RoomMaxSide = 20;

// One kind of ship: its distinct quarter turns, each as cells measured from the top-left corner of
// the turn's bounding box (no negative offsets).
struct TRoomKind {
    std::vector<std::vector<TCellPos>> Turns;
};

// What the answers so far told of a board of any size.
struct TRoomAnswers {
    int8_t Known[RoomMaxSide][RoomMaxSide] = {};  // [column][row], TAnswered values
    std::vector<std::vector<TCellPos>> SunkShips; // the cells of each ship sunk so far
    std::vector<int> Afloat;                      // ships afloat of each kind
};

// The fleet last found to agree with the answers, kept between checks of one game: most answers
// leave it standing or need only a few of its ships moved, so the next search tries it first.
struct TRoomHint {
    std::vector<int> Places; // indices into the geometry's placements
};

// Whether the ships still afloat can lie on a board as the answers left it: on unknown cells and
// hits only, each ship on at least one unknown cell (a ship hit everywhere would have sunk), every
// hit under a ship, no two ships in contact the rule forbids, nor any of them in contact with a sunk
// ship, and the sunk ships apart from each other as well. An exact search with a budget of steps:
// NoRoom is only answered when no placement exists.
//
// The board's geometry (its size, the kinds' turns, the contact rule) is prepared once: every
// placement of every turn as bit sets of its cells and of the cells it keeps from other ships.
class TFleetRoom {
  public:
    // width and height from 1 to RoomMaxSide; a kind may have no turn (it can lie nowhere then).
    TFleetRoom(int width, int height, const std::vector<TRoomKind>& kinds, TContactRule contact);
    ~TFleetRoom();
    TFleetRoom(TFleetRoom&&) noexcept;
    TFleetRoom& operator=(TFleetRoom&&) noexcept;

    // With a hint, the fleet it holds is tried first and the fleet found is left in it.
    TRoom Check(const TRoomAnswers& answers, int budget = FleetRoomBudget, TRoomHint* hint = nullptr) const;
    int Width() const;
    int Height() const;

    class TImpl;

  private:
    std::unique_ptr<TImpl> Impl;
};

// The classic board: the four ship types (afloat[t] of each) in their standard shapes turned any way,
// on 10 × 10 ([column][row], TAnswered values), under the classic contact rule; a hint as in
// TFleetRoom::Check.
TRoom FleetRoom(const int8_t (&board)[10][10], const std::vector<std::vector<TCellPos>>& sunkShips,
                const int (&afloat)[ShipTypeCount], bool cornersAllowed, int budget = FleetRoomBudget,
                TRoomHint* hint = nullptr);
