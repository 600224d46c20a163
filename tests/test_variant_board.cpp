// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Boards of any variant without a window: laying ships under each contact rule, the check of a whole
// layout, the generator and the proof that a fleet fits, and the variant layout file.
#include "model/Random.h"
#include "variants/VariantBoard.h"
#include "variants/VariantGenerator.h"
#include "variants/VariantLayoutFile.h"

#include <QTemporaryDir>
#include <climits>
#include "tests/VariantShapes.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

TShipKind Kind(const char* name, TVariantShape shape, int count) {
    return {QString::fromUtf8(name), shape, count};
}

struct TVariantCase {
    std::string Label;
    TVariant Variant;
};

// The variants every part is tried on: the built-ins, the smallest board, the biggest board with the
// most ships, a fleet of one ship, and shapes whose turns repeat (a plus has one, an S two).
std::vector<TVariantCase> Variants() {
    // The generator and proof tests lay these fleets under all three contact rules, whatever rule
    // the variant names, so a fleet added here must fit even when no ship may touch another. The
    // order counts too: the budget test takes element 5 as the 20 × 20 board, and a case put in
    // before that one would shift it.
    std::vector<TVariantCase> cases;
    for (const TVariant& builtIn : BuiltInVariants())
        cases.push_back({builtIn.Name.toStdString(), builtIn});
    cases.push_back({"5x5", CustomVariant("Malá", 5, 5, TContactRule::NoContact,
                                          {Kind("trojka", Line(3), 1), Kind("dvojka", Line(2), 2),
                                           Kind("jednička", Line(1), 2)})});
    cases.push_back(
        {"20x20 with 30 ships",
         CustomVariant("Velká", 20, 20, TContactRule::NoContact,
                       {Kind("pětka", Line(5), 2), Kind("čtyřka", Line(4), 4), Kind("trojka", Line(3), 6),
                        Kind("L", ShapeOf({{0, 0}, {0, 1}, {1, 1}}), 8), Kind("jednička", Line(1), 10)})});
    cases.push_back(
        {"one ship", CustomVariant("Jedna", 5, 5, TContactRule::NoContact, {Kind("dlouhá", Line(5), 1)})});
    // Repeating turns matter because a ship's Turn is an index into the list from ShapeTurns: a
    // plus accepts only 0, an S 0 and 1.
    cases.push_back(
        {"symmetric turns", CustomVariant("Tvary", 10, 10, TContactRule::CornersMayTouch,
                                          {Kind("kříž", ShapeOf({{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}), 2),
                                           Kind("esko", ShapeOf({{1, 0}, {2, 0}, {0, 1}, {1, 1}}), 3),
                                           Kind("čtverec", ShapeOf({{0, 0}, {1, 0}, {0, 1}, {1, 1}}), 2)})});
    return cases;
}

// The order, strictest rule first, is relied on: EachContactRuleAllowsExactlyItsTouches pairs its
// three expected texts with these entries by index.
constexpr TContactRule AllRules[] = {TContactRule::NoContact, TContactRule::CornersMayTouch,
                                     TContactRule::SidesMayTouch};

// The layout's faults found without the board code under test: each ship's cells from ShapeTurns,
// then every pair of cells of two ships compared by hand. Empty when the layout is a whole fleet
// lying on the board as the rule allows.
std::string IndependentFaults(const TVariant& variant, TContactRule contact, const TVariantLayout& layout) {
    // Maps each covered cell, as column and row, to the index of its ship. Filling it ship by ship
    // shows an overlap as a cell already taken, and the touch check afterwards walks the same map.
    std::map<TCell, int> owner;
    std::vector<int> perKind(variant.Kinds.size(), 0);
    for (size_t k = 0; k < layout.Ships.size(); ++k) {
        const TVariantShip& ship = layout.Ships[k];
        // Kind and Turn are checked before they index anything, so a bad layout gives a text
        // instead of a read outside a vector.
        if (ship.Kind < 0 || ship.Kind >= int(variant.Kinds.size())) return "bad kind";
        ++perKind[ship.Kind];
        const std::vector<TVariantShape> turns = ShapeTurns(variant.Kinds[ship.Kind].Shape);
        if (ship.Turn < 0 || ship.Turn >= int(turns.size())) return "bad turn";
        const TVariantShape& shape = turns[ship.Turn];
        for (int i = 0; i < shape.Count; ++i) {
            const TCell cell{ship.Col + shape.Cells[i].Col, ship.Row + shape.Cells[i].Row};
            if (cell.first < 0 || cell.second < 0 || cell.first >= variant.Width ||
                cell.second >= variant.Height)
                return "off the board";
            if (owner.count(cell)) return "overlap";
            owner[cell] = int(k);
        }
    }
    // Compared for equality, so a missing ship is a fault just like one too many; no partial fleet
    // passes here.
    for (size_t kind = 0; kind < perKind.size(); ++kind)
        if (perKind[kind] != variant.Kinds[kind].Count)
            return "count of " + variant.Kinds[kind].Name.toStdString();
    // Each pair is met in both orders, which changes nothing as the distances are absolute. Cells
    // (2,1) and (3,1) differ by 1 + 0 and share a side; (2,1) and (3,2) differ by 1 both ways and
    // meet at a corner. Pairs within one ship are skipped, since its own cells touch by nature.
    for (const auto& [a, shipA] : owner)
        for (const auto& [b, shipB] : owner) {
            if (shipA == shipB) continue;
            const int dc = std::abs(a.first - b.first), dr = std::abs(a.second - b.second);
            if (dc + dr == 1 && contact != TContactRule::SidesMayTouch) return "sides touch";
            if (dc == 1 && dr == 1 && contact == TContactRule::NoContact) return "corners touch";
        }
    return {};
}

class VariantTable : public ::testing::TestWithParam<TVariantCase> {};

// Each layout is judged twice, by IndependentFaults and by VariantLayoutProblem. A mistake that
// the generator shared with the board code could get past the second but not the first.
TEST_P(VariantTable, TheGeneratorLaysTheWholeFleetUnderEachContactRule) {
    const TVariant& variant = GetParam().Variant;
    for (TContactRule contact : AllRules) {
        SCOPED_TRACE(int(contact));
        RandomSource().Seed(7);
        std::set<std::vector<int>> distinct;
        for (int round = 0; round < 5; ++round) {
            TVariantLayout layout;
            ASSERT_TRUE(GenerateVariantFleet(variant, contact, layout));
            EXPECT_EQ(IndependentFaults(variant, contact, layout), "");
            EXPECT_EQ(VariantLayoutProblem(variant, contact, layout), QString());
            // Kind by kind in the fleet's order, as the file and the legend list them.
            for (size_t k = 1; k < layout.Ships.size(); ++k)
                EXPECT_LE(layout.Ships[k - 1].Kind, layout.Ships[k].Kind);
            // Turn, column and row of each ship, in order, tell one layout from another. The kind
            // is left out because the fleet's order already fixes it.
            std::vector<int> places;
            for (const TVariantShip& ship : layout.Ships)
                places.insert(places.end(), {ship.Turn, ship.Col, ship.Row});
            distinct.insert(places);
        }
        // Random, not one fixed layout (a fleet of one ship on 5 × 5 has only 2 turns × 5 places).
        EXPECT_GE(distinct.size(), 2u);
    }
}

// The proof runs twice for each rule: with its default budget, and with the budget's first number
// at 0 so that only the search is left. The answer Fits alone does not pass; the witness layout is
// checked for its fleet, the board and the contacts each time.
TEST_P(VariantTable, TheProofFindsRoomAndBothHalvesOfItGiveAValidWitness) {
    const TVariant& variant = GetParam().Variant;
    for (TContactRule contact : AllRules) {
        SCOPED_TRACE(int(contact));
        RandomSource().Seed(3);
        const TVariantProof proof = ProveVariantFleet(variant, contact);
        ASSERT_EQ(proof.Result, TFleetFit::Fits) << proof.Reason.toStdString();
        EXPECT_EQ(IndependentFaults(variant, contact, proof.Witness), "");
        // The exhaustive search alone, whose witness hands like shapes out to their kinds.
        const TVariantProof searched = ProveVariantFleet(variant, contact, {0, VariantProofSearchSteps});
        ASSERT_EQ(searched.Result, TFleetFit::Fits) << searched.Reason.toStdString();
        EXPECT_EQ(IndependentFaults(variant, contact, searched.Witness), "");
    }
}

// One and the same rule goes into laying, writing and reading, because a file saved under another
// rule is refused.
TEST_P(VariantTable, ALayoutReadsBackFromItsFile) {
    const TVariant& variant = GetParam().Variant;
    const TContactRule contact = ContactInForce(variant, true);
    RandomSource().Seed(11);
    TVariantLayout layout;
    ASSERT_TRUE(GenerateVariantFleet(variant, contact, layout));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lode.nlv"));
    WriteVariantLayoutFile(path, variant, contact, layout);
    TVariantLayout read;
    EXPECT_EQ(ReadVariantLayoutFile(path, variant, contact, {}, read), QString());
    EXPECT_EQ(read, layout);
}

INSTANTIATE_TEST_SUITE_P(Variants, VariantTable, ::testing::ValuesIn(Variants()),
                         [](const ::testing::TestParamInfo<TVariantCase>& info) {
                             // gtest takes only letters, digits and underscores in these names and
                             // wants them unique, hence the index at the end: "20x20 with 30
                             // ships" becomes 20x20_with_30_ships_5. The cast keeps isalnum
                             // defined for the bytes of Czech letters, which are negative where
                             // char is signed.
                             std::string name;
                             for (char c : info.param.Label)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name + "_" + std::to_string(info.index);
                         });

// Two boats of two cells on an open 8 × 8 board.
TVariant TwoBoats() {
    // The count of 2 makes the two boats of a test layout a whole fleet, so the layout check has
    // only their position to complain of.
    return CustomVariant("Čluny", 8, 8, TContactRule::NoContact, {Kind("člun", Line(2), 2)});
}

// Two ways of judging must agree under each rule: VariantLayoutProblem on the finished layout, and
// Lay with Fits, which decides before the second boat is down. If they parted, a ship could be
// laid that the later check refuses.
TEST(VariantPlacement, EachContactRuleAllowsExactlyItsTouches) {
    // The first boat lies at B2-C2 (turn 0 is across); the second where each case puts it.
    struct TCase {
        const char* Label;
        TVariantShip Second;
        const char* NoContact; // the clause's start under each rule, "" for none
        const char* Corners;
        const char* Sides;
    };
    // A ship is written as kind, turn, column, row, counted from 0. {0, 0, 3, 1} covers D2 and E2
    // and so meets C2 end to end; {0, 1, 3, 2} stands upright on D3 and D4, where D3 meets only
    // the corner of C2. An overlap is refused under all three rules.
    const TCase cases[] = {
        {"apart by a cell", {0, 0, 4, 1}, "", "", ""},
        {"end to end",
         {0, 0, 3, 1},
         "lodě č. 1 a 2 se dotýkají bokem",
         "lodě č. 1 a 2 se dotýkají bokem",
         ""},
        {"side by side below",
         {0, 0, 1, 2},
         "lodě č. 1 a 2 se dotýkají bokem",
         "lodě č. 1 a 2 se dotýkají bokem",
         ""},
        {"corner to corner", {0, 1, 3, 2}, "lodě č. 1 a 2 se dotýkají rohy", "", ""},
        {"corner above right", {0, 0, 3, 0}, "lodě č. 1 a 2 se dotýkají rohy", "", ""},
        {"on top",
         {0, 1, 2, 0},
         "lodě č. 1 a 2 se překrývají",
         "lodě č. 1 a 2 se překrývají",
         "lodě č. 1 a 2 se překrývají"},
    };
    const TVariant variant = TwoBoats();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Label);
        const TVariantLayout layout{{{0, 0, 1, 1}, c.Second}};
        const char* expected[] = {c.NoContact, c.Corners, c.Sides};
        for (int rule = 0; rule < 3; ++rule) {
            const TContactRule contact = AllRules[rule];
            const QString problem = VariantLayoutProblem(variant, contact, layout);
            if (*expected[rule] == 0)
                EXPECT_EQ(problem, QString()) << rule;
            else
                EXPECT_TRUE(problem.startsWith(QString::fromUtf8(expected[rule])))
                    << rule << ": " << problem.toStdString();
            // The board's own test for laying the second boat agrees with the check.
            const TVariantBoard board(variant, contact);
            // Lay marks here what the first boat denies to others, its own cells and the
            // neighbours this rule forbids; Fits then tests the second boat against those marks.
            TVariantCells blocked;
            board.Lay(blocked, layout.Ships[0]);
            EXPECT_EQ(board.Fits(blocked, c.Second), problem.isEmpty()) << rule;
        }
    }
}

