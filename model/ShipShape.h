// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/CellPos.h"

#include <cstdint>
#include <type_traits>
#include <utility>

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

// The cells a walk of the shape visits: CellCount, but never more than the seven stored offsets, so that
// a damaged record from a file or a peer cannot make a walk read past them.
inline int ShipCellCount(const TShipShape& shape) {
    return shape.CellCount <= 7 ? shape.CellCount : 7;
}

// Calls fn(col, row) for cells 1..n of the shape laid with its reference cell at (col, row), in order,
// whether or not they lie on the board. fn may return bool: false stops the walk, and then the walk
// returns false; otherwise it returns true.
template <class F> bool ForEachShipCell(const TShipShape& shape, int col, int row, F&& fn) {
    const int n = ShipCellCount(shape);
    for (int i = 1; i <= n; ++i) {
        const int c = col + shape.ColOffset(i), r = row + shape.RowOffset(i);
        if constexpr (std::is_same_v<decltype(fn(c, r)), bool>) {
            if (!fn(c, r)) return false;
        } else {
            fn(c, r);
        }
    }
    return true;
}

template <class F> bool ForEachShipCell(const TPlacedShip& ship, F&& fn) {
    return ForEachShipCell(ship.Shape, ship.Anchor.Col, ship.Anchor.Row, std::forward<F>(fn));
}

// The walk over the cells that lie on the board; the others are skipped. Returns false when fn stopped
// the walk or some cell lay off the board (the cells on it are all visited all the same).
template <class F> bool ForEachShipCellOnBoard(const TShipShape& shape, int col, int row, F&& fn) {
    bool allOnBoard = true;
    const bool finished = ForEachShipCell(shape, col, row, [&](int c, int r) {
        if (!CellOnBoard(c, r)) {
            allOnBoard = false;
            return true;
        }
        if constexpr (std::is_same_v<decltype(fn(c, r)), bool>)
            return bool(fn(c, r));
        else {
            fn(c, r);
            return true;
        }
    });
    return finished && allOnBoard;
}

template <class F> bool ForEachShipCellOnBoard(const TPlacedShip& ship, F&& fn) {
    return ForEachShipCellOnBoard(ship.Shape, ship.Anchor.Col, ship.Anchor.Row, std::forward<F>(fn));
}

// Whether the placed ship covers the cell (cells off the board never match one on it).
bool ShipCovers(const TPlacedShip& ship, TCellPos cell);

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

// A zone rule: the first Count offsets of a constant table. A small value, passed to whatever lays,
// checks, reveals or draws zones.
struct TZone {
    const TZoneOffset* Offsets = SquareZone;
    uint8_t Count = 9;
    bool CornersMayTouch() const { return Count == 5; }
};
// The square rule, or the plus rule when corners may touch.
TZone ZoneFor(bool cornersMayTouch);

// Calls fn(col, row) for each zone cell of a shape at (col, row) that lies on the board, in the
// order ship cell 1..n, offset 1..zone.Count. A cell reached twice is reported twice.
template <class F>
void ForEachZoneCell(const TZone& zone, const TShipShape& shape, int col, int row, F&& fn) {
    ForEachShipCell(shape, col, row, [&](int shipCol, int shipRow) {
        for (int j = 0; j < zone.Count; ++j) {
            const int c = shipCol + zone.Offsets[j].Col, r = shipRow + zone.Offsets[j].Row;
            if (CellOnBoard(c, r)) fn(c, r);
        }
    });
}
