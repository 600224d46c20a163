// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Play on a board of any variant without a window: shots and the reveal of a sunk ship's ring under
// each contact rule and reveal mode, how a turn passes under each shot rule, and the three computer
// levels playing whole games and coping with views no fleet agrees with.
#include "model/Abort.h"
#include "model/Random.h"
#include "variants/VariantGenerator.h"
#include "variants/VariantHunters.h"
#include "variants/VariantShots.h"

#include "tests/VariantShapes.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>

namespace {

std::set<TCell> CellsOf(const std::vector<TCellPos>& cells) {
    std::set<TCell> set;
    for (const TCellPos c : cells)
        set.insert({c.Col, c.Row});
    return set;
}

// ---- Shots and the reveal ----

// 6 × 5: a two-cell ship at B2–C2 and one cell at F5.
TVariant SmallFixture(TContactRule contact) {
    return CustomVariant("Malá", 6, 5, contact, {{"dvojka", Line(2), 1}, {"jednička", Line(1), 1}});
}
const TVariantLayout SmallLayout{{{0, 0, 1, 1}, {1, 0, 5, 4}}};

TEST(VariantShots, SinkingRevealsTheRingOfTheContactRuleAndTheModeDecidesWhatShows) {
    const std::set<TCell> noContactRing = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1},
                                           {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}};
    const std::set<TCell> sidesRing = {{1, 0}, {2, 0}, {0, 1}, {3, 1}, {1, 2}, {2, 2}};
    const struct {
        TContactRule Contact;
        std::set<TCell> Ring;
    } rules[] = {{TContactRule::NoContact, noContactRing},
                 {TContactRule::CornersMayTouch, sidesRing},
                 {TContactRule::SidesMayTouch, {}}};
    const struct {
        TRevealMode Mode;
        TRevealShown Shown;
    } modes[] = {
        {rmNone, TRevealShown::Nothing}, {rmMark, TRevealShown::Mark}, {rmFull, TRevealShown::Water}};

    for (const auto& rule : rules)
        for (const auto& mode : modes) {
            SCOPED_TRACE(int(rule.Contact) * 10 + int(mode.Mode));
            TVariantTarget target(SmallFixture(rule.Contact), rule.Contact, SmallLayout, mode.Mode);
            ASSERT_TRUE(target.Usable());
            EXPECT_EQ(target.ShipsAfloat(), 2);

            const TVariantShot miss = target.Shoot(At(4, 1));
            EXPECT_EQ(miss.Result, TShotResult::Miss);
            EXPECT_EQ(miss.Ship, -1);

            const TVariantShot hit = target.Shoot(At(2, 1));
            EXPECT_EQ(hit.Result, TShotResult::Hit);
            EXPECT_EQ(hit.Ship, 0);
            EXPECT_TRUE(hit.Revealed.empty());
            EXPECT_EQ(ViewOfVariant(target).Hits.size(), 1u);

            const TVariantShot sunk = target.Shoot(At(1, 1));
            EXPECT_EQ(sunk.Result, TShotResult::Sunk);
            EXPECT_EQ(sunk.Kind, 0);
            EXPECT_EQ(CellsOf(sunk.Revealed), rule.Ring);
            EXPECT_EQ(target.Afloat(0), 0);
            EXPECT_EQ(target.Afloat(1), 1);
            EXPECT_EQ(target.Known(At(2, 1)), TVariantKnown::Sunk);
            // The shooter knows the ring in every mode; only what the window shows differs.
            for (const TCell& cell : rule.Ring) {
                EXPECT_EQ(target.Known(At(cell.first, cell.second)), TVariantKnown::Revealed);
                EXPECT_EQ(target.Shown(At(cell.first, cell.second)), mode.Shown);
                EXPECT_FALSE(target.CanShoot(At(cell.first, cell.second)));
            }
            const TVariantShooterView view = ViewOfVariant(target);
            EXPECT_TRUE(view.Hits.empty());
            ASSERT_EQ(view.Sunk.size(), 1u);
            EXPECT_EQ(view.Sunk[0], SmallLayout.Ships[0]);
            EXPECT_EQ(view.UnknownCount(), 30 - 3 - int(rule.Ring.size()));

            EXPECT_EQ(target.Shoot(At(5, 4)).Result, TShotResult::FleetSunk);
            EXPECT_TRUE(target.FleetSunk());
        }
}

