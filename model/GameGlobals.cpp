// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/GameGlobals.h"

#include "model/ShipShape.h"
#include "layouts/Generator.h"
#include "placement/EditLayout.h"
#include "computer/Levels.h"

TRevealMode RevealMode = rmFull;
bool ShotHit = false;

void ResetCoreState() {
    ResetEditLayoutState();
    ResetGeneratorState();
    SetCornerTouchRule(false);
    RevealMode = rmFull;
    ShotHit = false;
    SetComputerLevel(TComputerLevel::Normal);
}
