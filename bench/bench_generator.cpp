// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "layouts/Generator.h"
#include "model/GameRules.h"
#include "model/Random.h"
#include "model/ShipShape.h"
#include "placement/EditLayout.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr bool SquareRule = false;
constexpr bool PlusRule = true;

TZone PrepareRule(bool cornersMayTouch) {
    RandomSource().Seed(1); // the same fleets on every run
    return ZoneFor(cornersMayTouch);
}

// Throughput: whole fleets per second under one rule.
void BM_GenerateFleet(benchmark::State& state, bool cornersMayTouch) {
    const TZone zone = PrepareRule(cornersMayTouch);
    TEditLayout layout;
    for (auto _ : state) {
        GenerateFleet(layout, zone);
        benchmark::DoNotOptimize(layout);
        benchmark::ClobberMemory();
    }
    state.counters["fleets/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_GenerateFleet, square, SquareRule);
BENCHMARK_CAPTURE(BM_GenerateFleet, plus, PlusRule);

// Tail latency: the search backtracks without limit, so the slowest fleets matter more than the mean.
// Each fleet is timed on its own, by the wall clock (what the player waits) and by the thread's CPU
// clock (what the search costs, whatever else loads the machine); microseconds per fleet.
constexpr int LatencyFleets = 100000;

double ThreadCpuMicros() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}

void ReportPercentiles(benchmark::State& state, const std::string& prefix, std::vector<double>& micros) {
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) {
        return micros[std::min(micros.size() - 1, size_t(q * double(micros.size())))];
    };
    state.counters[prefix + "p50_us"] = at(0.50);
    state.counters[prefix + "p99_us"] = at(0.99);
    state.counters[prefix + "max_us"] = micros.back();
}

void BM_GenerateFleetLatency(benchmark::State& state, bool cornersMayTouch) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> wall(LatencyFleets), cpu(LatencyFleets);
    for (auto _ : state) {
        const TZone zone = PrepareRule(cornersMayTouch);
        TEditLayout layout;
        for (int i = 0; i < LatencyFleets; ++i) {
            Clock::time_point start = Clock::now();
            double cpuStart = ThreadCpuMicros();
            GenerateFleet(layout, zone);
            benchmark::ClobberMemory();
            cpu[i] = ThreadCpuMicros() - cpuStart;
            wall[i] = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        }
    }
    state.counters["fleets"] = double(LatencyFleets);
    ReportPercentiles(state, "", wall);
    ReportPercentiles(state, "cpu_", cpu);
}
BENCHMARK_CAPTURE(BM_GenerateFleetLatency, square, SquareRule)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateFleetLatency, plus, PlusRule)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
