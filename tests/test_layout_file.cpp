// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "layouts/LayoutFile.h"

#include "layouts/Generator.h"
#include "model/Abort.h"
#include "model/GameRules.h"
#include "model/Random.h"
#include "tests/TestRules.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// Readable names in failure messages.
static void PrintTo(TLayoutCheck check, std::ostream* os) {
    *os << (check == TLayoutCheck::Ok ? "Ok" : check == TLayoutCheck::BadFile ? "BadFile" : "CornerRule");
}

namespace {

// The whole record as raw memory, so one comparison covers the flag, the slots and the zone counts
// together. The result is a copy and keeps its content when the record changes later.
QByteArray BytesOf(const TLayoutFileRecord& record) {
    return QByteArray(reinterpret_cast<const char*>(&record), sizeof(record));
}

// No range is checked here: the casts keep anchors such as 10, 200 or 255 intact, so the same
// helper also builds the ships that must be refused.
TPlacedShip Ship(const TShipShape& shape, int col, int row) {
    return {shape, {uint8_t(col), uint8_t(row)}};
}

// RotateShape turns the shape in place, so it works on the by-value copy and constants such as
// VELKA stay as they are. With 0 turns the shape comes back unchanged.
TShipShape Turned(TShipShape shape, int quarterTurns) {
    for (int i = 0; i < quarterTurns; ++i)
        RotateShape(shape);
    return shape;
}

// The zone counts the game keeps for the record's ships under the rule without contact; they cover the
// smaller zones of the corner rule too.
void StampSquareZones(TLayoutFileRecord& record) {
    for (const TPlacedShip& ship : record.Slots) {
        // A shape has room for seven offsets, so counts such as 8, 9 or 255 must not reach the
        // offset lookups below. Such a ship adds no zone counts.
        if (ship.Shape.CellCount > 7) continue;
        // Cells are numbered from 1, and a board cell near several cells of a ship is counted once
        // for each of them. A cell count of 0 gives no pass at all, so an empty slot may carry any
        // anchor, even (255, 255).
        for (int i = 1; i <= ship.Shape.CellCount; ++i)
            for (const TZoneOffset& z : SquareZone) {
                const int c = ship.Anchor.Col + ship.Shape.ColOffset(i) + z.Col;
                const int r = ship.Anchor.Row + ship.Shape.RowOffset(i) + z.Row;
                // Zones reach over the edge of the board: for a cell at (0, 0) they begin at (-1,
                // -1). Those positions have no count and must be dropped before c and r are used
                // as indexes.
                if (CellOnBoard(c, r)) ++record.ZoneCounts[c][r];
            }
    }
}

// A record holding the given ships in slots 1.., the other slots empty (cell count 0), with their zone
// counts.
TLayoutFileRecord RecordOf(std::vector<TPlacedShip> ships, uint8_t cornerFlag = 0) {
    TLayoutFileRecord record;
    record.CornerFlag = cornerFlag;
    // At most 11 ships may be passed, one for each slot. Fewer are fine, and most slot cases use
    // just one or two.
    for (size_t k = 0; k < ships.size(); ++k)
        record.Slots[k] = ships[k];
    // The counts are derived from the slots, so this has to follow the loop. A test that changes a
    // slot afterwards keeps the counts of the ships as they were given here.
    StampSquareZones(record);
    return record;
}

// GoogleTest builds a new fixture object for each test, so no test sees the layout file of
// another. The base class supplies the rule switching; tests that need corner contact change the
// rule themselves.
class LayoutFileTest : public ::testing::Test, protected TTestRules {
  protected:
    void SetUp() override {
        UseRule(false);
        // A fatal failure in SetUp keeps the test body from running, so no test works with an
        // unusable directory.
        ASSERT_TRUE(Dir.isValid());
    }
    QString PathOf(const char* name) const { return Dir.filePath(name); }
    // WriteOnly empties an existing file first, so repeated calls with one path leave just the
    // newest bytes. The file is closed when the helper returns, before the code under test opens
    // it. A failing ASSERT leaves this helper, not the calling test.
    void WriteBytes(const QString& path, const QByteArray& bytes) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Deleted together with the files in it when the fixture object goes away.
    QTemporaryDir Dir;
};

// ---------------------------------------------------------------------------------------------
// The record

TEST_F(LayoutFileTest, VelkaSlotAndZoneCountsAreStoredByteForByte) {
    PlaceShip(Layout, Zone, VELKA, {2, 0});
    const QByteArray bytes = BytesOf(BuildLayoutRecord(Layout, false));
    ASSERT_EQ(bytes.size(), 288);
    EXPECT_EQ(bytes[0], '\0');
    // One slot is 17 bytes: the cell count, seven column offsets, seven row offsets, then the
    // anchor column and row. Negative offsets are stored in two's complement, so \xFE is -2. The
    // length is passed explicitly because the text contains zero bytes, and without it the array
    // would end after \x07.
    const QByteArray slot1("\x07"
                           "\x00\xFF\xFF\xFE\x01\x01\x02"
                           "\x00\x00\x01\x00\x00\x01\x00"
                           "\x02\x00",
                           17);
    EXPECT_EQ(bytes.mid(1, 17), slot1);
    // Zone counts column by column: (column, row) at 188 + 10 * column + row.
    EXPECT_EQ(int(bytes[188 + 10 * 2 + 0]), 5);
    // The VELKA at (2, 0) covers columns 0 to 4 of row 0 plus (1, 1) and (3, 1). Five of these
    // cells lie on or next to (2, 0). Cell (0, 1) is next to (0, 0), (1, 0) and (1, 1), giving 3;
    // (4, 2) touches just (3, 1), diagonally; (6, 0) is two columns away from (4, 0) and gets 0.
    EXPECT_EQ(int(bytes[188 + 10 * 0 + 1]), 3);
    EXPECT_EQ(int(bytes[188 + 10 * 4 + 2]), 1);
    EXPECT_EQ(int(bytes[188 + 10 * 6 + 0]), 0);
    // The flag byte comes from the second argument, not from the ships: the same layout gives 0
    // above and 1 here.
    EXPECT_EQ(BytesOf(BuildLayoutRecord(Layout, true))[0], '\x01');
}

TEST_F(LayoutFileTest, TakingARecordReplacesTheLayoutAndEmptiesTheHand) {
    // Some ships already placed by hand and one in hand.
    PlaceShip(Layout, Zone, TECKOVA, {5, 5});
    PlaceShip(Layout, Zone, PONORKA, {0, 0});
    Layout.ShipHeld = true;

    // Whatever the slots hold, the layout counts as a full fleet; the zone counts are not recomputed.
    TLayoutFileRecord record;
    // Eleven single ships spread over even columns and rows: slot index 0 is at (0, 0), index 4 at
    // (8, 0), index 5 at (0, 2) and index 10 at (0, 4). No real fleet looks like this, which shows
    // that TakeLayoutRecord does not check the slots.
    for (int k = 0; k < 11; ++k)
        record.Slots[k] = Ship(PONORKA, k % 5 * 2, k / 5 * 2);
    // Every cell gets its own value from 0 to 99, all within int8_t. Swapped columns and rows, or
    // counts worked out anew from the slots, would therefore differ from the stored ones.
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r)
            record.ZoneCounts[c][r] = int8_t(c * 10 + r);
    TakeLayoutRecord(record, Layout);

