// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/ShipShape.h"

#include <cstdint>

// The one working layout of the player who is placing a fleet (by hand, generator or file).
struct TEditLayout {
    int8_t ZoneCounts[10][10] = {};   // [column][row], column-major like the layout file
    TPlacedShip PlacedShips[11] = {}; // slots 1..11 at [0..10]; use Slot(i)
    uint8_t PlacedCount = 0;
    uint8_t PlacedPerType[ShipTypeCount] = {};
    bool ShipHeld = false;

    TPlacedShip& Slot(int i) { return PlacedShips[i - 1]; }
    const TPlacedShip& Slot(int i) const { return PlacedShips[i - 1]; }
};

extern TEditLayout EditLayout;
// The ship in hand during placement by hand; meaningful only while EditLayout.ShipHeld.
extern TShipShape HeldShape;

// On the board and every ship cell free in ZoneCounts. Never reads ZoneCounts off the board.
bool ShapeFits(const TShipShape& shape, int col, int row);
// Records a ship that ShapeFits accepted; clears ShipHeld.
void PlaceShip(const TShipShape& shape, TCellPos cell);
// The inverse of PlaceShip for the counts; slots and ShipHeld untouched.
void RemoveShip(const TShipShape& shape, TCellPos cell);
// Zone counts, PlacedCount and per-type counts to 0; slots and ShipHeld stay.
void ClearEditLayout();

// Some ship in slots 1..PlacedCount covers the cell.
bool ShipAtCell(TCellPos cell);
// The layout half of picking a ship up: finds the ship covering the cell, moves the last valid slot
// into its slot and removes its counts. Returns false when no ship covers the cell.
bool TakeShipBack(TCellPos cell, TPlacedShip& ship);

// Everything above back to program start (tests).
void ResetEditLayoutState();
