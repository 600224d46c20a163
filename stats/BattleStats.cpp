// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/BattleStats.h"

#include "variants/VariantBoard.h"

#include <algorithm>

int TSideStats::SunkShips() const {
    int total = 0;
    for (int count : Sunk)
        total += count;
    return total;
}

void TBattleStats::Start(int64_t nowMs, const TVariantLayout& left, const TVariantLayout& right) {
    Record.clear();
    const TVariantBoard board(ClassicVariant(), TContactRule::NoContact);
    const TVariantLayout* fleets[2] = {&left, &right};
    for (int s = 0; s < 2; ++s) {
        for (auto& column : Fleet[s])
            for (int8_t& type : column)
                type = -1;
        for (const TVariantShip& ship : fleets[s]->Ships) {
            const TVariantCells cells = board.CellsOf(ship);
            for (int c = 0; c < 10; ++c)
                for (int r = 0; r < 10; ++r)
                    if (cells.Has(c, r)) Fleet[s][c][r] = int8_t(ship.Kind);
        }
    }
    StartMs = EndMs = nowMs;
    Running = true;
    Ended = false;
}

void TBattleStats::RecordShot(int shooter, TCellPos cell, TShotResult result, int sunkType) {
    if (!Running || (shooter != 1 && shooter != 2) || !CellOnBoard(cell.Col, cell.Row)) return;
    TShotRecord shot;
    shot.Shooter = int8_t(shooter);
    shot.Cell = cell;
    shot.Result = result;
    if (result == TShotResult::Sunk || result == TShotResult::FleetSunk) shot.SunkType = int8_t(sunkType);
    Record.push_back(shot);
}

void TBattleStats::Finish(int64_t nowMs) {
    if (!Running) return;
    EndMs = nowMs;
    Running = false;
    Ended = true;
}

TSideStats TBattleStats::Side(int shooter) const {
    return SideOf(Record, shooter);
}

TSideStats SideOf(const std::vector<TShotRecord>& record, int shooter, std::vector<int>* sunkByKind) {
    TSideStats side;
    int run = 0;
    for (const TShotRecord& shot : record) {
        if (shot.Shooter != shooter) continue;
        ++side.Shots;
        if (shot.Result == TShotResult::Miss) {
            ++side.Misses;
            run = 0;
            continue;
        }
        ++side.Hits;
        side.LongestRun = std::max(side.LongestRun, ++run);
        if (shot.SunkType >= 0 && shot.SunkType < ShipTypeCount) ++side.Sunk[shot.SunkType];
        if (sunkByKind && shot.SunkType >= 0 && shot.SunkType < int(sunkByKind->size()))
            ++(*sunkByKind)[size_t(shot.SunkType)];
    }
    return side;
}

int64_t TBattleStats::DurationMs() const {
    return std::max<int64_t>(0, EndMs - StartMs);
}

int TBattleStats::FleetAt(int side, TCellPos cell) const {
    if ((side != 1 && side != 2) || !CellOnBoard(cell.Col, cell.Row)) return -1;
    return Fleet[side - 1][cell.Col][cell.Row];
}

int FleetCellCount() {
    int cells = 0;
    for (int t = 0; t < ShipTypeCount; ++t)
        cells += FleetCounts[t] * StandardShape(t).CellCount;
    return cells;
}
