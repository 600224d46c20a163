// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/VariantBattle.h"

#include <algorithm>

void TVariantBattle::Start(int64_t nowMs, const TVariant& variant, TContactRule contact,
                           const TVariantLayout& left, const TVariantLayout& right) {
    VariantValue = variant;
    Contact = contact;
    Fleets = {};
    Record.clear();
    SetFleet(1, left);
    SetFleet(2, right);
    StartMs = EndMs = nowMs;
    Running = true;
    Ended = false;
}

void TVariantBattle::SetFleet(int side, const TVariantLayout& layout) {
    if ((side != 1 && side != 2) || !VariantLayoutProblem(VariantValue, Contact, layout).isEmpty()) return;
    const TVariantBoard board(VariantValue, Contact);
    TVariantCells cells;
    for (const TVariantShip& ship : layout.Ships)
        cells |= board.CellsOf(ship);
    Fleets[size_t(side - 1)] = cells;
}

void TVariantBattle::RecordShot(int shooter, TCellPos cell, const TVariantShot& shot) {
    if (!Running || (shooter != 1 && shooter != 2) || cell.Col >= VariantValue.Width ||
        cell.Row >= VariantValue.Height)
        return;
    TShotRecord record;
    record.Shooter = int8_t(shooter);
    record.Cell = cell;
    record.Result = shot.Result;
    if (shot.Result == TShotResult::Sunk || shot.Result == TShotResult::FleetSunk)
        record.SunkType = int8_t(shot.Kind);
    Record.push_back(record);
}

void TVariantBattle::Finish(int64_t nowMs) {
    if (!Running) return;
    EndMs = nowMs;
    Running = false;
    Ended = true;
}

TVariantSideStats TVariantBattle::Side(int shooter) const {
    TVariantSideStats side;
    side.SunkByKind.assign(VariantValue.Kinds.size(), 0);
    side.Figures = SideOf(Record, shooter, &side.SunkByKind);
    return side;
}

int64_t TVariantBattle::DurationMs() const {
    return std::max<int64_t>(0, EndMs - StartMs);
}

bool TVariantBattle::ShipAt(int side, TCellPos cell) const {
    return (side == 1 || side == 2) && Fleets[size_t(side - 1)].Has(cell.Col, cell.Row);
}
