// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record of one battle of a variant other than FLOTIX, for its statistics window: the shots in
// order with what each sank, each side's fleet as laid (the peer's once its reveal came), and when the
// battle began and ended. Every figure of a side comes from that record, as in the classic one.
#include "stats/BattleStats.h"
#include "variants/VariantBoard.h"
#include "variants/VariantShots.h"

#include <array>
#include <optional>
#include <vector>

struct TVariantSideStats {
    TSideStats Figures;          // its Sunk counts nothing here: see SunkByKind
    std::vector<int> SunkByKind; // in the variant's order of kinds
};

class TVariantBattle {
  public:
    // Forgets the previous battle. A side's layout may be empty (the peer's, not known yet).
    void Start(int64_t nowMs, const TVariant& variant, TContactRule contact, const TVariantLayout& left,
               const TVariantLayout& right);
    // The peer's fleet, once revealed; ignored when it breaks the variant's rules.
    void SetFleet(int side, const TVariantLayout& layout);
    // One shot of `shooter` as resolved; shots before Start, of an unknown side or off the board are
    // ignored.
    void RecordShot(int shooter, TCellPos cell, const TVariantShot& shot);
    void Finish(int64_t nowMs);

    bool Started() const { return Running || Ended; }
    const TVariant& Variant() const { return VariantValue; }
    const std::vector<TShotRecord>& Shots() const { return Record; }
    TVariantSideStats Side(int shooter) const;
    int64_t DurationMs() const;
    // Whether a ship of the side's fleet covers the cell (false while the fleet is not known).
    bool ShipAt(int side, TCellPos cell) const;

  private:
    TVariant VariantValue;
    TContactRule Contact = TContactRule::NoContact;
    std::array<TVariantCells, 2> Fleets;
    std::vector<TShotRecord> Record;
    int64_t StartMs = 0, EndMs = 0;
    bool Running = false, Ended = false;
};
