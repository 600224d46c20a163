// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Game variants without a window: ship shapes (normal form, turns, joined cells), the built-in
// variants, the checks of a variant and their reasons, the variants file (round trip, faulty and
// cut-short files, keeping a bad file aside) and the grid a shape is drawn in.
#include "model/ShipShape.h"
#include "settings/CodePage.h"
#include "variants/ShapeGrid.h"
#include "variants/Variant.h"
#include "variants/VariantCheck.h"
#include "variants/VariantsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace {

// A shape from its picture, row by row, '#' a cell of the ship.
TVariantShape Picture(std::initializer_list<const char*> rows) {
    // Any character but '#' counts as water, and rows may differ in length since each ends at its
    // own terminator. The shape is normalized at the end, so empty rows and columns at the top and
    // left of a picture make no difference: {".#", ".#"} equals {"#", "#"}.
    std::vector<TShapeCell> cells;
    int row = 0;
    for (const char* text : rows) {
        // The cast to int8_t is needed because a braced TShapeCell does not accept a narrowing
        // conversion from int.
        for (int col = 0; text[col]; ++col)
            if (text[col] == '#') cells.push_back({int8_t(col), int8_t(row)});
        ++row;
    }
    return NormalizedShape(cells);
}

// Google Test prints a std::string as readable text and compares it directly with the UTF-8
// literals in the tables.
std::string Text(const QString& text) {
    return text.toStdString();
}

// A valid own variant with a bit of everything: a size that is not square, Czech names, shapes that
// are not lines, contact and shots other than the classic ones.
TVariant OwnVariant() {
    // The tests below change one thing in this variant and depend on its numbers: 12 × 7 = 84
    // board cells, kinds of 4, 1 and 4 cells in counts of 2, 4 and 1, hence 7 ships covering 8 + 4
    // + 4 = 16 cells. The order of the kinds matters too, since the cases reach them by index and
    // the reasons number them from 1.
    TVariant variant;
    variant.Name = QStringLiteral("Moje šachovnice");
    variant.Width = 12;
    variant.Height = 7;
    variant.Contact = TContactRule::SidesMayTouch;
    variant.Shots = TShotRule::Salvo;
    variant.Kinds = {{QStringLiteral("křižník"), Picture({"###", ".#."}), 2},
                     {QStringLiteral("člun"), LineShape(1), 4},
                     {QStringLiteral("had"), Picture({"##.", ".##"}), 1}};
    return variant;
}

// The source literals are UTF-8 and the file is Windows-1250, so an expected text with Czech
// letters has to be converted before it is compared with bytes.
QByteArray Cp(const char* utf8) {
    return ToCp1250(QString::fromUtf8(utf8));
}

} // namespace

// ---- Shapes ----

TEST(VariantShape, NormalFormDoesNotDependOnWhereOrInWhatOrderTheCellsWereGiven) {
    const TVariantShape l = NormalizedShape({{0, 0}, {0, 1}, {0, 2}, {1, 2}});
    // The same L moved by 5 columns and 3 rows and given in another order: {6, 5} becomes {1, 2}
    // and {5, 3} becomes {0, 0}.
    EXPECT_EQ(NormalizedShape({{6, 5}, {5, 5}, {5, 3}, {5, 4}}), l);
    // Negative positions are moved in the same way, here by 3 columns and 1 row. {-3, 0} is given
    // twice but counted once, so five cells in give four in the shape.
    EXPECT_EQ(NormalizedShape({{-3, -1}, {-3, 0}, {-2, 1}, {-3, 1}, {-3, 0}}), l); // a cell twice
    EXPECT_EQ(l.Count, 4);
    EXPECT_EQ(l.Width(), 2);
    EXPECT_EQ(l.Height(), 3);
    // Row by row, then by column, from the top left corner.
    const std::vector<TShapeCell> cells(l.Cells.begin(), l.Cells.begin() + l.Count);
    // Only the first Count cells belong to the shape, so the array is cut there before the
    // comparison. A cell is written column first: {1, 2} is column 1 in row 2.
    EXPECT_EQ(cells, (std::vector<TShapeCell>{{0, 0}, {0, 1}, {0, 2}, {1, 2}}));
    // A mirror image is another shape.
    EXPECT_NE(Picture({"#.", "#.", "##"}), Picture({".#", ".#", "##"}));
}