    EXPECT_EQ(Layout.PlacedCount, 11);
    // These are the numbers of a full fleet, 5 + 3 + 2 + 1 = 11, although the record holds nothing
    // but PONORKA ships.
    EXPECT_EQ(std::vector<int>(Layout.PlacedPerType, Layout.PlacedPerType + 4),
              (std::vector<int>{5, 3, 2, 1}));
    EXPECT_FALSE(Layout.ShipHeld);
    EXPECT_EQ(std::memcmp(Layout.PlacedShips, record.Slots, sizeof(record.Slots)), 0);
    EXPECT_EQ(std::memcmp(Layout.ZoneCounts, record.ZoneCounts, sizeof(record.ZoneCounts)), 0);
}

// ---------------------------------------------------------------------------------------------
// Files

TEST_F(LayoutFileTest, WrittenFileIsTheRecordAndReadsBack) {
    GenerateFleet(Layout, Zone);
    const TLayoutFileRecord saved = BuildLayoutRecord(Layout, false);
    const QString path = PathOf("flotila.nl");
    WriteLayoutFile(path, saved);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file has no header and no trailer; it is the memory of the record and nothing else.
    EXPECT_EQ(file.readAll(), BytesOf(saved));

    TLayoutFileRecord loaded;
    ASSERT_TRUE(ReadLayoutFile(path, loaded));
    EXPECT_EQ(BytesOf(loaded), BytesOf(saved));
}

