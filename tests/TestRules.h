// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A placement and the zone rule it is placed under, held by a test as the game holds them.
#include "model/GameRules.h"
#include "placement/PlacementEdit.h"

struct TTestRules {
    TPlacementEdit Edit;
    TEditLayout& Layout = Edit.Layout;
    TZone Zone = ZoneFor(false);
    // An empty placement under the square rule, or the plus rule when corners may touch.
    void UseRule(bool cornersMayTouch) {
        Edit = TPlacementEdit{};
        Zone = ZoneFor(cornersMayTouch);
    }
};
