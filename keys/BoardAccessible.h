// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The boards for screen readers: each board a table of 10 x 10 cells, each cell named by its
// coordinates and what it shows ("B7, voda"), the cursor's cell holding the focus.
#include "model/CellPos.h"

class TImage;

// Installs the factory that gives the boards of a keyboard play their table (once per program).
void InstallBoardAccessible();
// Tells a screen reader that the focus is on a cell of the board.
void TellBoardFocus(TImage* board, TCellPos cell);
// A cell's index among the board table's children: row by row, as a table reads.
inline int CellIndex(TCellPos cell) {
    return cell.Row * 10 + cell.Col;
}
