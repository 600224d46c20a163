// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/GameRules.h"
#include "model/ShipShape.h"
#include "placement/EditLayout.h"
#include "tests/TestRules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using TGrid = std::vector<std::string>;

// ZoneCounts drawn row by row (row 1 on top), one character per column A..J; '.' for 0.
TGrid ZoneGrid(const TEditLayout& layout) {
    TGrid grid(10, std::string(10, '.'));
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r) {
            int n = layout.ZoneCounts[c][r];
            if (n != 0) grid[r][c] = (n >= 0 && n <= 9) ? char('0' + n) : '?';
        }
    return grid;
}

std::string Show(const TGrid& grid) {
    std::string text = "\n";
    for (const auto& row : grid)
        text += row + "\n";
    return text;
}

// An empty grid with the given top rows; the rest is water.
TGrid GridOf(TGrid top) {
    top.resize(10, std::string(10, '.'));
    return top;
}

class EditLayoutTest : public ::testing::Test, protected TTestRules {
  protected:
    void SetUp() override { UseRule(false); }

    void Place(const TShipShape& shape, int col, int row) {
        ASSERT_TRUE(ShapeFits(Layout, shape, col, row)) << "at " << col << "," << row;
        PlaceShip(Layout, Zone, shape, {uint8_t(col), uint8_t(row)});
    }
};

struct TZoneCase {
    const char* Name;
    bool CornersMayTouch;
    const TShipShape* Shape;
    int Col, Row;
    TGrid Expected;
};

TEST_F(EditLayoutTest, ZoneCountsOfOneShip) {
    const TZoneCase cases[] = {
        {"PONORKA at A1, square rule", false, &PONORKA, 0, 0, GridOf({"11........", "11........"})},
        {"PONORKA at A1, plus rule", true, &PONORKA, 0, 0, GridOf({"11........", "1........."})},
        {"KRIZKOVA at (5,5), square rule", false, &KRIZKOVA, 5, 5,
         GridOf({"..........", "..........", "..........", "....111...", "...13431..", "...14541..",
                 "...13431..", "....111..."})},
        {"VELKA at (2,0), square rule", false, &VELKA, 2, 0,
         GridOf({"345431....", "345431....", "11211....."})},
        {"VELKA at (2,0), plus rule", true, &VELKA, 2, 0, GridOf({"243421....", "22322.....", ".1.1......"})},
    };
    for (const auto& c : cases) {
        UseRule(c.CornersMayTouch);
        Place(*c.Shape, c.Col, c.Row);
        EXPECT_EQ(ZoneGrid(Layout), c.Expected) << c.Name << Show(ZoneGrid(Layout));
        EXPECT_EQ(Layout.PlacedCount, 1) << c.Name;
        EXPECT_EQ(Layout.Slot(1), (TPlacedShip{*c.Shape, {uint8_t(c.Col), uint8_t(c.Row)}})) << c.Name;
    }
}

TEST_F(EditLayoutTest, SecondSubmarineBesideTheFirstFollowsTheRule) {
    const struct {
        bool CornersMayTouch;
        int Col, Row;
        bool Fits;
    } cases[] = {
        {false, 2, 0, true}, {false, 0, 2, true}, {false, 1, 1, false}, {false, 1, 0, false},
        {true, 1, 1, true},  {true, 1, 0, false}, {true, 0, 1, false},  {true, 0, 0, false},
    };
    for (const auto& c : cases) {
        UseRule(c.CornersMayTouch);
        Place(PONORKA, 0, 0);
        EXPECT_EQ(ShapeFits(Layout, PONORKA, c.Col, c.Row), c.Fits)
            << (c.CornersMayTouch ? "plus" : "square") << " rule at " << c.Col << "," << c.Row;
    }
}

