// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Silný's passes one by one: the sampler draws only fleets that agree with a position and, weighed,
// stands for the generator's fleets given it; the odds and the choice match what an exhaustive count
// of every fleet the generator can lay gives on a small board.
#include "model/Random.h"
#include "variants/CellOdds.h"
#include "variants/FleetSampler.h"
#include "variants/ShotChoice.h"
#include "variants/VariantGenerator.h"
#include "variants/VariantHunters.h"
#include "variants/VariantShots.h"

#include "tests/VariantShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

bool Covers(const TVariantBoard& board, const TVariantShip& ship, int col, int row) {
    return board.CellsOf(ship).Has(col, row);
}

// What is wrong with a fleet for the view, or "" when it agrees with everything the view shows.
std::string Disagreement(const TVariant& variant, TContactRule contact, const TVariantShooterView& view,
                         const std::vector<TVariantShip>& ships) {
    const TVariantBoard board(variant, contact);
    const QString problem = VariantLayoutProblem(variant, contact, {ships});
    if (!problem.isEmpty()) return "not a layout: " + problem.toStdString();
    for (const TVariantShip& sunk : view.Sunk)
        if (std::find(ships.begin(), ships.end(), sunk) == ships.end()) return "a sunk ship elsewhere";
    for (const TVariantShip& ship : ships) {
        const bool sunk = std::find(view.Sunk.begin(), view.Sunk.end(), ship) != view.Sunk.end();
        int hits = 0, cells = 0;
        for (int col = 0; col < view.Width; ++col)
            for (int row = 0; row < view.Height; ++row) {
                if (!Covers(board, ship, col, row)) continue;
                ++cells;
                const TVariantKnown known = view.KnownMap[col][row];
                if (known == TVariantKnown::Miss || known == TVariantKnown::Revealed)
                    return "a ship on water";
                if (!sunk && known == TVariantKnown::Sunk) return "a ship afloat on a wreck";
                hits += known == TVariantKnown::Hit;
            }
        if (!sunk && hits == cells) return "a ship afloat hit in every cell";
    }
    for (const TCellPos h : view.Hits) {
        const bool covered = std::any_of(ships.begin(), ships.end(), [&](const TVariantShip& s) {
            return Covers(board, s, h.Col, h.Row);
        });
        if (!covered) return "a hit on no ship";
    }
    return {};
}

struct TPosition {
    std::string Label;
    TVariant Variant;
    TContactRule Contact;
    TVariantShooterView View;
};

// Positions from real games: a generated fleet, shot at by Silný until it has hits pending and ships
// sunk, at a few points of the game.
std::vector<TPosition> PositionsFromGames() {
    struct TGame {
        std::string Label;
        TVariant Variant;
        TContactRule Contact;
    };
    const std::vector<TGame> games = {
        {"Lodě v řadě", BuiltInVariants()[1], TContactRule::SidesMayTouch},
        {"Ruská pravidla", BuiltInVariants()[2], TContactRule::NoContact},
        {"FLOTIX, no contact", ClassicVariant(), TContactRule::NoContact},
        {"FLOTIX, corners may touch", ClassicVariant(), TContactRule::CornersMayTouch},
    };
    std::vector<TPosition> positions;
    RandomSource().Seed(37);
    for (const TGame& game : games) {
        TVariantLayout layout;
        EXPECT_TRUE(GenerateVariantFleet(game.Variant, game.Contact, layout));
        TVariantTarget target(game.Variant, game.Contact, layout);
        for (int shots = 0; !target.FleetSunk(); ++shots) {
            const TVariantShooterView view = ViewOfVariant(target);
            if (shots % 9 == 4 || (!view.Hits.empty() && !view.Sunk.empty() && shots % 3 == 0))
                positions.push_back({game.Label + " after " + std::to_string(shots) + " shots", game.Variant,
                                     game.Contact, view});
            target.Shoot(ChooseVariantStrongShot(target.Board(), view));
        }
    }
    return positions;
}