TEST(VariantPlacement, ShipsAtTheBoardsEdgesAndOutsideIt) {
    const TVariant variant = TwoBoats();
    const TVariantBoard board(variant, TContactRule::NoContact);
    struct TCase {
        TVariantShip Ship;
        bool OnBoard;
    };
    // On 8 × 8 a boat lying across may start at column 6 at the latest, as it covers 6 and 7; from
    // 7 it would need column 8. Adding the second cell's offset to INT_MAX would overflow an int,
    // yet the answer expected is a plain no. Turn 2, kind 1 and kind -1 do not exist for this
    // variant and count as off the board too.
    const TCase cases[] = {
        {{0, 0, 6, 7}, true},        {{0, 1, 7, 6}, true},        {{0, 0, 7, 0}, false},
        {{0, 1, 0, 7}, false},       {{0, 0, -1, 0}, false},      {{0, 0, 0, -1}, false},
        {{0, 0, INT_MAX, 0}, false}, {{0, 0, 0, INT_MIN}, false}, {{0, 2, 0, 0}, false},
        {{1, 0, 0, 0}, false},       {{-1, 0, 0, 0}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.Ship.Kind << "/" << c.Ship.Turn << " at " << c.Ship.Col << "," << c.Ship.Row);
        // The three questions must give one answer: with nothing blocked Fits is the same as
        // OnBoard, and CellsOf gives both cells or none, not the part that still lies on the
        // board.
        EXPECT_EQ(board.OnBoard(c.Ship), c.OnBoard);
        EXPECT_EQ(board.Fits(TVariantCells{}, c.Ship), c.OnBoard);
        EXPECT_EQ(board.CellsOf(c.Ship).Count(), c.OnBoard ? 2 : 0);
    }
    // The ring of a ship in the corner is clipped to the board, not wrapped to the next row.
    TVariantCells blocked;
    board.Lay(blocked, {0, 0, 6, 0});
    // The boat covers G1 and H1; with F1, F2, G2 and H2 from its ring that makes 6. Away from the
    // edges the same boat would block 12.
    EXPECT_EQ(blocked.Count(), 6);
    EXPECT_FALSE(blocked.Has(0, 1));
}

