// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/ShipShape.h"

#include <cstdint>

// A working layout of a fleet being placed (by hand, generator or file).
struct TEditLayout {
    int8_t ZoneCounts[10][10] = {};   // [column][row], column-major like the layout file
    TPlacedShip PlacedShips[11] = {}; // slots 1..11 at [0..10]; use Slot(i)
    uint8_t PlacedCount = 0;
    uint8_t PlacedPerType[ShipTypeCount] = {};
    bool ShipHeld = false;

    TPlacedShip& Slot(int i) { return PlacedShips[i - 1]; }
    const TPlacedShip& Slot(int i) const { return PlacedShips[i - 1]; }
};

// On the board and every ship cell free in ZoneCounts. Never reads ZoneCounts off the board.
bool ShapeFits(const TEditLayout& layout, const TShipShape& shape, int col, int row);
// Records a ship that ShapeFits accepted, with its zone under the rule; clears ShipHeld.
void PlaceShip(TEditLayout& layout, const TZone& zone, const TShipShape& shape, TCellPos cell);
// The inverse of PlaceShip for the counts (under the same rule); slots and ShipHeld untouched.
void RemoveShip(TEditLayout& layout, const TZone& zone, const TShipShape& shape, TCellPos cell);
// Zone counts, PlacedCount and per-type counts to 0; slots and ShipHeld stay.
void ClearEditLayout(TEditLayout& layout);

// Some ship in slots 1..PlacedCount covers the cell.
bool ShipAtCell(const TEditLayout& layout, TCellPos cell);
// The layout half of picking a ship up: finds the ship covering the cell, moves the last valid slot
// into its slot and removes its counts. Returns false when no ship covers the cell.
bool TakeShipBack(TEditLayout& layout, const TZone& zone, TCellPos cell, TPlacedShip& ship);