TEST_F(LayoutFileTest, WritingReplacesALongerFile) {
    const QString path = PathOf("stary.nl");
    // Overwriting just the start of the old file would leave its length at 1000, so the size check
    // below proves that the old content was dropped.
    WriteBytes(path, QByteArray(1000, 'x'));
    WriteLayoutFile(path, TLayoutFileRecord{});
    EXPECT_EQ(QFileInfo(path).size(), 288);
}

TEST_F(LayoutFileTest, FileLengthDecidesAndOnlyTheFirst288BytesCount) {
    QByteArray bytes(300, '\0');
    // The bytes run 1, 8, 15 and so on, wrapping at 256. Byte 1 is the cell count of the first
    // slot and holds 8, which CheckLayoutRecord would refuse, yet 288 such bytes load:
    // ReadLayoutFile looks at the length and leaves the content to the later check.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 + 1);
    struct TCase {
        int Size;
        bool Loads;
    };
    for (TCase c :
         {TCase{0, false}, TCase{1, false}, TCase{287, false}, TCase{288, true}, TCase{300, true}}) {
        const QString path = PathOf("delka.nl");
        WriteBytes(path, bytes.left(c.Size));
        TLayoutFileRecord record;
        // A recognisable filling instead of zeros, so that a read which copies part of a short
        // file before giving up is noticed.
        std::memset(static_cast<void*>(&record), 0xAB, sizeof(record));
        const QByteArray before = BytesOf(record);
        EXPECT_EQ(ReadLayoutFile(path, record), c.Loads) << c.Size << " bytes";
        // A short file must leave the caller's record as it was; a longer one fills it from the
        // first 288 bytes and the rest is ignored.
        EXPECT_EQ(BytesOf(record), c.Loads ? bytes.left(288) : before) << c.Size << " bytes";
    }
}

// A file that is too short makes ReadLayoutFile return false, while one that cannot be opened
// throws. Callers have to handle both ways of failing. Writing does not create a missing folder.
TEST_F(LayoutFileTest, FileThatCannotBeOpenedOrCreatedThrows) {
    TLayoutFileRecord record;
    EXPECT_THROW(ReadLayoutFile(PathOf("chybi.nl"), record), EInOutError);
    EXPECT_THROW(WriteLayoutFile(PathOf("chybi/flotila.nl"), record), EInOutError);
    // The calls above establish that the exception comes; this one looks at its text, which must
    // name the file concerned.
    try {
        WriteLayoutFile(PathOf("chybi/flotila.nl"), record);
    } catch (const EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("flotila.nl"), std::string::npos) << e.what();
    }
}

// ---------------------------------------------------------------------------------------------
// Which records may be taken over