TEST(VariantPlacement, TheLayoutCheckNamesWhatIsWrong) {
    const TVariant variant = CustomVariant("Dvě", 8, 8, TContactRule::NoContact,
                                           {Kind("člun", Line(2), 2), Kind("bárka", Line(3), 1)});
    struct TCase {
        const char* Label;
        TVariantLayout Layout;
        bool Partial;
        const char* Problem;
    };
    // Partial is true where an incomplete fleet is tested for another fault, so that the missing
    // ships are no reason to refuse. Messages number the ships from 1, the data numbers kinds from
    // 0: {5, 0, 3, 3} stands second and is named as ship 2. The three-cell ship at column 6 needs
    // columns 6 to 8, and the board ends at 7.
    const TCase cases[] = {
        {"whole", {{{0, 0, 0, 0}, {0, 1, 7, 0}, {1, 0, 0, 7}}}, false, ""},
        {"unknown kind", {{{0, 0, 0, 0}, {5, 0, 3, 3}}}, true, "loď č. 2 není žádného druhu této varianty"},
        {"negative kind", {{{-1, 0, 0, 0}}}, true, "loď č. 1 není žádného druhu této varianty"},
        {"turn beyond a line's two", {{{1, 2, 0, 0}}}, true, "loď č. 1 nemá takové otočení"},
        {"too many of a kind",
         {{{0, 0, 0, 0}, {0, 0, 0, 3}, {0, 0, 0, 6}}},
         true,
         "flotila má příliš mnoho lodí druhu „člun“ (3 místo 2)"},
        {"missing, named", {{{0, 0, 0, 0}}}, false, "ve flotile chybí 1× člun a 1× bárka"},
        {"missing but partial allowed", {{{0, 0, 0, 0}}}, true, ""},
        {"off the board", {{{1, 0, 6, 0}}}, true, "loď č. 1 leží mimo hrací plochu"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Label);
        EXPECT_EQ(VariantLayoutProblem(variant, TContactRule::NoContact, c.Layout, {c.Partial}).toStdString(),
                  c.Problem);
    }
    TVariant broken = variant;
    broken.Width = 21;
    EXPECT_FALSE(VariantLayoutProblem(broken, TContactRule::NoContact, {}).isEmpty());
    broken = variant;
    broken.Kinds[0].Shape = TVariantShape{};
    EXPECT_FALSE(VariantLayoutProblem(broken, TContactRule::NoContact, {}).isEmpty());
}

