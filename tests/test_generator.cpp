// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "layouts/CellList.h"
#include "layouts/Generator.h"
#include "model/Abort.h"
#include "model/GameRules.h"
#include "model/Random.h"
#include "placement/EditLayout.h"
#include "tests/TestRules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

namespace {

using TCells = std::vector<std::pair<int, int>>;

TCells CellsOf(const TPlacedShip& ship) {
    TCells cells;
    for (int i = 1; i <= ship.Shape.CellCount; ++i)
        cells.push_back(
            {ship.Anchor.Col + ship.Shape.ColOffset(i), ship.Anchor.Row + ship.Shape.RowOffset(i)});
    return cells;
}

// Number of quarter turns (0..3) that bring the type's base shape to this one, or -1 for none.
int TurnsFromBase(const TShipShape& shape, int type) {
    TShipShape turned = StandardShape(type);
    for (int t = 0; t < 4; ++t) {
        if (turned == shape) return t;
        RotateShape(turned);
    }
    return -1;
}

TShipShape Turned(const TShipShape& shape, int turns) {
    TShipShape turned = shape;
    for (int t = 0; t < turns; ++t)
        RotateShape(turned);
    return turned;
}

class GeneratorTest : public ::testing::Test, protected TTestRules {
  protected:
    // Every cell blocked except the given ones.
    void FreeOnly(const TCells& free) {
        ClearEditLayout(Layout);
        std::memset(Layout.ZoneCounts, 1, sizeof Layout.ZoneCounts);
        for (auto [c, r] : free)
            Layout.ZoneCounts[c][r] = 0;
    }

    // ZoneCounts rebuilt from slots 1..PlacedCount under the test's rule, on top of the counts the
    // layout started with (none for a whole fleet).
    void ExpectZonesMatchShips(const int8_t (*start)[10] = nullptr) {
        int8_t expected[10][10] = {};
        if (start) std::memcpy(expected, start, sizeof expected);
        for (int k = 1; k <= Layout.PlacedCount; ++k) {
            const TPlacedShip& ship = Layout.Slot(k);
            ForEachZoneCell(Zone, ship.Shape, ship.Anchor.Col, ship.Anchor.Row,
                            [&](int c, int r) { ++expected[c][r]; });
        }
        EXPECT_EQ(std::memcmp(expected, Layout.ZoneCounts, sizeof expected), 0);
    }
};

TEST_F(GeneratorTest, FillShipStackGivesTheBiggestShipFirst) {
    TFleetGenerator generator(Layout, Zone);
    generator.FillShipStack();
    const int expectedTypes[] = {stVelka,   stKrizkova, stKrizkova, stTeckova, stTeckova, stTeckova,
                                 stPonorka, stPonorka,  stPonorka,  stPonorka, stPonorka};
    for (int type : expectedTypes) {
        ASSERT_FALSE(generator.ShipStackEmpty());
        TShipShape shape;
        generator.PopShip(shape);
        EXPECT_EQ(shape, StandardShape(type));
    }
    EXPECT_TRUE(generator.ShipStackEmpty());
}

TEST_F(GeneratorTest, PopShipOnAnEmptyStackAborts) {
    TFleetGenerator generator(Layout, Zone);
    TShipShape shape;
    try {
        generator.PopShip(shape);
        FAIL() << "no abort";
    } catch (const EAbort& e) {
        EXPECT_STREQ(e.what(), "Zasobnik je prazdny");
    }
}

TEST_F(GeneratorTest, FleetFillsTheSlotsBiggestFirst) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        RandomSource().Seed(seed);
        Zone = ZoneFor(seed % 2 == 0);
        Layout.ShipHeld = true;
        GenerateFleet(Layout, Zone);

