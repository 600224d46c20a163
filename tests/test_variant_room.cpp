// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exact check that a variant's ships afloat still have room where the answers leave them: drawn
// boards under each contact rule, whole honest games that must never be called a lie, and a search
// cut short that proves nothing.
#include "model/Random.h"
#include "tests/VariantShapes.h"
#include "variants/VariantGenerator.h"
#include "variants/VariantHunters.h"
#include "variants/VariantShots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using enum TRoom;

// Rows from row 1: '.' unknown, 'o' water, 'X' a hit on a ship afloat, '#' a sunk ship of one cell
// (the last kind of the case); cells not drawn are water.
TRoomAnswers Drawn(const std::vector<std::string>& rows, const TVariant& variant) {
    TRoomAnswers answers;
    for (int row = 0; row < variant.Height; ++row)
        for (int col = 0; col < variant.Width; ++col) {
            const char mark = row < int(rows.size()) && col < int(rows[size_t(row)].size())
                                  ? rows[size_t(row)][size_t(col)]
                                  : 'o';
            answers.Known[col][row] = mark == '.'   ? anUnknown
                                      : mark == 'X' ? anHit
                                      : mark == '#' ? anSunk
                                                    : anMiss;
            if (mark == '#') answers.SunkShips.push_back({At(col, row)});
        }
    for (const TShipKind& kind : variant.Kinds)
        answers.Afloat.push_back(kind.Count);
    answers.Afloat.back() -= int(answers.SunkShips.size());
    return answers;
}

TEST(VariantRoom, FindsRoomOnlyWhereTheShipsAfloatCanLieUnderEachContactRule) {
    const TVariantShape hook = ShapeOf({{0, 0}, {0, 1}, {1, 1}});
    const TVariantShape square =
        ShapeOf({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}});
    const struct {
        const char* Name;
        std::vector<TShipKind> Kinds;
        std::vector<std::string> Rows;
        TRoom NoContact, Corners, Sides;
    } cases[] = {
        {"an L in one of its turns", {{"háček", hook, 1}}, {"..ooo", "o.ooo"}, Fits, Fits, Fits},
        // Three cells, as many as the L has, but in a line: counting alone would pass.
        {"three cells in a line are no L", {{"háček", hook, 1}}, {"...oo"}, NoRoom, NoRoom, NoRoom},
        {"two ships on two cells side by side", {{"jednička", Line(1), 2}}, {"..ooo"}, NoRoom, NoRoom, Fits},
        {"two ships on two cells corner to corner",
         {{"jednička", Line(1), 2}},
         {".oooo", "o.ooo"},
         NoRoom,
         Fits,
         Fits},
        // One ship over both hits would be hit everywhere, so sunk: only ships side by side hold them.
        {"two hits side by side of two ships",
         {{"dvojka", Line(2), 2}},
         {"XX.oo", ".oooo"},
         NoRoom,
         NoRoom,
         Fits},
        {"a ship beside a sunk one", {{"jednička", Line(1), 2}}, {"#.ooo"}, NoRoom, NoRoom, Fits},
        {"a ship at a sunk one's corner", {{"jednička", Line(1), 2}}, {"#oooo", "o.ooo"}, NoRoom, Fits, Fits},
        {"a hit under no ship afloat",
         {{"jednička", Line(1), 1}},
         {"#oooo", "ooooo", "X.ooo"},
         NoRoom,
         NoRoom,
         NoRoom},
        {"nine cells in a square", {{"čtverec", square, 1}}, {"...oo", "...oo", "...oo"}, Fits, Fits, Fits},
        {"nine cells not in a square",
         {{"čtverec", square, 1}},
         {"....o", "...oo", "..ooo"},
         NoRoom,
         NoRoom,
         NoRoom},
        // Each kind fits alone; both together need the one place the line has.
        {"kinds competing for one place",
         {{"trojka", Line(3), 1}, {"háček", hook, 1}},
         {"...oo", "ooooo", "..ooo", "o.ooo"},
         Fits,
         Fits,
         Fits},
        {"kinds competing for one place, the L's too close",
         {{"trojka", Line(3), 1}, {"háček", hook, 1}},
         {"...oo", "..ooo", "o.ooo"},
         NoRoom,
         NoRoom,
         Fits},
    };
    for (const auto& c : cases) {
        for (const auto& [contact, expected] : {std::pair{TContactRule::NoContact, c.NoContact},
                                                std::pair{TContactRule::CornersMayTouch, c.Corners},
                                                std::pair{TContactRule::SidesMayTouch, c.Sides}}) {
            const TVariant variant = CustomVariant("Pět", 5, 5, contact, c.Kinds);
            EXPECT_EQ(VariantFleetRoom(variant, contact).Check(Drawn(c.Rows, variant)), expected)
                << c.Name << ", contact " << int(contact);
        }
    }
}