TEST(VariantProof, KnownFleetsFitOrAreShownNotTo) {
    struct TCase {
        const char* Label;
        TVariant Variant;
        TContactRule Contact;
        TFleetFit Result;
        const char* Reason; // part of it
    };
    // A line of five takes a full row or column of this board. Kept off each other's sides, at
    // most three find room, in rows 1, 3 and 5, so five cannot.
    const TShipKind five = Kind("pětka", Line(5), 5);
    // Count columns and rows from 1: a 2 × 2 square on this board covers exactly one of the four
    // cells whose column and row are both even, so a fifth square must overlap another.
    const TShipKind square = Kind("čtverec", ShapeOf({{0, 0}, {1, 0}, {0, 1}, {1, 1}}), 5);
    // The variant's own rule is left at {} since the proof gets its rule from Contact. Reason
    // tells apart a bound that rules the fleet out and a search that tried the arrangements. For
    // singles apart, let each take a 2 × 2 block reaching one cell right and down, within 6 × 6 =
    // 36: nine need 36 and fit, ten need 40 and do not.
    const TCase cases[] = {
        {"five lines fill 5 × 5", CustomVariant("A", 5, 5, {}, {five}), TContactRule::SidesMayTouch,
         TFleetFit::Fits, ""},
        {"five lines apart", CustomVariant("A", 5, 5, {}, {five}), TContactRule::NoContact,
         TFleetFit::CannotFit, "kolem sebe"},
        {"five lines corner to corner", CustomVariant("A", 5, 5, {}, {five}), TContactRule::CornersMayTouch,
         TFleetFit::CannotFit, "ať se položí jakkoli"},
        // The bounds hold exactly: nine single cells apart fill 5 × 5 as a 3 × 3 grid, thirteen may meet
        // corner to corner as a chessboard's squares of one colour.
        {"nine singles apart", CustomVariant("A", 5, 5, {}, {Kind("bod", Line(1), 9)}),
         TContactRule::NoContact, TFleetFit::Fits, ""},
        {"ten singles apart", CustomVariant("A", 5, 5, {}, {Kind("bod", Line(1), 10)}),
         TContactRule::NoContact, TFleetFit::CannotFit, "kolem sebe"},
        {"thirteen singles corner to corner", CustomVariant("A", 5, 5, {}, {Kind("bod", Line(1), 13)}),
         TContactRule::CornersMayTouch, TFleetFit::Fits, ""},
        {"eleven boats corner to corner", CustomVariant("A", 5, 5, {}, {Kind("člun", Line(2), 11)}),
         TContactRule::CornersMayTouch, TFleetFit::CannotFit, "vedle sebe"},
        {"too many cells", CustomVariant("A", 5, 5, {}, {Kind("pětka", Line(5), 6)}),
         TContactRule::SidesMayTouch, TFleetFit::CannotFit, "30 polí, deska jich má jen 25"},
        {"a ship longer than the board", CustomVariant("A", 5, 9, {}, {Kind("šestka", Line(6), 1)}),
         TContactRule::SidesMayTouch, TFleetFit::Fits, ""},
        {"a ship too long either way", CustomVariant("A", 5, 5, {}, {Kind("šestka", Line(6), 1)}),
         TContactRule::SidesMayTouch, TFleetFit::CannotFit, "„šestka“ se na desku 5 × 5 nevejde"},
        // 20 cells on 25, yet only four 2 × 2 squares find room: no bound sees it, the search does.
        {"five squares on 5 × 5", CustomVariant("A", 5, 5, {}, {square}), TContactRule::SidesMayTouch,
         TFleetFit::CannotFit, "ať se položí jakkoli"},
        {"an empty fleet", CustomVariant("A", 5, 5, {}, {}), TContactRule::NoContact, TFleetFit::Fits, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Label);
        RandomSource().Seed(5);
        const TVariantProof proof = ProveVariantFleet(c.Variant, c.Contact);
        EXPECT_EQ(proof.Result, c.Result) << proof.Reason.toStdString();
        EXPECT_TRUE(proof.Reason.contains(QString::fromUtf8(c.Reason))) << proof.Reason.toStdString();
        if (c.Result == TFleetFit::Fits) {
            EXPECT_EQ(IndependentFaults(c.Variant, c.Contact, proof.Witness), "");
        }
    }
}