TEST(FleetSampler, DrawsOnlyFleetsThatAgreeWithThePosition) {
    const std::vector<TPosition> positions = PositionsFromGames();
    int withHits = 0, withSunk = 0;
    for (const TPosition& p : positions) {
        SCOPED_TRACE(p.Label);
        withHits += !p.View.Hits.empty();
        withSunk += !p.View.Sunk.empty();
        const TVariantBoard board(p.Variant, p.Contact);
        TFleetSamplerBudget budget;
        budget.Fleets = 200;
        const TFleetSamples samples = SampleFleets(board, p.View, budget);
        ASSERT_FALSE(samples.Empty());
        for (const TSampledFleet& fleet : samples.Fleets) {
            ASSERT_EQ(Disagreement(p.Variant, p.Contact, p.View, fleet.Ships), "");
            TVariantCells cells;
            for (const TVariantShip& ship : fleet.Ships)
                cells |= board.CellsOf(ship);
            ASSERT_EQ(fleet.Cells, cells);
            ASSERT_GT(fleet.Weight, 0);
        }
    }
    // The positions cover what the draws must respect.
    EXPECT_GT(withHits, 5);
    EXPECT_GT(withSunk, 5);
}

TEST(FleetSampler, AViewNoFleetAgreesWithGivesNoFleet) {
    const TVariant variant = CustomVariant("Lež", 5, 5, TContactRule::NoContact, {{"trojka", Line(3), 1}});
    const TVariantBoard board(variant, TContactRule::NoContact);
    TVariantShooterView view;
    view.Width = view.Height = 5;
    view.Afloat = {1};
    // Hits two cells apart with water between: no line of three holds both.
    for (const TCellPos h : {At(0, 0), At(2, 2)}) {
        view.KnownMap[h.Col][h.Row] = TVariantKnown::Hit;
        view.Hits.push_back(h);
    }
    EXPECT_TRUE(SampleFleets(board, view, {}).Empty());
    // A sunk ship of a kind the board does not have.
    view.Hits.clear();
    view.Sunk = {{3, 0, 0, 0}};
    EXPECT_TRUE(SampleFleets(board, view, {}).Empty());
}

// ---- A small board counted exactly ----

// Every fleet the generator can lay (biggest kinds first, each at an even draw among the places that
// fit), with its chance, kept when it agrees with the view.
struct TExactFleet {
    std::vector<TVariantShip> Ships;
    double Chance = 0;
};

std::vector<TExactFleet> EveryFleet(const TVariant& variant, TContactRule contact,
                                    const TVariantShooterView& view) {
    const TVariantBoard board(variant, contact);
    std::vector<int> order;
    for (int kind = 0; kind < int(variant.Kinds.size()); ++kind)
        for (int n = 0; n < variant.Kinds[size_t(kind)].Count; ++n)
            order.push_back(kind);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return variant.Kinds[size_t(a)].Shape.Count > variant.Kinds[size_t(b)].Shape.Count;
    });
    std::vector<TExactFleet> fleets;
    std::vector<TVariantShip> ships;
    std::function<void(size_t, const TVariantCells&, double)> lay =
        [&](size_t depth, const TVariantCells& blocked, double chance) {
            if (depth == order.size()) {
                if (Disagreement(variant, contact, view, ships).empty()) fleets.push_back({ships, chance});
                return;
            }
            std::vector<TVariantShip> places;
            for (int turn = 0; turn < board.TurnCount(order[depth]); ++turn)
                for (int row = 0; row < board.Height(); ++row)
                    for (int col = 0; col < board.Width(); ++col)
                        if (board.Fits(blocked, {order[depth], turn, col, row}))
                            places.push_back({order[depth], turn, col, row});
            for (const TVariantShip& ship : places) {
                TVariantCells next = blocked;
                board.Lay(next, ship);
                ships.push_back(ship);
                lay(depth + 1, next, chance / double(places.size()));
                ships.pop_back();
            }
        };
    lay(0, {}, 1);
    return fleets;
}

TCellOdds ExactOdds(const TVariant& variant, TContactRule contact, const TVariantShooterView& view) {
    const TVariantBoard board(variant, contact);
    TCellOdds odds;
    double total = 0;
    for (const TExactFleet& fleet : EveryFleet(variant, contact, view)) {
        total += fleet.Chance;
        for (const TVariantShip& ship : fleet.Ships)
            ForEachCell(board.CellsOf(ship),
                        [&](int col, int row) { odds.Ship[size_t(col)][size_t(row)] += fleet.Chance; });
    }
    for (auto& column : odds.Ship)
        for (double& cell : column)
            cell /= total;
    for (int col = 0; col < view.Width; ++col)
        for (int row = 0; row < view.Height; ++row)
            if (!view.IsUnknown(col, row)) odds.Ship[size_t(col)][size_t(row)] = 0;
    return odds;
}

