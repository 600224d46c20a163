// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole FLOTIX games played by the computer (and by a shooter at random, which leaves hits on several
// ships at once), replayed shot by shot against games recorded from an earlier build: every shot, its
// outcome, the sounds of a sinking, the wreck and the water it uncovered, the ships afloat, the hits
// still pending, each passing turn and the end. Set FLOTIX_RECORD_GAMES=1 to write the records anew.
#include "computer/Targeting.h"
#include "layouts/Generator.h"
#include "match/Match.h"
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
    std::sort(cells.begin(), cells.end(),
              [](TCellPos a, TCellPos b) { return std::pair(a.Row, a.Col) < std::pair(b.Row, b.Col); });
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

std::vector<TCellPos> ShipCells(const TVariantBoard& board, const TVariantShip& ship) {
    std::vector<TCellPos> cells;
    const TVariantCells set = board.CellsOf(ship);
    for (int col = 0; col < board.Width(); ++col)
        for (int row = 0; row < board.Height(); ++row)
            if (set.Has(col, row)) cells.push_back({uint8_t(col), uint8_t(row)});
    return cells;
}

// What a sinking sounds, in order.
std::string SunkSounds(const TPlayRules& rules) {
    return rules.HitSoundsBeforeSunk ? " hit sunk" : " sunk";
}

std::string Transcript(const TRecordedCase& c) {
    RandomSource().Seed(c.Seed);
    const TVariant& flotix = ClassicVariant();
    TMatch match(flotix, ContactInForce(flotix, c.CornersMayTouch), rmFull);
    const TVariantBoard& board = match.Board();
    std::string text;
    for (int side = 1; side <= 2; ++side) {
        TEditLayout layout;
        GenerateFleet(layout, ZoneFor(c.CornersMayTouch));
        EXPECT_EQ(match.SetLayout(side, LayoutOfClassic(layout.PlacedShips)).toStdString(), "");
        text += "fleet " + std::to_string(side) + ":";
        for (const TVariantShip& ship : match.Layout(side).Ships)
            text += CellSet(ShipCells(board, ship)) + " |";
        text += "\n";
    }
    match.StartBattle(2);
    for (int shot = 0; shot < 400 && match.InBattle(); ++shot) {
        const int shooter = match.Shooter(), target = match.TargetSide();
        const TShooter& who = shooter == 1 ? c.Left : c.Right;
        const TCellPos cell = who ? match.ComputerShot(*who)
                                  : ChooseRandomShot(ClassicView(ViewOfVariant(match.Target(target))));
        const TMatch::TFired fired = match.Shoot(cell);
        const TShotResult result = fired.Shot.Result;
        text += std::to_string(shooter) + ">" + std::to_string(target) + " " + Name(cell) + " " +
                ResultName(result);
        if (result == TShotResult::Sunk || result == TShotResult::FleetSunk) {
            text += " sounds" + SunkSounds(match.Rules()) + " ship" +
                    CellSet(ShipCells(board, match.Layout(target).Ships[size_t(fired.Shot.Ship)])) +
                    " reveal" + CellSet(fired.Shot.Revealed) + " afloat";
            for (int kind = 0; kind < board.KindCount(); ++kind)
                text += " " + std::to_string(match.Target(target).Afloat(kind));
        }
        text += " pending" + CellList(ViewOfVariant(match.Target(target)).Hits) + "\n";
        if (fired.Over) {
            text += "end winner " + std::to_string(match.Winner()) + " shots " +
                    std::to_string(match.Shots(1)) + " " + std::to_string(match.Shots(2)) + "\n";
            return text;
        }
        if (fired.TurnPassed) text += "turn " + std::to_string(match.Shooter()) + "\n";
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