// TooTight means undecided, not impossible: the budget of {100, 20} runs out for this fleet, yet
// the same fleet under the same rule is found to fit further down with the default budget.
TEST(VariantProof, ABudgetTooSmallSaysTooTightAndTheSameSeedGivesTheSameAnswer) {
    const TVariant big = Variants()[5].Variant; // 20 × 20, 30 ships
    // Guards the index above: if the list of variants changes, the test stops here instead of
    // trying a fleet that might fit within the small budget.
    ASSERT_EQ(big.ShipCount(), 30);
    RandomSource().Seed(1);
    const TVariantProof proof = ProveVariantFleet(big, TContactRule::NoContact, {100, 20});
    EXPECT_EQ(proof.Result, TFleetFit::TooTight);
    EXPECT_EQ(proof.Reason, QStringLiteral("Flotila je na tuto desku příliš těsná."));

    // The generator gives up within its budget too, and leaves the layout as it was.
    TVariantLayout layout{{{0, 0, 0, 0}}};
    // The last argument is the budget, far too small for 30 ships. The layout starts with one ship
    // so that a half-built fleet written into it would be seen.
    EXPECT_FALSE(GenerateVariantFleet(big, TContactRule::NoContact, layout, 100));
    EXPECT_EQ(layout, (TVariantLayout{{{0, 0, 0, 0}}}));

    RandomSource().Seed(42);
    const TVariantProof a = ProveVariantFleet(big, TContactRule::NoContact);
    RandomSource().Seed(42);
    const TVariantProof b = ProveVariantFleet(big, TContactRule::NoContact);
    EXPECT_EQ(a.Result, TFleetFit::Fits);
    EXPECT_EQ(a.Witness, b.Witness);
    // Equal step counts show that both runs did the same amount of work, not merely that they
    // ended in the same fleet.
    EXPECT_EQ(a.Steps, b.Steps);
}