TEST_F(EditLayoutTest, PlaceCountsTypesAndDropsTheHeldShip) {
    Layout.ShipHeld = true;
    Place(VELKA, 2, 0);
    EXPECT_FALSE(Layout.ShipHeld);
    TShipShape turned = TECKOVA;
    RotateShape(turned);
    Place(turned, 8, 5);
    Place(PONORKA, 9, 9);
    Place(KRIZKOVA, 4, 5);

    EXPECT_EQ(Layout.PlacedCount, 4);
    const uint8_t perType[ShipTypeCount] = {1, 1, 1, 1};
    EXPECT_EQ(std::memcmp(Layout.PlacedPerType, perType, sizeof perType), 0);
    // Slots follow the order of placing and keep the orientation the ship had.
    EXPECT_EQ(Layout.Slot(2), (TPlacedShip{turned, {8, 5}}));
    EXPECT_EQ(Layout.Slot(3), (TPlacedShip{PONORKA, {9, 9}}));
}

class EditLayoutRuleTest : public EditLayoutTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EditLayoutRuleTest, PlaceThenRemoveRestoresCountsButKeepsTheSlotBytes) {
    Zone = ZoneFor(GetParam());
    Place(VELKA, 2, 0);
    TEditLayout before = Layout;

    Place(KRIZKOVA, 5, 5);
    RemoveShip(Layout, Zone, KRIZKOVA, {5, 5});

    EXPECT_EQ(std::memcmp(Layout.ZoneCounts, before.ZoneCounts, sizeof before.ZoneCounts), 0)
        << Show(ZoneGrid(Layout));
    EXPECT_EQ(Layout.PlacedCount, before.PlacedCount);
    EXPECT_EQ(std::memcmp(Layout.PlacedPerType, before.PlacedPerType, sizeof before.PlacedPerType), 0);
    EXPECT_EQ(Layout.Slot(2), (TPlacedShip{KRIZKOVA, {5, 5}}));
    // The removed ship's cells are free again, for a ship of another shape too.
    EXPECT_TRUE(ShapeFits(Layout, KRIZKOVA, 5, 5));
    EXPECT_TRUE(ShapeFits(Layout, TECKOVA, 5, 5));
}

TEST_P(EditLayoutRuleTest, RemoveAtTheEdgeSkipsTheSameCellsAsPlace) {
    Zone = ZoneFor(GetParam());
    TShipShape turned = VELKA;
    RotateShape(turned);
    const TCellPos corners[] = {{9, 2}, {1, 7}};
    for (TCellPos cell : corners) {
        Place(turned, cell.Col, cell.Row);
        RemoveShip(Layout, Zone, turned, cell);
    }
    EXPECT_EQ(ZoneGrid(Layout), GridOf({})) << Show(ZoneGrid(Layout));
    EXPECT_EQ(Layout.PlacedCount, 0);
}

INSTANTIATE_TEST_SUITE_P(EditLayoutRules, EditLayoutRuleTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "PlusRule" : "SquareRule"; });

TEST_F(EditLayoutTest, ShapeFitsIsFalseOffTheBoardWithoutLookingAtTheCounts) {
    // Off-board cells would index outside ZoneCounts; a sanitizer build (FLOTIX_SANITIZE) reports such a
    // read.
    TShipShape up = VELKA; // turned twice: its side cells lie above the row of five
    RotateShape(up);
    RotateShape(up);
    const struct {
        const TShipShape* Shape;
        int Col, Row;
    } cases[] = {{&VELKA, 1, 5}, {&VELKA, 8, 5},    {&VELKA, 5, 9},
                 {&up, 5, 0},    {&KRIZKOVA, 5, 0}, {&PONORKA, 10, 3}};
    for (int fill : {0, 1})
        for (const auto& c : cases) {
            std::memset(Layout.ZoneCounts, fill, sizeof Layout.ZoneCounts);
            EXPECT_FALSE(ShapeFits(Layout, *c.Shape, c.Col, c.Row))
                << c.Col << "," << c.Row << " counts " << fill;
        }
}

