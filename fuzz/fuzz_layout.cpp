// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a layout file. The first 288 bytes are the record the loader reads (fewer are a bad file);
// the bytes after them, which the loader never reads, drive the hands of a player who goes on placing.
// A refused record changes nothing; a taken one leaves eleven slots on the board that the player can
// rearrange by hand without overflowing the slots or stacking ships, and that a computer can sink.
#include "battle/ShotRules.h"
#include "computer/Targeting.h"
#include "fuzz/FuzzCheck.h"
#include "layouts/LayoutFile.h"
#include "model/Abort.h"
#include "model/FleetCheck.h"
#include "model/GameRules.h"
#include "model/PlayerState.h"
#include "model/Random.h"
#include "placement/EditLayout.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The edit layout and the ship in hand, byte for byte.
std::vector<uint8_t> Snapshot() {
    std::vector<uint8_t> bytes(sizeof(TEditLayout) + sizeof(TShipShape));
    std::memcpy(bytes.data(), &EditLayout, sizeof(TEditLayout));
    std::memcpy(bytes.data() + sizeof(TEditLayout), &HeldShape, sizeof(TShipShape));
    return bytes;
}

// Part of a fleet placed by hand and a ship in hand: a load has something to keep or to replace.
void PlaceSomeShipsByHand(bool corners) {
    ResetCoreState();
    SetCornerTouchRule(corners);
    PlaceShip(VELKA, {2, 0});
    PlaceShip(KRIZKOVA, {5, 5});
    PlaceShip(PONORKA, {9, 9});
    HeldShape = TECKOVA;
    EditLayout.ShipHeld = true;
}

// Slots 1..PlacedCount: valid cell counts, every cell on the board, no cell of two ships, no more ships
// of a type than the fleet has, and the per-type counts never below what the slots hold.
void CheckSlots() {
    FUZZ_CHECK(EditLayout.PlacedCount <= FleetShipCount);
    int owner[10][10] = {};
    int perType[ShipTypeCount] = {};
    for (int k = 1; k <= EditLayout.PlacedCount; ++k) {
        const TPlacedShip& ship = EditLayout.Slot(k);
        const int count = ship.Shape.CellCount;
        FUZZ_CHECK(count == 0 || ShipTypeOfCount(count) >= 0);
        if (count > 0) ++perType[ShipTypeOfCount(count)];
        ForEachShipCell(ship, [&](int col, int row) {
            FUZZ_CHECK(CellOnBoard(col, row));
            FUZZ_CHECK(owner[col][row] == 0);
            owner[col][row] = k;
        });
    }
    for (int t = 0; t < ShipTypeCount; ++t) {
        FUZZ_CHECK(EditLayout.PlacedPerType[t] <= FleetCounts[t]);
        FUZZ_CHECK(perType[t] <= EditLayout.PlacedPerType[t]);
    }
}

// The placement handlers' moves on the core, with their guards: a type button is usable while its type
// is not complete, a ship goes down only into a free spot with room in the slots, the right button turns
// the ship in hand or picks a placed one up, the delete button empties the hand.
void PlayHands(const uint8_t* script, size_t size) {
    for (size_t p = 0; p + 1 < size; p += 2) {
        const int op = script[p] % 5;
        const int cellIndex = script[p + 1] % 100;
        const TCellPos cell{uint8_t(cellIndex / 10), uint8_t(cellIndex % 10)};
        switch (op) {
        case 0: { // a type button
            const int type = script[p + 1] % ShipTypeCount;
            if (EditLayout.PlacedPerType[type] != FleetCounts[type]) {
                HeldShape = StandardShape(type);
                EditLayout.ShipHeld = true;
            }
            break;
        }
        case 1: { // left button on the board
            if (!EditLayout.ShipHeld) break;
            const int type = ShipTypeOfCount(HeldShape.CellCount);
            const bool room = EditLayout.PlacedCount < FleetShipCount && type >= 0 &&
                              EditLayout.PlacedPerType[type] < FleetCounts[type];
            if (room && ShapeFits(HeldShape, cell.Col, cell.Row)) PlaceShip(HeldShape, cell);
            break;
        }
        case 2: // right button with a ship in hand
            if (EditLayout.ShipHeld && RotatedShapeOnBoard(HeldShape, cell.Col, cell.Row))
                RotateShape(HeldShape);
            break;
        case 3: { // right button on a placed ship
            if (EditLayout.ShipHeld || !ShipAtCell(cell)) break;
            TPlacedShip ship;
            FUZZ_CHECK(TakeShipBack(cell, ship));
            HeldShape = ship.Shape;
            EditLayout.ShipHeld = true;
            break;
        }
        case 4: // the delete button
            EditLayout.ShipHeld = false;
            break;
        }
        CheckSlots();
    }
}

