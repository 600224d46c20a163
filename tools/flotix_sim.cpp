// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Plays many games of the computer shooting at random fleets, without any window, and reports how
// many shots it needs to sink a whole fleet, beside a shooter that only ever shoots at random.

#include "battle/ShotRules.h"
#include "computer/Levels.h"
#include "computer/Targeting.h"
#include "layouts/Generator.h"
#include "model/Abort.h"
#include "model/GameRules.h"
#include "model/Random.h"
#include "placement/EditLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct TOptions {
    int Games = 10000;
    bool Square = true;
    bool Plus = true;
    uint64_t Seed = 1;
    // Without a level the first row is the original computer, named "votes" as it always was.
    bool HasLevel = false;
    TComputerLevel Level = TComputerLevel::Normal;
    // Each game seeded by the seed and its number: two builds then face the same fleets game by game,
    // and their difference can be taken per game, which needs far fewer games than comparing means.
    bool Paired = false;
    std::string ShotsFile; // the targeted shooter's shots, one game a line
};

[[noreturn]] void Usage() {
    std::fprintf(
        stderr,
        "usage: flotix_sim [--level weak|normal|strong] [--games N] [--rule square|plus|both] [--seed S]\n"
        "                  [--paired] [--shots FILE]\n");
    std::exit(2);
}

TOptions ParseOptions(int argc, char** argv) {
    TOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--paired") {
            options.Paired = true;
            continue;
        }
        if (i + 1 >= argc) Usage();
        const std::string value = argv[++i];
        if (arg == "--games") {
            options.Games = std::atoi(value.c_str());
            if (options.Games < 1) Usage();
        } else if (arg == "--rule") {
            if (value != "square" && value != "plus" && value != "both") Usage();
            options.Square = value != "plus";
            options.Plus = value != "square";
        } else if (arg == "--level") {
            static const char* const names[] = {"weak", "normal", "strong"};
            options.HasLevel = false;
            for (int level = 0; level < 3; ++level)
                if (value == names[level]) {
                    options.HasLevel = true;
                    options.Level = TComputerLevel(level);
                }
            if (!options.HasLevel) Usage();
        } else if (arg == "--seed") {
            options.Seed = std::strtoull(value.c_str(), nullptr, 10);
        } else if (arg == "--shots") {
            options.ShotsFile = value;
        } else {
            Usage();
        }
    }
    return options;
}

// Shots until the fleet is gone. The targeted shooter switches to votes while a hit is pending, as the
// computer player does; the baseline shoots at random throughout, with the same bookkeeping.
// With a level the targeted shooter is the computer at that level.
int PlayGame(const TPlacedShip (&fleet)[11], bool targeted, const TGameRules& rules,
             const TOptions& options) {
    TPlayerState target;
    target.TakeShips(fleet);
    TShotEvents quiet;
    for (int shots = 1; shots <= 100; ++shots) {
        const TCellPos cell = targeted && options.HasLevel ? ChooseComputerShot(rules, target)
                              : targeted && target.Wounded ? ChooseTargetedShot(ZoneOf(rules), target)
                                                           : ChooseRandomShot(target);
        if (ResolveShot(target, ZoneOf(rules), cell, quiet) == TShotResult::FleetSunk) return shots;
    }
    // Every shot uncovers a new cell, so a game that is still running after 100 shots is a fault.
    throw EAbort("fleet not sunk after 100 shots");
}

struct TSummary {
    double Mean;
    int P10, P50, P90, Max;
};

TSummary Summarize(std::vector<int>& shots) {
    std::sort(shots.begin(), shots.end());
    const size_t n = shots.size();
    double sum = 0;
    for (int s : shots)
        sum += s;
    // Nearest rank: the smallest value with at least p of the games at or below it.
    auto rank = [&](double p) {
        return shots[std::max<size_t>(1, size_t(std::ceil(p * double(n) - 1e-9))) - 1];
    };
    return {sum / double(n), rank(0.10), rank(0.50), rank(0.90), shots.back()};
}

void PrintRow(const char* rule, const char* shooter, const TSummary& s) {
    std::printf("%-7s %-9s %7.2f %4d %4d %4d %4d\n", rule, shooter, s.Mean, s.P10, s.P50, s.P90, s.Max);
}

void RunRule(bool cornersMayTouch, const TOptions& options, std::FILE* shotsFile) {
    const int games = options.Games;
    TGameRules rules;
    rules.CornersMayTouch = cornersMayTouch;
    if (options.HasLevel) rules.Level = options.Level;
    std::vector<int> targeted, random;
    targeted.reserve(size_t(games));
    random.reserve(size_t(games));
    for (int g = 0; g < games; ++g) {
        if (options.Paired) RandomSource().Seed(options.Seed * 1000003u + uint64_t(g));
        TEditLayout layout;
        GenerateFleet(layout, ZoneOf(rules));
        // Both shooters face the same fleet, so the comparison is paired.
        targeted.push_back(PlayGame(layout.PlacedShips, true, rules, options));
        random.push_back(PlayGame(layout.PlacedShips, false, rules, options));
    }
    const char* rule = cornersMayTouch ? "plus" : "square";
    if (shotsFile != nullptr)
        for (const int shots : targeted)
            std::fprintf(shotsFile, "%s %d\n", rule, shots);
    static const char* const levelNames[] = {"weak", "normal", "strong"};
    PrintRow(rule, options.HasLevel ? levelNames[int(options.Level)] : "votes", Summarize(targeted));
    PrintRow(rule, "random", Summarize(random));
}

} // namespace

int main(int argc, char** argv) {
    const TOptions options = ParseOptions(argc, argv);
    std::FILE* shotsFile = nullptr;
    if (!options.ShotsFile.empty()) {
        shotsFile = std::fopen(options.ShotsFile.c_str(), "w");
        if (shotsFile == nullptr) {
            std::fprintf(stderr, "cannot write %s\n", options.ShotsFile.c_str());
            return 2;
        }
    }
    RandomSource().Seed(options.Seed);
    std::printf("%d games per rule, seed %llu\n", options.Games, (unsigned long long)options.Seed);
    std::printf("%-7s %-9s %7s %4s %4s %4s %4s\n", "rule", "shooter", "mean", "p10", "p50", "p90", "max");
    int status = 0;
    try {
        if (options.Square) RunRule(false, options, shotsFile);
        if (options.Plus) RunRule(true, options, shotsFile);
    } catch (const EAbort& e) {
        std::fprintf(stderr, "aborted: %s\n", e.what());
        status = 1;
    }
    if (shotsFile != nullptr && std::fclose(shotsFile) != 0) {
        std::fprintf(stderr, "cannot write %s\n", options.ShotsFile.c_str());
        status = status != 0 ? status : 2;
    }
    return status;
}