// ---- The layout file ----

TVariant FileVariant() {
    // Two of the names hold a semicolon, which also separates the fields of a druh line. The name
    // comes last there, so reading has to take all that follows the second semicolon as the name.
    return CustomVariant("Lodě; „moje“", 10, 8, TContactRule::NoContact,
                         {Kind("velká", Line(4), 1),
                          Kind("esko", ShapeOf({{1, 0}, {2, 0}, {0, 1}, {1, 1}}), 1),
                          Kind("malá; rychlá", Line(2), 2)});
}

// Kinds count from 0 here and from 1 in the file: {1, 1, 5, 0} is written as lod=2;1;F1, the
// turned S on F1, F2, G2 and G3.
const TVariantLayout FileLayout{{{0, 0, 0, 0}, {1, 1, 5, 0}, {2, 0, 0, 7}, {2, 1, 9, 3}}};

TEST(VariantLayoutFile, TheTextNamesItsVariantAndShowsTheBoard) {
    const TVariant variant = FileVariant();
    ASSERT_EQ(VariantLayoutProblem(variant, TContactRule::NoContact, FileLayout), QString());
    const QString text = QString::fromUtf8(FormatVariantLayout(variant, TContactRule::NoContact, FileLayout));
    // The lines with keys hold the data; the board below them is drawn in lines that start with a
    // semicolon, which marks a comment. Its digits are the number of the kind, not of the ship, so
    // both boats of the third kind show as 3.
    const QString expected = QString::fromUtf8("FLOTIX rozmisteni varianty\r\n"
                                               "verze=1\r\n"
                                               "varianta=Lodě; „moje“\r\n"
                                               "deska=10x8\r\n"
                                               "dotyk=zadny\r\n"
                                               "druh=1;####;velká\r\n"
                                               "druh=1;.##/##.;esko\r\n"
                                               "druh=2;##;malá; rychlá\r\n"
                                               "lod=1;0;A1\r\n"
                                               "lod=2;1;F1\r\n"
                                               "lod=3;0;A8\r\n"
                                               "lod=3;1;J4\r\n"
                                               ";\r\n"
                                               ";     ABCDEFGHIJ\r\n"
                                               ";   1 1111.2....\r\n"
                                               ";   2 .....22...\r\n"
                                               ";   3 ......2...\r\n"
                                               ";   4 .........3\r\n"
                                               ";   5 .........3\r\n"
                                               ";   6 ..........\r\n"
                                               ";   7 ..........\r\n"
                                               ";   8 33........\r\n");
    EXPECT_EQ(text.toStdString(), expected.toStdString());
    TVariantLayout read;
    EXPECT_EQ(ReadVariantLayout(text.toUtf8(), variant, TContactRule::NoContact, {}, read), QString());
    EXPECT_EQ(read, FileLayout);
    EXPECT_STREQ(VariantLayoutSuffix, "nlv");
    EXPECT_TRUE(QString::fromUtf8(VariantLayoutFilter).contains(QStringLiteral("(*.nlv)|*.nlv")));
}

