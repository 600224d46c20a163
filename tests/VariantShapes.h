// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shapes for the variant tests' fixtures, written as cells.
#include "model/CellPos.h"
#include "variants/Variant.h"

#include <initializer_list>
#include <string>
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

inline TCellPos At(int col, int row) {
    return {uint8_t(col), uint8_t(row)};
}

// The variants the levels must play: the built-ins and boards at the edges of what a variant may be.
struct TPlayCase {
    std::string Label;
    TVariant Variant;
    bool CornersMayTouch = false; // for the variants that take the contact from the settings
};

inline std::vector<TPlayCase> PlayCases() {
    std::vector<TPlayCase> cases;
    for (const TVariant& builtIn : BuiltInVariants())
        cases.push_back({builtIn.Name.toStdString(), builtIn});
    cases.push_back({"FLOTIX, corners may touch", ClassicVariant(), true});
    cases.push_back({"5 x 5", CustomVariant("Pět", 5, 5, TContactRule::NoContact,
                                            {{"dvojka", Line(2), 2}, {"jednička", Line(1), 1}})});
    cases.push_back({"20 x 20 with 30 ships", CustomVariant("Velké moře", 20, 20, TContactRule::NoContact,
                                                            {{"čtyřka", Line(4), 4},
                                                             {"trojka", Line(3), 6},
                                                             {"dvojka", Line(2), 8},
                                                             {"jednička", Line(1), 8},
                                                             {"háček", ShapeOf({{0, 0}, {0, 1}, {1, 1}}), 4}},
                                                            TShotRule::Salvo)});
    cases.push_back(
        {"one ship", CustomVariant("Samotář", 7, 7, TContactRule::NoContact, {{"trojka", Line(3), 1}})});
    // A plus and a square have one turn, an S two: a kind whose turns repeat after a half or a quarter.
    cases.push_back(
        {"symmetric shapes", CustomVariant("Tvary", 9, 9, TContactRule::CornersMayTouch,
                                           {{"kříž", ShapeOf({{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}), 1},
                                            {"čtverec", ShapeOf({{0, 0}, {1, 0}, {0, 1}, {1, 1}}), 1},
                                            {"esko", ShapeOf({{1, 0}, {2, 0}, {0, 1}, {1, 1}}), 2}},
                                           TShotRule::OneShot)});
    return cases;
}
