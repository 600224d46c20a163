// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record of one battle, kept from the shots as they are resolved: who shot where and with what
// outcome, and when the battle began and ended. Every figure of a side is derived from that record.
#include "battle/ShotRules.h"
#include "model/CellPos.h"
#include "model/ShipShape.h"
#include "variants/VariantBoard.h"

#include <cstdint>
#include <vector>

struct TShotRecord {
    int8_t Shooter = 0; // 1 left, 2 right
    TCellPos Cell;
    TShotResult Result = TShotResult::Miss;
    int8_t SunkType = -1; // the ship type this shot sank, or -1
};

struct TSideStats {
    int Shots = 0;
    int Hits = 0; // every shot that found a ship, the sinking ones included
    int Misses = 0;
    int LongestRun = 0; // most hits of this side in a row, across its turns
    int Sunk[ShipTypeCount] = {};
    // Hits per shot in percent; 0 without shots.
    double Accuracy() const { return Shots ? 100.0 * Hits / Shots : 0.0; }
    int SunkShips() const;
};

class TBattleStats {
  public:
    // Forgets the previous battle and takes the two fleets of FLOTIX as the match holds them (left
    // board, right board; an unseen one empty).
    void Start(int64_t nowMs, const TVariantLayout& left, const TVariantLayout& right);
    // One resolved shot of `shooter` at the other side's cell, with the ship type a sinking shot sank
    // (-1 for none). Shots before Start, of an unknown side or off the board are ignored.
    void RecordShot(int shooter, TCellPos cell, TShotResult result, int sunkType);
    void Finish(int64_t nowMs);

    bool Started() const { return Running || Ended; }
    const std::vector<TShotRecord>& Shots() const { return Record; }
    TSideStats Side(int shooter) const;
    // From Start to Finish (to the last call of Finish), never negative.
    int64_t DurationMs() const;
    // The ship type on each cell of a side's own board at the start, or -1 for water.
    int FleetAt(int side, TCellPos cell) const;

  private:
    std::vector<TShotRecord> Record;
    int8_t Fleet[2][10][10] = {}; // [side - 1][column][row]
    int64_t StartMs = 0, EndMs = 0;
    bool Running = false, Ended = false;
};

// A side's figures from a record of shots in order. `sunkByKind`, when given, counts the sinkings by
// the record's SunkType as an index into it (a variant's kinds); Sunk counts the classic types.
TSideStats SideOf(const std::vector<TShotRecord>& record, int shooter,
                  std::vector<int>* sunkByKind = nullptr);

// Cells of a whole fleet: the fewest shots that can win.
int FleetCellCount();
