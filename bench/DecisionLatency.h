// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Times one decision per position on its own, by the wall clock (what the player waits) and the
// thread's CPU clock (what it costs, whatever else loads the machine), and reports p50, p99 and the
// maximum of each in ms as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

inline double CpuMicros() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}

// decide(i) makes the decision of position i; before each pass over them, `reset` (the random seed).
template <class Reset, class Decide>
void TimeDecisions(benchmark::State& state, size_t positions, Reset&& reset, Decide&& decide) {
    std::vector<double> wall(positions), cpu(positions);
    for (auto _ : state) {
        reset();
        for (size_t i = 0; i < positions; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = CpuMicros();
            benchmark::DoNotOptimize(decide(i));
            cpu[i] = (CpuMicros() - cpuStart) / 1e3;
            wall[i] =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
    }
    state.counters["positions"] = double(positions);
    if (positions == 0) return;
    for (auto* series : {&wall, &cpu}) {
        std::sort(series->begin(), series->end());
        const std::string prefix = series == &wall ? "" : "cpu_";
        state.counters[prefix + "p50_ms"] = (*series)[series->size() / 2];
        state.counters[prefix + "p99_ms"] =
            (*series)[std::min(series->size() - 1, series->size() * 99 / 100)];
        state.counters[prefix + "max_ms"] = series->back();
    }
}
