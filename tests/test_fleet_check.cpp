// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FleetCheck.h"
#include "model/FleetRoom.h"

#include "layouts/Generator.h"
#include "model/GameRules.h"
#include "model/Random.h"
#include "placement/EditLayout.h"
#include "tests/ShapeOf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

namespace {

using TSlots = TPlacedShip[FleetShipCount];

// A whole fleet from the generator, slots in its order: VELKA 1, KRIZKOVA 2-3, TECKOVA 4-6, PONORKA 7-11.
void GeneratedSlots(uint64_t seed, bool corners, TSlots& fleet) {
    RandomSource().Seed(seed);
    TEditLayout layout;
    GenerateFleet(layout, ZoneFor(corners));
    std::memcpy(fleet, layout.PlacedShips, sizeof(TSlots));
}

bool Occupied(const TSlots& fleet, int col, int row, int except = -1) {
    for (int k = 0; k < FleetShipCount; ++k)
        if (k != except && ShipCovers(fleet[k], {uint8_t(col), uint8_t(row)})) return true;
    return false;
}

// Moves the last PONORKA to a free cell touching a cell of the VELKA at a side or, with diagonal, only
// at a corner (no other ship beside it at a side). False when the fleet offers no such cell.
bool MoveLastSubmarineBesideVelka(TSlots& fleet, bool diagonal) {
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r) {
            if (Occupied(fleet, c, r, 10)) continue;
            bool side = false, corner = false;
            for (int dc = -1; dc <= 1; ++dc)
                for (int dr = -1; dr <= 1; ++dr) {
                    if ((dc == 0 && dr == 0) || !CellOnBoard(c + dc, r + dr)) continue;
                    if (!Occupied(fleet, c + dc, r + dr, 10)) continue;
                    const bool velka = ShipCovers(fleet[0], {uint8_t(c + dc), uint8_t(r + dr)});
                    if (dc != 0 && dr != 0)
                        corner = corner || velka;
                    else
                        side = side || (diagonal || velka);
                }
            if (diagonal ? corner && !side : side) {
                fleet[10].Anchor = {uint8_t(c), uint8_t(r)};
                return true;
            }
        }
    return false;
}

struct TFleetCase {
    const char* Name;
    std::function<void(TSlots&)> Change;
    const char* WholeFleet;   // the text without partial fleets, empty when sound
    const char* PartialFleet; // the text with partial fleets allowed
};

class FleetCheckTest : public ::testing::Test {
  protected:
};