TEST(VariantShape, TurnsAreTheDistinctQuarterTurnsStartingWithTheShapeItself) {
    struct TCase {
        const char* What;
        TVariantShape Shape;
        size_t Turns;
    };
    // The number of turns follows from the symmetry. A square and a plus look the same after each
    // quarter turn and have 1, a line and an S repeat after a half turn and have 2, and an L and a
    // T have all 4.
    const TCase cases[] = {
        {"one cell", LineShape(1), 1},
        {"a 2 x 2 square", Picture({"##", "##"}), 1},
        {"a line", LineShape(4), 2},
        {"an L", Picture({"#.", "#.", "##"}), 4},
        {"a plus", Picture({".#.", "###", ".#."}), 1},
        {"a T", Picture({"###", ".#."}), 4},
        {"an S", Picture({".##", "##."}), 2},
        {"a line of nine", LineShape(9), 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const std::vector<TVariantShape> turns = ShapeTurns(c.Shape);
        ASSERT_EQ(turns.size(), c.Turns);
        // The first turn is the shape as it was given, so callers can use index 0 for the shape
        // unturned and 1 for the next quarter turn.
        EXPECT_EQ(turns.front(), c.Shape);
        for (size_t i = 0; i < turns.size(); ++i) {
            EXPECT_EQ(turns[i].Count, c.Shape.Count);
            // Normalizing a turn again must change nothing, which shows that each one is already
            // in normal form. Without that, the comparison of turns with each other would depend
            // on where they lie.
            EXPECT_EQ(NormalizedShape(std::vector<TShapeCell>(turns[i].Cells.begin(),
                                                              turns[i].Cells.begin() + turns[i].Count)),
                      turns[i]);
            // Each turn is compared with those before it, which covers all the pairs and catches a
            // repeated turn even when the count happens to be right.
            for (size_t j = 0; j < i; ++j)
                EXPECT_NE(turns[i], turns[j]);
        }
    }
    // A line lies along and across.
    EXPECT_EQ(ShapeTurns(LineShape(3))[1], NormalizedShape({{0, 0}, {0, 1}, {0, 2}}));
}

TEST(VariantShape, TheClassicShapesTurnAsTheClassicBoardTurnsThem) {
    for (int type = 0; type < ShipTypeCount; ++type) {
        SCOPED_TRACE(type);
        TShipShape shape = StandardShape(type);
        std::vector<TVariantShape> classic;
        // The loop step turns the shape after each pass, so the first pass sees it unturned and
        // the next ones after one, two and three quarter turns. A turn already in the list is
        // skipped, which gives the same rule as ShapeTurns: distinct turns in the order in which
        // they first appear.
        for (int turn = 0; turn < 4; ++turn, RotateShape(shape))
            if (std::find(classic.begin(), classic.end(), ShapeOfClassic(shape)) == classic.end())
                classic.push_back(ShapeOfClassic(shape));
        // The vectors are compared as they are, so the order of the turns must agree with the
        // classic board as well, not only the set of them.
        EXPECT_EQ(ShapeTurns(ShapeOfClassic(StandardShape(type))), classic);
    }
}

TEST(VariantShape, CellsMustBeJoinedBySidesNotCorners) {
    struct TCase {
        const char* What;
        TVariantShape Shape;
        bool Connected;
    };
    // The case of two pieces shows why it is not enough that each cell has a neighbour: both pairs
    // are joined within themselves, but one cannot be reached from the other. A shape without
    // cells counts as not connected.
    const TCase cases[] = {
        {"one cell", LineShape(1), true},
        {"a line of nine", LineShape(9), true},
        {"a U", Picture({"#.#", "###"}), true},
        {"a hook of nine", Picture({"###", "..#", "#.#", "###"}), true},
        {"corners only", Picture({"#.", ".#"}), false},
        {"a gap", Picture({"#.#"}), false},
        {"two pieces, each joined", Picture({"##..", "...#", "...#"}), false},
        {"nothing", TVariantShape(), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(ShapeConnected(c.Shape), c.Connected);
    }
}

// ---- The built-in variants ----

TEST(BuiltInVariants, FlotixIsTheClassicGameWithTheSettingsContact) {
    const TVariant& classic = ClassicVariant();
    // The addresses are compared, so the classic variant must be the very first element of the
    // built-in list and not an equal copy.
    EXPECT_EQ(&classic, &BuiltInVariants().front());
    EXPECT_EQ(classic.Name, QStringLiteral("FLOTIX"));
    EXPECT_EQ(classic.Width, 10);
    EXPECT_EQ(classic.Height, 10);
    EXPECT_EQ(classic.Shots, TShotRule::HitShootsAgain);
    ASSERT_EQ(classic.Kinds.size(), size_t(ShipTypeCount));
    for (int type = 0; type < ShipTypeCount; ++type) {
        SCOPED_TRACE(type);
        // The classic board's own tables are the source here: shape, count and number of cells of
        // each type must agree with them, at the same index.
        EXPECT_EQ(classic.Kinds[type].Shape, ShapeOfClassic(StandardShape(type)));
        EXPECT_EQ(classic.Kinds[type].Count, FleetCounts[type]);
        EXPECT_EQ(classic.Kinds[type].Shape.Count, StandardShape(type).CellCount);
    }
    EXPECT_EQ(classic.ShipCount(), FleetShipCount);
    // Five single cells, three ships of 4, two of 5 and one of 7 make 5 + 12 + 10 + 7 = 34 cells.
    EXPECT_EQ(classic.CellCount(), 5 * 1 + 3 * 4 + 2 * 5 + 1 * 7);
    EXPECT_TRUE(classic.ContactFromSettings);
    // With ContactFromSettings set, the second argument decides: false forbids contact and true
    // allows it at the corners. For a variant without the flag, its own rule holds whatever the
    // argument.
    EXPECT_EQ(ContactInForce(classic, false), TContactRule::NoContact);
    EXPECT_EQ(ContactInForce(classic, true), TContactRule::CornersMayTouch);
}

TEST(BuiltInVariants, TheOthersHaveTheirOwnFleetsAndRules) {
    const std::vector<TVariant>& all = BuiltInVariants();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[1].Name, QStringLiteral("Lodě v řadě"));
    EXPECT_EQ(all[2].Name, QStringLiteral("Ruská pravidla"));
    EXPECT_EQ(all[3].Name, QStringLiteral("Salva"));

    // Besides listing the fleet as pairs of cells and count, this checks that each ship is a
    // straight line lying across, so the pairs describe the fleet completely. The kinds keep their
    // order, which the comparisons below rely on.
    auto sizes = [](const TVariant& v) {
        std::vector<std::pair<int, int>> fleet; // cells, count
        for (const TShipKind& kind : v.Kinds) {
            EXPECT_EQ(kind.Shape, LineShape(kind.Shape.Count)) << Text(kind.Name);
            fleet.push_back({kind.Shape.Count, kind.Count});
        }
        return fleet;
    };
    const TVariant& inLine = all[1];
    // The two ships of three cells are separate kinds with a count of 1 each, not one kind with a
    // count of 2. The whole fleet has 5 + 4 + 3 + 3 + 2 = 17 cells.
    EXPECT_EQ(sizes(inLine), (std::vector<std::pair<int, int>>{{5, 1}, {4, 1}, {3, 1}, {3, 1}, {2, 1}}));
    EXPECT_EQ(inLine.Contact, TContactRule::SidesMayTouch);
    EXPECT_EQ(inLine.Shots, TShotRule::OneShot);
    EXPECT_FALSE(inLine.ContactFromSettings);

    const TVariant& russian = all[2];
    EXPECT_EQ(sizes(russian), (std::vector<std::pair<int, int>>{{4, 1}, {3, 2}, {2, 3}, {1, 4}}));
    EXPECT_EQ(russian.Contact, TContactRule::NoContact);
    EXPECT_EQ(russian.Shots, TShotRule::HitShootsAgain);
    EXPECT_FALSE(russian.ContactFromSettings);
    EXPECT_EQ(ContactInForce(russian, true), TContactRule::NoContact); // the settings' item has no say

    // The classic fleet and contact, a salvo a turn.
    const TVariant& salvo = all[3];
    EXPECT_EQ(salvo.Shots, TShotRule::Salvo);
    // Only the shot rule is changed in the copy. If SameRules then holds, the shots are the only
    // rule in which the two variants differ; their names still differ, so SameRules cannot be
    // looking at those.
    TVariant classicShots = salvo;
    classicShots.Shots = TShotRule::HitShootsAgain;
    EXPECT_TRUE(classicShots.SameRules(ClassicVariant()));

    for (const TVariant& v : all) {
        SCOPED_TRACE(Text(v.Name));
        EXPECT_EQ(v.Width, 10);
        EXPECT_EQ(v.Height, 10);
        EXPECT_EQ(VariantProblem(v), QString());
        // The lookup returns a pointer into the built-in list itself. The check after the loop
        // shows that it is exact about case, unlike the check of an own variant's name.
        EXPECT_EQ(BuiltInVariant(v.Name), &v);
    }
    EXPECT_EQ(BuiltInVariant(QStringLiteral("flotix")), nullptr);
}

// ---- Checks ----

TEST(VariantCheck, EveryFaultIsRefusedWithAReasonNamingWhatIsWrong) {
    // Each case changes a valid variant in one respect, so the reason shows which check spoke. The
    // count of 2147483647 is there because adding the other ships to it would not fit an int; its
    // message accordingly gives the limit without a total, while the case of 31 ships names the
    // sum.
    struct TCase {
        const char* What;
        // The lambdas capture nothing, so they convert to a plain function pointer and the table
        // needs no std::function.
        void (*Change)(TVariant&);
        const char* Reason; // empty: the variant is fine
    };
    const TCase cases[] = {
        {"as it is", [](TVariant&) {}, ""},
        {"the smallest board",
         [](TVariant& v) {
             // At 5 × 5, 25 ships of one cell fill the board completely. A fleet as large as the
             // board is still accepted; only more cells than that are refused.
             v.Width = v.Height = 5;
             v.Kinds = {{QStringLiteral("člun"), LineShape(1), 25}};
         },
         ""},
        {"the largest board, 30 ships of 9 cells",
         [](TVariant& v) {
             // The limits on size, ships and cells all meet in one valid variant: 30 ships of 9
             // cells take 270 of the 400 cells.
             v.Width = v.Height = 20;
             v.Kinds = {{QStringLiteral("dlouhá"), LineShape(9), 30}};
         },
         ""},
        {"six kinds",
         [](TVariant& v) {
             // Three kinds are there already, so three more make the allowed six.
             for (const char* n : {"a", "b", "c"})
                 v.Kinds.push_back({QString::fromLatin1(n), LineShape(1), 1});
         },
         ""},
        {"a name of 40 characters", [](TVariant& v) { v.Name = QString(40, QLatin1Char('x')); }, ""},
        {"no name", [](TVariant& v) { v.Name.clear(); }, "Varianta nemá jméno."},
        {"a name of spaces", [](TVariant& v) { v.Name = QStringLiteral("   "); }, "Varianta nemá jméno."},
        {"a name of 41 characters", [](TVariant& v) { v.Name = QString(41, QLatin1Char('x')); },
         "Jméno varianty je delší než 40 znaků."},
        {"a space at the end", [](TVariant& v) { v.Name += QLatin1Char(' '); },
         "Jméno varianty začíná nebo končí mezerou."},
        {"a tab", [](TVariant& v) { v.Name = QStringLiteral("a\tb"); },
         "Jméno varianty obsahuje znak, který nelze uložit."},
        {"a line end", [](TVariant& v) { v.Name = QStringLiteral("a\rb"); },
         "Jméno varianty obsahuje znak, který nelze uložit."},
        {"outside Windows-1250", [](TVariant& v) { v.Name = QStringLiteral("Ωmega"); },
         "Jméno varianty obsahuje znak, který nelze uložit."},
        {"an invisible character",
         [](TVariant& v) { v.Name = QStringLiteral("a") + QChar(0x200e) + QStringLiteral("b"); },
         "Jméno varianty obsahuje znak, který nelze uložit."},
        {"width 4", [](TVariant& v) { v.Width = 4; }, "Šířka hrací plochy musí být 5 až 20 políček."},
        {"width 21", [](TVariant& v) { v.Width = 21; }, "Šířka hrací plochy musí být 5 až 20 políček."},
        {"height 4", [](TVariant& v) { v.Height = 4; }, "Výška hrací plochy musí být 5 až 20 políček."},
        {"height 21", [](TVariant& v) { v.Height = 21; }, "Výška hrací plochy musí být 5 až 20 políček."},
        {"an unknown contact", [](TVariant& v) { v.Contact = TContactRule(3); },
         "Pravidlo dotyku lodí je neznámé."},
        {"an unknown shot rule", [](TVariant& v) { v.Shots = TShotRule(3); }, "Pravidlo střelby je neznámé."},
        {"no kind", [](TVariant& v) { v.Kinds.clear(); }, "Flotila musí mít 1 až 6 druhů lodí."},
        {"seven kinds",
         [](TVariant& v) {
             // Three and four make seven kinds, one over the limit.
             for (const char* n : {"a", "b", "c", "d"})
                 v.Kinds.push_back({QString::fromLatin1(n), LineShape(1), 1});
         },
         "Flotila musí mít 1 až 6 druhů lodí."},
        {"a kind without a name", [](TVariant& v) { v.Kinds[1].Name.clear(); }, "Druh lodi č. 2 nemá jméno."},
        {"a kind's name of 31 characters",
         [](TVariant& v) { v.Kinds[2].Name = QString(31, QLatin1Char('x')); },
         "Jméno druhu lodi č. 3 je delší než 30 znaků."},
        {"a kind's name with a space first", [](TVariant& v) { v.Kinds[0].Name = QStringLiteral(" x"); },
         "Jméno druhu lodi č. 1 začíná nebo končí mezerou."},
        {"a kind's name with a control character",
         [](TVariant& v) { v.Kinds[0].Name = QStringLiteral("x\x01"); },
         "Jméno druhu lodi č. 1 obsahuje znak, který nelze uložit."},
        {"a kind twice", [](TVariant& v) { v.Kinds[2].Name = QStringLiteral("Křižník"); },
         "Loď „Křižník“ je ve flotile dvakrát."},
        {"no ship of a kind", [](TVariant& v) { v.Kinds[1].Count = 0; },
         "Loď „člun“ musí být ve flotile aspoň jednou."},
        {"a negative count", [](TVariant& v) { v.Kinds[1].Count = -3; },
         "Loď „člun“ musí být ve flotile aspoň jednou."},
        {"a count past any sum", [](TVariant& v) { v.Kinds[1].Count = 2147483647; },
         "Flotila smí mít nejvýš 30 lodí."},
        {"31 ships",
         [](TVariant& v) {
             // The kinds then have 2 + 28 + 1 = 31 ships. They cover 8 + 28 + 4 = 40 cells, far
             // below the 400 of this board, so the number of ships is the only fault.
             v.Width = v.Height = 20;
             v.Kinds[1].Count = 28;
         },
         "Flotila má 31 lodí, smí mít nejvýš 30."},
        {"a shape without cells", [](TVariant& v) { v.Kinds[0].Shape = TVariantShape(); },
         "Loď „křižník“ musí mít 1 až 9 políček."},
        {"a shape of ten cells", [](TVariant& v) { v.Kinds[0].Shape.Count = 10; },
         "Loď „křižník“ musí mít 1 až 9 políček."},
        {"a shape not in normal form",
         [](TVariant& v) {
             // The first cell becomes a second {1, 1}, which the shape already has. The shape then
             // has a cell twice, its cells are out of order and none is left in column 0.
             v.Kinds[0].Shape.Cells[0] = {1, 1};
         },
         "Tvar lodi „křižník“ je chybný."},
        {"a shape off the top",
         [](TVariant& v) {
             // All four cells move up together, so they are still joined and in order, but the
             // first row is now -1. Being connected is therefore not enough; the shape must also
             // start at row 0.
             for (int i = 0; i < 4; ++i)
                 v.Kinds[0].Shape.Cells[i].Row -= 1;
         },
         "Tvar lodi „křižník“ je chybný."},
        {"a shape of pieces",
         [](TVariant& v) {
             // Picture returns a normal form, so this shape passes the check of its form and fails
             // only because its two cells meet at a corner.
             v.Kinds[0].Shape = Picture({"#.", ".#"});
         },
         "Loď „křižník“ nemá souvislý tvar."},
        {"more cells than the board",
         [](TVariant& v) {
             // The kinds then take 2 × 4 + 20 × 1 + 1 × 4 = 32 cells, while 5 × 5 gives 25. The 23
             // ships are within their own limit.
             v.Width = v.Height = 5;
             v.Kinds[1].Count = 20;
         },
         "Lodě zabírají 32 políček, hrací plocha jich má jen 25."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // A new variant for each case, so that changes do not add up from one case to the next.
        TVariant variant = OwnVariant();
        c.Change(variant);
        EXPECT_EQ(Text(VariantProblem(variant)), c.Reason);
    }
}

TEST(VariantCheck, AnOwnVariantNeedsANameOfItsOwnAndItsOwnContact) {
    struct TCase {
        const char* Name;
        const char* Reason;
    };
    // The names are compared whole and without regard to case, Czech letters included, so "FLOTIX
    // 2" is free but "flotix" is taken. For " Salva" the space is reported, since with it the name
    // is not that of the built-in variant.
    const TCase cases[] = {
        {"Moje", ""},
        {"FLOTIX 2", ""},
        {"", "Varianta nemá jméno."},
        {"FLOTIX", "Jméno „FLOTIX“ má vestavěná varianta, zvolte jiné."},
        {"flotix", "Jméno „flotix“ má vestavěná varianta, zvolte jiné."},
        {"SALVA", "Jméno „SALVA“ má vestavěná varianta, zvolte jiné."},
        {"lodě v řadě", "Jméno „lodě v řadě“ má vestavěná varianta, zvolte jiné."},
        {" Salva", "Jméno varianty začíná nebo končí mezerou."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Text(OwnVariantNameProblem(QString::fromUtf8(c.Name))), c.Reason);
        TVariant variant = OwnVariant();
        variant.Name = QString::fromUtf8(c.Name);
        // The name check alone and the check of the whole variant must give the same words, so a
        // message shown while a name is typed agrees with the one given for the finished variant.
        EXPECT_EQ(Text(OwnVariantProblem(variant)), c.Reason);
    }
    // A copy of the classic game keeps its rules only with a contact rule of its own.
    TVariant copy = ClassicVariant();
    copy.Name = QStringLiteral("Kopie");
    // The copy still takes its contact from the settings. VariantProblem accepts that, because the
    // built-in classic game does the same, but OwnVariantProblem does not. Clearing the flag is
    // enough to make the copy valid as an own variant.
    EXPECT_EQ(Text(VariantProblem(copy)), "");
    EXPECT_EQ(Text(OwnVariantProblem(copy)), "Varianta „Kopie“ nemá vlastní pravidlo dotyku lodí.");
    copy.ContactFromSettings = false;
    EXPECT_EQ(Text(OwnVariantProblem(copy)), "");
}

// ---- The variants file ----

TEST(VariantsFile, WhatIsWrittenIsReadBackAndTheBytesFollowTheGamesConventions) {
    // Three own variants are used because together they cover each of the three contact rules and
    // each of the three shot rules, so each word the file has for them is written and read at
    // least once.
    TVariantsFile file;
    file.Own.push_back(OwnVariant());
    TVariant second = OwnVariant();
    second.Name = QStringLiteral(";[x]=y"); // would look like syntax if the value were not taken whole
    second.Width = 20;
    second.Height = 20;
    second.Contact = TContactRule::CornersMayTouch;
    second.Shots = TShotRule::OneShot;
    // The kind's name begins with the mark that parts a key from its value and goes on with the
    // marks of a shape row. 30 ships of 9 cells make 270, which fits this variant's 20 × 20 board.
    second.Kinds = {{QStringLiteral("=#."), Picture({"###", "..#", "#.#", "###"}), 30}};
    TVariant third = OwnVariant();
    third.Name = QStringLiteral("Třetí");
    third.Contact = TContactRule::NoContact;
    third.Shots = TShotRule::HitShootsAgain;
    file.Own.push_back(second);
    file.Own.push_back(third);
    file.Chosen = QStringLiteral("Třetí");
    // A file with a problem would be refused on reading, so this shows that a failure further down
    // lies in the writing or the reading and not in the data.
    ASSERT_EQ(Text(VariantsFileProblem(file)), "");

    const QByteArray text = FormatVariants(file);
    TVariantsFile read;
    QString reason;
    ASSERT_TRUE(ParseVariants(text, read, &reason)) << Text(reason);
    // The whole structure is compared, so the order of the variants and the choice must come back
    // as well.
    EXPECT_EQ(read, file);

    // Windows-1250, CR LF, and the shape as its picture.
    EXPECT_TRUE(text.contains(Cp("[volba]\r\nvarianta=Třetí\r\n"))) << text.constData();
    EXPECT_TRUE(
        text.contains(Cp("[varianta]\r\njmeno=Moje šachovnice\r\nsirka=12\r\nvyska=7\r\ndotyk=boky\r\n"
                         "strely=salva\r\n")));
    // A shape takes one "tvar" line for each of its rows, from the top, with '.' for water.
    EXPECT_TRUE(text.contains(Cp("[lod]\r\njmeno=křižník\r\npocet=2\r\ntvar=###\r\ntvar=.#.\r\n")));
    EXPECT_TRUE(text.contains("dotyk=rohy\r\nstrely=jedna\r\n"));
    EXPECT_TRUE(text.contains("dotyk=zadny\r\nstrely=opakovat\r\n"));
    EXPECT_TRUE(text.endsWith("\r\n"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(VariantsFileName));
    // The same content goes through a real file, because ReadVariantsFile tells how the reading
    // ended by a state rather than by true or false.
    WriteVariantsFile(path, file);
    TVariantsFile fromFile;
    EXPECT_EQ(ReadVariantsFile(path, fromFile), TVariantsFileState::Read);
    EXPECT_EQ(fromFile, file);
}

TEST(VariantsFile, OnlyAChangedChoiceOrOwnVariantsNeedTheFile) {
    TVariantsFile file;
    EXPECT_FALSE(VariantsFileNeeded(file));
    // FLOTIX is the default and is not written; a built-in choice is.
    EXPECT_FALSE(FormatVariants(file).contains("[volba]"));
    // A choice other than the default is reason enough for a file, even with no own variants. It
    // has to survive being written and read, since the built-in variants themselves are not in the
    // file.
    file.Chosen = QStringLiteral("Ruská pravidla");
    EXPECT_TRUE(VariantsFileNeeded(file));
    TVariantsFile read;
    ASSERT_TRUE(ParseVariants(FormatVariants(file), read));
    EXPECT_EQ(read, file);
    // The opposite case: the default is chosen again, but an own variant still has to be stored.
    file.Chosen = QStringLiteral("FLOTIX");
    file.Own.push_back(OwnVariant());
    EXPECT_TRUE(VariantsFileNeeded(file));
    // The choice of a variant that is not there.
    file.Chosen = QStringLiteral("Jiná");
    EXPECT_EQ(Text(VariantsFileProblem(file)), "Zvolená varianta „Jiná“ v souboru není.");
}

TEST(VariantsFile, AFaultyFileIsRefusedWholeWithTheReason) {
    const QByteArray head = "; varianty\r\n\r\n";
    const QByteArray variant =
        "[varianta]\r\njmeno=Moje\r\nsirka=8\r\nvyska=9\r\ndotyk=rohy\r\nstrely=jedna\r\n";
    const QByteArray kind = "[lod]\r\njmeno=kra\r\npocet=3\r\ntvar=##\r\ntvar=#.\r\n";
    QByteArray hundredAndOne;
    for (int i = 0; i <= MaxOwnVariants; ++i)
        hundredAndOne += "[varianta]\r\njmeno=V" + QByteArray::number(i) +
                         "\r\nsirka=5\r\nvyska=5\r\ndotyk=boky\r\nstrely=salva\r\n" + kind;
    struct TCase {
        const char* What;
        QByteArray Content;
        const char* Reason; // empty: read
    };
    const TCase cases[] = {
        {"a variant", head + variant + kind, ""},
        {"a choice after the variants", head + variant + kind + Cp("[volba]\r\nvarianta=Moje\r\n"), ""},
        {"a shape row with water to its right and rows split by a key",
         head + variant + "[lod]\r\njmeno=kra\r\ntvar=#..\r\npocet=3\r\ntvar=#\r\n", ""},
        {"LF alone is text", head + variant + "[lod]\r\njmeno=kra\npocet=3\r\n", "Řádek 10: chybná hodnota."},
        {"another section", head + "[varianty]\r\n", "Řádek 3: neznámý oddíl."},
        {"a key outside sections", head + "jmeno=Moje\r\n", "Řádek 3: údaj nepatří do žádného oddílu."},
        {"a line without =", head + variant + "sirka\r\n", "Řádek 9: chybí znak „=“."},
        {"an unknown key", head + variant + "barva=2\r\n", "Řádek 9: neznámý klíč."},
        {"a key twice", head + variant + "sirka=9\r\n", "Řádek 9: údaj je v oddílu podruhé."},
        {"a ship's key twice", head + variant + kind + "pocet=1\r\n", "Řádek 14: údaj je v oddílu podruhé."},
        {"a width too small", head + "[varianta]\r\nsirka=4\r\n", "Řádek 4: chybná hodnota."},
        {"a height too large", head + "[varianta]\r\nvyska=21\r\n", "Řádek 4: chybná hodnota."},
        {"a width with a sign", head + "[varianta]\r\nsirka=+9\r\n", "Řádek 4: chybná hodnota."},
        {"a width with a space", head + "[varianta]\r\nsirka= 9\r\n", "Řádek 4: chybná hodnota."},
        {"a width of many digits", head + "[varianta]\r\nsirka=0000000009\r\n", "Řádek 4: chybná hodnota."},
        {"an unknown contact", head + "[varianta]\r\ndotyk=2\r\n", "Řádek 4: chybná hodnota."},
        {"an unknown shot rule", head + "[varianta]\r\nstrely=Salva\r\n", "Řádek 4: chybná hodnota."},
        {"a name with a control character",
         head + "[varianta]\r\njmeno=a\x01"
                "b\r\n",
         "Řádek 4: chybná hodnota."},
        {"a name of 41 characters", head + "[varianta]\r\njmeno=" + QByteArray(41, 'x') + "\r\n",
         "Řádek 4: chybná hodnota."},
        {"a ship's name of 31 characters", head + variant + "[lod]\r\njmeno=" + QByteArray(31, 'x') + "\r\n",
         "Řádek 10: chybná hodnota."},
        {"no ship of a kind", head + variant + "[lod]\r\npocet=0\r\n", "Řádek 10: chybná hodnota."},
        {"31 ships of a kind", head + variant + "[lod]\r\npocet=31\r\n", "Řádek 10: chybná hodnota."},
        {"a shape row of other marks", head + variant + "[lod]\r\ntvar=#x#\r\n", "Řádek 10: chybná hodnota."},
        {"an empty shape row", head + variant + "[lod]\r\ntvar=\r\n", "Řádek 10: chybná hodnota."},
        {"a shape row of ten", head + variant + "[lod]\r\ntvar=..........\r\n", "Řádek 10: chybná hodnota."},
        {"ten shape rows", head + variant + "[lod]\r\n" + QByteArray("tvar=.\r\n").repeated(10),
         "Řádek 19: chybná hodnota."},
        {"ten cells", head + variant + "[lod]\r\ntvar=#####\r\ntvar=#####\r\n", "Řádek 11: chybná hodnota."},
        {"a ship before any variant", head + "[lod]\r\n", "Řádek 3: loď nepatří k žádné variantě."},
        {"a seventh kind",
         head + variant + QByteArray("[lod]\r\njmeno=a\r\npocet=1\r\ntvar=#\r\n").repeated(6) + "[lod]\r\n",
         "Řádek 33: varianta má víc než 6 druhů lodí."},
        {"two choices", head + "[volba]\r\nvarianta=Salva\r\n[volba]\r\n",
         "Řádek 5: volba varianty je v souboru podruhé."},
        {"a choice of nothing", head + "[volba]\r\n", ""},
        {"a choice twice", head + "[volba]\r\nvarianta=Salva\r\nvarianta=Salva\r\n",
         "Řádek 5: údaj je v oddílu podruhé."},
        {"a choice of no variant", head + Cp("[volba]\r\nvarianta=Jiná\r\n"),
         "Zvolená varianta „Jiná“ v souboru není."},
        {"a choice differing in case", head + variant + kind + "[volba]\r\nvarianta=moje\r\n",
         "Zvolená varianta „moje“ v souboru není."},
        {"a variant without a size",
         head + "[varianta]\r\njmeno=Moje\r\nsirka=8\r\ndotyk=rohy\r\nstrely=jedna\r\n" + kind,
         "Vlastní varianta č. 1: chybí údaj „vyska“."},
        {"a variant without ships", head + variant,
         "Vlastní varianta č. 1: Flotila musí mít 1 až 6 druhů lodí."},
        {"a ship without its shape", head + variant + "[lod]\r\njmeno=kra\r\npocet=3\r\n",
         "Vlastní varianta č. 1: druhu lodi č. 1 chybí údaj „tvar“."},
        {"a ship without its count", head + variant + kind + "[lod]\r\njmeno=b\r\ntvar=#\r\n",
         "Vlastní varianta č. 1: druhu lodi č. 2 chybí údaj „pocet“."},
        {"a shape of pieces", head + variant + "[lod]\r\njmeno=kra\r\npocet=1\r\ntvar=#.#\r\n",
         "Vlastní varianta č. 1: Loď „kra“ nemá souvislý tvar."},
        {"a shape of water", head + variant + "[lod]\r\njmeno=kra\r\npocet=1\r\ntvar=...\r\n",
         "Vlastní varianta č. 1: Loď „kra“ musí mít 1 až 9 políček."},
        {"a built-in's name",
         head +
             Cp("[varianta]\r\njmeno=ruská "
                "PRAVIDLA\r\nsirka=8\r\nvyska=9\r\ndotyk=rohy\r\nstrely=jedna\r\n") +
             kind,
         "Vlastní varianta č. 1: Jméno „ruská PRAVIDLA“ má vestavěná varianta, zvolte jiné."},
        {"more cells than the board",
         head + "[varianta]\r\njmeno=M\r\nsirka=5\r\nvyska=5\r\ndotyk=boky\r\nstrely=jedna\r\n"
                "[lod]\r\njmeno=x\r\npocet=9\r\ntvar=###\r\n",
         "Vlastní varianta č. 1: Lodě zabírají 27 políček, hrací plocha jich má jen 25."},
        {"two variants of one name",
         head + variant + kind + QByteArray(variant).replace("Moje", "MOJE") + kind,
         "Vlastní varianty č. 1 a č. 2 mají stejné jméno."},
        {"101 variants", head + hundredAndOne, "Řádek 1103: v souboru je víc než 100 vlastních variant."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TVariantsFile file;
        // The target and the reason both hold something beforehand. A refused file must then leave
        // the target as new, and one that is read must clear the old reason; with empty variables
        // neither could be seen.
        file.Own.push_back(OwnVariant());
        file.Chosen = QStringLiteral("Salva");
        QString reason = QStringLiteral("before");
        const bool read = ParseVariants(c.Content, file, &reason);
        EXPECT_EQ(Text(reason), c.Reason);
        // An empty expected reason is also the mark for a file that is read, so the table needs no
        // separate column for the result.
        EXPECT_EQ(read, *c.Reason == 0);
        if (!read) {
            EXPECT_EQ(file, TVariantsFile());
        }
    }
}

TEST(VariantsFile, StartUpKeepsABadFileAsideAndSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(VariantsFileName));
    const QString bad = dir.filePath(QString::fromLatin1(VariantsBadFileName));

    // No file is the normal state of a game that has had nothing to store, so it gives the
    // defaults without any message.
    TVariantsLoad load = LoadVariantsFile(path);
    EXPECT_EQ(load.State, TVariantsFileState::Missing);
    EXPECT_TRUE(load.Message.isEmpty());
    EXPECT_EQ(load.File, TVariantsFile());

    TVariantsFile file;
    file.Own.push_back(OwnVariant());
    file.Chosen = file.Own[0].Name;
    WriteVariantsFile(path, file);
    load = LoadVariantsFile(path);
    EXPECT_EQ(load.State, TVariantsFileState::Read);
    EXPECT_EQ(load.File, file);
    EXPECT_TRUE(load.Message.isEmpty());
    // The copy is made for a bad file only; a good one must not leave anything beside it.
    EXPECT_FALSE(QFile::exists(bad));

    struct TCase {
        const char* What;
        QByteArray Content;
        TVariantsFileState State;
        const char* Reason;
    };
    // A cut-short or empty file gives only the general message, as its content cannot say more.
    // The faulty one is complete, so its own reason follows on a new line. Taking off one byte
    // removes just the LF of the last line, and that already counts as cut short.
    const TCase cases[] = {
        {"cut short", FormatVariants(file).chopped(1), TVariantsFileState::Damaged, ""},
        {"empty", "", TVariantsFileState::Damaged, ""},
        {"faulty", "[volba]\r\nvarianta=Nic\r\n", TVariantsFileState::Faulty,
         "\nZvolená varianta „Nic“ v souboru není."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        {
            // The inner block closes the file before it is loaded; otherwise the written bytes
            // could still be waiting in the buffer.
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(c.Content);
        }
        load = LoadVariantsFile(path);
        EXPECT_EQ(load.State, c.State);
        EXPECT_EQ(load.File, TVariantsFile());
        // The original is in the copy, so the game may write the variants file again without
        // losing anything.
        EXPECT_FALSE(load.LeaveFileAlone);
        EXPECT_EQ(Text(load.Message),
                  Text(QStringLiteral("Soubor s variantami hry „%1“ je poškozený, vlastní varianty "
                                      "nejsou k dispozici a hraje se varianta FLOTIX. Původní obsah "
                                      "je uložen v souboru „%2“.")
                           .arg(path, bad)) +
                      c.Reason);
        QFile kept(bad);
        // The copy must hold the same bytes as the bad file. It stays in place between the cases,
        // so from the second one on the loader has to replace it.
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), c.Content); // an older copy replaced
    }

    // A folder in the file's place cannot be read: nothing is copied and the game must not write.
    QFile::remove(path);
    // The copy from the last case is removed as well, or the final check that no copy was made
    // would find the old one.
    QFile::remove(bad);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(VariantsFileName)));
    load = LoadVariantsFile(path);
    EXPECT_EQ(load.State, TVariantsFileState::Unreadable);
    // Nothing could be saved aside here, so writing would destroy the only content there is. The
    // flag passes that ban on to the game.
    EXPECT_TRUE(load.LeaveFileAlone);
    EXPECT_TRUE(
        load.Message.startsWith(QStringLiteral("Soubor s variantami hry „%1“ nelze přečíst").arg(path)))
        << Text(load.Message);
    EXPECT_FALSE(QFile::exists(bad));
}

