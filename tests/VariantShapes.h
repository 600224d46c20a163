// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shapes for the variant tests' fixtures, written as cells.
#include "variants/Variant.h"

#include <initializer_list>
#include <utility>
#include <vector>

using TCell = std::pair<int, int>; // column, row

inline TVariantShape ShapeOf(std::initializer_list<TShapeCell> cells) {
    return NormalizedShape(std::vector<TShapeCell>(cells));
}

// A straight ship of that many cells, lying along a row.
inline TVariantShape Line(int length) {
    std::vector<TShapeCell> cells;
    for (int col = 0; col < length; ++col)
        cells.push_back({int8_t(col), 0});
    return NormalizedShape(cells);
}