TEST_F(FleetCheckTest, NamesWhatIsWrongOrMissingUnderEitherRule) {
    const auto empty = [](std::vector<int> numbers) {
        return [numbers](TSlots& s) {
            for (int k : numbers)
                s[k - 1] = {};
        };
    };
    const TFleetCase cases[] = {
        {"WholeFleet", [](TSlots&) {}, "", ""},
        {"OneEmptySlot", empty({11}), "ve flotile chybí 1 ponorka", ""},
        {"TheVelkaAndTwoSubmarinesMissing", empty({1, 10, 11}), "ve flotile chybí 1 velká loď a 2 ponorky",
         ""},
        {"EverySlotEmpty", empty({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
         "ve flotile chybí 1 velká loď, 2 křížové lodě, 3 malé lodě a 5 ponorek", ""},
        {"TwoMalaMissing", empty({4, 6}), "ve flotile chybí 2 malé lodě", ""},
        {"SixthSubmarineForTheVelka", [](TSlots& s) { s[0].Shape = PONORKA; },
         "flotila má příliš mnoho ponorek (6 místo 5)", "flotila má příliš mnoho ponorek (6 místo 5)"},
        {"CellCountSix", [](TSlots& s) { s[0].Shape.CellCount = 6; },
         "loď č. 1 nemá tvar žádné lodě této hry", "loď č. 1 nemá tvar žádné lodě této hry"},
        {"CellCountPastTheStoredCells", [](TSlots& s) { s[1].Shape.CellCount = 200; },
         "loď č. 2 nemá tvar žádné lodě této hry", "loď č. 2 nemá tvar žádné lodě této hry"},
        {"FourCellsInALine",
         [](TSlots& s) {
             s[4].Shape = ShapeOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
         },
         "loď č. 5 nemá tvar žádné lodě této hry", "loď č. 5 nemá tvar žádné lodě této hry"},
        {"SubmarineOffTheBoard",
         [](TSlots& s) {
             s[7].Anchor = {10, 3};
         },
         "loď č. 8 leží mimo hrací plochu", "loď č. 8 leží mimo hrací plochu"},
        {"TwoSubmarinesOnOneCell", [](TSlots& s) { s[10].Anchor = s[9].Anchor; },
         "lodě č. 10 a 11 se překrývají", "lodě č. 10 a 11 se překrývají"},
        {"SubmarineBesideTheVelka", [](TSlots& s) { ASSERT_TRUE(MoveLastSubmarineBesideVelka(s, false)); },
         "lodě č. 1 a 11 se dotýkají bokem", "lodě č. 1 a 11 se dotýkají bokem"},
    };
    for (bool corners : {false, true}) {
        TSlots generated;
        GeneratedSlots(corners ? 11 : 12, corners, generated);
        for (const TFleetCase& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (corners ? ", corners allowed" : ", no contact"));
            TSlots fleet;
            std::memcpy(fleet, generated, sizeof(TSlots));
            c.Change(fleet);
            EXPECT_EQ(FleetProblem(fleet, {corners, false}).toStdString(), c.WholeFleet);
            EXPECT_EQ(FleetProblem(fleet, {corners, true}).toStdString(), c.PartialFleet);
        }
    }
}

TEST_F(FleetCheckTest, CornerContactIsRefusedOnlyWhereTheRuleForbidsIt) {
    // Fleets laid without contact leave room for a submarine at a corner of the VELKA.
    int tried = 0;
    for (uint64_t seed = 1; seed <= 20 && tried < 3; ++seed) {
        TSlots fleet;
        GeneratedSlots(seed, false, fleet);
        if (!MoveLastSubmarineBesideVelka(fleet, true)) continue;
        ++tried;
        SCOPED_TRACE(seed);
        EXPECT_EQ(FleetProblem(fleet, {true, false}).toStdString(), "");
        const QString text = FleetProblem(fleet, {false, false});
        EXPECT_TRUE(text.endsWith(QStringLiteral(" a 11 se dotýkají rohy, což pravidla této hry nedovolují")))
            << qPrintable(text);
    }
    EXPECT_EQ(tried, 3);
}

TEST_F(FleetCheckTest, ShipFormsAreTheFourShapesTurnedAndMovedAnywhere) {
    for (int type = 0; type < ShipTypeCount; ++type) {
        TShipShape shape = StandardShape(type);
        for (int turn = 0; turn < 4; ++turn, RotateShape(shape)) {
            std::vector<std::pair<int, int>> cells;
            ForEachShipCell(shape, 20 + turn, -5, [&](int col, int row) { cells.push_back({col, row}); });
            std::reverse(cells.begin(), cells.end());
            EXPECT_TRUE(HasShipForm(cells)) << "type " << type << ", turn " << turn;
        }
    }
    using TCells = std::vector<std::pair<int, int>>;
    const TCells notShips[] = {
        {},
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}},                                 // four in a line
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}},                                 // a square
        {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, 2}},                         // a T, not a cross
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {4, 1}},         // the VELKA's feet apart
        {{0, 0}, {0, 0}, {1, 0}, {-1, 0}},                                // a cell twice
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {1, 1}, {3, 1}, {2, 1}}, // eight cells
    };
    for (const TCells& cells : notShips)
        EXPECT_FALSE(HasShipForm(cells)) << cells.size() << " cells";
}

