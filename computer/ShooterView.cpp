// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer/ShooterView.h"

#include <cstring>

// Flattens the target's linked lists into vectors, head first, and copies the rest by value,
// leaving the ships still afloat out of the view.
TShooterView ViewOf(const TPlayerState& target) {
    TShooterView view;
    std::memcpy(view.KnownMap, target.KnownMap, sizeof(view.KnownMap));
    view.Wounded = target.Wounded;
    for (const TCellNode* n = target.HitList; n; n = n->Next)
        view.Hits.push_back(n->Payload);
    for (const TCellNode* n = target.KnownList; n; n = n->Next)
        view.OtherKnown.push_back(n->Payload);
    for (int t = 0; t < ShipTypeCount; ++t) {
        view.Shapes[t] = target.Shapes[t];
        view.Remaining[t] = target.Remaining[t];
    }
    // The second bound caps the copy at FleetShipCount entries, even if SunkCount is larger.
    for (int i = 0; i < target.SunkCount && i < FleetShipCount; ++i)
        view.Sunk.push_back(target.Sunk[i]);
    return view;
}
