// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/ShapeGrid.h"

#include "variants/VariantCheck.h"

#include <QCoreApplication>

namespace {
// Keeps a drawing as a square of flags plus a count of the set ones, and hands it out as a
// normalized shape for turning and checking. Toggle, Clear and Load change flags and count
// together, so the size limit needs no scan of the grid. Shape rereads the flags on each call, and
// Turns and Problem start from its result.
bool Inside(int col, int row) {
    return col >= 0 && row >= 0 && col < TShapeGrid::Side && row < TShapeGrid::Side;
}
} // namespace

bool TShapeGrid::IsSet(int col, int row) const {
    return Inside(col, row) && Set[row][col];
}

bool TShapeGrid::Toggle(int col, int row) {
    if (!Inside(col, row)) return false;
    bool& cell = Set[row][col];
    if (!cell && Cells == VariantMaxShapeCells) return false;
    cell = !cell;
    Cells += cell ? 1 : -1;
    return true;
}

void TShapeGrid::Clear() {
    Set = {};
    Cells = 0;
}

void TShapeGrid::Load(const TVariantShape& shape) {
    Clear();
    // A drawing left unfinished (cells not joined yet) comes back as it was; only a shape that
    // cannot be a drawing of this grid is refused.
    if (shape.Count < 1 || shape.Count > VariantMaxShapeCells || shape.Width() > Side ||
        shape.Height() > Side)
        return;
    for (int i = 0; i < shape.Count; ++i)
        if (shape.Cells[i].Col < 0 || shape.Cells[i].Row < 0) return;
    // Refuses repeated or unsorted cells and shapes not starting at row and column 0. Count was
    // checked first, so the slice stays inside the array.
    if (NormalizedShape(std::vector<TShapeCell>(shape.Cells.begin(), shape.Cells.begin() + shape.Count)) !=
        shape)
        return;
    // The division rounds down: a shape 4 wide gets (9 - 4) / 2 = 2 and covers columns 2 to 5.
    const int left = (Side - shape.Width()) / 2;
    const int top = (Side - shape.Height()) / 2;
    Cells = shape.Count;
    for (int i = 0; i < shape.Count; ++i) {
        const int col = left + shape.Cells[i].Col, row = top + shape.Cells[i].Row;
        Set[row][col] = true;
    }
}

TVariantShape TShapeGrid::Shape() const {
    std::vector<TShapeCell> cells;
    for (int row = 0; row < Side; ++row)
        for (int col = 0; col < Side; ++col)
            if (Set[row][col]) cells.push_back({int8_t(col), int8_t(row)});
    return NormalizedShape(cells);
}

std::vector<TVariantShape> TShapeGrid::Turns() const {
    if (Cells == 0) return {};
    return ShapeTurns(Shape());
}

QString TShapeGrid::Problem() const {
    return ShapeProblem(Shape());
}
