// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the side placing its fleet is working on: the layout, the ship in hand and where its preview
// was drawn. The game holds one; the placement handlers and the generator work on it.
#include "placement/EditLayout.h"

struct TPlacementEdit {
    TEditLayout Layout;
    // The ship in hand during placement by hand; meaningful only while Layout.ShipHeld.
    TShipShape Held;
    // Where the held ship was drawn last, and whether that picture has been removed.
    TPlacedShip LastPreview;
    bool PreviewErased = false;
};