// The complete layout as a fleet under fire from the computer: every shot legal, the counters never
// below zero, the fleet sunk by its last ship cell or never (a fleet of empty slots).
void SinkTheFleet() {
    TPlayerState target;
    target.ResetBattleState();
    target.TakeShips(EditLayout.PlacedShips);
    int shipCells = 0;
    for (const auto& column : target.Cells)
        for (const TBoardCell& cell : column)
            shipCells += cell.ShipNumber > 0;
    RandomSource().Seed(1);
    TShotEvents quiet;
    int hits = 0;
    for (int shot = 1; shot <= 100; ++shot) {
        TShotResult result;
        try {
            const TCellPos cell = target.Wounded ? ChooseTargetedShot(target) : ChooseRandomShot(target);
            FUZZ_CHECK(target.KnownMap[cell.Col][cell.Row] != KnownCell);
            result = ResolveShot(target, cell, quiet);
        } catch (const EAbort& abort) {
            std::fprintf(stderr, "abort: %s\n", abort.what());
            FUZZ_CHECK(false);
            return;
        }
        for (int t = 0; t < ShipTypeCount; ++t)
            FUZZ_CHECK(target.Remaining[t] >= 0);
        FUZZ_CHECK(target.Wounded == (target.HitList != nullptr));
        hits += result != TShotResult::Miss;
        if (result == TShotResult::FleetSunk) {
            FUZZ_CHECK(hits == shipCells);
            return;
        }
    }
    FUZZ_CHECK(shipCells == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (bool cornersNow : {false, true}) {
        PlaceSomeShipsByHand(cornersNow);
        const std::vector<uint8_t> before = Snapshot();
        if (size < sizeof(TLayoutFileRecord)) continue; // a bad file: the loader stops before any check

        TLayoutFileRecord record;
        std::memcpy(&record, data, sizeof(record));
        const TLayoutCheck check = CheckLayoutRecord(record, cornersNow);
        FUZZ_CHECK((check == TLayoutCheck::CornerRule) == (record.CornerFlag != 0 && !cornersNow));
        if (check != TLayoutCheck::Ok) {
            FUZZ_CHECK(Snapshot() == before);
            continue;
        }

        // Every way in checks a fleet alike: a record taken here passes the fleet check with its empty
        // slots allowed.
        FUZZ_CHECK(FleetProblem(record.Slots, {record.CornerFlag != 0, true}).isEmpty());
        TakeLayoutRecord(record, EditLayout);
        FUZZ_CHECK(EditLayout.PlacedCount == FleetShipCount);
        FUZZ_CHECK(!EditLayout.ShipHeld);
        FUZZ_CHECK(std::memcmp(EditLayout.PlacedShips, record.Slots, sizeof(record.Slots)) == 0);
        FUZZ_CHECK(std::memcmp(EditLayout.ZoneCounts, record.ZoneCounts, sizeof(record.ZoneCounts)) == 0);
        for (int t = 0; t < ShipTypeCount; ++t)
            FUZZ_CHECK(EditLayout.PlacedPerType[t] == FleetCounts[t]);
        CheckSlots();

        PlayHands(data + sizeof(record), size - sizeof(record));
        if (EditLayout.PlacedCount == FleetShipCount) SinkTheFleet();
    }
    return 0;
}