// Boards drawn as rows from row 1: '.' unknown, 'o' water, 'X' a hit on a ship afloat, '#' a sunk ship's
// cell (each '#' a submarine of its own); rows not drawn are water.
struct TRoomCase {
    const char* Name;
    std::vector<std::string> Rows;
    int Afloat[ShipTypeCount]; // ponorka, malá, křížová, velká
    TRoom WithoutCorners, WithCorners;
};

TRoom RoomOf(const TRoomCase& c, bool corners, int budget = FleetRoomBudget) {
    int8_t board[10][10];
    std::vector<std::vector<TCellPos>> sunk;
    for (int r = 0; r < 10; ++r)
        for (int col = 0; col < 10; ++col) {
            const char mark = r < int(c.Rows.size()) ? c.Rows[r][col] : 'o';
            board[col][r] = mark == '.' ? anUnknown : mark == 'X' ? anHit : mark == '#' ? anSunk : anMiss;
            if (mark == '#') sunk.push_back({{uint8_t(col), uint8_t(r)}});
        }
    return FleetRoom(board, sunk, c.Afloat, corners, budget);
}

TEST(FleetRoom, FindsRoomOnlyWhereTheShipsAfloatCanLie) {
    using enum TRoom;
    const std::vector<std::string> open(10, "..........");
    const TRoomCase cases[] = {
        {"the whole fleet on an empty board", open, {5, 3, 2, 1}, Fits, Fits},
        {"a VELKA in its own shape", {".....ooooo", "o.o.oooooo"}, {0, 0, 0, 1}, Fits, Fits},
        // Seven cells, as many as the VELKA has, but not in its shape: counting alone would pass.
        {"seven cells of another shape", {"......oooo", "o.oooooooo"}, {0, 0, 0, 1}, NoRoom, NoRoom},
        {"two submarines on two cells corner to corner",
         {".ooooooooo", "o.oooooooo"},
         {2, 0, 0, 0},
         NoRoom,
         Fits},
        {"two submarines on two cells side by side", {"..oooooooo"}, {2, 0, 0, 0}, NoRoom, NoRoom},
        // A ship hit on every cell would have sunk.
        {"a hit that only a submarine could hold", {"X.oooooooo"}, {1, 0, 0, 0}, NoRoom, NoRoom},
        {"a hit the MALÁ can hold", {"X..ooooooo", "o.oooooooo"}, {0, 1, 0, 0}, Fits, Fits},
        // The hits side by side are one MALÁ's (two ships there would touch): no room for the second.
        {"hits side by side and a second MALÁ", {"XX.ooooooo", "..oooooooo"}, {0, 2, 0, 0}, NoRoom, NoRoom},
        {"sunk submarines corner to corner", {"#ooooooooo", "o#oooooooo"}, {0, 0, 0, 0}, NoRoom, Fits},
        {"a submarine afloat beside a sunk one", {"#.oooooooo"}, {1, 0, 0, 0}, NoRoom, NoRoom},
        {"a submarine afloat at a sunk one's corner",
         {"#ooooooooo", "o.oooooooo"},
         {1, 0, 0, 0},
         NoRoom,
         Fits},
        {"a hit left over when nothing floats", {"X.oooooooo"}, {0, 0, 0, 0}, NoRoom, NoRoom},
    };
    for (const TRoomCase& c : cases) {
        EXPECT_EQ(RoomOf(c, false), c.WithoutCorners) << c.Name << ", no contact";
        EXPECT_EQ(RoomOf(c, true), c.WithCorners) << c.Name << ", corners touch";
    }
    // A search cut short proves nothing: the board where counting alone cannot decide is not a lie.
    EXPECT_EQ(RoomOf(cases[2], false, 0), NotProven);
    EXPECT_EQ(RoomOf(cases[0], true, 0), NotProven);
}

} // namespace
