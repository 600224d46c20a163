// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

enum TSoundEffect : uint8_t {
    seStartRound = 0,
    seHit = 1,
    seMiss = 2,
    seSunk = 3,
    sePlacementTurn = 4,
    seGenerate = 5,
    seComputerWon = 6,
    seHumanWon = 7
};

constexpr int SoundFileCount = 11;
// Bare file names (UTF-8), looked up in the working directory.
extern const char* const SoundFiles[SoundFileCount];
// The table entry for an effect; draws among the explosions and splashes with the program's random source.
int ChooseSoundFile(TSoundEffect effect);
