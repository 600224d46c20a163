// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game of a variant without a window: fleets laid by hand the way the mouse lays them (each
// ship held by its first cell), picked up again and refused where the rules forbid, then battles to
// the end in which each turn lasts exactly as long as the variant's shot rule says.
#include "model/Random.h"
#include "variants/VariantBattle.h"
#include "variants/VariantGenerator.h"
#include "variants/VariantMatch.h"

#include "tests/VariantShapes.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TContactRule ContactOf(const TPlayCase& c) {
    return ContactInForce(c.Variant, c.CornersMayTouch);
}

// The first cell of the ship's turn: where the mouse holds it.
TCellPos HeldAt(const TVariantBoard& board, const TVariantShip& ship) {
    return At(ship.Col + board.Turn(ship.Kind, ship.Turn).FirstCol, ship.Row);
}

TEST(VariantMatch, FleetsLaidByHandAsTheMouseHoldsThemArePickedUpAndRefusedByTheRules) {
    for (const TPlayCase& c : PlayCases()) {
        SCOPED_TRACE(c.Label);
        RandomSource().Seed(17);
        TVariantLayout generated;
        ASSERT_TRUE(GenerateVariantFleet(c.Variant, ContactOf(c), generated));
        TVariantMatch match(c.Variant, ContactOf(c), rmFull);
        const TVariantBoard& board = match.Board();
        for (const TVariantShip& ship : generated.Ships) {
            EXPECT_FALSE(match.Complete(1));
            const TVariantShip held = match.ShipAt(ship.Kind, ship.Turn, HeldAt(board, ship));
            EXPECT_EQ(held, ship);
            ASSERT_TRUE(match.Lay(1, held));
            // The same place again: its own cells are taken now.
            EXPECT_FALSE(match.CanLay(1, held));
        }
        EXPECT_TRUE(match.Complete(1));
        EXPECT_EQ(match.Layout(1), generated);
        for (int kind = 0; kind < int(c.Variant.Kinds.size()); ++kind)
            EXPECT_EQ(match.ToPlace(1, kind), 0);

        // Every cell of a ship finds that ship; taking it off gives it back to the hand.
        const TVariantShip first = generated.Ships.front();
        const TVariantCells cells = board.CellsOf(first);
        const TCellPos cell = HeldAt(board, first);
        ASSERT_TRUE(cells.Has(cell.Col, cell.Row));
        const int index = match.ShipOn(1, cell);
        ASSERT_EQ(index, 0);
        EXPECT_EQ(match.Remove(1, index), first);
        EXPECT_EQ(match.ToPlace(1, first.Kind), 1);
        EXPECT_EQ(match.ShipOn(1, cell), -1);
        EXPECT_FALSE(match.Complete(1));
        // Off the board by a cell to the left or below: refused.
        for (const TCellPos off : {At(0, 0), At(0, uint8_t(c.Variant.Height - 1))}) {
            TVariantShip outside = match.ShipAt(first.Kind, first.Turn, off);
            outside.Col -= c.Variant.Width;
            EXPECT_FALSE(match.CanLay(1, outside));
        }
        EXPECT_TRUE(match.Lay(1, first));
        EXPECT_TRUE(match.Complete(1));
        // No more ships of a kind than the fleet has.
        EXPECT_FALSE(match.CanLay(1, first));
        match.Clear(1);
        EXPECT_TRUE(match.Layout(1).Ships.empty());
    }
}

TEST(VariantMatch, TheContactRuleDecidesWhetherTwoShipsMayLieCornerToCornerOrSideBySide) {
    const struct {
        TContactRule Contact;
        bool Corner, Side;
    } rules[] = {{TContactRule::NoContact, false, false},
                 {TContactRule::CornersMayTouch, true, false},
                 {TContactRule::SidesMayTouch, true, true}};
    for (const auto& rule : rules) {
        SCOPED_TRACE(int(rule.Contact));
        const TVariant variant = CustomVariant("Dotyky", 6, 6, rule.Contact, {{"jednička", Line(1), 3}});
        TVariantMatch match(variant, rule.Contact, rmFull);
        ASSERT_TRUE(match.Lay(1, match.ShipAt(0, 0, At(2, 2))));
        EXPECT_EQ(match.CanLay(1, match.ShipAt(0, 0, At(3, 3))), rule.Corner);
        EXPECT_EQ(match.CanLay(1, match.ShipAt(0, 0, At(3, 2))), rule.Side);
        EXPECT_TRUE(match.CanLay(1, match.ShipAt(0, 0, At(4, 4))));
        EXPECT_FALSE(match.CanLay(1, match.ShipAt(0, 0, At(2, 2))));
    }
}

