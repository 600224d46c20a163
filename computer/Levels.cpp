// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer/Levels.h"

#include "computer/Hunters.h"
#include "computer/Targeting.h"

namespace {
TComputerLevel Level = TComputerLevel::Normal;
}

TComputerLevel ComputerLevel() {
    return Level;
}

void SetComputerLevel(TComputerLevel level) {
    Level = level;
}

TCellPos ChooseShotAtLevel(TComputerLevel level, const TShooterView& view) {
    switch (level) {
    case TComputerLevel::Weak:
        return ChooseWeakShot(view);
    case TComputerLevel::Strong:
        return ChooseStrongShot(view);
    case TComputerLevel::Normal:
        break;
    }
    return view.Wounded ? ChooseTargetedShot(view) : ChooseRandomShot(view);
}

TCellPos ChooseComputerShot(const TPlayerState& target) {
    // The levels see only the view, never the fleet.
    return ChooseShotAtLevel(Level, ViewOf(target));
}
