// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/GameRules.h"
#include "model/ShipShape.h"
#include "tests/TestRules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

using TOffsets = std::vector<std::pair<int, int>>;

// A shape built from (column, row) pairs; entries past the cell count stay 0 as in every stored record.
TShipShape ShapeOf(const TOffsets& cells) {
    TShipShape shape;
    shape.CellCount = uint8_t(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        shape.ColOffsetData[i] = int8_t(cells[i].first);
        shape.RowOffsetData[i] = int8_t(cells[i].second);
    }
    return shape;
}

class GeometryTest : public ::testing::Test, protected TTestRules {
  protected:
    void SetUp() override { UseRule(false); }
};

TEST_F(GeometryTest, CellOnBoardAcceptsExactlyZeroToNine) {
    const struct {
        int Col, Row;
        bool OnBoard;
    } cases[] = {{0, 0, true},   {9, 9, true},   {9, 0, true},   {0, 9, true},   {-1, 0, false},
                 {0, -1, false}, {0, 10, false}, {10, 9, false}, {-7, 16, false}};
    for (const auto& c : cases)
        EXPECT_EQ(CellOnBoard(c.Col, c.Row), c.OnBoard) << c.Col << "," << c.Row;
}

TEST_F(GeometryTest, ShapeOnBoardRangesPerShapeInDefaultOrientation) {
    const struct {
        const char* Name;
        const TShipShape& Shape;
        int MinCol, MaxCol, MinRow, MaxRow;
    } cases[] = {
        {"PONORKA", PONORKA, 0, 9, 0, 9},
        {"TECKOVA", TECKOVA, 1, 8, 0, 8},
        {"KRIZKOVA", KRIZKOVA, 1, 8, 1, 8},
        {"VELKA", VELKA, 2, 7, 0, 8},
    };
    for (const auto& c : cases)
        // Reference cells well past the edges: offsets reach -7..16 and must simply fail.
        for (int col = -3; col <= 12; ++col)
            for (int row = -3; row <= 12; ++row) {
                bool expected = col >= c.MinCol && col <= c.MaxCol && row >= c.MinRow && row <= c.MaxRow;
                EXPECT_EQ(ShapeOnBoard(c.Shape, col, row), expected) << c.Name << " at " << col << "," << row;
            }
}

TEST_F(GeometryTest, ShapeWithoutCellsIsOnBoardAnywhere) {
    TShipShape empty;
    EXPECT_TRUE(ShapeOnBoard(empty, 0, 0));
    EXPECT_TRUE(ShapeOnBoard(empty, -5, 20));
}

TEST_F(GeometryTest, QuarterTurnsGiveTheKnownOrientations) {
    const struct {
        const char* Name;
        const TShipShape& Shape;
        int Turns;
        TOffsets Expected;
    } cases[] = {
        {"PONORKA", PONORKA, 0, {{0, 0}}},
        {"PONORKA", PONORKA, 1, {{0, 0}}},
        {"TECKOVA", TECKOVA, 0, {{0, 0}, {0, 1}, {-1, 0}, {1, 0}}},
        {"TECKOVA", TECKOVA, 1, {{0, 0}, {-1, 0}, {0, -1}, {0, 1}}},
        {"TECKOVA", TECKOVA, 2, {{0, 0}, {0, -1}, {1, 0}, {-1, 0}}},
        {"TECKOVA", TECKOVA, 3, {{0, 0}, {1, 0}, {0, 1}, {0, -1}}},
        {"KRIZKOVA", KRIZKOVA, 0, {{0, 0}, {0, 1}, {-1, 0}, {1, 0}, {0, -1}}},
        {"KRIZKOVA", KRIZKOVA, 1, {{0, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, 0}}},
        {"VELKA", VELKA, 0, {{0, 0}, {-1, 0}, {-1, 1}, {-2, 0}, {1, 0}, {1, 1}, {2, 0}}},
        {"VELKA", VELKA, 1, {{0, 0}, {0, -1}, {-1, -1}, {0, -2}, {0, 1}, {-1, 1}, {0, 2}}},
        {"VELKA", VELKA, 2, {{0, 0}, {1, 0}, {1, -1}, {2, 0}, {-1, 0}, {-1, -1}, {-2, 0}}},
        {"VELKA", VELKA, 3, {{0, 0}, {0, 1}, {1, 1}, {0, 2}, {0, -1}, {1, -1}, {0, -2}}},
    };
    for (const auto& c : cases) {
        TShipShape shape = c.Shape;
        for (int t = 0; t < c.Turns; ++t)
            RotateShape(shape);
        // Whole 15 bytes: the entries past the cell count must stay 0.
        EXPECT_EQ(shape, ShapeOf(c.Expected)) << c.Name << " after " << c.Turns << " turns";
    }
}

