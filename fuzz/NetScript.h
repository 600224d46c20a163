// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The input of the network fuzz target, and of its seeds: one session's life as a script.
//   byte 0           bit 0: the session is the host (else the joiner); bit 1: corners may touch;
//                    bit 2: a host plays the built-in variant "Lodě v řadě" (a joiner takes the host's).
//   then records     a byte c < 0x80: the next c + 1 bytes arrive from the peer as one chunk;
//                    a byte c >= 0x80: a local action, c & 0x0F one of TNetScriptAction (StartBattle
//                    opens locally when bit 0x10 is set; Shoot takes one more byte, column in the low
//                    nibble and row in the high one, so that cells off the board are tried too).
#include <cstdint>

enum TNetScriptAction : uint8_t {
    naNewGame = 0,
    naReady = 1,
    naStartBattle = 2,
    naShoot = 3,
    naGiveUp = 4,
    naLeave = 5,
};

constexpr uint8_t NetScriptHost = 1;
constexpr uint8_t NetScriptCorners = 2;
constexpr uint8_t NetScriptVariant = 4;
constexpr uint32_t NetScriptGameCode = 424242;
// The session's own fleet is generated from this seed under the rule of the script.
constexpr uint64_t NetScriptFleetSeed = 5;