// ---- The shape grid ----

TEST(ShapeGrid, DrawingGivesTheNormalizedShapeItsTurnsAndWhetherItIsAShip) {
    TShapeGrid grid;
    EXPECT_EQ(grid.Shape(), TVariantShape());
    EXPECT_TRUE(grid.Turns().empty());
    // With no cell the grid is not an error but an unfinished drawing: it gives an empty shape and
    // no turns, and says what is still needed.
    EXPECT_EQ(Text(grid.Problem()), "Loď musí mít 1 až 9 políček.");

    // An L drawn in the far corner.
    for (auto [col, row] : {std::pair{8, 6}, {8, 7}, {8, 8}, {7, 8}})
        EXPECT_TRUE(grid.Toggle(col, row));
    EXPECT_EQ(grid.CellCount(), 4);
    // The cells were set in columns 7 and 8 and rows 6 to 8. The shape does not keep that place;
    // it is moved to the top left corner as any normalized shape.
    EXPECT_EQ(grid.Shape(), Picture({".#", ".#", "##"}));
    EXPECT_TRUE(grid.IsShip());
    EXPECT_EQ(grid.Turns(), ShapeTurns(Picture({".#", ".#", "##"})));
    EXPECT_EQ(grid.Turns().size(), 4u);

    // A cell apart; taken away again.
    EXPECT_TRUE(grid.Toggle(0, 0));
    EXPECT_EQ(Text(grid.Problem()), "Políčka lodi musí souviset stranami.");
    EXPECT_FALSE(grid.IsShip());
    EXPECT_TRUE(grid.Toggle(0, 0));
    EXPECT_FALSE(grid.IsSet(0, 0));
    EXPECT_TRUE(grid.IsShip());

    // Outside the grid nothing changes.
    for (auto [col, row] : {std::pair{-1, 0}, {0, -1}, {9, 0}, {0, 9}}) {
        // The valid positions are 0 to 8 both ways, so -1 and 9 are the nearest ones outside.
        // Toggle tells by false that nothing was done, and IsSet may be asked about such a place
        // and says no.
        EXPECT_FALSE(grid.Toggle(col, row));
        EXPECT_FALSE(grid.IsSet(col, row));
    }
    EXPECT_EQ(grid.CellCount(), 4);

    grid.Clear();
    EXPECT_EQ(grid.CellCount(), 0);
    EXPECT_FALSE(grid.IsSet(8, 8));
}

