// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Totals per game variant: FLOTIX in the classic totals file, the other variants in sections of a
// file beside it.
#include "settings/CodePage.h"
#include "stats/VariantTotals.h"
#include "variants/Variant.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "tests/TextMutations.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Sets the five fields that the totals look at here and leaves the rest of TGameResult at its
// defaults. Won and FleetSunk are separate arguments because a win counts towards the shot
// statistics only when the fleet was sunk.
TGameResult Side(TPlayerClass playerClass, const QString& name, bool won, bool sunk, int shots) {
    TGameResult r;
    r.Class = playerClass;
    r.Name = name;
    r.Won = won;
    r.FleetSunk = sunk;
    r.Shots = shots;
    return r;
}

// A game won by sinking: the winner with its shots, the loser with the shots it had fired.
std::array<TGameResult, 2> Game(const QString& winner, int shots, const QString& loser,
                                TPlayerClass loserClass = TPlayerClass::Human) {
    // The winner comes first and is a human in each case; only the loser's class can be chosen.
    // The loser gets one shot fewer, so Game("Eva", 40, "Adam") gives Eva 40 shots and Adam 39.
    // Since the loser's count is shots - 1, callers pass at least 1.
    return {Side(TPlayerClass::Human, winner, true, true, shots),
            Side(loserClass, loser, false, false, shots - 1)};
}

// An own variant with a fleet of three single cells on a 6 × 6 board: a win takes 3 to 36 shots.
TVariant SmallSea() {
    // The bounds used by the tests below come from these numbers: one kind with a single cell,
    // three times, makes 3 fleet cells, and 6 × 6 makes 36 board cells. Changing the size or the
    // count moves the limits that AGameChangesOnlyItsOwnVariant checks with 2, 3 and 37 shots.
    TVariant v;
    v.Name = QStringLiteral("Malé moře");
    v.Width = 6;
    v.Height = 6;
    v.Kinds = {{QStringLiteral("Bárka"), NormalizedShape({{0, 0}}), 3}};
    v.Contact = TContactRule::SidesMayTouch;
    return v;
}

// BuiltInVariant finds a variant by its exact name, case included, and gives null for any other,
// so the literal here must stay equal to the built-in name. The reference is to the element in the
// built-in list, not to a copy.
const TVariant& Salvo() {
    return *BuiltInVariant(QStringLiteral("Salva"));
}

// A missing file, one that cannot be opened and one of no bytes all give an empty array. A test
// that has to know whether the file is there asks QFile::exists instead.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate matters because the loops below write one case after another to the same path, and a
// shorter text must not keep the tail of a longer one. The function returns void because
// ASSERT_TRUE needs that; a failed assertion leaves Put but not the test that called it. The file
// is flushed and closed when it goes out of scope, before the reader opens it.
void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Google Test makes a new fixture object for each test, so each one starts with an empty folder of
// its own, which QTemporaryDir removes at the end. Classic and Others only build paths; neither
// file exists until TVariantTotals writes it.
class VariantTotalsFolder : public ::testing::Test {
  protected:
    QString Classic() const { return Dir.filePath(QString::fromLatin1(TotalsFileName)); }
    QString Others() const { return Dir.filePath(QString::fromLatin1(VariantTotalsFileName)); }
    QTemporaryDir Dir;
};