TEST(VariantShots, ACellKnownOrOffTheBoardCannotBeShot) {
    TVariantTarget target(SmallFixture(TContactRule::NoContact), TContactRule::NoContact, SmallLayout);
    target.Shoot(At(2, 1));
    target.Shoot(At(1, 1));
    for (const TCellPos cell : {At(2, 1), At(0, 0) /* revealed */, At(6, 0), At(0, 5)}) {
        EXPECT_FALSE(target.CanShoot(cell));
        EXPECT_THROW(target.Shoot(cell), EAbort);
    }
    EXPECT_EQ(target.ShipsAfloat(), 1);
}

TEST(VariantShots, ALayoutTheRulesRefuseTakesNoShot) {
    // The two ships touch at a corner: fine when corners may touch, not without contact.
    const TVariantLayout touching{{{0, 0, 0, 0}, {1, 0, 2, 1}}};
    EXPECT_TRUE(
        TVariantTarget(SmallFixture(TContactRule::CornersMayTouch), TContactRule::CornersMayTouch, touching)
            .Usable());
    TVariantTarget refused(SmallFixture(TContactRule::NoContact), TContactRule::NoContact, touching);
    EXPECT_FALSE(refused.Usable());
    EXPECT_FALSE(refused.CanShoot(At(3, 3)));
}

TEST(VariantShots, SidesMayTouchKeepsTheNeighboursHitPendingWhenAShipSinks) {
    // Two ships side by side: B2–C2 and B3–C3.
    const TVariant variant =
        CustomVariant("Boky", 5, 5, TContactRule::SidesMayTouch, {{"dvojka", Line(2), 2}});
    TVariantTarget target(variant, TContactRule::SidesMayTouch, {{{0, 0, 1, 1}, {0, 0, 1, 2}}});
    ASSERT_TRUE(target.Usable());
    target.Shoot(At(1, 2));
    target.Shoot(At(1, 1));
    const TVariantShot sunk = target.Shoot(At(2, 1));
    EXPECT_EQ(sunk.Result, TShotResult::Sunk);
    EXPECT_TRUE(sunk.Revealed.empty());
    const TVariantShooterView view = ViewOfVariant(target);
    ASSERT_EQ(view.Hits.size(), 1u);
    EXPECT_EQ(view.Hits[0], At(1, 2));
    EXPECT_EQ(view.KnownMap[1][2], TVariantKnown::Hit);
    EXPECT_EQ(view.KnownMap[2][2], TVariantKnown::Unknown);
}

// ---- Turns ----