TEST(VariantMatch, ALayoutFromAFileIsCheckedAndARefusedOneChangesNothing) {
    const TVariant& rowShips = BuiltInVariants()[1];
    TVariantMatch match(rowShips, ContactInForce(rowShips, false), rmFull);
    ASSERT_TRUE(match.Lay(1, match.ShipAt(0, 0, At(0, 0))));

    const TVariantLayout partial{{{1, 1, 9, 0}}};
    EXPECT_EQ(match.SetLayout(1, partial), QString());
    EXPECT_EQ(match.Layout(1), partial);

    const TVariantLayout badKind{{{9, 0, 0, 0}}};
    const TVariantLayout offBoard{{{0, 0, 8, 0}}};
    for (const TVariantLayout& bad : {badKind, offBoard}) {
        EXPECT_FALSE(match.SetLayout(1, bad).isEmpty());
        EXPECT_EQ(match.Layout(1), partial);
    }
}

// Plays the match to its end with the given level on both sides, checking after every shot that the
// turn passed exactly when the shot rule says.
void PlayOut(TVariantMatch& match, TComputerLevel level) {
    const TShotRule rule = match.Variant().Shots;
    int salvoLeft = match.ShotsLeft();
    int guard = 2 * 2 * VariantMaxSide * VariantMaxSide;
    while (match.InBattle() && guard-- > 0) {
        const int shooter = match.Shooter();
        const TVariantMatch::TFired fired = match.Shoot(match.ComputerShot(level));
        if (fired.Over) {
            EXPECT_EQ(match.Winner(), shooter);
            EXPECT_TRUE(match.Target(3 - shooter).FleetSunk());
            break;
        }
        switch (rule) {
        case TShotRule::HitShootsAgain:
            EXPECT_EQ(fired.TurnPassed, fired.Shot.Result == TShotResult::Miss);
            break;
        case TShotRule::OneShot:
            EXPECT_TRUE(fired.TurnPassed);
            break;
        case TShotRule::Salvo:
            --salvoLeft;
            EXPECT_EQ(fired.TurnPassed, salvoLeft == 0);
            if (fired.TurnPassed) {
                // The next salvo is as big as the next shooter's fleet afloat now.
                salvoLeft = match.Target(match.Shooter()).ShipsAfloat();
                EXPECT_EQ(match.ShotsLeft(), salvoLeft);
            } else {
                EXPECT_EQ(match.ShotsLeft(), salvoLeft);
            }
            break;
        }
        EXPECT_EQ(match.Shooter(), fired.TurnPassed ? 3 - shooter : shooter);
    }
    EXPECT_FALSE(match.InBattle());
    EXPECT_NE(match.Winner(), 0);
}

TEST(VariantMatch, BattlesOfEveryVariantEndWithAFleetSunkAndTurnsAsTheShotRuleSays) {
    for (const TPlayCase& c : PlayCases())
        for (const TComputerLevel level : {TComputerLevel::Weak, TComputerLevel::Normal}) {
            SCOPED_TRACE(c.Label + " level " + std::to_string(int(level)));
            RandomSource().Seed(5);
            TVariantMatch match(c.Variant, ContactOf(c), rmFull);
            ASSERT_TRUE(match.Generate(1));
            ASSERT_TRUE(match.Generate(2));
            match.StartBattle(2);
            EXPECT_EQ(match.Shooter(), 1);
            const int firstSalvo = c.Variant.Shots == TShotRule::Salvo ? c.Variant.ShipCount() : 1;
            EXPECT_EQ(match.ShotsLeft(), firstSalvo);
            PlayOut(match, level);
            const int winner = match.Winner();
            // The winner fired at least one shot per cell of the fleet it sank.
            EXPECT_GE(match.Shots(winner), c.Variant.CellCount());
            EXPECT_FALSE(match.Generate(1)); // fleets stay as they fought
        }
}

