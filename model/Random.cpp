// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Random.h"

#include <chrono>

void TRandomSource::SeedFromClock() {
    Seed(uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

TRandomSource& RandomSource() {
    static TRandomSource source;
    return source;
}