        EXPECT_FALSE(Layout.ShipHeld);
        ASSERT_EQ(Layout.PlacedCount, 11) << "seed " << seed;
        const uint8_t perType[ShipTypeCount] = {5, 3, 2, 1};
        EXPECT_EQ(std::memcmp(Layout.PlacedPerType, perType, sizeof perType), 0) << "seed " << seed;
        const int slotType[12] = {-1,        stVelka,   stKrizkova, stKrizkova, stTeckova, stTeckova,
                                  stTeckova, stPonorka, stPonorka,  stPonorka,  stPonorka, stPonorka};
        for (int k = 1; k <= 11; ++k) {
            const TPlacedShip& ship = Layout.Slot(k);
            // Each slot holds its type's shape in one of its four orientations, wholly on the board.
            EXPECT_GE(TurnsFromBase(ship.Shape, slotType[k]), 0) << "seed " << seed << " slot " << k;
            EXPECT_TRUE(ShapeOnBoard(ship.Shape, ship.Anchor.Col, ship.Anchor.Row)) << "seed " << seed;
        }
    }
}

struct TContactCount {
    int Edge = 0;   // cells shared or side by side
    int Corner = 0; // diagonal neighbours only
};

TContactCount Contacts(const TEditLayout& layout) {
    TContactCount n;
    for (int a = 1; a <= layout.PlacedCount; ++a)
        for (int b = a + 1; b <= layout.PlacedCount; ++b)
            for (auto [ca, ra] : CellsOf(layout.Slot(a)))
                for (auto [cb, rb] : CellsOf(layout.Slot(b))) {
                    int dc = std::abs(ca - cb), dr = std::abs(ra - rb);
                    if (dc + dr <= 1)
                        ++n.Edge;
                    else if (dc == 1 && dr == 1)
                        ++n.Corner;
                }
    return n;
}

TEST_F(GeneratorTest, SquareRuleFleetsNeverTouch) {
    Zone = ZoneFor(false);
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        RandomSource().Seed(seed);
        GenerateFleet(Layout, Zone);
        TContactCount n = Contacts(Layout);
        ASSERT_EQ(n.Edge, 0) << "seed " << seed;
        ASSERT_EQ(n.Corner, 0) << "seed " << seed;
        ExpectZonesMatchShips();
    }
}

TEST_F(GeneratorTest, PlusRuleFleetsTouchAtCornersOnly) {
    Zone = ZoneFor(true);
    int fleetsWithCornerContact = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        RandomSource().Seed(seed);
        GenerateFleet(Layout, Zone);
        TContactCount n = Contacts(Layout);
        ASSERT_EQ(n.Edge, 0) << "seed " << seed;
        if (n.Corner > 0) ++fleetsWithCornerContact;
        ExpectZonesMatchShips();
    }
    // With 34 cells packed under the looser rule diagonal contact is the common case; a generator
    // that kept the square zone would never produce it.
    EXPECT_GT(fleetsWithCornerContact, 150);
}

TEST_F(GeneratorTest, SameSeedSameFleet) {
    RandomSource().Seed(42);
    GenerateFleet(Layout, Zone);
    TEditLayout first = Layout;
    RandomSource().Seed(43);
    GenerateFleet(Layout, Zone);
    EXPECT_NE(std::memcmp(&first, &Layout, sizeof first), 0);
    RandomSource().Seed(42);
    GenerateFleet(Layout, Zone);
    EXPECT_EQ(std::memcmp(&first, &Layout, sizeof first), 0);
}

TEST_F(GeneratorTest, NewFleetReplacesTheWholeLayout) {
    PlaceShip(Layout, Zone, VELKA, {5, 5});
    PlaceShip(Layout, Zone, PONORKA, {0, 0});
    Layout.ShipHeld = true;
    RandomSource().Seed(3);
    GenerateFleet(Layout, Zone);
    EXPECT_EQ(Layout.PlacedCount, 11);
    EXPECT_FALSE(Layout.ShipHeld);
    ExpectZonesMatchShips();
}

