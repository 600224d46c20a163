// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement/EditLayout.h"

TEditLayout EditLayout;
TShipShape HeldShape;

bool ShapeFits(const TShipShape& shape, int col, int row) {
    // The board test comes first, so ZoneCounts is never read off the board.
    if (!ShapeOnBoard(shape, col, row)) return false;
    return ForEachShipCell(shape, col, row, [](int c, int r) { return EditLayout.ZoneCounts[c][r] == 0; });
}

static void AddZone(const TShipShape& shape, TCellPos cell, int delta) {
    ForEachZoneCell(shape, cell.Col, cell.Row, [delta](int c, int r) {
        EditLayout.ZoneCounts[c][r] = int8_t(EditLayout.ZoneCounts[c][r] + delta);
    });
}

void PlaceShip(const TShipShape& shape, TCellPos cell) {
    AddZone(shape, cell, +1);
    EditLayout.PlacedCount++;
    EditLayout.Slot(EditLayout.PlacedCount) = {shape, cell};
    int type = ShipTypeOfCount(shape.CellCount);
    if (type >= 0) EditLayout.PlacedPerType[type]++;
    EditLayout.ShipHeld = false;
}

void RemoveShip(const TShipShape& shape, TCellPos cell) {
    AddZone(shape, cell, -1);
    int type = ShipTypeOfCount(shape.CellCount);
    if (type >= 0) EditLayout.PlacedPerType[type]--;
    EditLayout.PlacedCount--;
}

void ClearEditLayout() {
    for (auto& column : EditLayout.ZoneCounts)
        for (auto& count : column)
            count = 0;
    EditLayout.PlacedCount = 0;
    for (auto& n : EditLayout.PlacedPerType)
        n = 0;
}

static int SlotAtCell(TCellPos cell) {
    for (int k = 1; k <= EditLayout.PlacedCount; ++k)
        if (ShipCovers(EditLayout.Slot(k), cell)) return k;
    return 0;
}

bool ShipAtCell(TCellPos cell) {
    return SlotAtCell(cell) != 0;
}

bool TakeShipBack(TCellPos cell, TPlacedShip& ship) {
    int k = SlotAtCell(cell);
    if (k == 0) return false;
    ship = EditLayout.Slot(k);
    EditLayout.Slot(k) = EditLayout.Slot(EditLayout.PlacedCount);
    RemoveShip(ship.Shape, ship.Anchor);
    return true;
}

void ResetEditLayoutState() {
    EditLayout = TEditLayout{};
    HeldShape = TShipShape{};
}
