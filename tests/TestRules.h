// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A layout being placed and the zone rule it is placed under, held by a test as the game holds them.
#include "model/GameRules.h"
#include "placement/EditLayout.h"

struct TTestRules {
    TEditLayout Layout;
    TZone Zone = ZoneFor(false);
    // An empty layout under the square rule, or the plus rule when corners may touch.
    void UseRule(bool cornersMayTouch) {
        Layout = TEditLayout{};
        Zone = ZoneFor(cornersMayTouch);
    }
};
