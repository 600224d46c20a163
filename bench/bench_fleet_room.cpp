// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long the check that a peer's ships afloat still have room takes after one answer: every answer
// of whole seeded games on the biggest board (20 × 20) with the biggest fleet (30 ships), under each
// contact rule, each check timed on its own. The checks run in the order of the games, with the fleet
// found last kept from one to the next, as a network game runs them.
#include "model/Random.h"
#include "variants/VariantGenerator.h"
#include "variants/VariantHunters.h"
#include "variants/VariantShots.h"

#include "bench/DecisionLatency.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

TVariant BigSea(TContactRule contact) {
    TVariant variant;
    variant.Name = QStringLiteral("20 x 20");
    variant.Width = variant.Height = 20;
    variant.Contact = contact;
    variant.Kinds = {{QStringLiteral("devítka"), LineShape(9), 1},
                     {QStringLiteral("čtyřka"), LineShape(4), 3},
                     {QStringLiteral("trojka"), LineShape(3), 6},
                     {QStringLiteral("dvojka"), LineShape(2), 8},
                     {QStringLiteral("jednička"), LineShape(1), 8},
                     {QStringLiteral("háček"), NormalizedShape({{0, 0}, {0, 1}, {1, 1}}), 4}};
    return variant;
}

struct TPosition {
    TRoomAnswers Answers;
    bool GameStart = false; // the first answer of a game: the fleet found last is forgotten
};

// The answers after every shot of whole seeded games, the computer shooting at its level.
std::vector<TPosition> PositionsFromGames(const TVariant& variant, TComputerLevel level, int games) {
    RandomSource().Seed(17);
    std::vector<TPosition> positions;
    for (int g = 0; g < games; ++g) {
        TVariantLayout layout;
        if (!GenerateVariantFleet(variant, variant.Contact, layout)) break;
        TVariantTarget target(variant, variant.Contact, layout);
        const TVariantBoard& board = target.Board();
        bool first = true;
        while (!target.FleetSunk()) {
            target.Shoot(ChooseVariantShot(level, board, ViewOfVariant(target)));
            positions.push_back({target.RoomAnswers(), first});
            first = false;
        }
    }
    return positions;
}

void BM_FleetRoomCheck(benchmark::State& state, TContactRule contact, TComputerLevel level, int games,
                       bool keepHint) {
    const TVariant variant = BigSea(contact);
    const std::vector<TPosition> positions = PositionsFromGames(variant, level, games);
    const TFleetRoom room = VariantFleetRoom(variant, contact);
    TRoomHint hint;
    int notFits = 0;
    TimeDecisions(
        state, positions.size(), [&] { hint = {}; },
        [&](size_t i) {
            if (positions[i].GameStart || !keepHint) hint = {};
            const TRoom result = room.Check(positions[i].Answers, FleetRoomBudget, &hint);
            notFits += result != TRoom::Fits;
            return result;
        });
    // Every position comes from an honest fleet: anything but Fits would accuse an honest peer.
    state.counters["not_fits"] = double(notFits);
}

BENCHMARK_CAPTURE(BM_FleetRoomCheck, no_contact, TContactRule::NoContact, TComputerLevel::Normal, 20, true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FleetRoomCheck, corners, TContactRule::CornersMayTouch, TComputerLevel::Normal, 20, true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FleetRoomCheck, sides, TContactRule::SidesMayTouch, TComputerLevel::Normal, 20, true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FleetRoomCheck, no_contact_strong, TContactRule::NoContact, TComputerLevel::Strong, 3,
                  true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// Each check from scratch: what a check costs when the last fleet found is no help.
BENCHMARK_CAPTURE(BM_FleetRoomCheck, no_contact_cold, TContactRule::NoContact, TComputerLevel::Normal, 20,
                  false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A liar's answers: water to every shot, the board shot in a scrambled order, each check until the
// first that finds no room. What a lying peer can make one check cost: the budget of steps bounds it.
void BM_FleetRoomCheckLiar(benchmark::State& state, TContactRule contact) {
    // Without the line of nine, which water every seventh cell rules out at once: the fleet's room
    // runs out only when the packing does.
    TVariant variant = BigSea(contact);
    variant.Kinds[0] = {QStringLiteral("čtyřka"), LineShape(4), 1};
    const TFleetRoom room = VariantFleetRoom(variant, contact);
    std::vector<TRoomAnswers> positions;
    TRoomAnswers answers;
    answers.Afloat.clear();
    for (const TShipKind& kind : variant.Kinds)
        answers.Afloat.push_back(kind.Count);
    for (int i = 0; i < 400; ++i) {
        const int cell = i * 7 % 400;
        answers.Known[cell % 20][cell / 20] = anMiss;
        positions.push_back(answers);
    }
    TRoomHint hint;
    int notProven = 0, caughtAt = -1;
    size_t count = positions.size();
    TimeDecisions(
        state, count, [&] { hint = {}; },
        [&](size_t i) {
            if (caughtAt >= 0) return TRoom::NoRoom;
            const TRoom result = room.Check(positions[i], FleetRoomBudget, &hint);
            notProven += result == TRoom::NotProven;
            if (result == TRoom::NoRoom) caughtAt = int(i);
            return result;
        });
    state.counters["not_proven"] = double(notProven);
    state.counters["caught_at"] = double(caughtAt);
}

BENCHMARK_CAPTURE(BM_FleetRoomCheckLiar, no_contact, TContactRule::NoContact)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FleetRoomCheckLiar, corners, TContactRule::CornersMayTouch)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FleetRoomCheckLiar, sides, TContactRule::SidesMayTouch)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The hardest kind of lie to prove: the cells left hold the fleet's cells exactly, but not its shapes
// (17 ships of two cells on a 6 × 6 square without two opposite corners, side by side allowed), so
// only the whole search can tell. Its steps' budget bounds what one such check costs.
void BM_FleetRoomCheckTightLie(benchmark::State& state, int side) {
    TVariant variant;
    variant.Name = QStringLiteral("těsno");
    variant.Width = variant.Height = 20;
    variant.Contact = TContactRule::SidesMayTouch;
    const int ships = side * side / 2 - 1;
    variant.Kinds = {{QStringLiteral("dvojka"), LineShape(2), ships}};
    const TFleetRoom room = VariantFleetRoom(variant, variant.Contact);
    TRoomAnswers answers;
    answers.Afloat = {ships};
    for (int col = 0; col < 20; ++col)
        for (int row = 0; row < 20; ++row) {
            const bool inside =
                col < side && row < side && !(col == 0 && row == 0) && !(col == side - 1 && row == side - 1);
            answers.Known[col][row] = inside ? anUnknown : anMiss;
        }
    TRoom result = TRoom::Fits;
    TimeDecisions(
        state, 1, [] {}, [&](size_t) { return result = room.Check(answers); });
    state.counters["no_room"] = double(result == TRoom::NoRoom);
    state.counters["not_proven"] = double(result == TRoom::NotProven);
}

BENCHMARK_CAPTURE(BM_FleetRoomCheckTightLie, square4, 4)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FleetRoomCheckTightLie, square6, 6)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FleetRoomCheckTightLie, square8, 8)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
