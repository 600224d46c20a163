// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole demonstrations of two computers on the real window, shot by shot through the timer's handler,
// with the battle's bookkeeping checked after every shot; then many new games in a row that must not
// pile up cell buttons. FLOTIX_SOAK_GAMES sets how many demonstrations there are in all (spread over
// the two touch rules and the three reveal modes, and within each over the three computer levels); the
// test command's normal tree plays all 1,000. FLOTIX_SOAK_SAMPLE=N plays N of them instead, picked by
// FLOTIX_SOAK_SEED (printed, and from the clock when unset): the sanitizer tree, many times slower,
// plays another sample on every run, and any one of them can be played again.
#include "tests/UiFixture.h"

#include "computer/Levels.h"
#include "model/GameRules.h"
#include "model/Random.h"
#include "placement/ui/THrac.h"

#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

namespace {

// The build sets the count; the environment variable of the same name overrides it.
int GamesToPlay() {
    bool ok = false;
    const int games = qEnvironmentVariableIntValue("FLOTIX_SOAK_GAMES", &ok);
    return ok && games > 0 ? games : FLOTIX_SOAK_GAMES;
}

struct TSample {
    int Size = 0; // 0: every game
    uint64_t Seed = 0;
};

TSample SampleToPlay() {
    static const TSample sample = [] {
        TSample s;
        bool ok = false;
        const int size = qEnvironmentVariableIntValue("FLOTIX_SOAK_SAMPLE", &ok);
        if (!ok || size <= 0) return s;
        s.Size = size;
        const QByteArray seed = qgetenv("FLOTIX_SOAK_SEED");
        s.Seed = seed.toULongLong(&ok);
        if (!ok) s.Seed = uint64_t(QDateTime::currentMSecsSinceEpoch());
        std::printf("[ soak     ] a sample of %d games, seed %llu (FLOTIX_SOAK_SEED=%llu plays it again)\n",
                    size, static_cast<unsigned long long>(s.Seed), static_cast<unsigned long long>(s.Seed));
        return s;
    }();
    return sample;
}

// The games of one combination to play, in order: all of them, or its share of the sample drawn
// without repeats. The draw does not touch the program's random source, which each game reseeds.
std::vector<int> GamesOfCombination(int combination, int games, const TSample& sample) {
    std::vector<int> all(size_t(std::max(games, 0)));
    std::iota(all.begin(), all.end(), 0);
    if (sample.Size == 0) return all;
    const int share = std::min(games, sample.Size / 6 + (combination < sample.Size % 6 ? 1 : 0));
    TRandomSource draw;
    draw.Seed(sample.Seed * 6 + uint64_t(combination));
    for (int i = 0; i < share; ++i)
        std::swap(all[size_t(i)], all[size_t(i + draw.Random(games - i))]);
    all.resize(size_t(share));
    std::sort(all.begin(), all.end());
    return all;
}

struct TCombination {
    bool Corners;
    TRevealMode Reveal;
    int Index;
};

std::string CombinationName(const ::testing::TestParamInfo<TCombination>& info) {
    static const char* const modes[] = {"RevealNone", "RevealMark", "RevealFull"};
    return std::string(info.param.Corners ? "CornersTouch" : "NoContact") + modes[info.param.Reveal];
}

int CellsOfShip(const TPlacedShip& ship, TCellPos (&cells)[7]) {
    const int n = std::min<int>(ship.Shape.CellCount, 7);
    for (int i = 1; i <= n; ++i)
        cells[i - 1] = {uint8_t(ship.Anchor.Col + ship.Shape.ColOffset(i)),
                        uint8_t(ship.Anchor.Row + ship.Shape.RowOffset(i))};
    return n;
}

// What one side's board looks like to the checks: which cells have been shot, counted by the test.
struct TBoardLog {
    bool Shot[10][10] = {};
    int Shots = 0;
};

class SoakFixture : public UiFixture {
  protected:
    // Both sides computers, the touch rule and the reveal mode set through their menu handlers.
    void MakeDemonstration(bool corners, TRevealMode reveal) {
        ASSERT_TRUE(Run([&] { W->Clovek1Click(W->Pocitac1); }));
        ASSERT_TRUE(Run([&] { W->Clovek1Click(W->Pocitac2); }));
        ASSERT_TRUE(W->Game->Demo());
        if (corners != W->DotekRohy1->isChecked()) {
            ASSERT_TRUE(Run([&] { W->DotekRohy1Click(W->DotekRohy1); }));
        }
        QAction* const items[] = {W->Vubec1, W->JenOznacit1, W->Uplne1};
        ASSERT_TRUE(Run([&] { W->OdkryvatOkoli1Click(items[reveal]); }));
        ASSERT_EQ(W->Game->Rules().Reveal, reveal);
        // No sound files in the working directory: sounds are off, so no shot ever waits for one.
        ASSERT_FALSE(W->Zvuky1->isChecked());
        ASSERT_FALSE(W->Zvuky1->isEnabled());
    }

