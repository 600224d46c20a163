// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/GameRules.h"
#include "model/PlayerState.h"

// The computer's next shot at the target under the rules (their level and zone), from what the
// shooter knows of it.
TCellPos ChooseComputerShot(const TGameRules& rules, const TPlayerState& target);

struct TShooterView;
// The shot of the given level under the zone rule from the shooter's view alone: always a cell the view
// does not know, even when no fleet agrees with the view (answers from a lying peer), as long as one is
// left.
TCellPos ChooseShotAtLevel(TComputerLevel level, const TZone& zone, const TShooterView& view);