// A view drawn as rows: '.' unknown, 'o' water, 'x' a pending hit, 's' a cell of a sunk ship.
TVariantShooterView ViewOf(const std::vector<std::string>& rows, std::vector<int> afloat,
                           std::vector<TVariantShip> sunk = {}) {
    TVariantShooterView view;
    view.Height = int(rows.size());
    view.Width = int(rows.front().size());
    for (int row = 0; row < view.Height; ++row)
        for (int col = 0; col < view.Width; ++col) {
            const char c = rows[size_t(row)][size_t(col)];
            view.KnownMap[col][row] = c == 'o'   ? TVariantKnown::Miss
                                      : c == 'x' ? TVariantKnown::Hit
                                      : c == 's' ? TVariantKnown::Sunk
                                                 : TVariantKnown::Unknown;
            if (c == 'x') view.Hits.push_back(At(col, row));
        }
    view.Afloat = std::move(afloat);
    view.Sunk = std::move(sunk);
    return view;
}

struct TSmallCase {
    std::string Label;
    TVariant Variant;
    TContactRule Contact;
    TVariantShooterView View;
};

// 5 × 5 boards small enough to count every fleet: a line of three before a line of two, or the two
// lines and a single cell, with water, hits and a wreck where they tilt the odds.
std::vector<TSmallCase> SmallCases() {
    const TVariant lines = CustomVariant("Dvě", 5, 5, TContactRule::SidesMayTouch,
                                         {{"trojka", Line(3), 1}, {"dvojka", Line(2), 1}});
    const TVariant three =
        CustomVariant("Tři", 5, 5, TContactRule::NoContact,
                      {{"trojka", Line(3), 1}, {"dvojka", Line(2), 1}, {"jednička", Line(1), 1}});
    return {
        {"open board, sides may touch", lines, TContactRule::SidesMayTouch,
         ViewOf({".....", ".....", ".....", ".....", "....."}, {1, 1})},
        {"water in a checker", lines, TContactRule::SidesMayTouch,
         ViewOf({"..o..", ".....", "o.o.o", ".....", "..o.."}, {1, 1})},
        {"a hit beside water", lines, TContactRule::SidesMayTouch,
         ViewOf({".....", ".ox..", ".....", "..o..", "....."}, {1, 1})},
        {"a hit and a wreck, no contact", three, TContactRule::NoContact,
         ViewOf({"sss..", "....o", "..x..", ".....", "o...."}, {0, 1, 1}, {{0, 0, 0, 0}})},
    };
}

// The odds of 40,000 sampled fleets, weighed by the generator's odds or counted plainly, from a fixed
// seed: enough draws that the sampling's own noise stays far below the tolerances below.
TCellOdds ManyFleetsOdds(const TVariantBoard& board, const TVariantShooterView& view, bool generatorOdds) {
    RandomSource().Seed(8);
    TFleetSamplerBudget budget;
    budget.Fleets = 40'000;
    budget.Steps = 100'000'000;
    budget.GeneratorOdds = generatorOdds;
    return ScoreCells(SampleFleets(board, view, budget), view);
}

TEST(CellOdds, WeighedFleetsGiveTheOddsOfEveryFleetTheGeneratorLays) {
    for (const TSmallCase& c : SmallCases()) {
        SCOPED_TRACE(c.Label);
        const TVariantBoard board(c.Variant, c.Contact);
        const TCellOdds exact = ExactOdds(c.Variant, c.Contact, c.View);
        const TCellOdds sampled = ManyFleetsOdds(board, c.View, true);
        // 40,000 fleets: one standard error of an odds of 1/2 is 0.0025, so 0.012 is far beyond noise
        // and far below the skew of fleets counted without the generator's odds (next test).
        for (int col = 0; col < 5; ++col)
            for (int row = 0; row < 5; ++row)
                EXPECT_NEAR(sampled.Ship[size_t(col)][size_t(row)], exact.Ship[size_t(col)][size_t(row)],
                            0.012)
                    << col << "," << row;
    }
}

TEST(CellOdds, WithoutTheGeneratorsOddsTheFleetsAreSkewed) {
    // With a hit pending the sampler prefers the places over it, and unweighed that tilts the odds of
    // the cells around the hit by about seven of the sampling's standard errors.
    for (const TSmallCase& c : SmallCases()) {
        if (c.View.Hits.empty()) continue;
        SCOPED_TRACE(c.Label);
        const TVariantBoard board(c.Variant, c.Contact);
        const TCellOdds exact = ExactOdds(c.Variant, c.Contact, c.View);
        const TCellOdds plain = ManyFleetsOdds(board, c.View, false);
        double worst = 0;
        for (int col = 0; col < 5; ++col)
            for (int row = 0; row < 5; ++row)
                worst = std::max(worst, std::abs(plain.Ship[size_t(col)][size_t(row)] -
                                                 exact.Ship[size_t(col)][size_t(row)]));
        EXPECT_GT(worst, 0.018);
    }
}

