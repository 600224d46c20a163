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

// A variant made for a test: its name, board, contact rule, fleet and shot rule.
inline TVariant CustomVariant(const char* name, int width, int height, TContactRule contact,
                              std::vector<TShipKind> kinds, TShotRule shots = TShotRule::HitShootsAgain) {
    TVariant variant;
    variant.Name = QString::fromUtf8(name);
    variant.Width = width;
    variant.Height = height;
    variant.Contact = contact;
    variant.Shots = shots;
    variant.Kinds = std::move(kinds);
    return variant;
}