TEST(ShapeGrid, ATenthCellIsRefusedAndALineOfNineFitsEitherWay) {
    TShapeGrid grid;
    // Nine cells in the middle row, from side to side: the longest line the grid can hold and at
    // the same time the greatest number of cells in a ship.
    for (int col = 0; col < TShapeGrid::Side; ++col)
        ASSERT_TRUE(grid.Toggle(col, 4));
    // The place is free and inside the grid, so false here means that the ship is full. Toggling a
    // cell that is set still works, as the next steps show, and that makes room for another.
    EXPECT_FALSE(grid.Toggle(4, 5));
    EXPECT_FALSE(grid.IsSet(4, 5));
    EXPECT_EQ(grid.Shape(), LineShape(9));
    EXPECT_TRUE(grid.IsShip());
    // Another cell once one is taken away.
    EXPECT_TRUE(grid.Toggle(8, 4));
    EXPECT_TRUE(grid.Toggle(4, 5));
    // Eight cells in columns 0 to 7 remain, and the new one lies below column 4.
    EXPECT_EQ(grid.Shape(), Picture({"########", "....#..."}));

    // The second turn of a line stands upright. It is 1 wide and 9 high, so it is placed in column
    // (9 - 1) / 2 = 4 from row 0.
    grid.Load(ShapeTurns(LineShape(9))[1]);
    for (int row = 0; row < TShapeGrid::Side; ++row)
        EXPECT_TRUE(grid.IsSet(4, row)) << row;
    EXPECT_EQ(grid.CellCount(), 9);
}