// Every answer of whole games shot by the computer at an honest fleet leaves room, under each contact
// rule, on every board the levels play; the fleet found last carried from answer to answer as a
// network game carries it.
TEST(VariantRoom, HonestAnswersAlwaysLeaveRoom) {
    for (const TPlayCase& c : PlayCases()) {
        SCOPED_TRACE(c.Label);
        const bool big = c.Variant.Width * c.Variant.Height > 200;
        for (TContactRule contact :
             {TContactRule::NoContact, TContactRule::CornersMayTouch, TContactRule::SidesMayTouch}) {
            SCOPED_TRACE(int(contact));
            TVariant variant = c.Variant;
            variant.Contact = contact;
            variant.ContactFromSettings = false;
            const TFleetRoom room = VariantFleetRoom(variant, contact);
            for (int game = 0; game < (big ? 2 : 6); ++game) {
                RandomSource().Seed(uint64_t(100 + game));
                TVariantLayout layout;
                ASSERT_TRUE(GenerateVariantFleet(variant, contact, layout));
                TVariantTarget target(variant, contact, layout);
                TRoomHint hint;
                const TComputerLevel level = game % 2 ? TComputerLevel::Weak : TComputerLevel::Normal;
                for (int shot = 0; !target.FleetSunk(); ++shot) {
                    ASSERT_LT(shot, variant.Width * variant.Height);
                    target.Shoot(ChooseVariantShot(level, target.Board(), ViewOfVariant(target)));
                    ASSERT_EQ(room.Check(target.RoomAnswers(), FleetRoomBudget, &hint), Fits)
                        << "game " << game << ", shot " << shot;
                }
            }
        }
    }
}

// Cells that hold the fleet's count exactly but not its shapes: 17 ships of two, side by side allowed,
// on a 6 × 6 square without two opposite corners (each ship covers a light and a dark cell, and the
// corners taken are both dark). No bound on counts sees it; the search must, within its budget.
TEST(VariantRoom, CellsThatHoldTheFleetsCountButNotItsShapesAreNoRoom) {
    const TVariant variant =
        CustomVariant("Těsno", 6, 6, TContactRule::SidesMayTouch, {{"dvojka", Line(2), 17}});
    const TFleetRoom room = VariantFleetRoom(variant, variant.Contact);
    std::vector<std::string> rows(6, "......");
    EXPECT_EQ(room.Check(Drawn(rows, variant)), Fits) << "the whole square";
    rows[0][0] = 'o';
    rows[5][5] = 'o';
    EXPECT_EQ(room.Check(Drawn(rows, variant)), NoRoom) << "opposite corners taken";
    rows[5][5] = '.';
    rows[5][0] = 'o';
    rows[0][0] = '.';
    rows[0][5] = 'o';
    EXPECT_EQ(room.Check(Drawn(rows, variant)), NoRoom) << "the other two";
    rows[0][5] = '.';
    rows[0][0] = 'o';
    EXPECT_EQ(room.Check(Drawn(rows, variant)), Fits) << "two corners of one side";
}

TEST(VariantRoom, ASearchCutShortProvesNothing) {
    const TVariant variant = CustomVariant("Velké moře", 20, 20, TContactRule::NoContact,
                                           {{"čtyřka", Line(4), 10}, {"jednička", Line(1), 20}});
    const TFleetRoom room = VariantFleetRoom(variant, variant.Contact);
    const TRoomAnswers open = Drawn(std::vector<std::string>(20, std::string(20, '.')), variant);
    EXPECT_EQ(room.Check(open), Fits);
    EXPECT_EQ(room.Check(open, 0), NotProven);
    // A hint of placements that are no longer there, or none of this board's, is only a hint.
    TRoomHint stale{{-5, 1, 1, 1 << 30}};
    EXPECT_EQ(room.Check(open, FleetRoomBudget, &stale), Fits);
}

} // namespace