TEST_F(GeometryTest, FourTurnsGiveBackTheSameBytes) {
    for (int type = 0; type < ShipTypeCount; ++type) {
        TShipShape shape = StandardShape(type);
        for (int t = 0; t < 4; ++t)
            RotateShape(shape);
        EXPECT_EQ(std::memcmp(&shape, &StandardShape(type), sizeof(TShipShape)), 0) << "type " << type;
    }
}

TEST_F(GeometryTest, RotatedShapeOnBoardTestsTheTurnedCopyOnly) {
    TShipShape velka = VELKA;
    // Turned once VELKA needs rows -2..2: off the top edge, while the unturned ship lies on the board.
    EXPECT_FALSE(RotatedShapeOnBoard(velka, 5, 0));
    EXPECT_TRUE(ShapeOnBoard(velka, 5, 0));
    EXPECT_EQ(velka, VELKA);
    // The turned VELKA has its two side cells on the left (clockwise turn), so it needs column c-1.
    EXPECT_FALSE(RotatedShapeOnBoard(velka, 0, 5));
    EXPECT_TRUE(RotatedShapeOnBoard(velka, 9, 5));
    EXPECT_EQ(velka, VELKA);
}

TEST_F(GeometryTest, ZoneTablesAreSymmetricAndHoldTheShipCell) {
    const struct {
        const char* Name;
        const TZoneTable& Table;
        int Used;
    } cases[] = {{"SquareZone", SquareZone, 9}, {"PlusZone", PlusZone, 5}};
    for (const auto& c : cases) {
        bool hasOrigin = false;
        for (int j = 0; j < c.Used; ++j) {
            const TZoneOffset& o = c.Table[j];
            hasOrigin = hasOrigin || (o.Col == 0 && o.Row == 0);
            bool hasNegation = false;
            for (int m = 0; m < c.Used; ++m)
                hasNegation = hasNegation || (c.Table[m].Col == -o.Col && c.Table[m].Row == -o.Row);
            EXPECT_TRUE(hasNegation) << c.Name << " pair " << j + 1;
            // The square zone is the 3x3 block, the plus zone leaves out the diagonals.
            bool diagonal = o.Col != 0 && o.Row != 0;
            EXPECT_TRUE(std::abs(o.Col) <= 1 && std::abs(o.Row) <= 1) << c.Name << " pair " << j + 1;
            if (c.Used == 5) {
                EXPECT_FALSE(diagonal) << c.Name << " pair " << j + 1;
            }
            for (int m = 0; m < j; ++m)
                EXPECT_FALSE(c.Table[m].Col == o.Col && c.Table[m].Row == o.Row)
                    << c.Name << " repeats a pair";
        }
        EXPECT_TRUE(hasOrigin) << c.Name;
    }
}

