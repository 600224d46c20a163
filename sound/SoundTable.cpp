// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/SoundTable.h"

#include "model/Random.h"

// Maps sound effects to file names by table position, so reordering these names means changing the
// numbers in ChooseSoundFile too.
const char* const SoundFiles[SoundFileCount] = {
    "StartRound.wav", "Výbuch1.wav", "Výbuch2.wav", "Výbuch3.wav", "Šplouch.wav",  "Žbluňk.wav",
    "PodVodník.wav",  "gong.wav",    "morse.wav",   "hymnus.wav",  "alelujah.wav",
};

int ChooseSoundFile(TSoundEffect effect) {
    switch (effect) {
    case seStartRound:
        return 0;
    case seHit:
        return 1 + Random(3);
    case seMiss:
        return 4 + Random(2);
    default:
        // seSunk is 3, so seHumanWon (7) gives 6 + 4 = 10.
        return 6 + (int(effect) - int(seSunk)); // seSunk .. seHumanWon take entries 6..10
    }
}