// The names are picked to look like the file's own syntax: a player's name with separators and a
// section header in it, an empty player's name, a variant called "[varianta]" and one that begins
// like a name line. They come back unchanged only if a value is taken whole to the end of its
// line.
TEST(VariantTotalsFile, RoundTripKeepsEverySectionCzechNamesIncluded) {
    TOtherTotals totals;
    const QString players[] = {QStringLiteral("Řehoř Žluťoučký"), QStringLiteral("Počítač"),
                               QStringLiteral("a;b=c [varianta]"), QString()};
    const QString variants[] = {QStringLiteral("Salva"), QStringLiteral("Příliš žluťoučký kůň"),
                                QStringLiteral("[varianta]"), QStringLiteral("jmeno=x; ]")};
    for (int v = 0; v < 4; ++v) {
        // Section makes the section when a name is asked for the first time and returns a pointer
        // to it, so the games below are added in place. It can return null, hence the check before
        // use.
        TTotals* section = totals.Section(variants[v]);
        ASSERT_NE(section, nullptr);
        // The winning shots are 3, 4, 5 and 6 for the four sections. Together with the win in 400
        // below, each section has a human entry holding both a very small and the largest shot
        // count.
        section->AddGame(Side(TPlayerClass::Human, players[v], true, true, 3 + v));
        // The index wraps round, so the last section takes players[0] again. Each of the four
        // names, the empty one included, is therefore written once as a human and once as a
        // computer.
        section->AddGame(Side(TPlayerClass::ComputerStrong, players[(v + 1) % 4], false, false, 50));
        section->AddGame(Side(TPlayerClass::Human, players[v], true, true, 400)); // the biggest board
    }
    totals.Section(QStringLiteral("Nehraná")); // an empty section is not written

    const QByteArray text = FormatOtherTotals(totals);
    // The line ends on both sides of the pattern prove that the name stands alone on its line and
    // that nothing was added or escaped.
    EXPECT_TRUE(text.contains("\r\njmeno=" + ToCp1250(variants[1]) + "\r\n")) << "names are Windows-1250";
    EXPECT_TRUE(text.endsWith("\r\n"));
    // Equal counts mean that no line feed stands without a carriage return before it.
    EXPECT_EQ(text.count('\n'), text.count("\r\n"));
    EXPECT_FALSE(text.contains(ToCp1250(QStringLiteral("Nehraná"))));

    QTemporaryDir dir;
    const QString file = dir.filePath(QString::fromLatin1(VariantTotalsFileName));
    WriteOtherTotalsFile(file, totals);
    TOtherTotals read;
    QString reason;
    ASSERT_EQ(ReadOtherTotalsFile(file, read, &reason), TTotalsFileState::Read) << reason.toStdString();
    // Five sections were made but four come back, in the order in which they were first asked for,
    // because the one without games is dropped on writing.
    ASSERT_EQ(read.Sections().size(), 4u);
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(read.Sections()[v].Variant, variants[v]);
        EXPECT_EQ(read.Sections()[v].Totals.Entries(), totals.Sections()[v].Totals.Entries());
    }
    // The section had wins in 3 and in 400 shots, so the best is 3. The classic fleet has 34
    // cells, so a reader using the classic limits would refuse this entry.
    EXPECT_EQ(read.Find(variants[0])->Find(TPlayerClass::Human, players[0])->Best, 3)
        << "a win in fewer shots than the classic fleet has cells reads back";
}