TEST(ShapeGrid, ALoadedShapeStandsInTheMiddleAndReplacesTheDrawing) {
    struct TCase {
        const char* What;
        TVariantShape Shape;
        // The expected corner is (9 - width) / 2 and (9 - height) / 2, rounded down. A T is 3 wide
        // and 2 high, which gives 3 and 7 / 2 = 3; a line of four gives 5 / 2 = 2 and 4. An odd
        // cell of space is therefore left on the right or at the bottom.
        int Left, Top; // where its top left corner lands
    };
    const TCase cases[] = {
        {"one cell", LineShape(1), 4, 4},
        {"a 2 x 2 square", Picture({"##", "##"}), 3, 3},
        {"a plus", Picture({".#.", "###", ".#."}), 3, 3},
        {"a T", Picture({"###", ".#."}), 3, 3},
        {"a line of four", LineShape(4), 2, 4},
        {"a line of nine", LineShape(9), 0, 4},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TShapeGrid grid;
        // This cell is left over from an earlier drawing. None of the loaded shapes covers the
        // corner, so it can be checked afterwards that loading removed it.
        grid.Toggle(0, 0);
        grid.Load(c.Shape);
        EXPECT_EQ(grid.Shape(), c.Shape);
        EXPECT_EQ(grid.CellCount(), c.Shape.Count);
        for (int i = 0; i < c.Shape.Count; ++i)
            EXPECT_TRUE(grid.IsSet(c.Left + c.Shape.Cells[i].Col, c.Top + c.Shape.Cells[i].Row));
        EXPECT_FALSE(grid.IsSet(0, 0));
    }
    // An unfinished drawing comes back; a shape of no normal form leaves the grid empty.
    TShapeGrid grid;
    // The two cells are not joined, so this is no ship, but it is in normal form. Load asks only
    // for that, so a drawing can be put back and finished later.
    grid.Load(Picture({"#.#"}));
    EXPECT_EQ(grid.Shape(), Picture({"#.#"}));
    EXPECT_TRUE(grid.IsSet(3, 4) && grid.IsSet(5, 4));
    // The two cells are made to stand one above the other in column 3. They are joined and in
    // order, but a normal form has to begin in column 0.
    TVariantShape moved = LineShape(2);
    moved.Cells[0].Col = moved.Cells[1].Col = 3;
    moved.Cells[1].Row = 1;
    TVariantShape tooMany = LineShape(9);
    // The count is one more than the nine cells a shape can have, so it must be refused before the
    // cells are read by it.
    tooMany.Count = 10;
    for (const TVariantShape& faulty : {moved, tooMany, TVariantShape()}) {
        // The grid still holds the two cells loaded above when the first of these shapes comes. It
        // ends up empty, so a refused shape clears the drawing instead of leaving the old one in
        // place.
        grid.Load(faulty);
        EXPECT_EQ(grid.CellCount(), 0);
        EXPECT_EQ(grid.Shape(), TVariantShape());
    }
}
