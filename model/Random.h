// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <random>

// The one random source of the program. Seeded from the clock at start-up; tests seed it.
class TRandomSource {
  public:
    void Seed(uint64_t seed) { Engine.seed(seed); }
    void SeedFromClock();
    // A uniform whole number in 0..n-1 (n >= 1).
    int Random(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Engine); }

  private:
    std::mt19937_64 Engine{1};
};

TRandomSource& RandomSource();
inline int Random(int n) {
    return RandomSource().Random(n);
}
