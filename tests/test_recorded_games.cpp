// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole FLOTIX games played by the computer (and by a shooter at random, which leaves hits on several
// ships at once), replayed shot by shot against games recorded from an earlier build: every shot, its
// outcome, the sounds of a sinking, the wreck and the water it uncovered, the ships afloat, the hits
// still pending, each passing turn and the end. Set FLOTIX_RECORD_GAMES=1 to write the records anew.
#include "battle/ShotRules.h"
#include "computer/Levels.h"
#include "computer/ShooterView.h"
#include "computer/Targeting.h"
#include "layouts/Generator.h"
#include "model/CellName.h"
#include "model/Random.h"
#include "placement/EditLayout.h"

#include <QFile>

#include <gtest/gtest.h>
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// A side's shooter: the computer at a level, or nothing (at random, as a person might).
using TShooter = std::optional<TComputerLevel>;

struct TRecordedCase {
    const char* Name;
    uint64_t Seed;
    bool CornersMayTouch;
    TShooter Left, Right;
};

const TRecordedCase RecordedCases[] = {
    {"normal-normal-square", 1, false, TComputerLevel::Normal, TComputerLevel::Normal},
    {"weak-strong-plus", 2, true, TComputerLevel::Weak, TComputerLevel::Strong},
    {"strong-random-square", 3, false, TComputerLevel::Strong, std::nullopt},
    {"random-normal-plus", 4, true, std::nullopt, TComputerLevel::Normal},
    {"random-weak-square", 5, false, std::nullopt, TComputerLevel::Weak},
    {"random-random-plus", 6, true, std::nullopt, std::nullopt},
};

std::string Name(TCellPos cell) {
    return CellName(cell).toStdString();
}

// Cells in row order, each once: the same set reads the same whatever order a walk found it in.
std::string CellSet(std::vector<TCellPos> cells) {
    std::sort(cells.begin(), cells.end(), [](TCellPos a, TCellPos b) {
        return std::pair(a.Row, a.Col) < std::pair(b.Row, b.Col);
    });
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    std::string text;
    for (const TCellPos cell : cells)
        text += " " + Name(cell);
    return text;
}

std::string CellList(const std::vector<TCellPos>& cells) {
    if (cells.empty()) return " -";
    std::string text;
    for (const TCellPos cell : cells)
        text += " " + Name(cell);
    return text;
}

// What the window would play, kept as text.
class TRecorder : public TShotEvents {
  public:
    std::string Sounds;
    void PlayMiss() override { Sounds += " miss"; }
    void PlayHit() override { Sounds += " hit"; }
    void PlaySunk() override { Sounds += " sunk"; }
};

// The cells a sinking made known besides the shot's own: unknown before, known after.
std::vector<TCellPos> NewlyKnown(const uint8_t (&before)[10][10], const TPlayerState& board, TCellPos shot) {
    std::vector<TCellPos> cells;
    for (int col = 0; col < 10; ++col)
        for (int row = 0; row < 10; ++row)
            if (before[col][row] == 0 && board.KnownMap[col][row] != 0 && !(col == shot.Col && row == shot.Row))
                cells.push_back({uint8_t(col), uint8_t(row)});
    return cells;
}

const char* ResultName(TShotResult result) {
    switch (result) {
    case TShotResult::Miss:
        return "miss";
    case TShotResult::Hit:
        return "hit";
    case TShotResult::Sunk:
        return "sunk";
    case TShotResult::FleetSunk:
        return "fleet";
    }
    return "?";
}

std::vector<TCellPos> ShipCells(const TPlacedShip& ship) {
    std::vector<TCellPos> cells;
    ForEachShipCellOnBoard(ship, [&](int col, int row) { cells.push_back({uint8_t(col), uint8_t(row)}); });
    return cells;
}

std::string Transcript(const TRecordedCase& c) {
    RandomSource().Seed(c.Seed);
    TGameRules rules;
    rules.CornersMayTouch = c.CornersMayTouch;
    const TZone zone = ZoneOf(rules);
    TPlayerState boards[2];
    std::string text;
    for (int side = 1; side <= 2; ++side) {
        TEditLayout layout;
        GenerateFleet(layout, zone);
        boards[side - 1].TakeShips(layout.PlacedShips);
        text += "fleet " + std::to_string(side) + ":";
        for (const TPlacedShip& ship : layout.PlacedShips)
            text += CellSet(ShipCells(ship)) + " |";
        text += "\n";
    }
    int target = 2;
    int shots[2] = {};
    for (int shot = 0; shot < 400; ++shot) {
        const int shooter = 3 - target;
        TPlayerState& board = boards[target - 1];
        const TShooter& who = shooter == 1 ? c.Left : c.Right;
        const TCellPos cell = who ? ChooseShotAtLevel(*who, zone, ViewOf(board)) : ChooseRandomShot(board);
        TRecorder events;
        uint8_t before[10][10];
        std::copy(&board.KnownMap[0][0], &board.KnownMap[0][0] + 100, &before[0][0]);
        const TShotResult result = ResolveShot(board, zone, cell, events);
        ++shots[shooter - 1];
        text += std::to_string(shooter) + ">" + std::to_string(target) + " " + Name(cell) + " " +
                ResultName(result);
        if (result == TShotResult::Sunk || result == TShotResult::FleetSunk) {
            text += " sounds" + events.Sounds + " ship" + CellSet(ShipCells(board.Sunk[board.SunkCount - 1])) +
                    " reveal" + CellSet(NewlyKnown(before, board, cell)) + " afloat";
            for (const int32_t left : board.Remaining)
                text += " " + std::to_string(left);
        }
        const TShooterView view = ViewOf(board);
        text += " pending" + CellList(view.Hits) + "\n";
        if (result == TShotResult::FleetSunk) {
            text += "end winner " + std::to_string(shooter) + " shots " + std::to_string(shots[0]) + " " +
                    std::to_string(shots[1]) + "\n";
            return text;
        }
        if (result == TShotResult::Miss) {
            target = shooter;
            text += "turn " + std::to_string(3 - target) + "\n";
        }
    }
    return text + "not over after 400 shots\n";
}

QString RecordPath(const TRecordedCase& c) {
    return QStringLiteral(FLOTIX_SOURCE_DIR "/tests/data/games/%1.txt").arg(QString::fromUtf8(c.Name));
}

TEST(RecordedGames, FlotixGamesReplayShotForShotAsRecorded) {
    const bool record = qEnvironmentVariableIsSet("FLOTIX_RECORD_GAMES");
    for (const TRecordedCase& c : RecordedCases) {
        SCOPED_TRACE(c.Name);
        const std::string played = Transcript(c);
        QFile file(RecordPath(c));
        if (record) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(played.data(), qint64(played.size()));
            continue;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no record: " << RecordPath(c).toStdString();
        const std::string recorded = file.readAll().toStdString();
        // Line by line, so that a failure names the first shot that went another way.
        size_t at = 0;
        while (at < recorded.size() && at < played.size()) {
            const size_t end = recorded.find('\n', at);
            ASSERT_EQ(played.substr(at, end - at + 1), recorded.substr(at, end - at + 1));
            at = end + 1;
        }
        EXPECT_EQ(played.size(), recorded.size());
    }
    EXPECT_FALSE(record) << "recorded anew; run again without FLOTIX_RECORD_GAMES";
}

} // namespace
