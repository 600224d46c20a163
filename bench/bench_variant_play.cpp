// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long Silný thinks on a board of any variant: every decision of whole seeded games, each timed
// on its own, on the biggest board (20 × 20) with the biggest fleet (30 ships) and on the built-ins.
#include "model/Random.h"
#include "variants/VariantGenerator.h"
#include "variants/VariantHunters.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace {

TVariantShape Line(int length) {
    std::vector<TShapeCell> cells;
    for (int col = 0; col < length; ++col)
        cells.push_back({int8_t(col), 0});
    return NormalizedShape(cells);
}

TVariant BigSea() {
    TVariant variant;
    variant.Name = QStringLiteral("20 x 20");
    variant.Width = variant.Height = 20;
    variant.Kinds = {{QStringLiteral("čtyřka"), Line(4), 4},
                     {QStringLiteral("trojka"), Line(3), 6},
                     {QStringLiteral("dvojka"), Line(2), 8},
                     {QStringLiteral("jednička"), Line(1), 8},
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

double CpuMicros() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}

// One decision per position, timed by the wall clock (what the player waits) and the thread's CPU
// clock (what it costs, whatever else loads the machine); ms.
void BM_VariantStrongShotLatency(benchmark::State& state, const TVariant& variant, int games) {
    const std::vector<TVariantShooterView> views = PositionsFromGames(variant, games);
    const TVariantBoard board(variant, ContactInForce(variant, false));
    std::vector<double> wall(views.size()), cpu(views.size());
    for (auto _ : state) {
        RandomSource().Seed(3);
        for (size_t i = 0; i < views.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = CpuMicros();
            benchmark::DoNotOptimize(ChooseVariantStrongShot(board, views[i]));
            cpu[i] = (CpuMicros() - cpuStart) / 1e3;
            wall[i] =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
    }
    state.counters["positions"] = double(views.size());
    for (auto* series : {&wall, &cpu}) {
        std::sort(series->begin(), series->end());
        const std::string prefix = series == &wall ? "" : "cpu_";
        state.counters[prefix + "p50_ms"] = (*series)[series->size() / 2];
        state.counters[prefix + "p99_ms"] =
            (*series)[std::min(series->size() - 1, series->size() * 99 / 100)];
        state.counters[prefix + "max_ms"] = series->back();
    }
}

const TVariant& BuiltIn(int index) {
    return BuiltInVariants()[size_t(index)];
}

BENCHMARK_CAPTURE(BM_VariantStrongShotLatency, board20x20_ships30, BigSea(), 10)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VariantStrongShotLatency, lode_v_rade, BuiltIn(1), 40)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VariantStrongShotLatency, ruska_pravidla, BuiltIn(2), 40)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
