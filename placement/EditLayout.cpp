// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement/EditLayout.h"

// Keeps the books of a fleet layout while ships are put down and taken back. Placing adds one to
// the count of each cell in the ship's zone, and a shape fits only where its own cells count zero,
// so overlapping zones can be undone one by one. PlaceShip does not test the fit itself; ShapeFits
// has to be asked first. Removal needs the same zone rule as placement, or the counts do not
// return to zero.
bool ShapeFits(const TEditLayout& layout, const TShipShape& shape, int col, int row) {
    // The board test comes first, so ZoneCounts is never read off the board.
    if (!ShapeOnBoard(shape, col, row)) return false;
    return ForEachShipCell(shape, col, row, [&](int c, int r) { return layout.ZoneCounts[c][r] == 0; });
}

static void AddZone(TEditLayout& layout, const TZone& zone, const TShipShape& shape, TCellPos cell,
                    int delta) {
    ForEachZoneCell(zone, shape, cell.Col, cell.Row,
                    [&](int c, int r) { layout.ZoneCounts[c][r] = int8_t(layout.ZoneCounts[c][r] + delta); });
}

void PlaceShip(TEditLayout& layout, const TZone& zone, const TShipShape& shape, TCellPos cell) {
    AddZone(layout, zone, shape, cell, +1);
    layout.PlacedCount++;
    // Slots count from 1, so the count is raised first: the first ship goes to Slot(1).
    layout.Slot(layout.PlacedCount) = {shape, cell};
    int type = ShipTypeOfCount(shape.CellCount);
    if (type >= 0) layout.PlacedPerType[type]++;
    layout.ShipHeld = false;
}

void RemoveShip(TEditLayout& layout, const TZone& zone, const TShipShape& shape, TCellPos cell) {
    AddZone(layout, zone, shape, cell, -1);
    int type = ShipTypeOfCount(shape.CellCount);
    if (type >= 0) layout.PlacedPerType[type]--;
    layout.PlacedCount--;
}

void ClearEditLayout(TEditLayout& layout) {
    for (auto& column : layout.ZoneCounts)
        for (auto& count : column)
            count = 0;
    layout.PlacedCount = 0;
    for (auto& n : layout.PlacedPerType)
        n = 0;
}

static int SlotAtCell(const TEditLayout& layout, TCellPos cell) {
    for (int k = 1; k <= layout.PlacedCount; ++k)
        if (ShipCovers(layout.Slot(k), cell)) return k;
    // 0 can mean "no ship" because slots start at 1.
    return 0;
}

bool ShipAtCell(const TEditLayout& layout, TCellPos cell) {
    return SlotAtCell(layout, cell) != 0;
}

bool TakeShipBack(TEditLayout& layout, const TZone& zone, TCellPos cell, TPlacedShip& ship) {
    int k = SlotAtCell(layout, cell);
    if (k == 0) return false;
    ship = layout.Slot(k);
    // Must precede RemoveShip, which lowers PlacedCount. With 5 ships and k = 2, slot 5 is copied
    // over slot 2, then the count drops to 4.
    layout.Slot(k) = layout.Slot(layout.PlacedCount);
    RemoveShip(layout, zone, ship.Shape, ship.Anchor);
    return true;
}
