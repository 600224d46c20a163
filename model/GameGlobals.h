// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

enum TRevealMode : uint8_t { rmNone = 0, rmMark = 1, rmFull = 2 };

// Program-wide flags of the battle.
extern TRevealMode RevealMode;
extern bool ShotHit;

// Puts every widget-free program-wide state back to its start value: the edit layout and the
// ship in hand, the square rule, full reveal, ShotHit, the generator, the computer level. Tests call
// it between cases.
void ResetCoreState();
