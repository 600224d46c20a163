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

inline TVariantShape Line(int length) {
    return LineShape(length);
}