TEST_F(GeneratorTest, EveryStartingOrientationOccurs) {
    int velkaTurns[4] = {}, teckovaTurns[4] = {};
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        RandomSource().Seed(seed);
        GenerateFleet(Layout, Zone);
        ++velkaTurns[TurnsFromBase(Layout.Slot(1).Shape, stVelka)];
        for (int k = 4; k <= 6; ++k)
            ++teckovaTurns[TurnsFromBase(Layout.Slot(k).Shape, stTeckova)];
    }
    // About 100 and 300 expected per orientation; the bounds only catch a fixed or missing one.
    for (int t = 0; t < 4; ++t) {
        EXPECT_GT(velkaTurns[t], 50) << "VELKA turned " << t;
        EXPECT_GT(teckovaTurns[t], 150) << "TECKOVA turned " << t;
    }
}

// A single VELKA whose only free cells are exactly one orientation at one anchor: the search must
// try every cell and every orientation to find it, whatever it draws first.
TEST_F(GeneratorTest, SearchFindsTheOnlyPosition) {
    for (int turns = 0; turns < 4; ++turns) {
        const TShipShape shape = Turned(VELKA, turns);
        const TPlacedShip only{shape, {4, 4}};
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            RandomSource().Seed(seed);
            FreeOnly(CellsOf(only));
            TFleetGenerator generator(Layout, Zone);
            generator.PushShip(VELKA);
            generator.PlaceRemainingShips();
            ASSERT_TRUE(generator.Done()) << "turns " << turns << " seed " << seed;
            EXPECT_TRUE(generator.ShipStackEmpty());
            EXPECT_EQ(Layout.PlacedCount, 1);
            EXPECT_EQ(Layout.Slot(1), only) << "turns " << turns << " seed " << seed;
        }
    }
}

TEST_F(GeneratorTest, FailedSearchLeavesLayoutAndStackAsTheyWere) {
    // Six free cells in a row: no VELKA fits anywhere. Over several seeds, so that the starting
    // orientation the ship is pushed back in differs from its base one and from seed to seed.
    std::set<int> startingTurns;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        UseRule(false);
        FreeOnly({{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}});
        int8_t before[10][10];
        std::memcpy(before, Layout.ZoneCounts, sizeof before);
        // The level's first draw picks the starting orientation: r + 1 quarter turns from the base.
        RandomSource().Seed(seed);
        const int expectedTurns = (Random(4) + 1) % 4;
        startingTurns.insert(expectedTurns);
        RandomSource().Seed(seed);
        TFleetGenerator generator(Layout, Zone);
        generator.PushShip(VELKA);

        generator.PlaceRemainingShips();

        EXPECT_FALSE(generator.Done());
        EXPECT_EQ(Layout.PlacedCount, 0);
        EXPECT_EQ(std::memcmp(before, Layout.ZoneCounts, sizeof before), 0);
        ASSERT_FALSE(generator.ShipStackEmpty());
        TShipShape back;
        generator.PopShip(back);
        EXPECT_EQ(TurnsFromBase(back, stVelka), expectedTurns) << "pushed back in its starting orientation";
        EXPECT_TRUE(generator.ShipStackEmpty());
    }
    EXPECT_EQ(startingTurns.size(), 4u) << "the seeds should meet every starting orientation";
}

// A 7 x 2 strip: the VELKA fits with its middle in column 2, 3 or 4, but only the outer two leave
// room for a submarine. Whenever the search meets column 3 first it has to back up.
TEST_F(GeneratorTest, SearchBacksUpWhenALaterShipCannotFit) {
    TCells strip;
    for (int c = 0; c <= 6; ++c)
        strip.insert(strip.end(), {{c, 0}, {c, 1}});
    std::set<int> velkaColumns;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        RandomSource().Seed(seed);
        FreeOnly(strip);
        int8_t start[10][10];
        std::memcpy(start, Layout.ZoneCounts, sizeof start);
        TFleetGenerator generator(Layout, Zone);
        generator.PushShip(PONORKA);
        generator.PushShip(VELKA);
        generator.PlaceRemainingShips();
        ASSERT_TRUE(generator.Done()) << "seed " << seed;
        ASSERT_EQ(Layout.PlacedCount, 2);
        velkaColumns.insert(Layout.Slot(1).Anchor.Col);
        EXPECT_EQ(Contacts(Layout).Edge + Contacts(Layout).Corner, 0) << "seed " << seed;
        ExpectZonesMatchShips(start);
    }
    EXPECT_EQ(velkaColumns, (std::set<int>{2, 4}));
}

