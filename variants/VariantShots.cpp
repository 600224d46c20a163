// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/VariantShots.h"

#include "model/Abort.h"
#include "model/CellName.h"

#include <QCoreApplication>
#include <algorithm>

TPlayRules PlayRulesOf(const TVariant& variant) {
    if (variant != ClassicVariant()) return {};
    return {.SinkingClearsAllHits = true,
            .HitSoundsBeforeSunk = true,
            .RevealedMayBeShot = true,
            .ClassicComputer = true};
}

TVariantTarget::TVariantTarget(const TVariant& variant, TContactRule contact, const TVariantLayout& layout,
                               TRevealMode reveal, TPlayRules rules)
    : VBoard(variant, contact), Fleet(layout), Reveal(reveal), PlayRules(rules) {
    IsUsable = VBoard.Usable() && VariantLayoutProblem(variant, contact, layout).isEmpty();
    if (!IsUsable) return;
    AfloatByKind.assign(size_t(VBoard.KindCount()), 0);
    for (const TVariantShip& ship : Fleet.Ships) {
        ShipCells.push_back(VBoard.CellsOf(ship));
        CellsLeft.push_back(ShipCells.back().Count());
        SunkFlags.push_back(false);
        ++AfloatByKind[size_t(ship.Kind)];
    }
    Afloats = int(Fleet.Ships.size());
}

// The peer's fleet plays by its variant's rules as a seen one does: FLOTIX's network board too.
TVariantTarget::TVariantTarget(const TVariant& variant, TContactRule contact, TRevealMode reveal)
    : VBoard(variant, contact), Reveal(reveal), PlayRules(PlayRulesOf(variant)) {
    IsUsable = VBoard.Usable();
    IsUnseen = true;
    if (!IsUsable) return;
    for (const TShipKind& kind : variant.Kinds) {
        AfloatByKind.push_back(kind.Count);
        Afloats += kind.Count;
    }
}

TVariantTarget TVariantTarget::Unseen(const TVariant& variant, TContactRule contact, TRevealMode reveal) {
    return TVariantTarget(variant, contact, reveal);
}

bool TVariantTarget::CanShoot(TCellPos cell) const {
    if (!IsUsable || !OnBoard(cell)) return false;
    const TVariantKnown known = KnownMap[cell.Col][cell.Row];
    return known == TVariantKnown::Unknown ||
           (known == TVariantKnown::Revealed && PlayRules.RevealedMayBeShot && Reveal != rmFull);
}

bool TVariantTarget::Marked(TCellPos cell) const {
    if (!OnBoard(cell) || !Marks.Has(cell.Col, cell.Row)) return false;
    const TVariantKnown known = KnownMap[cell.Col][cell.Row];
    return known == TVariantKnown::Unknown || known == TVariantKnown::Revealed;
}

void TVariantTarget::ToggleMark(TCellPos cell) {
    if (!CanShoot(cell)) return;
    if (Marks.Has(cell.Col, cell.Row))
        Marks.Remove(cell.Col, cell.Row);
    else
        Marks.Add(cell.Col, cell.Row);
}

TVariantShot TVariantTarget::Shoot(TCellPos cell) {
    AbortIf(!CanShoot(cell) || IsUnseen, "Sem by neměl střílet!!!");
    Marks.Remove(cell.Col, cell.Row);
    TVariantShot shot;
    for (size_t i = 0; i < ShipCells.size() && shot.Ship < 0; ++i)
        if (ShipCells[i].Has(cell.Col, cell.Row)) shot.Ship = int(i);
    if (shot.Ship < 0) {
        KnownMap[cell.Col][cell.Row] = TVariantKnown::Miss;
        shot.Result = TShotResult::Miss;
        return shot;
    }

    const TVariantShip& ship = Fleet.Ships[size_t(shot.Ship)];
    shot.Kind = ship.Kind;
    KnownMap[cell.Col][cell.Row] = TVariantKnown::Hit;
    PendingHits.insert(PendingHits.begin(), cell);
    if (--CellsLeft[size_t(shot.Ship)] > 0) {
        shot.Result = TShotResult::Hit;
        return shot;
    }

    Sink(shot.Ship, shot);
    return shot;
}

