// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random fleets for any variant, and the proof that a variant's fleet can be laid at all. Both count
// steps (one test of whether a ship fits at one place), never the clock, so the same seed gives the
// same answer on any machine; the budgets are sized so that spending them takes well under a second
// here (bench/bench_variants.cpp measures it).
#include "variants/VariantBoard.h"

#include <QString>
#include <cstdint>

// A step of the random attempts costs about 12 ns here, one of the exhaustive search about 25 ns, and
// twice that on a busy machine: the whole proof stays under a second, the generator under 0.5 s.
constexpr int64_t VariantGeneratorBudget = 20'000'000;
constexpr int64_t VariantProofRandomSteps = 10'000'000;
constexpr int64_t VariantProofSearchSteps = 14'000'000;

// A random complete layout of the variant's fleet under the contact rule, drawn with the program's
// random source: biggest ships first, each at a random place where it fits, backtracking when the
// rest finds no room, started anew with a bigger share of the budget when an attempt bogs down.
// The ships come out kind by kind in the fleet's order. False, and `layout` untouched, when the budget
// ran out or the variant is no board (for a fleet the proof found room for only by its exhaustive
// search, its witness is the layout to use).
bool GenerateVariantFleet(const TVariant& variant, TContactRule contact, TVariantLayout& layout,
                          int64_t budget = VariantGeneratorBudget);

enum class TFleetFit {
    Fits,      // Witness is a complete layout
    CannotFit, // no layout exists; Reason says why
    TooTight,  // the budget ran out before either was shown; Reason says so
};

struct TVariantProof {
    TFleetFit Result = TFleetFit::TooTight;
    TVariantLayout Witness;
    QString Reason; // Czech, a sentence
    int64_t Steps = 0;
};

// The proof's steps: random attempts first, then the exhaustive search.
struct TProofBudget {
    int64_t RandomSteps = VariantProofRandomSteps;
    int64_t SearchSteps = VariantProofSearchSteps;
};

// Whether the variant's fleet can be laid under the contact rule. Cheap bounds first (the cells of the
// fleet, each kind on the board in some turn, the free cells the contact rule needs around each
// ship), then random attempts with part of the budget, then an exhaustive search that decides the
// board's first open cell each step (a ship's first cell, or water), with like shapes counted as one
// so that no layout is visited twice.
TVariantProof ProveVariantFleet(const TVariant& variant, TContactRule contact, TProofBudget budget = {});