class CellListTest : public ::testing::Test {
  protected:
    TCellList List;
    int Count = -1;
};

TEST_F(CellListTest, ZeroMapListsAllCellsColumnByColumn) {
    const int8_t signedMap[10][10] = {};
    const uint8_t unsignedMap[10][10] = {};
    for (int overload = 0; overload < 2; ++overload) {
        if (overload == 0)
            ListFreeCells(signedMap, List, Count);
        else
            ListFreeCells(unsignedMap, List, Count);
        ASSERT_EQ(Count, 100);
        for (int i = 1; i <= 100; ++i)
            EXPECT_EQ(List[i], (TCellPos{uint8_t((i - 1) / 10), uint8_t((i - 1) % 10)})) << "entry " << i;
    }
}

TEST_F(CellListTest, OnlyZeroBytesAreFree) {
    int8_t zones[10][10];
    std::memset(zones, 1, sizeof zones);
    ListFreeCells(zones, List, Count);
    EXPECT_EQ(Count, 0);

    // Negative counts and 0xFF marks are not free; the map is [column][row].
    zones[7][2] = 0;
    zones[1][8] = 0;
    zones[1][9] = -1;
    ListFreeCells(zones, List, Count);
    ASSERT_EQ(Count, 2);
    EXPECT_EQ(List[1], (TCellPos{1, 8}));
    EXPECT_EQ(List[2], (TCellPos{7, 2}));

    uint8_t known[10][10];
    std::memset(known, 0xFF, sizeof known);
    known[9][9] = 0;
    ListFreeCells(known, List, Count);
    ASSERT_EQ(Count, 1);
    EXPECT_EQ(List[1], (TCellPos{9, 9}));
}

TEST_F(CellListTest, DrawingTheOnlyCellEmptiesTheList) {
    List[1] = {3, 6};
    Count = 1;
    EXPECT_EQ(DrawRandomCell(List, Count), (TCellPos{3, 6}));
    EXPECT_EQ(Count, 0);
}

TEST_F(CellListTest, DrawingFromAnEmptyListAborts) {
    Count = 0;
    try {
        DrawRandomCell(List, Count);
        FAIL() << "no abort";
    } catch (const EAbort& e) {
        EXPECT_STREQ(e.what(), "!!!");
    }
    EXPECT_EQ(Count, 0);
}

TEST_F(CellListTest, DrawsWithoutReplacementAndKeepsTheRestInFront) {
    const uint8_t zeros[10][10] = {};
    ListFreeCells(zeros, List, Count);
    RandomSource().Seed(11);
    std::set<uint16_t> drawn;
    while (Count > 0) {
        TCellPos cell = DrawRandomCell(List, Count);
        EXPECT_TRUE(drawn.insert(cell.AsWord()).second) << "drawn twice";
        // Entries 1..Count are exactly the cells not drawn yet.
        std::set<uint16_t> rest;
        for (int i = 1; i <= Count; ++i)
            rest.insert(List[i].AsWord());
        EXPECT_EQ(int(rest.size()) + int(drawn.size()), 100);
        for (uint16_t w : rest)
            EXPECT_EQ(drawn.count(w), 0u);
    }
    EXPECT_EQ(drawn.size(), 100u);
}

TEST_F(CellListTest, EveryEntryIsEquallyLikely) {
    RandomSource().Seed(12);
    int hits[4] = {};
    for (int trial = 0; trial < 4000; ++trial) {
        for (int i = 1; i <= 4; ++i)
            List[i] = {uint8_t(i), 0};
        Count = 4;
        ++hits[DrawRandomCell(List, Count).Col - 1];
    }
    // 1000 expected each; the standard deviation is about 27.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(hits[i], 1000, 150) << "entry " << i + 1;
}

} // namespace