    int CellButtonsUnderClient() const {
        return int(W->Client->findChildren<QPushButton*>(QStringLiteral("CellButton")).size());
    }
    static int CellButtonsAlive() {
        int n = 0;
        for (QWidget* w : QApplication::allWidgets())
            n += w->objectName() == QLatin1String("CellButton");
        return n;
    }

    // The battle's bookkeeping of one board, as the match keeps it, against the shots the test has seen
    // land on it.
    void CheckBoard(const THrac* target, const TBoardLog& log, TRevealMode reveal, bool computerShooter) {
        const TVariantTarget& board = W->Game->Match()->Target(target->Number);
        const TVariantShooterView view = ViewOfVariant(board);
        int pending[10][10] = {};
        for (const TCellPos hit : view.Hits) {
            ASSERT_TRUE(CellOnBoard(hit.Col, hit.Row));
            ASSERT_EQ(board.Known(hit), TVariantKnown::Hit);
            ASSERT_EQ(++pending[hit.Col][hit.Row], 1) << "a pending hit listed twice";
        }
        for (int c = 0; c < 10; ++c)
            for (int r = 0; r < 10; ++r) {
                const TBoardCell& cell = target->Cells[c][r];
                const TVariantKnown state = board.Known({uint8_t(c), uint8_t(r)});
                const bool known = state != TVariantKnown::Unknown;
                const bool shot = known && state != TVariantKnown::Revealed;
                ASSERT_EQ(shot, log.Shot[c][r]) << "cell " << c << "," << r;
                ASSERT_TRUE(cell.Button) << "cell " << c << "," << r;
                if (log.Shot[c][r]) ASSERT_TRUE(cell.Button->isHidden()) << "shot cell " << c << "," << r;
                // What the reveal mode shows of a cell uncovered around a wreck but never shot.
                if (known && !log.Shot[c][r] && W->Game->InBattle()) {
                    switch (reveal) {
                    case rmNone:
                        ASSERT_FALSE(cell.Button->isHidden());
                        ASSERT_TRUE(cell.Button->text().isEmpty());
                        break;
                    case rmMark:
                        ASSERT_FALSE(cell.Button->isHidden());
                        ASSERT_EQ(cell.Button->text(), QStringLiteral("o"));
                        break;
                    case rmFull:
                        ASSERT_TRUE(cell.Button->isHidden());
                        break;
                    }
                }
            }

        // Counters and their labels: the ships afloat, per type.
        int afloat[ShipTypeCount] = {};
        int pendingShip = 0;
        for (int i = 1; i <= FleetShipCount; ++i) {
            TCellPos cells[7];
            const int n = CellsOfShip(target->Ships(i), cells);
            bool sunk = true;
            for (int k = 0; k < n; ++k)
                sunk = sunk && log.Shot[cells[k].Col][cells[k].Row];
            const int type = ShipTypeOfCount(target->Ships(i).Shape.CellCount);
            ASSERT_GE(type, 0);
            if (!sunk) ++afloat[type];
            // A computer's pending hits are all cells of one ship that still floats.
            if (computerShooter)
                for (const TCellPos hit : view.Hits)
                    for (int k = 0; k < n; ++k)
                        if (cells[k] == hit) {
                            ASSERT_FALSE(sunk);
                            ASSERT_TRUE(pendingShip == 0 || pendingShip == i) << "hits on two ships";
                            pendingShip = i;
                        }
        }
        for (int t = 0; t < ShipTypeCount; ++t) {
            ASSERT_EQ(board.Afloat(t), afloat[t]) << "type " << t;
            ASSERT_EQ(target->CountLabels[t]->text(), QString::number(afloat[t])) << "type " << t;
        }
    }