TEST_F(EditLayoutTest, ShapeFitsLooksAtEveryShipCell) {
    // One occupied count under any single cell of the VELKA at (4,4) must refuse it.
    for (int i = 1; i <= VELKA.CellCount; ++i) {
        ClearEditLayout(Layout);
        Layout.ZoneCounts[4 + VELKA.ColOffset(i)][4 + VELKA.RowOffset(i)] = 1;
        EXPECT_FALSE(ShapeFits(Layout, VELKA, 4, 4)) << "cell " << i;
    }
    ClearEditLayout(Layout);
    EXPECT_TRUE(ShapeFits(Layout, VELKA, 4, 4));
}

TEST_F(EditLayoutTest, ClearEditLayoutKeepsSlotsAndHeldShip) {
    Place(VELKA, 2, 0);
    Layout.ShipHeld = true;
    ClearEditLayout(Layout);
    EXPECT_EQ(ZoneGrid(Layout), GridOf({}));
    EXPECT_EQ(Layout.PlacedCount, 0);
    EXPECT_EQ(Layout.PlacedPerType[stVelka], 0);
    EXPECT_EQ(Layout.Slot(1), (TPlacedShip{VELKA, {2, 0}}));
    EXPECT_TRUE(Layout.ShipHeld);
}

TEST_F(EditLayoutTest, TakeShipBackMovesTheLastSlotIntoTheGap) {
    TShipShape standing = TECKOVA; // a column of three with the fourth cell on the left
    RotateShape(standing);
    // A whole fleet under the square rule; the VELKA goes last, into slot 11.
    const struct {
        const TShipShape* Shape;
        TCellPos Cell;
    } fleet[] = {{&PONORKA, {5, 7}}, {&PONORKA, {7, 7}},  {&TECKOVA, {5, 4}}, {&PONORKA, {9, 8}},
                 {&PONORKA, {0, 9}}, {&standing, {9, 5}}, {&PONORKA, {5, 9}}, {&KRIZKOVA, {7, 1}},
                 {&TECKOVA, {2, 7}}, {&KRIZKOVA, {1, 4}}, {&VELKA, {2, 0}}};
    for (const auto& ship : fleet)
        Place(*ship.Shape, ship.Cell.Col, ship.Cell.Row);
    ASSERT_EQ(Layout.PlacedCount, 11);
    const TPlacedShip third = Layout.Slot(3);
    const TPlacedShip last = Layout.Slot(11);

    TPlacedShip taken;
    // Any cell of the ship picks it up, not just its reference cell: (4,4) is the T ship's left arm.
    ASSERT_TRUE(TakeShipBack(Layout, Zone, {4, 4}, taken));

    EXPECT_EQ(taken, third);
    EXPECT_EQ(Layout.Slot(3), last);
    EXPECT_EQ(Layout.Slot(11), last); // the old last slot is beyond PlacedCount now, its bytes stay
    EXPECT_EQ(Layout.PlacedCount, 10);
    const uint8_t perType[ShipTypeCount] = {5, 2, 2, 1};
    EXPECT_EQ(std::memcmp(Layout.PlacedPerType, perType, sizeof perType), 0);
    EXPECT_FALSE(ShipAtCell(Layout, {4, 4}));
    EXPECT_TRUE(ShapeFits(Layout, TECKOVA, 5, 4));
    // The moved ship is still found through its new slot.
    EXPECT_TRUE(ShipAtCell(Layout, {0, 0}));
}

TEST_F(EditLayoutTest, TakeShipBackOnWaterChangesNothing) {
    Place(KRIZKOVA, 5, 5);
    TEditLayout before = Layout;
    TPlacedShip taken{};
    EXPECT_FALSE(TakeShipBack(Layout, Zone, {4, 4}, taken)); // diagonal to the cross: zone, not ship
    EXPECT_FALSE(ShipAtCell(Layout, {4, 4}));
    EXPECT_EQ(std::memcmp(&Layout, &before, sizeof before), 0);
}

} // namespace
