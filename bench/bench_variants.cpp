// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fleets of any variant: the generator's time per fleet on each built-in variant, and the proof that a
// fleet fits on a big loose board and on tight ones, down to spending its whole budget.
#include "model/Random.h"
#include "variants/VariantGenerator.h"

#include <benchmark/benchmark.h>

namespace {

TVariant Custom(int width, int height, std::vector<TShipKind> kinds) {
    TVariant variant;
    variant.Name = QStringLiteral("bench");
    variant.Width = width;
    variant.Height = height;
    variant.Kinds = std::move(kinds);
    return variant;
}

// 20 × 20 with 30 ships of five kinds.
TVariant BigFleet() {
    return Custom(20, 20,
                  {{QStringLiteral("5"), LineShape(5), 2},
                   {QStringLiteral("4"), LineShape(4), 4},
                   {QStringLiteral("3"), LineShape(3), 6},
                   {QStringLiteral("2"), LineShape(2), 8},
                   {QStringLiteral("1"), LineShape(1), 10}});
}

// Fleets that leave little room: 36 cells of lines apart on 10 × 10 and six lines apart on 6 × 6,
// which the thrifty attempts lay; five 2 × 2 squares on 5 × 5, which do not fit though no bound
// shows it (the search must).
TVariant TightLines() {
    return Custom(10, 10,
                  {{QStringLiteral("4"), LineShape(4), 2},
                   {QStringLiteral("3"), LineShape(3), 4},
                   {QStringLiteral("2"), LineShape(2), 6},
                   {QStringLiteral("1"), LineShape(1), 6}});
}
TVariant Squares() {
    return Custom(5, 5, {{QStringLiteral("č"), NormalizedShape({{0, 0}, {1, 0}, {0, 1}, {1, 1}}), 5}});
}
TVariant SixLines() {
    return Custom(6, 6, {{QStringLiteral("4"), LineShape(4), 3}, {QStringLiteral("2"), LineShape(2), 3}});
}

void BM_GenerateVariantFleet(benchmark::State& state, int index, TContactRule contact) {
    const TVariant& variant = BuiltInVariants()[size_t(index)];
    RandomSource().Seed(1);
    TVariantLayout layout;
    for (auto _ : state) {
        if (!GenerateVariantFleet(variant, contact, layout)) state.SkipWithError("no fleet");
        benchmark::DoNotOptimize(layout);
    }
    state.counters["fleets/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_GenerateVariantFleet, FLOTIX_no_contact, 0, TContactRule::NoContact);
BENCHMARK_CAPTURE(BM_GenerateVariantFleet, FLOTIX_corners, 0, TContactRule::CornersMayTouch);
BENCHMARK_CAPTURE(BM_GenerateVariantFleet, in_line, 1, TContactRule::SidesMayTouch);
BENCHMARK_CAPTURE(BM_GenerateVariantFleet, russian, 2, TContactRule::NoContact);
BENCHMARK_CAPTURE(BM_GenerateVariantFleet, salvo_no_contact, 3, TContactRule::NoContact);

void BM_ProveVariantFleet(benchmark::State& state, TVariant (*make)(), TContactRule contact) {
    const TVariant variant = make();
    int64_t steps = 0;
    TFleetFit result = TFleetFit::TooTight;
    for (auto _ : state) {
        RandomSource().Seed(1);
        const TVariantProof proof = ProveVariantFleet(variant, contact);
        steps = proof.Steps;
        result = proof.Result;
        benchmark::DoNotOptimize(proof);
    }
    state.counters["steps"] = double(steps);
    state.counters["result"] = double(int(result)); // 0 fits, 1 cannot, 2 too tight
}
BENCHMARK_CAPTURE(BM_ProveVariantFleet, big_20x20_30_ships, BigFleet, TContactRule::NoContact)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProveVariantFleet, tight_lines_10x10, TightLines, TContactRule::NoContact)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProveVariantFleet, squares_5x5, Squares, TContactRule::SidesMayTouch)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProveVariantFleet, six_lines_6x6, SixLines, TContactRule::NoContact)
    ->Unit(benchmark::kMillisecond);

// A fleet no bound refuses that neither half decides within its budget: the whole budget spent, the
// longest a player can wait for the answer; and each half alone.
TVariant Undecided() {
    return Custom(10, 10,
                  {{QStringLiteral("4"), LineShape(4), 2},
                   {QStringLiteral("3"), LineShape(3), 4},
                   {QStringLiteral("2"), LineShape(2), 6},
                   {QStringLiteral("1"), LineShape(1), 8}});
}
void BM_ProofBudget(benchmark::State& state, TProofBudget budget) {
    const TVariant variant = Undecided();
    TVariantProof proof;
    for (auto _ : state) {
        RandomSource().Seed(1);
        proof = ProveVariantFleet(variant, TContactRule::NoContact, budget);
    }
    state.counters["steps"] = double(proof.Steps);
    state.counters["result"] = double(int(proof.Result));
}
BENCHMARK_CAPTURE(BM_ProofBudget, whole, TProofBudget{})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ProofBudget, random_half, TProofBudget{TProofBudget{}.RandomSteps, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ProofBudget, search_half, TProofBudget{0, TProofBudget{}.SearchSteps})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
