// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/PlayerState.h"

// How strong every computer player is. Normal is the original computer and the default.
enum class TComputerLevel : uint8_t { Weak = 0, Normal = 1, Strong = 2 };

TComputerLevel ComputerLevel();
void SetComputerLevel(TComputerLevel level);

// The computer's next shot at the target at the current level, from what the shooter knows of it.
TCellPos ChooseComputerShot(const TPlayerState& target);

struct TShooterView;
// The shot of the given level from the shooter's view alone: always a cell the view does not know, even
// when no fleet agrees with the view (answers from a lying peer), as long as one is left.
TCellPos ChooseShotAtLevel(TComputerLevel level, const TShooterView& view);
