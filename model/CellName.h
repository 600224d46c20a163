// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/CellPos.h"

#include <QString>

// "A1".."T20", the way the game names a cell, as the boards' captions give it.
inline QString CellName(TCellPos cell) {
    return QChar('A' + cell.Col) + QString::number(cell.Row + 1);
}
