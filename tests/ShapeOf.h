// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/ShipShape.h"

#include <initializer_list>
#include <utility>

// A shape from its cells' offsets (column, row), any of them, the game's own shapes or not.
inline TShipShape ShapeOf(std::initializer_list<std::pair<int, int>> cells) {
    TShipShape shape;
    for (auto [col, row] : cells) {
        ++shape.CellCount;
        shape.ColOffset(shape.CellCount) = int8_t(col);
        shape.RowOffset(shape.CellCount) = int8_t(row);
    }
    return shape;
}