    // One demonstration from the new-game command to the winner's message. Returns the shots fired.
    int PlayDemonstration(TRevealMode reveal) {
        Boxes.clear();
        if (!Run([&] { W->NovaHra1Click(W->NovaHra1); })) {
            ADD_FAILURE() << "the new game ended with an exception";
            return 0;
        }
        EXPECT_TRUE(W->Game->InBattle());
        EXPECT_TRUE(Boxes.empty()) << "a demonstration starts without a message";
        TBoardLog logs[2];
        auto logOf = [&](const THrac* p) -> TBoardLog& { return logs[p == W->Player1 ? 0 : 1]; };

        for (int tick = 0; tick < 400 && W->Game->InBattle(); ++tick) {
            THrac* target = W->CurrentPlayer();
            TBoardLog& log = logOf(target);
            bool before[10][10];
            for (int c = 0; c < 10; ++c)
                for (int r = 0; r < 10; ++r)
                    before[c][r] = W->Game->Match()->Target(target->Number).Known({uint8_t(c), uint8_t(r)}) !=
                                   TVariantKnown::Unknown;
            if (!Run([&] { W->Timer1Timer(); })) {
                ADD_FAILURE() << "a timer tick ended with an exception (an internal check fired)";
                return log.Shots;
            }
            // Exactly one new cell shot on the board under fire, one the shooter did not know yet.
            int newShots = 0;
            for (int c = 0; c < 10; ++c)
                for (int r = 0; r < 10; ++r)
                    if (ShotAt(W, target, c, r) && !log.Shot[c][r]) {
                        EXPECT_FALSE(before[c][r]) << "shot at a known cell " << c << "," << r;
                        log.Shot[c][r] = true;
                        ++newShots;
                    }
            EXPECT_EQ(newShots, 1) << "tick " << tick;
            ++log.Shots;
            CheckBoard(target, log, reveal, true);
            if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) return log.Shots;
        }
        EXPECT_FALSE(W->Game->InBattle()) << "the game did not end";
        EXPECT_TRUE(W->Game->End().How == TEndHow::FleetSunk);
        EXPECT_LE(logs[0].Shots, 100);
        EXPECT_LE(logs[1].Shots, 100);
        const THrac* winner = W->CurrentPlayer()->Opponent;
        EXPECT_EQ(Messages(), QStringList{QStringLiteral(" Konec DEMO ukázky!!! Zvítězil ") + winner->Name});
        EXPECT_TRUE(W->NovaHra1->isEnabled());
        return logs[0].Shots + logs[1].Shots;
    }
};

class SoakGames : public SoakFixture, public ::testing::WithParamInterface<TCombination> {};

TEST_P(SoakGames, DemonstrationsEndWithAWinnerAndKeepTheBookkeeping) {
    const TCombination combination = GetParam();
    const int total = GamesToPlay();
    const std::vector<int> games = GamesOfCombination(
        combination.Index, total / 6 + (combination.Index < total % 6 ? 1 : 0), SampleToPlay());
    ASSERT_FALSE(games.empty()) << "no game to play";
    MakeDemonstration(combination.Corners, combination.Reveal);
    if (HasFatalFailure()) return;

    long shots = 0;
    for (const int game : games) {
        const uint64_t seed = 1000003ull * uint64_t(combination.Index + 1) + uint64_t(game);
        // The level may change between games; each one is played by every rule and reveal mode.
        const TComputerLevel level = TComputerLevel((game + combination.Index) % 3);
        W->Game->SetLevel(level);
        RandomSource().Seed(seed);
        shots += PlayDemonstration(combination.Reveal);
        ASSERT_FALSE(HasFailure()) << "game " << game << ", seed " << seed << ", level " << int(level);
        ASSERT_EQ(CellButtonsUnderClient(), 200);
    }
    RecordProperty("games", int(games.size()));
    RecordProperty("shots", int(shots));
    std::string played;
    if (SampleToPlay().Size != 0)
        for (const int game : games)
            played += (played.empty() ? " (" : ", ") + std::to_string(game);
    std::printf("[ soak     ] %d games%s, %ld shots\n", int(games.size()),
                played.empty() ? "" : (played + ")").c_str(), shots);
}

INSTANTIATE_TEST_SUITE_P(AllRules, SoakGames,
                         ::testing::Values(TCombination{false, rmNone, 0}, TCombination{false, rmMark, 1},
                                           TCombination{false, rmFull, 2}, TCombination{true, rmNone, 3},
                                           TCombination{true, rmMark, 4}, TCombination{true, rmFull, 5}),
                         CombinationName);

// New games in a row, abandoned after a varying number of shots or played out: each new game frees the
// last game's cell buttons and list nodes (a sanitizer build reports any leak when the process ends).
TEST_F(SoakFixture, NewGamesInARowKeepExactly200CellButtons) {
    MakeDemonstration(false, rmFull);
    if (HasFatalFailure()) return;
    for (int game = 0; game < 200; ++game) {
        RandomSource().Seed(uint64_t(game) + 77);
        ASSERT_TRUE(Run([&] { W->NovaHra1Click(W->NovaHra1); })) << "game " << game;
        ASSERT_TRUE(W->Game->InBattle());
        for (int tick = 0; tick < game && W->Game->InBattle(); ++tick)
            ASSERT_TRUE(Run([&] { W->Timer1Timer(); })) << "game " << game << ", tick " << tick;
        if (W->Game->InBattle()) {
            Answers.push_back(true);
            ASSERT_TRUE(Run([&] { W->Konec1Click(W->Konec1); }));
            ASSERT_FALSE(W->Game->InBattle());
        }
        ASSERT_EQ(CellButtonsUnderClient(), 200) << "game " << game;
    }
    EXPECT_EQ(CellButtonsAlive(), 200);
    for (const TShownBox& box : Boxes)
        EXPECT_NE(box.Kind, TMessageKind::Error) << box.Text.toStdString();
}

} // namespace