// Reveals and the computer's tie-breaks walk the tables in their stored order, so the order itself
// is part of the game: (column, row), +1 the next column to the right or the next row down.
TEST_F(GeometryTest, ZoneTablesKeepTheirStoredOrder) {
    const struct {
        const char* Name;
        const TZoneTable& Table;
        std::vector<std::pair<int, int>> Order;
    } cases[] = {
        {"SquareZone",
         SquareZone,
         {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {0, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}},
        {"PlusZone", PlusZone, {{0, 1}, {-1, 0}, {0, 0}, {1, 0}, {0, -1}}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<int, int>> stored;
        for (size_t j = 0; j < c.Order.size(); ++j)
            stored.push_back({c.Table[j].Col, c.Table[j].Row});
        EXPECT_EQ(stored, c.Order) << c.Name;
    }
    // The active table is the square one from the start, in the same order, and so is the walk of a
    // submarine's zone.
    UseRule(false);
    std::vector<std::pair<int, int>> walked;
    ForEachZoneCell(Zone, PONORKA, 5, 5, [&](int col, int row) { walked.push_back({col - 5, row - 5}); });
    EXPECT_EQ(walked, cases[0].Order);
}

TEST_F(GeometryTest, TheRulesGiveTheZoneOfTheirCornerRuleAlone) {
    const struct {
        TGameRules Rules;
        const TZoneOffset* Table;
        int Count;
    } cases[] = {
        {{}, SquareZone, 9},
        {{true, rmNone, TComputerLevel::Strong}, PlusZone, 5},
        {{false, rmMark, TComputerLevel::Weak}, SquareZone, 9},
        {{true, rmFull, TComputerLevel::Normal}, PlusZone, 5},
    };
    for (const auto& c : cases) {
        const TZone zone = ZoneOf(c.Rules);
        EXPECT_EQ(zone.Offsets, c.Table) << c.Count;
        EXPECT_EQ(zone.Count, c.Count);
        EXPECT_EQ(zone.CornersMayTouch(), c.Rules.CornersMayTouch);
    }
}

TEST_F(GeometryTest, PlusRuleReadsOnlyTheFirstFivePairs) {
    Zone = ZoneFor(true);
    std::vector<std::pair<int, int>> seen;
    ForEachZoneCell(Zone, PONORKA, 5, 5, [&](int c, int r) { seen.push_back({c, r}); });
    // One ship cell times five pairs; the four filler pairs would add (5,5) four more times.
    const std::vector<std::pair<int, int>> expected = {{5, 6}, {4, 5}, {5, 5}, {6, 5}, {5, 4}};
    EXPECT_EQ(seen, expected);
}

// The one walk of a ship's cells: every place that lays a ship on a board goes through it, so its order,
// its stop, its cap on damaged counts and its report of cells off the board are what they all rely on.
TEST_F(GeometryTest, ShipCellWalkVisitsCellsInOrderAndCapsDamagedCounts) {
    const struct {
        const char* Name;
        TShipShape Shape;
        int Col, Row;
        TOffsets Visited; // every cell, on the board or not
        bool AllOnBoard;  // what the walk over cells on the board reports
    } cases[] = {
        {"VELKA in the middle", VELKA, 4, 4, {{4, 4}, {3, 4}, {3, 5}, {2, 4}, {5, 4}, {5, 5}, {6, 4}}, true},
        {"TECKOVA over the bottom edge", TECKOVA, 4, 9, {{4, 9}, {4, 10}, {3, 9}, {5, 9}}, false},
        {"KRIZKOVA over the left edge", KRIZKOVA, 0, 5, {{0, 5}, {0, 6}, {-1, 5}, {1, 5}, {0, 4}}, false},
        {"no cells", ShapeOf({}), 200, 200, {}, true},
        // A count past the stored offsets (a damaged file or a peer) walks the seven stored cells only.
        {"count 255",
         [] {
             TShipShape s = VELKA;
             s.CellCount = 255;
             return s;
         }(),
         4,
         4,
         {{4, 4}, {3, 4}, {3, 5}, {2, 4}, {5, 4}, {5, 5}, {6, 4}},
         true},
    };
    for (const auto& c : cases) {
        TOffsets all, onBoard, expectedOnBoard;
        EXPECT_TRUE(ForEachShipCell(c.Shape, c.Col, c.Row, [&](int col, int row) {
            all.push_back({col, row});
        }));
        EXPECT_EQ(all, c.Visited) << c.Name;
        const TPlacedShip ship{c.Shape, {uint8_t(c.Col), uint8_t(c.Row)}};
        const bool reported = ForEachShipCellOnBoard(c.Shape, c.Col, c.Row, [&](int col, int row) {
            onBoard.push_back({col, row});
        });
        EXPECT_EQ(reported, c.AllOnBoard) << c.Name;
        for (auto [col, row] : c.Visited)
            if (CellOnBoard(col, row)) expectedOnBoard.push_back({col, row});
        EXPECT_EQ(onBoard, expectedOnBoard) << c.Name;
        EXPECT_EQ(ShapeOnBoard(c.Shape, c.Col, c.Row), c.AllOnBoard) << c.Name;
        if (c.Col >= 10 || c.Row >= 10) continue;
        for (auto [col, row] : c.Visited)
            if (CellOnBoard(col, row)) {
                EXPECT_TRUE(ShipCovers(ship, {uint8_t(col), uint8_t(row)}))
                    << c.Name << " " << col << "," << row;
            }
    }
}

TEST_F(GeometryTest, ShipCellWalkStopsWhereTheCallSaysSo) {
    TOffsets seen;
    const bool finished = ForEachShipCell(VELKA, 4, 4, [&](int col, int row) {
        seen.push_back({col, row});
        return seen.size() < 3;
    });
    EXPECT_FALSE(finished);
    EXPECT_EQ(seen, (TOffsets{{4, 4}, {3, 4}, {3, 5}}));
    // A stop on the board is reported like a cell off it, and the cells after it are not visited.
    seen.clear();
    EXPECT_FALSE(ForEachShipCellOnBoard(TECKOVA, 4, 4, [&](int col, int row) {
        seen.push_back({col, row});
        return false;
    }));
    EXPECT_EQ(seen, (TOffsets{{4, 4}}));
    const TPlacedShip ship{KRIZKOVA, {4, 4}};
    EXPECT_TRUE(ShipCovers(ship, {4, 3}));
    EXPECT_FALSE(ShipCovers(ship, {3, 3}));
    EXPECT_FALSE(ShipCovers(ship, {5, 5}));
}

} // namespace
