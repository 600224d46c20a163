// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small grid a ship's shape is drawn in: 9 × 9 cells, room for any shape of up to nine cells
// joined by their sides wherever it is drawn. The window draws it and passes clicks on; what the
// cells make, its turns and whether it is a ship are answered here.
#include "variants/Variant.h"
#include <QString>
#include <array>
#include <vector>

class TShapeGrid {
  public:
    static constexpr int Side = VariantMaxShapeCells;

    bool IsSet(int col, int row) const;
    int CellCount() const { return Cells; }
    // Turns the cell on or off. False (nothing changes) outside the grid, or for a tenth cell: a
    // ship has at most nine.
    bool Toggle(int col, int row);
    void Clear();
    // Puts the shape in the middle of the grid (a cell to the left and up where it cannot be exact),
    // replacing what was drawn; cells not joined stay as they are, so an unfinished drawing can be
    // taken up again. An empty shape, or one of no normal form, leaves the grid empty.
    void Load(const TVariantShape& shape);

    // The cells drawn, normalized (empty when nothing is drawn).
    TVariantShape Shape() const;
    // Its distinct quarter turns, for the preview; none when nothing is drawn.
    std::vector<TVariantShape> Turns() const;
    // Why the drawing is not a ship (no cell, cells not joined by their sides), or empty.
    QString Problem() const;
    bool IsShip() const { return Problem().isEmpty(); }

  private:
    std::array<std::array<bool, Side>, Side> Set{}; // [row][col]
    int Cells = 0;
};