TEST_F(LayoutFileTest, CornerFlagAgainstTheRuleNow) {
    struct TCase {
        uint8_t Flag;
        bool CornersNow;
        TLayoutCheck Expected;
    };
    // The two ships lie far apart, so the slots pass under either rule and the answer depends on
    // the flag alone. It also shows that a fleet need not be complete to pass the check.
    const TLayoutFileRecord fleet = RecordOf({Ship(VELKA, 2, 0), Ship(PONORKA, 9, 9)});
    // Any non-zero flag means corner contact: 0x80 has its lowest bit clear and still counts. A
    // fleet saved without corner contact also fits the looser rule, so the one refused combination
    // is a set flag while corners are not allowed.
    for (TCase c : {TCase{0, false, TLayoutCheck::Ok}, TCase{0, true, TLayoutCheck::Ok},
                    TCase{1, false, TLayoutCheck::CornerRule}, TCase{1, true, TLayoutCheck::Ok},
                    TCase{0x80, false, TLayoutCheck::CornerRule}, TCase{0xFF, true, TLayoutCheck::Ok}}) {
        TLayoutFileRecord record = fleet;
        record.CornerFlag = c.Flag;
        EXPECT_EQ(CheckLayoutRecord(record, c.CornersNow), c.Expected)
            << "flag " << int(c.Flag) << ", corners now " << c.CornersNow;
    }
}

TEST_F(LayoutFileTest, CornerRuleIsReportedBeforeABadSlot) {
    TLayoutFileRecord record = RecordOf({Ship(PONORKA, 0, 0)}, 1);
    // Now the record has two reasons to be refused. Under the strict rule the flag is reported
    // first; once corners are allowed, the cell count of 9 decides.
    record.Slots[0].Shape.CellCount = 9;
    EXPECT_EQ(CheckLayoutRecord(record, false), TLayoutCheck::CornerRule);
    EXPECT_EQ(CheckLayoutRecord(record, true), TLayoutCheck::BadFile);
}

// The contact rule follows the flag in the file, not the setting of the moment, so one expected
// result per flag value is enough.
struct TSlotCase {
    std::string Name;
    std::vector<TPlacedShip> Ships;
    TLayoutCheck WithoutCorners; // file flag 0
    TLayoutCheck WithCorners;    // file flag 1, loaded while corners are allowed
};

// Changes the count and leaves the offsets alone, so a VELKA with count 6 still carries the offset
// of its seventh cell.
TShipShape WithCount(TShipShape shape, uint8_t count) {
    shape.CellCount = count;
    return shape;
}

