// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long Silný thinks on a board of any variant: every decision of whole seeded games, each timed
// on its own, on the biggest board (20 × 20) with the biggest fleet (30 ships) and on the built-ins.
#include "model/Random.h"
#include "variants/VariantGenerator.h"
#include "variants/VariantHunters.h"

#include "bench/DecisionLatency.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace {

TVariant BigSea() {
    TVariant variant;
    variant.Name = QStringLiteral("20 x 20");
    variant.Width = variant.Height = 20;
    variant.Kinds = {{QStringLiteral("čtyřka"), LineShape(4), 4},
                     {QStringLiteral("trojka"), LineShape(3), 6},
                     {QStringLiteral("dvojka"), LineShape(2), 8},
                     {QStringLiteral("jednička"), LineShape(1), 8},
                     {QStringLiteral("háček"), NormalizedShape({{0, 0}, {0, 1}, {1, 1}}), 4}};
    return variant;
}

// What Silný saw before each of its shots in whole seeded games: from the open board to the last ship.
std::vector<TVariantShooterView> PositionsFromGames(const TVariant& variant, int games) {
    const TContactRule contact = ContactInForce(variant, false);
    RandomSource().Seed(11);
    std::vector<TVariantShooterView> views;
    for (int g = 0; g < games; ++g) {
        TVariantLayout layout;
        if (!GenerateVariantFleet(variant, contact, layout)) break;
        TVariantTarget target(variant, contact, layout);
        while (!target.FleetSunk()) {
            views.push_back(ViewOfVariant(target));
            target.Shoot(ChooseVariantStrongShot(target.Board(), views.back()));
        }
    }
    return views;
}

// One decision per position, timed by the wall clock (what the player waits) and the thread's CPU
// clock (what it costs, whatever else loads the machine); ms.
void BM_VariantStrongShotLatency(benchmark::State& state, const TVariant& variant, int games) {
    const std::vector<TVariantShooterView> views = PositionsFromGames(variant, games);
    const TVariantBoard board(variant, ContactInForce(variant, false));
    TimeDecisions(
        state, views.size(), [] { RandomSource().Seed(3); },
        [&](size_t i) { return ChooseVariantStrongShot(board, views[i]); });
}

const TVariant& BuiltIn(int index) {
    return BuiltInVariants()[size_t(index)];
}

BENCHMARK_CAPTURE(BM_VariantStrongShotLatency, board20x20_ships30, BigSea(), 10)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VariantStrongShotLatency, flotix, BuiltIn(0), 40)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VariantStrongShotLatency, lode_v_rade, BuiltIn(1), 40)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VariantStrongShotLatency, ruska_pravidla, BuiltIn(2), 40)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
