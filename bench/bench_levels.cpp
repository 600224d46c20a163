// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/ShotRules.h"
#include "computer/Hunters.h"
#include "computer/Levels.h"
#include "layouts/Generator.h"
#include "model/GameRules.h"
#include "model/Random.h"
#include "placement/EditLayout.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace {

// What the strong computer saw before each of its shots in whole seeded games: the positions a
// player waits on, from the open board to the last ship.
std::vector<TShooterView> PositionsFromGames(bool cornersMayTouch, int games) {
    TGameRules rules;
    rules.CornersMayTouch = cornersMayTouch;
    rules.Level = TComputerLevel::Strong;
    RandomSource().Seed(11);
    std::vector<TShooterView> views;
    TShotEvents quiet;
    for (int g = 0; g < games; ++g) {
        TEditLayout layout;
        GenerateFleet(layout, ZoneOf(rules));
        TPlayerState target;
        target.TakeShips(layout.PlacedShips);
        for (int shot = 0; shot < 100; ++shot) {
            views.push_back(ViewOf(target));
            if (ResolveShot(target, ZoneOf(rules), ChooseComputerShot(rules, target), quiet) ==
                TShotResult::FleetSunk)
                break;
        }
    }
    return views;
}

double CpuMicros() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}

// One decision of the strong computer per position, each timed on its own by the wall clock (what the
// player waits) and the thread's CPU clock (what it costs, whatever else loads the machine); ms.
void BM_StrongShotLatency(benchmark::State& state, bool cornersMayTouch) {
    const std::vector<TShooterView> views = PositionsFromGames(cornersMayTouch, 40);
    const TZone zone = ZoneFor(cornersMayTouch);
    std::vector<double> wall(views.size()), cpu(views.size());
    for (auto _ : state) {
        RandomSource().Seed(3);
        for (size_t i = 0; i < views.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = CpuMicros();
            benchmark::DoNotOptimize(ChooseStrongShot(zone, views[i]));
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
BENCHMARK_CAPTURE(BM_StrongShotLatency, square, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StrongShotLatency, plus, true)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
