// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/CellPos.h"

#include <cstdint>

#pragma pack(push, 1)
// One ship shape. Entries 1..CellCount are cells; index 0 is unused so that cells count from 1.
// The 15 stored bytes double as the layout-file representation.
struct TShipShape {
    uint8_t CellCount = 0;
    int8_t ColOffsetData[7] = {};
    int8_t RowOffsetData[7] = {};

    int8_t& ColOffset(int i) { return ColOffsetData[i - 1]; }
    int8_t& RowOffset(int i) { return RowOffsetData[i - 1]; }
    int8_t ColOffset(int i) const { return ColOffsetData[i - 1]; }
    int8_t RowOffset(int i) const { return RowOffsetData[i - 1]; }
    friend bool operator==(const TShipShape&, const TShipShape&) = default;
};

// A ship on a board: its shape in the orientation it lies in, then its reference cell.
struct TPlacedShip {
    TShipShape Shape;
    TCellPos Anchor;
    friend bool operator==(const TPlacedShip&, const TPlacedShip&) = default;
};
#pragma pack(pop)
static_assert(sizeof(TShipShape) == 15, "TShipShape is a 15-byte file record");
static_assert(sizeof(TPlacedShip) == 17, "TPlacedShip is a 17-byte file record");

// Ship types in the order of every per-type table.
enum TShipType : int { stPonorka = 0, stTeckova = 1, stKrizkova = 2, stVelka = 3 };
constexpr int ShipTypeCount = 4;
constexpr int FleetShipCount = 11;
constexpr int FleetCounts[ShipTypeCount] = {5, 3, 2, 1};

extern const TShipShape PONORKA;
extern const TShipShape TECKOVA;
extern const TShipShape KRIZKOVA;
extern const TShipShape VELKA;
// The four constant shapes in type order.
const TShipShape& StandardShape(int type);
// Type index by cell count (1, 4, 5, 7), or -1 for any other count.
int ShipTypeOfCount(int cellCount);

bool CellOnBoard(int col, int row);
bool ShapeOnBoard(const TShipShape& shape, int col, int row);
void RotateShape(TShipShape& shape);
bool RotatedShapeOnBoard(const TShipShape& shape, int col, int row);

// Zone tables: offsets that, added to each ship cell, give the cells no other ship may occupy.
struct TZoneOffset {
    int8_t Col;
    int8_t Row;
};
using TZoneTable = TZoneOffset[9];
extern const TZoneTable SquareZone; // no contact at all, 9 offsets used
extern const TZoneTable PlusZone;   // corners may touch, 5 offsets used
extern TZoneTable ZoneOffsets;      // the active rule; read only the first ZoneOffsetCount entries
extern uint8_t ZoneOffsetCount;
// Copies a whole table (filler included) into the active one.
void SetCornerTouchRule(bool cornersMayTouch);
bool CornerTouchActive();

// Calls fn(col, row) for each zone cell of a shape at (col, row) that lies on the board, in the
// order ship cell 1..n, offset 1..ZoneOffsetCount. A cell reached twice is reported twice.
template <class F> void ForEachZoneCell(const TShipShape& shape, int col, int row, F&& fn) {
    for (int i = 1; i <= shape.CellCount; ++i)
        for (int j = 0; j < ZoneOffsetCount; ++j) {
            int c = col + shape.ColOffset(i) + ZoneOffsets[j].Col;
            int r = row + shape.RowOffset(i) + ZoneOffsets[j].Row;
            if (CellOnBoard(c, r)) fn(c, r);
        }
}
