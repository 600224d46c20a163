// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/VariantMatch.h"

#include "model/Abort.h"
#include "variants/VariantGenerator.h"
#include "variants/VariantHunters.h"

// Holds two fleets and, from StartBattle on, two targets that judge the shots at them. Having
// targets is what Started tests, and from then on the placement methods no longer change the
// fleets. Shoot and TakeAnswer both end in Fired, which counts the shot, looks for a winner and
// passes the turn. Current is the side under fire, so the shooter is 3 - Current.
TVariantMatch::TVariantMatch(const TVariant& variant, TContactRule contact, TRevealMode reveal)
    : VariantValue(variant), BoardValue(variant, contact), RevealValue(reveal) {}

// Counts the kind's ships in the layout afresh. An unknown kind gives 0, which is also how CanLay
// comes to refuse it.
int TVariantMatch::ToPlace(int side, int kind) const {
    if (kind < 0 || kind >= int(VariantValue.Kinds.size())) return 0;
    int laid = 0;
    for (const TVariantShip& ship : Layout(side).Ships)
        laid += ship.Kind == kind;
    return std::max(0, VariantValue.Kinds[size_t(kind)].Count - laid);
}

bool TVariantMatch::Complete(int side) const {
    for (int kind = 0; kind < int(VariantValue.Kinds.size()); ++kind)
        if (ToPlace(side, kind) > 0) return false;
    // An unusable board counts as incomplete, even for a fleet with nothing left to lay.
    return BoardValue.Usable();
}

// A ship's position is the corner of its bounding box, which may be an empty square. With FirstCol
// 1, a click in column 4 puts the box at column 3. The column may turn negative near the edge;
// CanLay's OnBoard test deals with that.
TVariantShip TVariantMatch::ShipAt(int kind, int turn, TCellPos cell) const {
    TVariantShip ship{kind, turn, cell.Col, cell.Row};
    if (kind >= 0 && kind < BoardValue.KindCount() && turn >= 0 && turn < BoardValue.TurnCount(kind))
        ship.Col -= BoardValue.Turn(kind, turn).FirstCol;
    return ship;
}

// Built anew from the layout at each call, so taking a ship off needs no undoing of its zone.
TVariantCells TVariantMatch::Blocked(int side) const {
    TVariantCells blocked;
    for (const TVariantShip& ship : Layout(side).Ships)
        BoardValue.Lay(blocked, ship);
    return blocked;
}

bool TVariantMatch::CanLay(int side, const TVariantShip& ship) const {
    if (!BoardValue.Usable() || !BoardValue.OnBoard(ship) || ToPlace(side, ship.Kind) <= 0) return false;
    return BoardValue.Fits(Blocked(side), ship);
}

bool TVariantMatch::Lay(int side, const TVariantShip& ship) {
    if (Started() || !CanLay(side, ship)) return false;
    Layouts[Index(side)].Ships.push_back(ship);
    return true;
}

int TVariantMatch::ShipOn(int side, TCellPos cell) const {
    const auto& ships = Layout(side).Ships;
    for (int i = 0; i < int(ships.size()); ++i)
        if (BoardValue.CellsOf(ships[size_t(i)]).Has(cell.Col, cell.Row)) return i;
    return -1;
}

// The ship is copied before erase, which destroys it in the vector. Indexes of the ships behind it
// drop by one, so an earlier result of ShipOn may no longer hold.
TVariantShip TVariantMatch::Remove(int side, int ship) {
    auto& ships = Layouts[Index(side)].Ships;
    AbortIf(Started() || ship < 0 || ship >= int(ships.size()), "Zvedas neexistujici lod!!!");
    const TVariantShip removed = ships[size_t(ship)];
    ships.erase(ships.begin() + ship);
    return removed;
}

void TVariantMatch::Clear(int side) {
    if (!Started()) Layouts[Index(side)].Ships.clear();
}

bool TVariantMatch::Generate(int side) {
    if (Started()) return false;
    return GenerateVariantFleet(VariantValue, Contact(), Layouts[Index(side)]);
}

QString TVariantMatch::SetLayout(int side, const TVariantLayout& layout) {
    TVariantLayoutRules rules;
    rules.PartialAllowed = true;
    // Checked before the assignment, so a refused layout leaves the side's fleet alone.
    QString problem = VariantLayoutProblem(VariantValue, Contact(), layout, rules);
    if (problem.isEmpty() && !Started()) Layouts[Index(side)] = layout;
    return problem;
}

void TVariantMatch::StartBattle(int firstTarget, int unseenSide) {
    AbortIf(Started() || (!Complete(1) && unseenSide != 1) || (!Complete(2) && unseenSide != 2) ||
                (firstTarget != 1 && firstTarget != 2),
            "Bitva bez rozmistenych flotil!!!");
    // The unseen side's target is built without a fleet and learns from TakeAnswer; the other is
    // built from its layout.
    for (int side = 1; side <= 2; ++side) {
        if (side == unseenSide)
            Targets[Index(side)] = TVariantTarget::Unseen(VariantValue, Contact(), RevealValue);
        else
            Targets[Index(side)].emplace(VariantValue, Contact(), Layout(side), RevealValue);
    }
    AbortIf(!Targets[0]->Usable() || !Targets[1]->Usable(), "Bitva bez rozmistenych flotil!!!");
    Current = firstTarget;
    // Needs Current and both targets set: it hands the turn the number of the shooter's own ships
    // afloat.
    Turn.emplace(VariantValue.Shots, Target(Shooter()).ShipsAfloat());
}

TVariantMatch::TFired TVariantMatch::Shoot(TCellPos cell) {
    AbortIf(!InBattle(), "Sem by neměl střílet!!!");
    return Fired(Targets[Index(Current)]->Shoot(cell));
}

TVariantMatch::TFired TVariantMatch::TakeAnswer(TCellPos cell, TShotResult result, const TVariantShip& sunk) {
    AbortIf(!InBattle(), "Sem by neměl střílet!!!");
    TVariantShot shot;
    const QString problem = Targets[Index(Current)]->TakeAnswer(cell, result, sunk, shot);
    AbortIf(!problem.isEmpty(), "Sem by neměl střílet!!!");
    return Fired(shot);
}

// Changes the layout used for drawing; what the target learned from the shots stays.
void TVariantMatch::ShowUnseen(int side, const TVariantLayout& layout) {
    if (!Started() || Targets[Index(side)]->Seen()) return;
    Layouts[Index(side)] = layout;
}

TVariantMatch::TFired TVariantMatch::Fired(const TVariantShot& shot) {
    TFired fired;
    fired.Shot = shot;
    // Must come before the turn passes, as Shooter() then names the other side.
    ++ShotCount[Index(Shooter())];
    // A win is settled before the turn rule is asked. Without a turn, ShotsLeft gives 0.
    if (Target(Current).FleetSunk()) {
        WinnerSide = Shooter();
        fired.Over = true;
        Turn.reset();
        return fired;
    }
    if (!Turn->AfterShot(fired.Shot.Result)) {
        // The side changes first, so that the new turn is measured by the new shooter's fleet.
        Current = 3 - Current;
        Turn.emplace(VariantValue.Shots, Target(Shooter()).ShipsAfloat());
        fired.TurnPassed = true;
    }
    return fired;
}

// The choice gets the shooter's view of the target, not the fleet.
TCellPos TVariantMatch::ComputerShot(TComputerLevel level) const {
    const TVariantTarget& target = Target(Current);
    return ChooseVariantShot(level, target.Board(), ViewOfVariant(target));
}