// The exact value of a shot over two shots, as LookAheadValue estimates it.
double ExactLookAhead(const TSmallCase& c, TCellPos cell) {
    const TVariantBoard board(c.Variant, c.Contact);
    double onShip = 0, total = 0;
    TCellOdds both, waterThen;
    for (const TExactFleet& fleet : EveryFleet(c.Variant, c.Contact, c.View)) {
        TVariantCells cells;
        for (const TVariantShip& ship : fleet.Ships)
            cells |= board.CellsOf(ship);
        total += fleet.Chance;
        const bool hit = cells.Has(cell.Col, cell.Row);
        onShip += hit ? fleet.Chance : 0;
        ForEachCell(cells, [&](int col, int row) {
            (hit ? both : waterThen).Ship[size_t(col)][size_t(row)] += fleet.Chance;
        });
    }
    double bestAfterShip = 0, bestAfterWater = 0;
    for (int col = 0; col < 5; ++col)
        for (int row = 0; row < 5; ++row)
            if (c.View.IsUnknown(col, row) && !(col == cell.Col && row == cell.Row)) {
                bestAfterShip = std::max(bestAfterShip, both.Ship[size_t(col)][size_t(row)]);
                bestAfterWater = std::max(bestAfterWater, waterThen.Ship[size_t(col)][size_t(row)]);
            }
    return (onShip + bestAfterShip + bestAfterWater) / total;
}

TEST(ShotChoice, TheChosenCellIsTheBestCountedOverEveryFleet) {
    for (const TSmallCase& c : SmallCases()) {
        SCOPED_TRACE(c.Label);
        const TVariantBoard board(c.Variant, c.Contact);
        const TCellOdds exact = ExactOdds(c.Variant, c.Contact, c.View);
        double best = 0;
        for (const auto& column : exact.Ship)
            best = *std::max_element(column.begin(), column.end()) > best
                       ? *std::max_element(column.begin(), column.end())
                       : best;
        RandomSource().Seed(9);
        for (int round = 0; round < 5; ++round) {
            // Silný's own budget: within its sampling noise of the best (ties of a symmetric board
            // are equally good).
            const TCellPos cell = ChooseVariantStrongShot(board, c.View);
            EXPECT_GT(exact.Ship[cell.Col][cell.Row], best - 0.03) << int(cell.Col) << "," << int(cell.Row);
        }
    }
}

TEST(ShotChoice, TheLookAheadValueIsTheCountedOne) {
    for (const TSmallCase& c : SmallCases()) {
        SCOPED_TRACE(c.Label);
        const TVariantBoard board(c.Variant, c.Contact);
        RandomSource().Seed(10);
        TFleetSamplerBudget budget;
        budget.Fleets = 40'000;
        budget.Steps = 100'000'000;
        const TFleetSamples samples = SampleFleets(board, c.View, budget);
        for (const TCellPos cell : {At(1, 1), At(2, 3), At(4, 4)}) {
            if (!c.View.IsUnknown(cell.Col, cell.Row)) continue;
            EXPECT_NEAR(LookAheadValue(samples, c.View, cell), ExactLookAhead(c, cell), 0.02)
                << int(cell.Col) << "," << int(cell.Row);
        }
        // With the look-ahead on, the search takes the cell of the best value among the likeliest.
        if (!c.View.Hits.empty()) continue;
        const TCellOdds odds = ScoreCells(samples, c.View);
        TShotChoiceOptions options;
        options.LookAhead = true;
        options.Candidates = 25;
        TCellPos choice;
        ASSERT_TRUE(ChooseShot(samples, odds, c.View, options, choice));
        double best = 0;
        for (int col = 0; col < 5; ++col)
            for (int row = 0; row < 5; ++row)
                if (c.View.IsUnknown(col, row)) best = std::max(best, ExactLookAhead(c, At(col, row)));
        EXPECT_GT(ExactLookAhead(c, choice), best - 0.02) << int(choice.Col) << "," << int(choice.Row);
    }
}

} // namespace
