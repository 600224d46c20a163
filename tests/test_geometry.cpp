// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/GameGlobals.h"
#include "model/ShipShape.h"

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

class GeometryTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetCoreState(); }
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
    ResetCoreState();
    std::vector<std::pair<int, int>> walked;
    ForEachZoneCell(PONORKA, 5, 5, [&](int col, int row) { walked.push_back({col - 5, row - 5}); });
    EXPECT_EQ(walked, cases[0].Order);
}

TEST_F(GeometryTest, SetCornerTouchRuleCopiesWholeTables) {
    SetCornerTouchRule(true);
    EXPECT_EQ(ZoneOffsetCount, 5);
    EXPECT_TRUE(CornerTouchActive());
    EXPECT_EQ(std::memcmp(ZoneOffsets, PlusZone, sizeof(TZoneTable)), 0);

    SetCornerTouchRule(false);
    EXPECT_EQ(ZoneOffsetCount, 9);
    EXPECT_FALSE(CornerTouchActive());
    EXPECT_EQ(std::memcmp(ZoneOffsets, SquareZone, sizeof(TZoneTable)), 0);
}

TEST_F(GeometryTest, PlusRuleReadsOnlyTheFirstFivePairs) {
    SetCornerTouchRule(true);
    std::vector<std::pair<int, int>> seen;
    ForEachZoneCell(PONORKA, 5, 5, [&](int c, int r) { seen.push_back({c, r}); });
    // One ship cell times five pairs; the four filler pairs would add (5,5) four more times.
    const std::vector<std::pair<int, int>> expected = {{5, 6}, {4, 5}, {5, 5}, {6, 5}, {5, 4}};
    EXPECT_EQ(seen, expected);
}

} // namespace