// Most cases break one rule at a time. The two VELKA ships and the six submarines stand clear of
// each other and are refused for their number alone. A VELKA at (1, 5) has a cell at offset -2, in
// column -1; one at (2, 0) has a cell at (1, 1), directly above the submarine at (1, 2).
std::vector<TSlotCase> SlotCases() {
    using enum TLayoutCheck;
    TShipShape twiceOneCell = TECKOVA;
    // Puts the second cell on the anchor, so that one ship holds the same board cell twice without
    // any other ship being involved.
    twiceOneCell.ColOffset(2) = 0;
    twiceOneCell.RowOffset(2) = 0;
    TShipShape fourInALine = TECKOVA;
    // The offsets become 0 to 3 in one row. Anchored at (4, 4) the ship covers columns 4 to 7, all
    // on the board, so its form is what gets it refused.
    for (int i = 1; i <= 4; ++i) {
        fourInALine.ColOffset(i) = int8_t(i - 1);
        fourInALine.RowOffset(i) = 0;
    }
    // An empty slot is accepted even with its anchor at (255, 255), because there is no cell to
    // look at. In the last case the empty slots stand between the ships, so a check that stopped
    // at the first empty slot would miss the contact made by slot 11.
    return {
        {"ApartIsFine", {Ship(VELKA, 2, 0), Ship(KRIZKOVA, 5, 5), Ship(PONORKA, 9, 9)}, Ok, Ok},
        {"ShipsAtTheFourEdges",
         {Ship(PONORKA, 0, 0), Ship(Turned(TECKOVA, 2), 8, 9), Ship(PONORKA, 9, 0)},
         Ok,
         Ok},
        {"CountZeroIsAShipWithoutCells",
         {Ship(WithCount(PONORKA, 0), 255, 255), Ship(PONORKA, 0, 0)},
         Ok,
         Ok},
        {"CountTwo", {Ship(WithCount(TECKOVA, 2), 5, 5)}, BadFile, BadFile},
        {"CountSix", {Ship(WithCount(VELKA, 6), 5, 5)}, BadFile, BadFile},
        {"CountEight", {Ship(WithCount(VELKA, 8), 5, 5)}, BadFile, BadFile},
        {"CountNine", {Ship(WithCount(PONORKA, 9), 5, 5)}, BadFile, BadFile},
        {"CountMax", {Ship(WithCount(PONORKA, 255), 5, 5)}, BadFile, BadFile},
        {"AnchorOffTheBoard", {Ship(PONORKA, 10, 3)}, BadFile, BadFile},
        {"AnchorFarOffTheBoard", {Ship(PONORKA, 3, 200)}, BadFile, BadFile},
        {"CellOffTheLeftEdge", {Ship(VELKA, 1, 5)}, BadFile, BadFile},
        {"CellOffTheBottomEdge", {Ship(TECKOVA, 4, 9)}, BadFile, BadFile},
        {"OffsetBeyondTheBoard", {Ship(Turned(KRIZKOVA, 1), 0, 5)}, BadFile, BadFile},
        {"Overlap", {Ship(PONORKA, 4, 4), Ship(KRIZKOVA, 4, 5)}, BadFile, BadFile},
        {"SameCellTwice", {Ship(PONORKA, 4, 4), Ship(PONORKA, 4, 4)}, BadFile, BadFile},
        {"OneShipCoveringACellTwice", {Ship(twiceOneCell, 4, 4)}, BadFile, BadFile},
        // Four cells in a line are no ship of the game; the network would refuse such a fleet.
        {"FourCellsOfNoShipForm", {Ship(fourInALine, 4, 4)}, BadFile, BadFile},
        {"SideContact", {Ship(PONORKA, 0, 0), Ship(PONORKA, 1, 0)}, BadFile, BadFile},
        {"SideContactBelow", {Ship(VELKA, 2, 0), Ship(PONORKA, 1, 2)}, BadFile, BadFile},
        {"SixSubmarines",
         {Ship(PONORKA, 0, 0), Ship(PONORKA, 2, 0), Ship(PONORKA, 4, 0), Ship(PONORKA, 6, 0),
          Ship(PONORKA, 8, 0), Ship(PONORKA, 0, 2)},
         BadFile,
         BadFile},
        {"TwoVelkas", {Ship(VELKA, 2, 0), Ship(VELKA, 2, 5)}, BadFile, BadFile},
        {"CornerContact", {Ship(PONORKA, 0, 0), Ship(PONORKA, 1, 1)}, BadFile, Ok},
        {"CornerContactOfBigShips", {Ship(KRIZKOVA, 3, 3), Ship(KRIZKOVA, 5, 5)}, BadFile, Ok},
        {"CornerContactInTheLastSlot",
         {Ship(VELKA, 2, 0), Ship(KRIZKOVA, 5, 5), Ship(PONORKA, 9, 9), Ship(WithCount(PONORKA, 0), 0, 0),
          Ship(WithCount(PONORKA, 0), 0, 0), Ship(WithCount(PONORKA, 0), 0, 0),
          Ship(WithCount(PONORKA, 0), 0, 0), Ship(WithCount(PONORKA, 0), 0, 0),
          Ship(WithCount(PONORKA, 0), 0, 0), Ship(WithCount(PONORKA, 0), 0, 0), Ship(PONORKA, 6, 7)},
         BadFile,
         Ok},
    };
}