void TVariantTarget::Sink(int index, TVariantShot& shot) {
    const TVariantShip& ship = Fleet.Ships[size_t(index)];
    SunkFlags[size_t(index)] = true;
    --AfloatByKind[size_t(ship.Kind)];
    --Afloats;
    SunkShips.push_back(ship);
    const TVariantCells& cells = ShipCells[size_t(index)];
    if (PlayRules.SinkingClearsAllHits)
        PendingHits.clear();
    else
        std::erase_if(PendingHits, [&](TCellPos h) { return cells.Has(h.Col, h.Row); });

    // The ring is what the contact rule keeps free around the ship: water for certain.
    TVariantCells zone;
    VBoard.Lay(zone, ship);
    for (int row = 0; row < Height(); ++row)
        for (int col = 0; col < Width(); ++col) {
            if (cells.Has(col, row)) {
                KnownMap[col][row] = TVariantKnown::Sunk;
            } else if (zone.Has(col, row) && KnownMap[col][row] == TVariantKnown::Unknown) {
                KnownMap[col][row] = TVariantKnown::Revealed;
                shot.Revealed.push_back({uint8_t(col), uint8_t(row)});
                if (Reveal == rmMark) Marks.Add(col, row);
            } else if (zone.Has(col, row) && KnownMap[col][row] == TVariantKnown::Revealed &&
                       Reveal == rmMark) {
                // Marked again where a wreck before revealed it too, even if the shooter took the mark off.
                Marks.Add(col, row);
            }
        }
    shot.Result = Afloats == 0 ? TShotResult::FleetSunk : TShotResult::Sunk;
}

QString TVariantTarget::TakeAnswer(TCellPos cell, TShotResult result, const TVariantShip& sunk,
                                   TVariantShot& shot) {
    AbortIf(!CanShoot(cell) || !IsUnseen, "Sem by neměl střílet!!!");
    Marks.Remove(cell.Col, cell.Row);
    shot = {};
    shot.Result = result == TShotResult::Hit ? TShotResult::Hit : TShotResult::Miss;
    auto text = [](const char* source) { return QCoreApplication::translate("Session", source); };
    if (result == TShotResult::Miss) {
        KnownMap[cell.Col][cell.Row] = TVariantKnown::Miss;
        return {};
    }
    if (result == TShotResult::Hit) {
        KnownMap[cell.Col][cell.Row] = TVariantKnown::Hit;
        PendingHits.insert(PendingHits.begin(), cell);
        return {};
    }
    if (!VBoard.OnBoard(sunk))
        return text(
            QT_TRANSLATE_NOOP("Session", "Soupeř ohlásil potopenou loď, kterou jeho flotila mít nemůže."));
    const TVariantCells cells = VBoard.CellsOf(sunk);
    if (!cells.Has(cell.Col, cell.Row))
        return text(
            QT_TRANSLATE_NOOP("Session", "Soupeř ohlásil potopenou loď, na které neleží pole výstřelu."));
    for (int row = 0; row < Height(); ++row)
        for (int col = 0; col < Width(); ++col)
            if (cells.Has(col, row) && !(col == cell.Col && row == cell.Row) &&
                KnownMap[col][row] != TVariantKnown::Hit)
                return QCoreApplication::translate(
                           "Session",
                           "Soupeř ohlásil potopenou loď i na poli %1, kde předtím zásah nehlásil.")
                    .arg(CellName({uint8_t(col), uint8_t(row)}));
    if (AfloatByKind[size_t(sunk.Kind)] <= 0)
        return text(QT_TRANSLATE_NOOP(
            "Session", "Soupeř ohlásil potopení více lodí jednoho druhu, než jich flotila má."));
    KnownMap[cell.Col][cell.Row] = TVariantKnown::Hit;
    Fleet.Ships.push_back(sunk);
    ShipCells.push_back(cells);
    CellsLeft.push_back(0);
    SunkFlags.push_back(false);
    shot.Ship = int(Fleet.Ships.size()) - 1;
    shot.Kind = sunk.Kind;
    Sink(shot.Ship, shot);
    return {};
}

