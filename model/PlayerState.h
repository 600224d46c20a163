// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/CellPos.h"
#include "model/ShipShape.h"

#include <cstdint>

class QPushButton;

// A node of the player record's singly linked lists; lists grow at the front (newest first).
template <class T> struct ListNode {
    T Payload;
    ListNode* Next = nullptr;
};
using TCellNode = ListNode<TCellPos>;

enum TPlayerKind : uint8_t { pkHuman = 0, pkComputer = 1, pkNetwork = 2 };

// One cell of a board: 0 water, 1..11 the unshot part of ship i, -1 shot. Button is the cell's
// button on the window (opaque here; the widget half of the record creates it).
struct TBoardCell {
    int8_t ShipNumber = 0;
    QPushButton* Button = nullptr;
};

constexpr uint8_t KnownCell = 0xFF;

// The widget-free half of the player record: the fleet, the board and what the shooter knows of it.
// The battle keeps it for every shooter alike; the computer decides from it alone.
struct TPlayerState {
    TPlayerKind Kind = pkHuman;
    int32_t Number = 0;
    TBoardCell Cells[10][10];       // [column][row]
    TPlacedShip ShipsData[11] = {}; // use Ships(1..11)
    uint8_t KnownMap[10][10] = {};  // [column][row]; 0xFF = shot, revealed or marked as surroundings
    bool Wounded = false;
    TCellNode* HitList = nullptr;     // hits since the last sinking, newest first
    TCellNode* KnownList = nullptr;   // every other known cell, newest first
    TShipShape Shapes[ShipTypeCount]; // this side's copies, type order
    int32_t Remaining[ShipTypeCount] = {5, 3, 2, 1};
    TPlacedShip Sunk[FleetShipCount] = {}; // the ships sunk so far, in the order they sank
    int32_t SunkCount = 0;

    TPlayerState();
    ~TPlayerState();
    TPlayerState(const TPlayerState&) = delete;
    TPlayerState& operator=(const TPlayerState&) = delete;

    TPlacedShip& Ships(int i) { return ShipsData[i - 1]; }
    const TPlacedShip& Ships(int i) const { return ShipsData[i - 1]; }

    void AddKnown(TCellPos cell);
    void AddHit(TCellPos cell);
    // Moves HitList, in its order, to the front of KnownList.
    void MergeHits();
    void FreeKnownList();
    // Ship numbers 0 and KnownMap 0 everywhere (the data part of ClearBoard).
    void ClearCells();
    // Battle bookkeeping back to the start of a game: lists empty, Wounded false, counts and shapes anew,
    // no ship sunk.
    void ResetBattleState();
    // Copies the eleven slots and stamps each ship's number into its cells.
    void TakeShips(const TPlacedShip (&slots)[11]);
};

// Number of nodes of a list (tests and checks).
int ListLength(const TCellNode* list);
