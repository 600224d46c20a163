// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/ShotRules.h"

#include "model/Abort.h"

#include <QtGlobal>

namespace {

// Every cell of the ship shot; cells a damaged record puts off the board do not count.
bool AllCellsShot(const TPlayerState& target, const TPlacedShip& ship) {
    bool allShot = true;
    ForEachShipCellOnBoard(
        ship, [&](int col, int row) { return allShot = target.Cells[col][row].ShipNumber == -1; });
    return allShot;
}

// Uncovers the zone of a sunk ship. The effect comes first so that the window can act on the cell
// while it is still unknown; the shooter's knowledge is the same in every reveal mode.
void RevealSurroundings(TPlayerState& target, const TZone& zone, const TPlacedShip& ship,
                        TShotEvents& events) {
    ForEachZoneCell(zone, ship.Shape, ship.Anchor.Col, ship.Anchor.Row, [&](int col, int row) {
        const TCellPos cell{uint8_t(col), uint8_t(row)};
        events.RevealNeighbour(cell);
        if (target.KnownMap[col][row] != KnownCell) target.AddKnown(cell);
        target.KnownMap[col][row] = KnownCell;
    });
}

// After a hit on ship v: true when the ship is now sunk (then counted off and its zone revealed).
bool CheckSunk(TPlayerState& target, const TZone& zone, int v, TShotEvents& events) {
    const TPlacedShip& ship = target.Ships(v);
    if (!AllCellsShot(target, ship)) {
        target.Wounded = true;
        return false;
    }

    events.PlaySunk();
    target.Wounded = false;
    target.MergeHits();
    if (target.SunkCount < FleetShipCount) target.Sunk[target.SunkCount++] = ship;

    const int type = ShipTypeOfCount(ship.Shape.CellCount);
    AbortIf(type < 0, "Co to je za loď?!");
    --target.Remaining[type];
    events.CountChanged(type, target.Remaining[type]);

    RevealSurroundings(target, zone, ship, events);
    return true;
}

} // namespace

TShotResult ResolveShot(TPlayerState& target, const TZone& zone, TCellPos cell, TShotEvents& events) {
    target.KnownMap[cell.Col][cell.Row] = KnownCell;
    const int v = target.Cells[cell.Col][cell.Row].ShipNumber;
    AbortIf(v == -1, "Sem by neměl střílet!!!");
    target.Cells[cell.Col][cell.Row].ShipNumber = -1;

    if (v == 0) {
        target.AddKnown(cell);
        events.PlayMiss();
        events.ShowOutcome(QT_TRANSLATE_NOOP("ShotRules", "voda"));
        return TShotResult::Miss;
    }

    target.AddHit(cell);
    events.PlayHit();
    events.ShowOutcome(QT_TRANSLATE_NOOP("ShotRules", "zasah"));
    if (!CheckSunk(target, zone, v, events)) return TShotResult::Hit;

    events.ShowOutcome(QT_TRANSLATE_NOOP("ShotRules", " shorela!"));
    if (!AllShipsSunk(target)) return TShotResult::Sunk;

    events.ShowOutcome(QT_TRANSLATE_NOOP("ShotRules", " viteztvi!!!"));
    return TShotResult::FleetSunk;
}

bool AllShipsSunk(const TPlayerState& target) {
    for (int v = 1; v <= FleetShipCount; ++v)
        if (!AllCellsShot(target, target.Ships(v))) return false;
    return true;
}
