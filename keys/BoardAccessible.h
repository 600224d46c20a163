// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The boards for screen readers: each board a table of 10 x 10 cells, each cell named by its
// coordinates and what it shows ("B7, voda"), the cursor's cell holding the focus.
#include "model/CellPos.h"

#include <functional>

class QAccessibleEvent;

class TImage;

// Installs the factory that gives the boards of a keyboard play their table (once per program).
void InstallBoardAccessible();
// Every event the game sends to screen readers goes through here to Qt.
void TellScreenReader(QAccessibleEvent& event);
// Test seam: sees each event first. Qt drops events while no screen reader is connected, and so
// does its own update handler on a display without accessibility.
using TAccessibleTap = std::function<void(QAccessibleEvent* event)>;
void SetAccessibleTap(TAccessibleTap tap);
// Tells a screen reader that the focus is on a cell of the board.
void TellBoardFocus(TImage* board, TCellPos cell);
// A cell's index among the board table's children: row by row, as a table reads.
inline int CellIndex(TCellPos cell) {
    return cell.Row * 10 + cell.Col;
}
