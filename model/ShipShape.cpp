// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ShipShape.h"

const TShipShape PONORKA = {1, {0}, {0}};
const TShipShape TECKOVA = {4, {0, 0, -1, 1}, {0, 1, 0, 0}};
const TShipShape KRIZKOVA = {5, {0, 0, -1, 1, 0}, {0, 1, 0, 0, -1}};
const TShipShape VELKA = {7, {0, -1, -1, -2, 1, 1, 2}, {0, 0, 1, 0, 0, 1, 0}};

const TZoneTable SquareZone = {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {0, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}};
const TZoneTable PlusZone = {{0, 1}, {-1, 0}, {0, 0}, {1, 0}, {0, -1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};

const TShipShape& StandardShape(int type) {
    static const TShipShape* const shapes[ShipTypeCount] = {&PONORKA, &TECKOVA, &KRIZKOVA, &VELKA};
    return *shapes[type];
}

int ShipTypeOfCount(int cellCount) {
    switch (cellCount) {
    case 1:
        return stPonorka;
    case 4:
        return stTeckova;
    case 5:
        return stKrizkova;
    case 7:
        return stVelka;
    default:
        return -1;
    }
}

bool CellOnBoard(int col, int row) {
    return col >= 0 && col <= 9 && row >= 0 && row <= 9;
}

bool ShipCovers(const TPlacedShip& ship, TCellPos cell) {
    return !ForEachShipCell(ship, [&](int col, int row) { return !(col == cell.Col && row == cell.Row); });
}

bool ShapeOnBoard(const TShipShape& shape, int col, int row) {
    return ForEachShipCell(shape, col, row, [](int c, int r) { return CellOnBoard(c, r); });
}

void RotateShape(TShipShape& shape) {
    for (int i = 1; i <= ShipCellCount(shape); ++i) {
        int8_t oldCol = shape.ColOffset(i);
        shape.ColOffset(i) = int8_t(-shape.RowOffset(i));
        shape.RowOffset(i) = oldCol;
    }
}

bool RotatedShapeOnBoard(const TShipShape& shape, int col, int row) {
    TShipShape turned = shape;
    RotateShape(turned);
    return ShapeOnBoard(turned, col, row);
}

TZone ZoneFor(bool cornersMayTouch) {
    return cornersMayTouch ? TZone{PlusZone, 5} : TZone{SquareZone, 9};
}