TEST_F(LayoutFileTest, SlotsTheGameCouldNotHaveWrittenAreRefused) {
    for (const TSlotCase& c : SlotCases()) {
        TLayoutFileRecord record = RecordOf(c.Ships, 0);
        EXPECT_EQ(CheckLayoutRecord(record, false), c.WithoutCorners) << c.Name << ", saved without corners";
        // Allowing corners now does not loosen the check of a file with flag 0: its ships are
        // still held to the square rule.
        EXPECT_EQ(CheckLayoutRecord(record, true), c.WithoutCorners) << c.Name << ", saved without corners";
        // The same slots and counts with another flag. The counts for the square zones are high
        // enough for the smaller zones as well, so they cannot cause a refusal here.
        record.CornerFlag = 1;
        EXPECT_EQ(CheckLayoutRecord(record, true), c.WithCorners) << c.Name << ", saved with corners";
    }
}

TEST_F(LayoutFileTest, EveryGeneratedFleetLoadsUnderItsRule) {
    int touchingAtCorners = 0;
    for (bool corners : {false, true}) {
        // A fixed seed makes each fleet repeatable, and the seed in the message is enough to build
        // a failing one again.
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            UseRule(corners);
            RandomSource().Seed(seed);
            GenerateFleet(Layout, Zone);
            ASSERT_EQ(Layout.PlacedCount, 11);
            TLayoutFileRecord record = BuildLayoutRecord(Layout, corners);
            // With corners allowed now, fleets of both rules must pass; those made without corner
            // contact are checked under the strict setting too.
            ASSERT_EQ(CheckLayoutRecord(record, true), TLayoutCheck::Ok)
                << "seed " << seed << " corners " << corners;
            if (!corners) {
                ASSERT_EQ(CheckLayoutRecord(record, false), TLayoutCheck::Ok) << "seed " << seed;
            } else {
                record.CornerFlag = 0;
                touchingAtCorners += CheckLayoutRecord(record, false) == TLayoutCheck::BadFile;
            }
        }
    }
    // The fleets of the corner rule do use their freedom, so the corner check above is not idle.
    EXPECT_GT(touchingAtCorners, 0);
}