// The entry lines are the classic file's, each checked against what any variant allows.
TEST(VariantTotalsFile, DamagedFilesAreRefusedWholeNamingTheLine) {
    const QByteArray head = "; statistika\r\n";
    const QByteArray salvo = "[varianta]\r\njmeno=Salva\r\n";
    // The second field is the number of games, the third the wins and the fourth the wins by
    // sinking. The cases below break one of these relations at a time, such as 2 wins in 1 game.
    const QByteArray petr = "0;2;1;1;50;50;Petr\r\n";
    QByteArray manyVariants, manyPlayers;
    for (int i = 0; i <= MaxTotalsVariants; ++i)
        manyVariants += "[varianta]\r\njmeno=V" + QByteArray::number(i) + "\r\n" + petr;
    for (int i = 0; i <= MaxVariantTotalsPlayers; ++i)
        manyPlayers += "0;1;0;0;0;0;P" + QByteArray::number(i) + "\r\n";
    const struct {
        const char* Why;
        QByteArray Text;
        const char* Reason; // the start of the reason
    } damaged[] = {
        {"an entry before any variant", petr + salvo, "Řádek 2:"},
        {"a variant without its name", "[varianta]\r\n" + petr, "Řádek 3:"},
        {"a name line after entries", salvo + petr + "jmeno=Ruská pravidla\r\n", "Řádek 5:"},
        {"a variant's name last in the file", salvo + petr + "[varianta]\r\n", "Řádek 5:"},
        {"a variant without entries", salvo + "[varianta]\r\njmeno=Ruská pravidla\r\n" + petr, "Řádek 4:"},
        {"the last variant without entries", salvo + petr + "; x\r\n[varianta]\r\njmeno=Jiná\r\n",
         "Řádek 7:"},
        {"an empty name", "[varianta]\r\njmeno=\r\n" + petr, "Řádek 3:"},
        {"a space at the name's end", "[varianta]\r\njmeno=Salva \r\n" + petr, "Řádek 3:"},
        {"a control character in the name", "[varianta]\r\njmeno=Sa\x01lva\r\n" + petr, "Řádek 3:"},
        {"a name over 40 characters", "[varianta]\r\njmeno=" + QByteArray(41, 'x') + "\r\n" + petr,
         "Řádek 3:"},
        {"FLOTIX, whose totals are in the classic file", "[varianta]\r\njmeno=FLOTIX\r\n" + petr, "Řádek 3:"},
        {"FLOTIX in small letters", "[varianta]\r\njmeno=flotix\r\n" + petr, "Řádek 3:"},
        {"the same variant twice", salvo + petr + salvo, "Řádek 6:"},
        {"the same player twice", salvo + petr + petr, "Řádek 5:"},
        {"more wins than games", salvo + "0;1;2;1;50;50;Petr\r\n", "Řádek 4:"},
        {"a win by sinking of no shots", salvo + "0;1;1;1;0;0;Petr\r\n", "Řádek 4:"},
        {"best over the biggest board", salvo + "0;1;1;1;401;401;Petr\r\n", "Řádek 4:"},
        {"an unknown section", salvo + petr + "[hrac]\r\n", "Řádek 5:"},
        {"a player's name over the bound",
         salvo + "0;1;0;0;0;0;" + QByteArray(MaxVariantTotalsName + 1, 'P') + "\r\n", "Řádek 4:"},
        {"too many variants", manyVariants, "Řádek 362:"},
        {"too many players of a variant", salvo + manyPlayers, "Řádek 504:"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("totals.txt"));
    for (const auto& file : damaged) {
        SCOPED_TRACE(file.Why);
        Put(path, head + file.Text);
        TOtherTotals totals;
        // The target already holds a game before the read. Without it the Empty check below would
        // pass even if a refused file left the old totals untouched; with it, the reader has to
        // clear what it was given.
        totals.Section(QStringLiteral("před"))
            ->AddGame(Side(TPlayerClass::Human, QStringLiteral("x"), false, false, 1));
        QString reason;
        EXPECT_EQ(ReadOtherTotalsFile(path, totals, &reason), TTotalsFileState::Damaged);
        EXPECT_TRUE(totals.Empty());
        // Only the start is compared, so the wording after the line number can change without
        // breaking the table.
        EXPECT_TRUE(reason.startsWith(QString::fromUtf8(file.Reason))) << reason.toStdString();
    }

    // What the reader does take: comments and blank lines anywhere, the bounds themselves, a win in
    // few shots.
    QByteArray bound = "[varianta]\r\njmeno=" + QByteArray(40, 'x') + "\r\n; x\r\n\r\n";
    // Both limits are met exactly: the full number of players, each with a name of the greatest
    // length. Counting from 1000 keeps the suffix at four digits (1000 to 1499 for 500 players),
    // which makes up for the 4 taken off the run of P and also keeps the names distinct.
    for (int i = 0; i < MaxVariantTotalsPlayers; ++i)
        bound += "0;1;1;1;1;1;" + QByteArray(MaxVariantTotalsName - 4, 'P') + QByteArray::number(1000 + i) +
                 "\r\n";
    TOtherTotals totals;
    QString reason;
    // The line with a single space counts as blank, and 400 shots are accepted because the biggest
    // board is 20 × 20. The full section comes before Salva, so reaching the player limit in one
    // section must not affect the next.
    ASSERT_TRUE(
        ParseOtherTotals(head + bound + " \r\n" + salvo + "3;1;1;1;400;400;Počítač\r\n", totals, &reason))
        << reason.toStdString();
    ASSERT_EQ(totals.Sections().size(), 2u);
    EXPECT_EQ(int(totals.Sections()[0].Totals.Entries().size()), MaxVariantTotalsPlayers);
    EXPECT_EQ(totals.Sections()[1].Variant, QStringLiteral("Salva"));
}

TEST(VariantTotalsFile, CutShortEmptyOrOversizedFilesAreDamaged) {
    TOtherTotals totals;
    totals.Section(QStringLiteral("Salva"))
        ->AddGame(Side(TPlayerClass::Human, QStringLiteral("Eva"), true, true, 20));
    const QByteArray whole = FormatOtherTotals(totals);
    QByteArray oversized = whole;
    // The padding begins after the last line end, so it forms a comment line that would otherwise
    // be accepted. Putting the line end back in the last two bytes leaves the size, one byte over
    // the limit, as the only reason to refuse the file.
    oversized.resize(MaxVariantTotalsBytes + 1, ';');
    oversized.replace(oversized.size() - 2, 2, "\r\n");
    // The cuts fall at different places on purpose. The + 7 covers the five letters of Salva and
    // its CR LF, so that text ends on a whole line but has a variant without entries. Dropping 2
    // bytes leaves the entry complete except for its line end, and it is still refused, since
    // nothing then shows that the name was not cut.
    const struct {
        const char* Why;
        QByteArray Text;
        TTotalsFileState State;
    } files[] = {
        {"whole", whole, TTotalsFileState::Read},
        {"empty", "", TTotalsFileState::Damaged},
        {"cut after the variant's name", whole.left(whole.indexOf("Salva") + 7), TTotalsFileState::Damaged},
        {"the last line without its end", whole.chopped(2), TTotalsFileState::Damaged},
        {"cut in the player's name", whole.chopped(3), TTotalsFileState::Damaged},
        {"past the bound", oversized, TTotalsFileState::Damaged},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(VariantTotalsFileName));
    for (const auto& file : files) {
        SCOPED_TRACE(file.Why);
        Put(path, file.Text);
        TOtherTotals read;
        EXPECT_EQ(ReadOtherTotalsFile(path, read), file.State);
        // Anything but a full read leaves the target empty, so a caller never gets part of a file.
        EXPECT_EQ(read.Empty(), file.State != TTotalsFileState::Read);
    }
    TOtherTotals none;
    EXPECT_EQ(ReadOtherTotalsFile(dir.filePath(QStringLiteral("missing.txt")), none),
              TTotalsFileState::Missing);
    // The folder itself is given as the file: it exists but cannot be opened for reading. This
    // must differ from Missing, because a missing file may be created while an unreadable one is
    // left alone.
    EXPECT_EQ(ReadOtherTotalsFile(dir.path(), none), TTotalsFileState::Unreadable);
}

// Mutations of a good file: the reader refuses whole or takes something it writes back the same.
TEST(VariantTotalsFile, AnyMutationIsTakenWholeOrRefusedWhole) {
    TOtherTotals good;
    good.Section(QStringLiteral("Salva"))
        ->AddGame(Side(TPlayerClass::Human, QStringLiteral("Řehoř"), true, true, 41));
    good.Section(QStringLiteral("Malé moře"))
        ->AddGame(Side(TPlayerClass::ComputerWeak, QStringLiteral("Počítač"), true, true, 5));
    good.Section(QStringLiteral("Malé moře"))
        ->AddGame(Side(TPlayerClass::Human, QStringLiteral("Eva"), false, false, 9));
    const QByteArray original = FormatOtherTotals(good);
    // These bytes are the marks the format itself uses, digits that change numbers, and a zero and
    // a 0xFF byte that plain text would not have.
    const char inserts[] = {';', '\r', '\n', '0', '9', ' ', '[', '=', '\0', '\xff'};
    int taken = 0;
    ForEachMutation(original, inserts, 4321, 4000, [&](const QByteArray& text) {
        TOtherTotals read;
        QString reason;
        // The two allowed outcomes part here. A refusal must leave nothing behind and name a line;
        // the return then ends this call of the lambda only, and the next mutation follows.
        if (!ParseOtherTotals(text, read, &reason)) {
            EXPECT_TRUE(read.Empty());
            EXPECT_TRUE(reason.startsWith(QStringLiteral("Řádek "))) << reason.toStdString();
            return;
        }
        ++taken;
        TOtherTotals again;
        // The mutated text may differ from what the writer would produce, for example in its
        // comments, so the texts are not compared. What is read, written and read again has to
        // give the same variants and entries.
        ASSERT_TRUE(ParseOtherTotals(FormatOtherTotals(read), again)) << text.toHex().toStdString();
        ASSERT_EQ(again.Sections().size(), read.Sections().size());
        for (size_t i = 0; i < read.Sections().size(); ++i) {
            EXPECT_EQ(again.Sections()[i].Variant, read.Sections()[i].Variant);
            EXPECT_EQ(again.Sections()[i].Totals.Entries(), read.Sections()[i].Totals.Entries());
            // A section without games must be refused, so an accepted one has at least one entry.
            EXPECT_FALSE(read.Sections()[i].Totals.Empty());
        }
    });
    // If each mutation were refused, the write-back checks above would not have run at all and the
    // test would pass for nothing.
    EXPECT_GT(taken, 0) << "some mutations keep the file good (comments, names)";
}

TEST_F(VariantTotalsFolder, FlotixGoesToTheClassicFileAsTheClassicTotalsWriteIt) {
    // The expected totals are built without TVariantTotals, from the same sides in the same order.
    // The file can then be compared byte for byte with FormatTotals, which shows that the variant
    // layer adds nothing of its own to the classic format.
    TTotals expected;
    const auto first =
        Game(QStringLiteral("Řehoř"), 60, QStringLiteral("Počítač"), TPlayerClass::ComputerStrong);
    const auto second = Game(QStringLiteral("Eva"), 41, QStringLiteral("Řehoř"));
    for (const auto* game : {&first, &second})
        for (const TGameResult& side : *game)
            expected.AddGame(side);

    TVariantTotals totals(Dir.path());
    EXPECT_EQ(totals.Load(), QString());
    EXPECT_EQ(totals.AddGame(ClassicVariant(), first), QString());
    EXPECT_EQ(totals.AddGame(ClassicVariant(), second), QString());
    EXPECT_EQ(Bytes(Classic()), FormatTotals(expected));
    EXPECT_FALSE(QFile::exists(Others())) << "no other variant was played";
    EXPECT_EQ(totals.Of(QStringLiteral("FLOTIX")).Entries(), expected.Entries());

    // A file the classic statistics wrote is taken as it is and written back unchanged.
    const QByteArray before = Bytes(Classic());
    // A second object over the same folder has only the files to go by, so equal entries prove
    // that the games were saved and not just held in memory.
    TVariantTotals again(Dir.path());
    EXPECT_EQ(again.Load(), QString());
    EXPECT_EQ(again.Of(QStringLiteral("FLOTIX")).Entries(), expected.Entries());
    // Adding a Salva game creates the other file and must leave the classic one byte for byte as
    // it was.
    EXPECT_EQ(again.AddGame(Salvo(), Game(QStringLiteral("Eva"), 30, QStringLiteral("Adam"))), QString());
    EXPECT_EQ(Bytes(Classic()), before);
    EXPECT_EQ(again.Variants(), (std::vector<QString>{QStringLiteral("FLOTIX"), QStringLiteral("Salva")}));
}

TEST_F(VariantTotalsFolder, AGameChangesOnlyItsOwnVariant) {
    TVariantTotals totals(Dir.path());
    totals.Load();
    const TVariant small = SmallSea();
    ASSERT_EQ(totals.AddGame(ClassicVariant(), Game(QStringLiteral("Eva"), 50, QStringLiteral("Adam"))),
              QString());
    ASSERT_EQ(totals.AddGame(Salvo(), Game(QStringLiteral("Eva"), 40, QStringLiteral("Adam"))), QString());
    ASSERT_EQ(totals.AddGame(small, Game(QStringLiteral("Adam"), 10, QStringLiteral("Eva"))), QString());
    // The snapshots are taken before the next three games, all of them in the small variant, so
    // any change seen later in the classic file or in Salva would come from the wrong section
    // being updated.
    const QByteArray classicBefore = Bytes(Classic());
    const auto salvoBefore = totals.Of(QStringLiteral("Salva")).Entries();
    const auto classicEntries = totals.Of(QStringLiteral("FLOTIX")).Entries();

    // Three fleet cells need at least three shots, a 6 × 6 board allows at most 36: a win outside that
    // counts as a win without a shot count, as in the classic totals.
    ASSERT_EQ(totals.AddGame(small, Game(QStringLiteral("Adam"), 3, QStringLiteral("Eva"))), QString());
    // AddGame still returns an empty string for 37 and for 2 shots: an impossible shot count does
    // not make the game fail, it only keeps the count out of the statistics.
    ASSERT_EQ(totals.AddGame(small, Game(QStringLiteral("Adam"), 37, QStringLiteral("Eva"))), QString());
    ASSERT_EQ(totals.AddGame(small, Game(QStringLiteral("Adam"), 2, QStringLiteral("Eva"))), QString());
    const TPlayerTotals* adam = totals.Of(small.Name).Find(TPlayerClass::Human, QStringLiteral("Adam"));
    ASSERT_NE(adam, nullptr);
    // Adam won with 10, 3, 37 and 2 shots. All four count as games and wins, but only 10 and 3 lie
    // within 3 to 36, so there are 2 wins by sinking and the best is 3.
    EXPECT_EQ(adam->Games, 4);
    EXPECT_EQ(adam->Wins, 4);
    EXPECT_EQ(adam->SunkWins, 2);
    EXPECT_EQ(adam->Best, 3);
    EXPECT_EQ(totals.Of(small.Name).Find(TPlayerClass::Human, QStringLiteral("Eva"))->Games, 4);

    EXPECT_EQ(Bytes(Classic()), classicBefore);
    EXPECT_EQ(totals.Of(QStringLiteral("Salva")).Entries(), salvoBefore);
    EXPECT_EQ(totals.Of(QStringLiteral("FLOTIX")).Entries(), classicEntries);
    EXPECT_TRUE(totals.Of(QStringLiteral("Ruská pravidla")).Empty());

    // What was written is what a new reader finds.
    TVariantTotals read(Dir.path());
    EXPECT_EQ(read.Load(), QString());
    for (const QString& name : {QStringLiteral("FLOTIX"), QStringLiteral("Salva"), small.Name})
        EXPECT_EQ(read.Of(name).Entries(), totals.Of(name).Entries()) << name.toStdString();

    // Clearing one variant leaves the rest; clearing all empties both files.
    EXPECT_EQ(read.Clear(QStringLiteral("Salva")), QString());
    EXPECT_TRUE(read.Of(QStringLiteral("Salva")).Empty());
    EXPECT_EQ(read.Of(small.Name).Entries(), totals.Of(small.Name).Entries());
    EXPECT_EQ(Bytes(Classic()), classicBefore);
    EXPECT_EQ(read.Clear(QStringLiteral("FLOTIX")), QString());
    EXPECT_TRUE(read.Of(QStringLiteral("FLOTIX")).Empty());
    EXPECT_EQ(read.Of(small.Name).Entries(), totals.Of(small.Name).Entries());
    EXPECT_EQ(read.ClearAll(), QString());
    EXPECT_TRUE(read.Variants().empty());
    // The check goes through a new object, because an empty list in the old one would not show
    // that the files were cleared too. Load must also report nothing, so clearing may not leave a
    // file that the reader takes for damaged.
    TVariantTotals cleared(Dir.path());
    EXPECT_EQ(cleared.Load(), QString());
    EXPECT_TRUE(cleared.Variants().empty());
}

TEST_F(VariantTotalsFolder, AGameThatCannotBeKeptChangesNothing) {
    TVariantTotals totals(Dir.path());
    totals.Load();
    ASSERT_EQ(totals.AddGame(Salvo(), Game(QStringLiteral("Eva"), 40, QStringLiteral("Adam"))), QString());
    // Salva already takes one place, so the loop starts at 1 and fills the others until the file
    // holds exactly the allowed number of variants.
    for (int i = 1; i < MaxTotalsVariants; ++i) {
        TVariant v = SmallSea();
        v.Name = QStringLiteral("Moře %1").arg(i);
        ASSERT_EQ(totals.AddGame(v, Game(QStringLiteral("Eva"), 10, QStringLiteral("Adam"))), QString());
    }
    const QByteArray full = Bytes(Others());
    TVariant unnamed = SmallSea();
    unnamed.Name = QStringLiteral(" Moře");
    // This one keeps its valid name, Malé moře, so the lack of room is the only reason to refuse
    // it.
    TVariant another = SmallSea();
    const struct {
        const char* Why;
        TVariant Variant;
        std::array<TGameResult, 2> Sides;
    } refused[] = {
        {"a variant name the file cannot hold", unnamed,
         Game(QStringLiteral("Eva"), 10, QStringLiteral("Adam"))},
        {"no room for another variant", another, Game(QStringLiteral("Eva"), 10, QStringLiteral("Adam"))},
        {"a player's name over the bound", Salvo(),
         Game(QString(MaxVariantTotalsName + 1, QLatin1Char('E')), 40, QStringLiteral("Adam"))},
    };
    for (const auto& game : refused) {
        SCOPED_TRACE(game.Why);
        EXPECT_FALSE(totals.AddGame(game.Variant, game.Sides).isEmpty());
        EXPECT_EQ(Bytes(Others()), full);
        // Salva is let through because it has the game added at the start. The other two variants
        // must not appear in memory after the refusal, just as they do not appear in the file.
        EXPECT_TRUE(totals.Of(game.Variant.Name).Empty() || game.Variant.Name == QStringLiteral("Salva"));
    }
    // Still just Eva and Adam: the game with the overlong name left neither side behind, not even
    // Adam's loss.
    EXPECT_EQ(totals.Of(QStringLiteral("Salva")).Entries().size(), 2u);
    // Room for another player of a variant there is.
    EXPECT_EQ(totals.AddGame(Salvo(), Game(QStringLiteral("Jana"), 40, QStringLiteral("Adam"))), QString());
}

TEST_F(VariantTotalsFolder, AFileThatCannotBeWrittenIsReportedInCzech) {
    // The folder does not exist, so loading finds two missing files, which is a normal first
    // start, while each write fails.
    TVariantTotals totals(Dir.filePath(QStringLiteral("není/tu")));
    EXPECT_EQ(totals.Load(), QString()) << "both files missing";
    // One variant for each of the two files, so both ways of saving are seen to report the
    // failure.
    for (const TVariant* variant : {&ClassicVariant(), &Salvo()}) {
        const QString message =
            totals.AddGame(*variant, Game(QStringLiteral("Eva"), 40, QStringLiteral("Adam")));
        EXPECT_TRUE(message.startsWith(QStringLiteral("Statistiku nelze uložit.\n")))
            << message.toStdString();
        // The fixed opening with its line feed is 25 characters long, so more than 30 means that
        // some reason follows it.
        EXPECT_GT(message.size(), 30) << "with the reason";
    }
    EXPECT_FALSE(totals.ClearAll().isEmpty());
}

// A damaged file is kept aside before it is written anew; an unreadable one is never written.
TEST_F(VariantTotalsFolder, DamagedFilesAreKeptAsideUnreadableOnesLeftAlone) {
    // The text stops inside a player's name and has no final line end, which makes it damaged in
    // either file.
    const QByteArray cut = "; statistika\r\n0;2;1;1;50;50;Pe";
    const QByteArray faulty = "; statistika\r\n[varianta]\r\njmeno=FLOTIX\r\n0;2;1;1;50;50;Petr\r\n";
    const struct {
        const char* Why;
        bool ClassicFile; // which file is at fault
        QByteArray Bytes; // empty: a folder stands in the file's place
        const char* Message;
        const char* Copy;
    } cases[] = {
        {"the classic file cut short", true, cut, "je poškozený", "flotix-stat.bad"},
        {"the other variants' file cut short", false, cut, "je poškozený", "flotix-stat-varianty.bad"},
        {"a faulty line", false, faulty, "Řádek 3:", "flotix-stat-varianty.bad"},
        {"the classic file unreadable", true, {}, "nelze přečíst", nullptr},
        {"the other variants' file unreadable", false, {}, "nelze přečíst", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // A new folder for each case, so a copy kept aside by an earlier case cannot satisfy the
        // check for a later one.
        QTemporaryDir dir;
        const QString path =
            dir.filePath(QString::fromLatin1(c.ClassicFile ? TotalsFileName : VariantTotalsFileName));
        if (c.Bytes.isEmpty())
            ASSERT_TRUE(QDir().mkdir(path));
        else
            Put(path, c.Bytes);
        TVariantTotals totals(dir.path());
        const QString message = totals.Load();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.Message))) << message.toStdString();
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
        // The first variant is stored in the file at fault and the second in the sound one.
        // Playing both shows that trouble with one file does not stop the other from being saved.
        const TVariant& variant = c.ClassicFile ? ClassicVariant() : Salvo();
        const TVariant& other = c.ClassicFile ? Salvo() : ClassicVariant();
        const QString added =
            totals.AddGame(variant, Game(QStringLiteral("Eva"), 40, QStringLiteral("Adam")));
        EXPECT_EQ(totals.AddGame(other, Game(QStringLiteral("Eva"), 40, QStringLiteral("Adam"))), QString())
            << "the other file is kept as usual";
        // A copy name means the file could be read but was bad: the new game is saved and the old
        // bytes stand in the copy. A null name means the file could not be read at all, so there
        // is nothing to copy and nothing may be written.
        if (c.Copy) {
            EXPECT_EQ(added, QString());
            EXPECT_EQ(Bytes(dir.filePath(QString::fromLatin1(c.Copy))), c.Bytes);
            EXPECT_TRUE(message.contains(QString::fromLatin1(c.Copy)));
            TVariantTotals read(dir.path());
            EXPECT_EQ(read.Load(), QString()) << "written anew";
            // Two entries, Eva and Adam, come from the new game alone; nothing is taken over from
            // the damaged content.
            EXPECT_EQ(read.Of(variant.Name).Entries().size(), 2u);
        } else {
            EXPECT_TRUE(added.contains(QStringLiteral("nelze přečíst"))) << added.toStdString();
            EXPECT_TRUE(QFileInfo(path).isDir()) << "left alone";
            // The refused game is not held in memory either, so what is shown agrees with what is
            // stored. Clearing has to fail as well, since that would also write the file.
            EXPECT_TRUE(totals.Of(variant.Name).Empty());
            EXPECT_FALSE(totals.Clear(variant.Name).isEmpty());
            EXPECT_FALSE(totals.ClearAll().isEmpty());
            EXPECT_TRUE(QFileInfo(path).isDir());
        }
    }
}

} // namespace
