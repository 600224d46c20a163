// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "layouts/Generator.h"

#include "layouts/CellList.h"
#include "model/Abort.h"
#include "model/Random.h"
#include "placement/EditLayout.h"

int GeneratorTurnCount(int cellCount) {
    return (cellCount == 1 || cellCount == 5) ? 1 : 4;
}

void TFleetGenerator::PopShip(TShipShape& shape) {
    AbortIf(ShipStackEmpty(), "Zasobnik je prazdny");
    shape = Stack.back();
    Stack.pop_back();
}

// Pushed smallest first, so the VELKA comes off first: big ships are placed while the board is empty.
void TFleetGenerator::FillShipStack() {
    for (int type = 0; type < ShipTypeCount; ++type)
        for (int n = 0; n < FleetCounts[type]; ++n)
            PushShip(StandardShape(type));
}

void TFleetGenerator::PlaceRemainingShips() {
    if (ShipStackEmpty()) {
        DoneValue = true;
        return;
    }
    TShipShape shape;
    PopShip(shape);
    const int k = GeneratorTurnCount(shape.CellCount);
    const int turns = Random(k) + 1;
    for (int t = 0; t < turns; ++t)
        RotateShape(shape);

    // Made once for this level: every attempt below is undone before the next, so the free cells
    // of this level do not change while it tries them.
    TCellList cells;
    int count = 0;
    ListFreeCells(Layout.ZoneCounts, cells, count);
    bool exhausted = count < 1;

    while (!DoneValue && !exhausted) {
        TCellPos cell = DrawRandomCell(cells, count);
        if (count < 1) exhausted = true;
        // k quarter turns bring the shape back to its starting orientation for the next cell.
        for (int tries = 0; tries < k && !DoneValue; ++tries) {
            if (ShapeFits(Layout, shape, cell.Col, cell.Row)) {
                PlaceShip(Layout, Zone, shape, cell);
                PlaceRemainingShips();
                if (DoneValue) break;
                RemoveShip(Layout, Zone, shape, cell);
            }
            RotateShape(shape);
        }
    }
    // On failure the level above must find the stack as it left it.
    if (!DoneValue) PushShip(shape);
}

void GenerateFleet(TEditLayout& layout, const TZone& zone) {
    TFleetGenerator generator(layout, zone);
    generator.FillShipStack();
    ClearEditLayout(layout);
    generator.PlaceRemainingShips();
    AbortIf(!generator.ShipStackEmpty(), "Nebyly umisteny vsechny lode!");
}