TEST(VariantTurns, EachShotRulePassesTheTurnAtTheRightShot) {
    using R = TShotResult;
    const struct {
        const char* Label;
        TShotRule Rule;
        int Afloat;
        std::vector<R> Shots;
        std::vector<bool> Again; // after each shot
        std::vector<int> Left;   // shots left after each shot
    } cases[] = {
        {"a hit shoots again until a miss",
         TShotRule::HitShootsAgain,
         3,
         {R::Hit, R::Sunk, R::Hit, R::Miss},
         {true, true, true, false},
         {1, 1, 1, 0}},
        {"a hit shoots again, the last ship ends it",
         TShotRule::HitShootsAgain,
         3,
         {R::Hit, R::FleetSunk},
         {true, false},
         {1, 0}},
        {"one shot passes after a hit", TShotRule::OneShot, 5, {R::Hit}, {false}, {0}},
        {"one shot passes after a miss", TShotRule::OneShot, 5, {R::Miss}, {false}, {0}},
        {"a salvo of three whatever they hit",
         TShotRule::Salvo,
         3,
         {R::Miss, R::Sunk, R::Hit},
         {true, true, false},
         {2, 1, 0}},
        {"a salvo ends when the fleet sinks",
         TShotRule::Salvo,
         4,
         {R::Hit, R::FleetSunk},
         {true, false},
         {3, 0}},
        {"a salvo of the last ship is one shot", TShotRule::Salvo, 1, {R::Miss}, {false}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        TVariantTurn turn(c.Rule, c.Afloat);
        EXPECT_EQ(turn.ShotsLeft(), c.Rule == TShotRule::Salvo ? c.Afloat : 1);
        for (size_t i = 0; i < c.Shots.size(); ++i) {
            EXPECT_EQ(turn.AfterShot(c.Shots[i]), c.Again[i]) << i;
            EXPECT_EQ(turn.ShotsLeft(), c.Left[i]) << i;
        }
        EXPECT_TRUE(turn.Over());
        EXPECT_FALSE(turn.AfterShot(TShotResult::Hit)); // an ended turn stays ended
    }
}

// ---- The levels ----

const TComputerLevel Levels[] = {TComputerLevel::Weak, TComputerLevel::Normal, TComputerLevel::Strong};

TEST(VariantLevels, EachLevelSinksEveryVariantsFleetWithoutShootingACellTwice) {
    RandomSource().Seed(21);
    for (const TPlayCase& c : PlayCases())
        for (const TComputerLevel level : Levels) {
            SCOPED_TRACE(c.Label + " level " + std::to_string(int(level)));
            const TContactRule contact = ContactInForce(c.Variant, c.CornersMayTouch);
            TVariantLayout layout;
            ASSERT_TRUE(GenerateVariantFleet(c.Variant, contact, layout));
            TVariantTarget target(c.Variant, contact, layout);
            ASSERT_TRUE(target.Usable());
            const int cells = c.Variant.Width * c.Variant.Height;
            int shots = 0;
            bool sunk = false;
            while (!sunk && shots < cells) {
                const TCellPos cell = ChooseVariantShot(level, target.Board(), ViewOfVariant(target));
                ASSERT_TRUE(target.CanShoot(cell)) << int(cell.Col) << "," << int(cell.Row);
                sunk = target.Shoot(cell).Result == TShotResult::FleetSunk;
                ++shots;
            }
            EXPECT_TRUE(sunk);
            // Every fleet cell needs a shot; Silný never shoots where no fleet it drew has a ship, so it
            // finishes before the board's last cell.
            EXPECT_GE(shots, c.Variant.CellCount());
            if (level == TComputerLevel::Strong) {
                EXPECT_LT(shots, cells);
            }
        }
}

TEST(VariantLevels, SilnyWithShipMovesStillPlaysWholeGames) {
    // Few fleets a decision, so that the moves of one ship fill in whenever fresh fleets are rare.
    const TVariantStrongBudget budget{8, 16, 200'000};
    RandomSource().Seed(5);
    for (const TPlayCase& c : PlayCases()) {
        SCOPED_TRACE(c.Label);
        const TContactRule contact = ContactInForce(c.Variant, c.CornersMayTouch);
        TVariantLayout layout;
        ASSERT_TRUE(GenerateVariantFleet(c.Variant, contact, layout));
        TVariantTarget target(c.Variant, contact, layout);
        int shots = 0;
        while (!target.FleetSunk() && shots < c.Variant.Width * c.Variant.Height) {
            const TCellPos cell = ChooseVariantStrongShot(target.Board(), ViewOfVariant(target), budget);
            ASSERT_TRUE(target.CanShoot(cell));
            target.Shoot(cell);
            ++shots;
        }
        EXPECT_TRUE(target.FleetSunk());
    }
}

TEST(VariantLevels, TheOnlyCellThatCanHoldTheRestOfAWoundedShipIsChosen) {
    // One two-cell ship, hit at A1, water at B1: only A2 can finish it.
    const TVariant variant = CustomVariant("Jedna", 5, 5, TContactRule::NoContact, {{"dvojka", Line(2), 1}});
    TVariantTarget target(variant, TContactRule::NoContact, {{{0, 1, 0, 0}}});
    target.Shoot(At(1, 0));
    target.Shoot(At(0, 0));
    RandomSource().Seed(3);
    for (const TComputerLevel level : Levels)
        for (int round = 0; round < 5; ++round)
            EXPECT_EQ(ChooseVariantShot(level, target.Board(), ViewOfVariant(target)), At(0, 1))
                << int(level);
}

TEST(VariantLevels, SilnyAimsWhereMostFleetsPutAShip) {
    const TVariant variant = CustomVariant("Řada", 5, 5, TContactRule::NoContact, {{"trojka", Line(3), 1}});
    TVariantTarget target(variant, TContactRule::NoContact, {{{0, 0, 1, 0}}});
    // Water everywhere but the top row: the line lies in A1–C1, B1–D1 or C1–E1, so C1 holds it always.
    for (int row = 1; row < 5; ++row)
        for (int col = 0; col < 5; ++col)
            target.Shoot(At(col, row));
    RandomSource().Seed(4);
    for (int round = 0; round < 5; ++round)
        EXPECT_EQ(ChooseVariantStrongShot(target.Board(), ViewOfVariant(target)), At(2, 0));
}

TEST(VariantLevels, TwoHitsInARowAreFollowedAlongTheRow) {
    // Lines of three only, hits at C3 and D3: the rest lies at B3 or E3, never above or below.
    const TVariant variant = CustomVariant("Řádek", 6, 6, TContactRule::NoContact, {{"trojka", Line(3), 2}});
    TVariantTarget target(variant, TContactRule::NoContact, {{{0, 0, 2, 2}, {0, 1, 0, 0}}});
    ASSERT_TRUE(target.Usable());
    target.Shoot(At(2, 2));
    target.Shoot(At(3, 2));
    const std::set<TCell> along = {{1, 2}, {4, 2}};
    RandomSource().Seed(6);
    for (const TComputerLevel level : {TComputerLevel::Normal, TComputerLevel::Strong})
        for (int round = 0; round < 5; ++round) {
            const TCellPos cell = ChooseVariantShot(level, target.Board(), ViewOfVariant(target));
            EXPECT_TRUE(along.count({cell.Col, cell.Row}))
                << int(level) << ": " << int(cell.Col) << "," << int(cell.Row);
        }
}

// Views no fleet agrees with, as a peer that lies about its answers may leave them.
TEST(VariantLevels, AViewNoFleetAgreesWithStillGetsAnUnknownCell) {
    const TVariant variant = CustomVariant("Lež", 6, 6, TContactRule::NoContact,
                                           {{"trojka", Line(3), 1}, {"jednička", Line(1), 2}});
    const TVariantBoard board(variant, TContactRule::NoContact);
    auto blank = [&] {
        TVariantShooterView view;
        view.Width = view.Height = 6;
        view.Afloat = {1, 2};
        return view;
    };
    std::vector<std::pair<const char*, TVariantShooterView>> views;
    {
        // Hits in an L: no line holds them, and single cells would have sunk.
        TVariantShooterView view = blank();
        for (const TCellPos h : {At(2, 2), At(3, 2), At(2, 3)}) {
            view.KnownMap[h.Col][h.Row] = TVariantKnown::Hit;
            view.Hits.push_back(h);
        }
        views.push_back({"hits no ship holds", view});
    }
    {
        // Water all around the one open strip of two cells: no room for the line.
        TVariantShooterView view = blank();
        for (int col = 0; col < 6; ++col)
            for (int row = 0; row < 6; ++row)
                if (!(row == 0 && col < 2)) view.KnownMap[col][row] = TVariantKnown::Miss;
        views.push_back({"no room for the fleet", view});
    }
    {
        // A hit with water on every side and the ship said to be afloat.
        TVariantShooterView view = blank();
        view.KnownMap[0][0] = TVariantKnown::Hit;
        view.Hits.push_back(At(0, 0));
        view.KnownMap[1][0] = view.KnownMap[0][1] = view.KnownMap[1][1] = TVariantKnown::Miss;
        views.push_back({"a hit walled in", view});
    }
    {
        // Every kind counted as sunk while cells are left.
        TVariantShooterView view = blank();
        view.Afloat = {0, 0};
        views.push_back({"nothing afloat", view});
    }
    {
        // No count of ships afloat at all, a hit pending.
        TVariantShooterView view = blank();
        view.Afloat.clear();
        view.KnownMap[3][3] = TVariantKnown::Hit;
        view.Hits.push_back(At(3, 3));
        views.push_back({"no counts", view});
    }
    RandomSource().Seed(9);
    for (const auto& [label, view] : views)
        for (const TComputerLevel level : Levels) {
            SCOPED_TRACE(std::string(label) + " level " + std::to_string(int(level)));
            for (int round = 0; round < 3; ++round) {
                const TCellPos cell = ChooseVariantShot(level, board, view);
                EXPECT_TRUE(view.IsUnknown(cell.Col, cell.Row)) << int(cell.Col) << "," << int(cell.Row);
            }
        }
}

} // namespace