// Zone counts are taken over as stored; they must cover the zones of the slots under the file's rule,
// or a ship moved by hand could land on or beside another one.
TEST_F(LayoutFileTest, ZoneCountsBelowTheZonesOfTheShipsAreRefused) {
    RandomSource().Seed(5);
    GenerateFleet(Layout, Zone);
    const TLayoutFileRecord generated = BuildLayoutRecord(Layout, false);
    // Relies on the generator storing the VELKA in the first slot. The reference stays valid
    // because the generated record is kept unchanged and the cases below work on copies.
    const TPlacedShip& velka = generated.Slots[0];
    const int velkaCol = velka.Anchor.Col, velkaRow = velka.Anchor.Row;
    int zoneEdgeCol = -1, zoneEdgeRow = -1; // a cell of the VELKA's zone that no ship occupies
    // If several zone cells are free of ships, the last one visited is kept. The start value -1
    // shows that none was found, and the assertion after the loop guards the array indexes taken
    // from it.
    ForEachZoneCell(Zone, velka.Shape, velkaCol, velkaRow, [&](int c, int r) {
        if (!ShipAtCell(Layout, {uint8_t(c), uint8_t(r)})) zoneEdgeCol = c, zoneEdgeRow = r;
    });
    ASSERT_GE(zoneEdgeCol, 0);

    TLayoutFileRecord plusCounts = generated; // the counts the corner rule would have kept
    std::memset(plusCounts.ZoneCounts, 0, sizeof(plusCounts.ZoneCounts));
    // Switched just for counting the smaller zones of the same ships, then set back to the square
    // rule the fleet was made with.
    Zone = ZoneFor(true);
    for (const TPlacedShip& ship : generated.Slots)
        ForEachZoneCell(Zone, ship.Shape, ship.Anchor.Col, ship.Anchor.Row,
                        [&](int c, int r) { ++plusCounts.ZoneCounts[c][r]; });
    Zone = ZoneFor(false);

    struct TCase {
        const char* Name;
        TLayoutFileRecord Record;
        TLayoutCheck Expected;
    };
    // Each case holds its own copy of the record, and the lines below alter the copy added last
    // through cases.back().
    std::vector<TCase> cases = {{"as generated", generated, TLayoutCheck::Ok}};
    cases.push_back({"all counts zero", generated, TLayoutCheck::BadFile});
    std::memset(cases.back().Record.ZoneCounts, 0, sizeof(generated.ZoneCounts));
    cases.push_back({"a ship cell one lower", generated, TLayoutCheck::BadFile});
    // One too few at a single cell is enough for a refusal, first under the ship itself and then
    // at the edge of its zone.
    --cases.back().Record.ZoneCounts[velkaCol][velkaRow];
    cases.push_back({"a zone edge one lower", generated, TLayoutCheck::BadFile});
    --cases.back().Record.ZoneCounts[zoneEdgeCol][zoneEdgeRow];
    cases.push_back({"higher counts everywhere", generated, TLayoutCheck::Ok});
    // The counts are a lower bound: a cell that needs 5 may hold 8. Too high a count merely blocks
    // a cell, so such a record passes.
    for (auto& column : cases.back().Record.ZoneCounts)
        for (int8_t& count : column)
            count = int8_t(count + 3);
    cases.push_back({"corner-rule counts, saved with corners", plusCounts, TLayoutCheck::Ok});
    cases.back().Record.CornerFlag = 1;
    // Same slots and counts as the case before, but flag 0 demands the square zones, whose
    // diagonal neighbours these counts leave out.
    cases.push_back({"corner-rule counts, saved without", plusCounts, TLayoutCheck::BadFile});
    for (const TCase& c : cases)
        EXPECT_EQ(CheckLayoutRecord(c.Record, true), c.Expected) << c.Name;
}

TEST_F(LayoutFileTest, FleetPlacedByHandWithTurnsAndPickUpsLoads) {
    Zone = ZoneFor(true);
    // ShapeFits is asked before PlaceShip, in the order a move by hand needs. A failing ASSERT
    // ends the lambda and not the test, so the count checked further down also catches a ship that
    // was not placed.
    auto put = [this](const TShipShape& shape, int col, int row) {
        ASSERT_TRUE(ShapeFits(Layout, shape, col, row)) << col << "," << row;
        PlaceShip(Layout, Zone, shape, {uint8_t(col), uint8_t(row)});
    };
    // Ships touching at corners, turned, one picked up again: the last slot moves into its place.
    put(PONORKA, 0, 0);
    put(PONORKA, 1, 1);
    put(Turned(VELKA, 1), 7, 2);
    TPlacedShip held;
    // Takes the ship at (0, 0) out of three, so its zone counts must go as well; counts that were
    // lowered too far would make the final check fail.
    ASSERT_TRUE(TakeShipBack(Layout, Zone, {0, 0}, held));
    put(PONORKA, 9, 9);
    put(Turned(TECKOVA, 3), 2, 3);
    // Three ships put down, one taken back and two more added. The slots are no longer in the
    // order of placing, and the check must not depend on that order.
    ASSERT_EQ(Layout.PlacedCount, 4);
    const TLayoutFileRecord record = BuildLayoutRecord(Layout, true);
    EXPECT_EQ(CheckLayoutRecord(record, true), TLayoutCheck::Ok);
    // The same slots under the square rule would be refused: (1,1) and (2,2) touch at a corner.
    TLayoutFileRecord squareRecord = record;
    squareRecord.CornerFlag = 0;
    EXPECT_EQ(CheckLayoutRecord(squareRecord, true), TLayoutCheck::BadFile);
}

} // namespace