TRoomAnswers TVariantTarget::RoomAnswers() const {
    TRoomAnswers answers;
    for (int col = 0; col < Width(); ++col)
        for (int row = 0; row < Height(); ++row)
            switch (KnownMap[col][row]) {
            case TVariantKnown::Unknown:
                answers.Known[col][row] = anUnknown;
                break;
            case TVariantKnown::Miss:
            case TVariantKnown::Revealed:
                answers.Known[col][row] = anMiss;
                break;
            case TVariantKnown::Hit:
                answers.Known[col][row] = anHit;
                break;
            case TVariantKnown::Sunk:
                answers.Known[col][row] = anSunk;
                break;
            }
    for (const TVariantShip& ship : SunkShips) {
        const TVariantCells cells = VBoard.CellsOf(ship);
        std::vector<TCellPos>& sunk = answers.SunkShips.emplace_back();
        for (int row = 0; row < Height(); ++row)
            for (int col = 0; col < Width(); ++col)
                if (cells.Has(col, row)) sunk.push_back({uint8_t(col), uint8_t(row)});
    }
    answers.Afloat = AfloatByKind;
    return answers;
}

TFleetRoom VariantFleetRoom(const TVariant& variant, TContactRule contact) {
    static_assert(VariantMaxSide <= RoomMaxSide);
    std::vector<TRoomKind> kinds;
    for (const TShipKind& kind : variant.Kinds) {
        TRoomKind& room = kinds.emplace_back();
        for (const TVariantShape& turn : ShapeTurns(kind.Shape)) {
            std::vector<TCellPos>& cells = room.Turns.emplace_back();
            for (int i = 0; i < turn.Count; ++i)
                cells.push_back({uint8_t(turn.Cells[size_t(i)].Col), uint8_t(turn.Cells[size_t(i)].Row)});
        }
    }
    return TFleetRoom(variant.Width, variant.Height, kinds, contact);
}

TVariantKnown TVariantTarget::Known(TCellPos cell) const {
    if (cell.Col >= Width() || cell.Row >= Height()) return TVariantKnown::Unknown;
    return KnownMap[cell.Col][cell.Row];
}

// The mode changes only the display: KnownMap holds Revealed in each mode, so such a cell cannot
// be shot even when nothing is shown.
TRevealShown TVariantTarget::Shown(TCellPos cell) const {
    if (Known(cell) != TVariantKnown::Revealed) return TRevealShown::Nothing;
    switch (Reveal) {
    case rmNone:
        return TRevealShown::Nothing;
    case rmMark:
        return TRevealShown::Mark;
    case rmFull:
        return TRevealShown::Water;
    }
    return TRevealShown::Nothing;
}

int TVariantTarget::ShipsAfloat() const {
    return Afloats;
}

int TVariantTarget::Afloat(int kind) const {
    return kind >= 0 && kind < int(AfloatByKind.size()) ? AfloatByKind[size_t(kind)] : 0;
}

TVariantTurn::TVariantTurn(TShotRule rule, int shooterShipsAfloat) : Rule(rule) {
    // A salvo has at least one shot, even if the count passed in is 0.
    Left = rule == TShotRule::Salvo ? std::max(1, shooterShipsAfloat) : 1;
}

// A salvo of 3 counts down 2, 1, 0 and ends on the third shot, or at once when the fleet sinks.
// Under HitShootsAgain a Sunk result keeps the turn, and Left stays 1 until it ends.
bool TVariantTurn::AfterShot(TShotResult result) {
    if (Ended) return false;
    switch (Rule) {
    case TShotRule::HitShootsAgain:
        Ended = result == TShotResult::Miss || result == TShotResult::FleetSunk;
        break;
    case TShotRule::OneShot:
        Ended = true;
        break;
    case TShotRule::Salvo:
        --Left;
        Ended = Left <= 0 || result == TShotResult::FleetSunk;
        break;
    }
    if (Ended) Left = 0;
    return !Ended;
}

// Bounded by the board's sides, because map cells beyond them also read Unknown.
int TVariantShooterView::UnknownCount() const {
    int count = 0;
    for (int col = 0; col < Width; ++col)
        for (int row = 0; row < Height; ++row)
            count += KnownMap[col][row] == TVariantKnown::Unknown;
    return count;
}

TVariantShooterView ViewOfVariant(const TVariantTarget& target) {
    TVariantShooterView view;
    view.Width = target.Width();
    view.Height = target.Height();
    std::copy(&target.KnownMap[0][0], &target.KnownMap[0][0] + VariantMaxSide * VariantMaxSide,
              &view.KnownMap[0][0]);
    view.Hits = target.PendingHits;
    view.Sunk = target.SunkShips;
    view.Afloat = target.AfloatByKind;
    return view;
}