TEST(VariantLayoutFile, OtherLineEndsCommentsAndAByteOrderMarkAreRead) {
    const TVariant variant = FileVariant();
    // A good file is changed in ways that must not matter: bare line feeds, a remark and an empty
    // line between the keys, and the three bytes of the UTF-8 byte order mark in front.
    QByteArray text = FormatVariantLayout(variant, TContactRule::NoContact, FileLayout);
    text.replace("\r\n", "\n");
    text.replace("deska=", "; a remark\n\ndeska=");
    text.prepend("\xEF\xBB\xBF");
    TVariantLayout read;
    EXPECT_EQ(ReadVariantLayout(text, variant, TContactRule::NoContact, {}, read), QString());
    EXPECT_EQ(read, FileLayout);
}

TEST(VariantLayoutFile, BadFilesAreRefusedWithTheirReasonAndChangeNothing) {
    const TVariant variant = FileVariant();
    const QByteArray good = FormatVariantLayout(variant, TContactRule::NoContact, FileLayout);
    // Makes a bad file from the good one by one replacement. The check on from guards the case: if
    // the format changed and the text no longer occurred, the unchanged good file would be tested.
    // The auto return type copies, so no reference to the local text gets out.
    auto replaced = [&](const char* from, const char* to) {
        QByteArray text = good;
        EXPECT_TRUE(text.contains(from)) << from;
        return text.replace(from, to);
    };
    const QByteArray russian = FormatVariantLayout(*BuiltInVariant(QString::fromUtf8("Ruská pravidla")),
                                                   TContactRule::NoContact, {});
    struct TCase {
        const char* Label;
        QByteArray Text;
        const char* Reason;
    };
    // Text that breaks the format is called damaged, with its line counted from 1: title 1, verze
    // 2, varianta 3, deska 4, dotyk 5, kinds 6 to 8, ships from 9. Well-formed text can still
    // belong elsewhere: 10x9 is another board, 10x21 is damaged. The same goes for ships: kind 0
    // is damaged as kinds count from 1, kind 7 is merely unknown, and Z4 reads as a cell but lies
    // off the board. The padding of the oversized file is semicolons, a mere comment, so only its
    // size counts against it.
    const TCase cases[] = {
        {"empty", "", "Toto není soubor s rozmístěním lodí varianty."},
        {"a classic record", QByteArray(288, '\0'), "Toto není soubor s rozmístěním lodí varianty."},
        {"another format's first line", replaced("FLOTIX rozmisteni varianty", "[nastaveni]"),
         "Toto není soubor s rozmístěním lodí varianty."},
        {"a later version", replaced("verze=1", "verze=2"),
         "Soubor rozmístění má verzi 2, tato hra zná jen verzi 1."},
        {"a version not a number", replaced("verze=1", "verze=1a"),
         "Soubor rozmístění je poškozený (řádek 2)."},
        {"another variant's layout", russian, "Toto rozmístění patří k variantě „Ruská pravidla“."},
        {"another size", replaced("deska=10x8", "deska=10x9"),
         "Toto rozmístění patří k jiné podobě varianty „Lodě; „moje““."},
        {"another count", replaced("druh=1;####", "druh=2;####"),
         "Toto rozmístění patří k jiné podobě varianty"},
        {"another shape", replaced(".##/##.", "##./.##"), "Toto rozmístění patří k jiné podobě varianty"},
        {"a kind fewer", replaced("druh=1;####;velká\r\n", ""),
         "Toto rozmístění patří k jiné podobě varianty"},
        {"another contact rule", replaced("dotyk=zadny", "dotyk=rohy"),
         "Toto rozmístění bylo uloženo s jiným pravidlem dotyku lodí."},
        {"an unknown contact rule", replaced("dotyk=zadny", "dotyk=nikdy"),
         "Soubor rozmístění je poškozený (řádek 5)."},
        {"a size out of range", replaced("deska=10x8", "deska=10x21"),
         "Soubor rozmístění je poškozený (řádek 4)."},
        {"a size of no number", replaced("deska=10x8", "deska=10x-8"),
         "Soubor rozmístění je poškozený (řádek 4)."},
        {"a shape of no cell", replaced("druh=2;##;", "druh=2;..;"),
         "Soubor rozmístění je poškozený (řádek 8)."},
        {"a shape of ten cells", replaced("druh=2;##;", "druh=2;##########;"),
         "Soubor rozmístění je poškozený (řádek 8)."},
        {"a kind without a name", replaced(";malá; rychlá", ";"),
         "Soubor rozmístění je poškozený (řádek 8)."},
        {"a name with a control character",
         replaced("varianta=Lodě", "varianta=Lo\x1b"
                                   "dě"),
         "Soubor rozmístění je poškozený (řádek 3)."},
        {"a line without a key", replaced("lod=1;0;A1", "A1"), "Soubor rozmístění je poškozený (řádek 9)."},
        {"an unknown key", replaced("lod=1;0;A1", "lodicka=1;0;A1"),
         "Soubor rozmístění je poškozený (řádek 9)."},
        {"a key twice", replaced("dotyk=zadny\r\n", "dotyk=zadny\r\ndotyk=zadny\r\n"),
         "Soubor rozmístění je poškozený (řádek 6)."},
        {"a kind after the ships", replaced("lod=1;0;A1", "lod=1;0;A1\r\ndruh=1;#;x"),
         "Soubor rozmístění je poškozený (řádek 10)."},
        {"a missing line", replaced("dotyk=zadny\r\n", ""), "V souboru rozmístění chybí řádek „dotyk“."},
        {"no kinds", replaced("druh=1;####;velká\r\ndruh=1;.##/##.;esko\r\ndruh=2;##;malá; rychlá\r\n", ""),
         "V souboru rozmístění chybí řádek „druh“."},
        {"a cell of no row", replaced("lod=1;0;A1", "lod=1;0;A0"),
         "Soubor rozmístění je poškozený (řádek 9)."},
        {"a cell in small letters", replaced("lod=1;0;A1", "lod=1;0;a1"),
         "Soubor rozmístění je poškozený (řádek 9)."},
        {"a ship of kind 0", replaced("lod=1;0;A1", "lod=0;0;A1"),
         "Soubor rozmístění je poškozený (řádek 9)."},
        {"a ship of no kind", replaced("lod=1;0;A1", "lod=7;0;A1"),
         "Rozmístění v souboru je chybné: loď č. 1 není žádného druhu této varianty."},
        {"a turn the shape lacks", replaced("lod=1;0;A1", "lod=1;2;A1"),
         "Rozmístění v souboru je chybné: loď č. 1 nemá takové otočení."},
        {"a ship beyond the edge", replaced("lod=1;0;A1", "lod=1;0;H1"),
         "Rozmístění v souboru je chybné: loď č. 1 leží mimo hrací plochu."},
        {"a ship beyond the letters of the board", replaced("lod=3;1;J4", "lod=3;1;Z4"),
         "Rozmístění v souboru je chybné: loď č. 4 leží mimo hrací plochu."},
        {"ships touching", replaced("lod=3;0;A8", "lod=3;0;A2"),
         "Rozmístění v souboru je chybné: lodě č. 1 a 3 se dotýkají bokem, což pravidla této varianty "
         "nedovolují."},
        {"a ship missing", replaced("lod=3;1;J4\r\n", ""),
         "Rozmístění v souboru je chybné: ve flotile chybí 1× malá; rychlá."},
        {"not UTF-8", replaced("velká", "velk\xe1"), "Soubor rozmístění není čitelný text v kódování UTF-8."},
        {"too big", good + QByteArray(VariantLayoutMaxBytes, ';'), "Soubor rozmístění je příliš velký."},
    };
    // One ship unlike the four in the good file, so that a reader that emptied the layout or
    // stored ships before finding the fault would be noticed.
    const TVariantLayout before{{{2, 0, 3, 3}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Label);
        TVariantLayout layout = before;
        const QString reason = ReadVariantLayout(c.Text, variant, TContactRule::NoContact, {}, layout);
        EXPECT_TRUE(reason.startsWith(QString::fromUtf8(c.Reason))) << reason.toStdString();
        EXPECT_EQ(layout, before);
    }

    // The layout saved before the fleet was whole is taken where partial fleets may be.
    TVariantLayout partial;
    // The same text was refused above for its missing ship; the option alone makes the difference,
    // and the three ships present are handed over.
    EXPECT_EQ(
        ReadVariantLayout(replaced("lod=3;1;J4\r\n", ""), variant, TContactRule::NoContact, {true}, partial),
        QString());
    EXPECT_EQ(partial.Ships.size(), 3u);

    // A file that cannot be read says so.
    TVariantLayout none;
    // What follows the colon is left open, so the test does not depend on how the failure to open
    // the file is worded.
    EXPECT_TRUE(ReadVariantLayoutFile(QStringLiteral("/nonexistent/lode.nlv"), variant,
                                      TContactRule::NoContact, {}, none)
                    .startsWith(QString::fromUtf8("Soubor „/nonexistent/lode.nlv“ nelze přečíst: ")));
}

} // namespace
