// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of one game as a single value. The game holds it; the placement, the generator, the shot
// rules, the computer and the drawing get it (or the zone made from it) as a parameter, so that no
// part of the core keeps a copy of its own.
#include "model/ShipShape.h"

#include <cstdint>

// Which cells next to a ship no other ship may occupy.
enum class TContactRule : uint8_t {
    NoContact = 0,       // not even at corners (the classic default)
    CornersMayTouch = 1, // ships may meet corner to corner
    SidesMayTouch = 2,   // ships may lie side by side; only their cells are their own
};

enum TRevealMode : uint8_t { rmNone = 0, rmMark = 1, rmFull = 2 };

// How strong every computer player is. Normal is the original computer and the default.
enum class TComputerLevel : uint8_t { Weak = 0, Normal = 1, Strong = 2 };

struct TGameRules {
    bool CornersMayTouch = false;
    TRevealMode Reveal = rmFull;
    TComputerLevel Level = TComputerLevel::Normal;
    friend bool operator==(const TGameRules&, const TGameRules&) = default;
};

// The cells around a ship that no other ship may occupy under these rules.
inline TZone ZoneOf(const TGameRules& rules) {
    return ZoneFor(rules.CornersMayTouch);
}
