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

} // namespace