// One built-in is enough here: the levels' own tests play every variant, and Silný is slow under the
// sanitizers.
TEST(VariantMatch, TheStrongLevelFinishesAGameWhoseRightSideOpens) {
    {
        const TVariant& variant = BuiltInVariants()[1];
        RandomSource().Seed(9);
        TVariantMatch match(variant, ContactInForce(variant, false), rmMark);
        ASSERT_TRUE(match.Generate(1));
        ASSERT_TRUE(match.Generate(2));
        match.StartBattle(1);
        EXPECT_EQ(match.Shooter(), 2);
        PlayOut(match, TComputerLevel::Strong);
    }
}

// The record of a battle for its window: each side's figures and the sinkings by the variant's own
// kinds, which may be more than the classic four, as the match resolved the shots.
TEST(VariantBattle, FiguresAndSinkingsByKindComeFromTheShotsAsResolved) {
    // Six kinds of one cell each: every hit sinks, and the sixth kind counts as the first does.
    std::vector<TShipKind> kinds;
    for (int k = 0; k < VariantMaxShipKinds; ++k)
        kinds.push_back({QStringLiteral("k%1").arg(k), Line(1), 1});
    const TVariant variant = CustomVariant("Šest", 7, 5, TContactRule::NoContact, kinds, TShotRule::OneShot);
    TVariantLayout layout;
    for (int k = 0; k < VariantMaxShipKinds; ++k)
        layout.Ships.push_back({k, 0, k % 4 * 2, k / 4 * 2}); // A1 C1 E1 G1 A3 C3
    TVariantMatch match(variant, variant.Contact, rmFull);
    ASSERT_TRUE(match.SetLayout(1, layout).isEmpty());
    ASSERT_TRUE(match.SetLayout(2, layout).isEmpty());
    TVariantBattle battle;
    battle.RecordShot(1, At(0, 0), {}); // before the start: not kept
    battle.Start(1000, variant, variant.Contact, match.Layout(1), match.Layout(2));
    match.StartBattle(2);
    // Side 1 sinks the sixth kind, misses, sinks the first; side 2 misses twice.
    for (const TCellPos cell : {At(2, 2), At(0, 4), At(3, 4), At(6, 4), At(0, 0)}) {
        const int shooter = match.Shooter();
        battle.RecordShot(shooter, cell, match.Shoot(cell).Shot);
    }
    battle.RecordShot(1, At(7, 0), {}); // off the 7-column board: not kept
    battle.Finish(4500);

    const TVariantSideStats left = battle.Side(1), right = battle.Side(2);
    EXPECT_EQ(left.Figures.Shots, 3);
    EXPECT_EQ(left.Figures.Hits, 2);
    EXPECT_EQ(left.Figures.Misses, 1);
    EXPECT_EQ(left.Figures.LongestRun, 1);
    EXPECT_EQ(left.SunkByKind, (std::vector<int>{1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(right.Figures.Shots, 2);
    EXPECT_EQ(right.Figures.Misses, 2);
    EXPECT_EQ(right.SunkByKind, (std::vector<int>(6, 0)));
    EXPECT_EQ(battle.DurationMs(), 3500);
    EXPECT_TRUE(battle.ShipAt(2, At(2, 2)));
    EXPECT_FALSE(battle.ShipAt(2, At(1, 2)));

    // A fleet that breaks the rules is not taken for the peer's revealed one.
    TVariantBattle network;
    network.Start(0, variant, variant.Contact, layout, {});
    EXPECT_FALSE(network.ShipAt(2, At(0, 0)));
    TVariantLayout touching = layout;
    touching.Ships[1].Col = 1; // B1 beside A1
    network.SetFleet(2, touching);
    EXPECT_FALSE(network.ShipAt(2, At(0, 0)));
    network.SetFleet(2, layout);
    EXPECT_TRUE(network.ShipAt(2, At(0, 0)));
}

} // namespace
