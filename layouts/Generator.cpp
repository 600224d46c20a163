// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "layouts/Generator.h"

#include "layouts/CellList.h"
#include "model/Abort.h"
#include "model/Random.h"
#include "placement/EditLayout.h"

namespace {

struct TShipNode {
    TShipShape Shape;
    TShipNode* Below = nullptr;
};

// The ships still to place; empty between two generations.
TShipNode* ShipStack = nullptr;

} // namespace

int GeneratorTurnCount(int cellCount) {
    return (cellCount == 1 || cellCount == 5) ? 1 : 4;
}

bool GeneratorDone = false;

bool ShipStackEmpty() {
    return ShipStack == nullptr;
}

void PushShip(const TShipShape& shape) {
    ShipStack = new TShipNode{shape, ShipStack};
}

void PopShip(TShipShape& shape) {
    AbortIf(ShipStackEmpty(), "Zasobnik je prazdny");
    TShipNode* top = ShipStack;
    shape = top->Shape;
    ShipStack = top->Below;
    delete top;
}

// Pushed smallest first, so the VELKA comes off first: big ships are placed while the board is empty.
void FillShipStack() {
    for (int type = 0; type < ShipTypeCount; ++type)
        for (int n = 0; n < FleetCounts[type]; ++n)
            PushShip(StandardShape(type));
}

void PlaceRemainingShips() {
    if (ShipStackEmpty()) {
        GeneratorDone = true;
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
    ListFreeCells(EditLayout.ZoneCounts, cells, count);
    bool exhausted = count < 1;

    while (!GeneratorDone && !exhausted) {
        TCellPos cell = DrawRandomCell(cells, count);
        if (count < 1) exhausted = true;
        // k quarter turns bring the shape back to its starting orientation for the next cell.
        for (int tries = 0; tries < k && !GeneratorDone; ++tries) {
            if (ShapeFits(shape, cell.Col, cell.Row)) {
                PlaceShip(shape, cell);
                PlaceRemainingShips();
                if (GeneratorDone) break;
                RemoveShip(shape, cell);
            }
            RotateShape(shape);
        }
    }
    // On failure the level above must find the stack as it left it.
    if (!GeneratorDone) PushShip(shape);
}

void GenerateFleet() {
    FillShipStack();
    ClearEditLayout();
    GeneratorDone = false;
    PlaceRemainingShips();
    AbortIf(!ShipStackEmpty(), "Nebyly umisteny vsechny lode!");
}

void ResetGeneratorState() {
    TShipShape shape;
    while (!ShipStackEmpty())
        PopShip(shape);
    GeneratorDone = false;
}
