// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CodePage.h"
#include "settings/Config.h"

#include "layouts/LayoutFile.h"
#include "model/Abort.h"
#include "model/GameRules.h"
#include "settings/FileError.h"
#include "stats/StatsSettings.h"
#include "stats/Totals.h"
#include "tests/FullDisk.h"
#include "tests/StartConfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Records every call as a short line, so a test can compare what a file did with one list.
class TRecordingTarget : public TConfigTarget {
  public:
    // Holds the lines in call order. The tests compare the whole vector, so an extra, absent or
    // swapped call makes them fail, which checking end values would not show.
    std::vector<std::string> Calls;

    void ChooseKind(int side, int kind) override {
        Add("kind " + std::to_string(side) + " " + std::to_string(kind));
    }
    void SetName(int side, const QString& name) override {
        Add("name " + std::to_string(side) + " " + name.toStdString());
    }
    // A toggle carries no value, so the record shows just that it was called. The number of
    // "corners" lines in the list is what tells one flip from two.
    void ToggleCorners() override { Add("corners"); }
    void ChooseReveal(int mode) override { Add("reveal " + std::to_string(mode)); }
    void SetSounds(bool on) override { Add(std::string("sounds ") + (on ? "1" : "0")); }
    void SetMusic(bool on) override { Add(std::string("music ") + (on ? "1" : "0")); }
    void ToggleHints() override { Add("hints"); }

  private:
    // All recording goes through here. The expected lists spell the lines exactly: lower-case
    // verb, one blank between parts, side 1 or 2, and 1 or 0 for a boolean.
    void Add(const std::string& call) { Calls.push_back(call); }
};

// A settings holder that behaves like the menus: the toggles switch over, choosing a kind of player
// may reset names; the round trip compares the values it ends with.
class TSettingsTarget : public TConfigTarget {
  public:
    // Begins with the defaults of TConfigValues. Because Corners and Hints are flipped rather than
    // set, a comparison of end values makes sense only if both begin as false.
    TConfigValues Values;

    // Side 1 writes the first field and any other number the second, so a wrong side number would
    // show up as a wrong value for player 2.
    void ChooseKind(int side, int kind) override { (side == 1 ? Values.Kind1 : Values.Kind2) = kind; }
    void SetName(int side, const QString& name) override { (side == 1 ? Values.Name1 : Values.Name2) = name; }
    // Flips instead of setting: a file with two lines rohy=1 would end with Corners false again.
    void ToggleCorners() override { Values.Corners = !Values.Corners; }
    void ChooseReveal(int mode) override { Values.Reveal = mode; }
    void SetSounds(bool on) override { Values.Sounds = on; }
    void SetMusic(bool on) override { Values.Music = on; }
    void ToggleHints() override { Values.Hints = !Values.Hints; }
};

using TCalls = std::vector<std::string>;

// Adds nothing to the gtest fixture; it groups the tests that need no file and is the base of
// ConfigFileTest.
class ConfigTest : public ::testing::Test {};

// ---------------------------------------------------------------------------------------------
// Number syntax

struct TNumberCase {
    const char* Text;
    bool IsNumber;
    // Compared only when IsNumber is true; the refused texts carry 0 as a filler.
    int32_t Value;
};

class ConfigNumberTest : public ::testing::TestWithParam<TNumberCase> {};

TEST_P(ConfigNumberTest, ParsesOrRefuses) {
    const TNumberCase& c = GetParam();
    // No case expects 12345, so a parser that returned true without storing a result would be
    // caught by the second check.
    int32_t value = 12345;
    EXPECT_EQ(ParseConfigNumber(QByteArray(c.Text), value), c.IsNumber) << '"' << c.Text << '"';
    // After a refusal the content of value is left unchecked, so callers should not read a promise
    // about it into this test.
    if (c.IsNumber) {
        EXPECT_EQ(value, c.Value) << '"' << c.Text << '"';
    }
}

// Blanks may lead but not follow, a sign goes with decimal digits only, and $ starts hexadecimal
// in either case: $aB is 10 * 16 + 11 = 171. The limit is on the value, not on the digit count:
// $000000000010 has twelve digits and is 16. Decimal must fit int32_t, while hexadecimal may fill
// all 32 bits and is then read as signed, so $FFFFFFFF is -1 and $100000000, which needs a 33rd
// bit, is refused.
INSTANTIATE_TEST_SUITE_P(
    Syntax, ConfigNumberTest,
    ::testing::Values(TNumberCase{"0", true, 0}, TNumberCase{"2", true, 2}, TNumberCase{" 12", true, 12},
                      TNumberCase{"   7", true, 7}, TNumberCase{"+3", true, 3}, TNumberCase{"-1", true, -1},
                      TNumberCase{"007", true, 7}, TNumberCase{"$1F", true, 31}, TNumberCase{"$1f", true, 31},
                      TNumberCase{"$aB", true, 171}, TNumberCase{"$FFFFFFFF", true, -1},
                      TNumberCase{"$000000000010", true, 16}, TNumberCase{"2147483647", true, 2147483647},
                      TNumberCase{"-2147483648", true, INT32_MIN},
                      // not numbers
                      TNumberCase{"", false, 0}, TNumberCase{"   ", false, 0}, TNumberCase{"1 ", false, 0},
                      TNumberCase{"1x", false, 0}, TNumberCase{"\t1", false, 0}, TNumberCase{"+", false, 0},
                      TNumberCase{"-", false, 0}, TNumberCase{"$", false, 0}, TNumberCase{"$G", false, 0},
                      TNumberCase{"- 1", false, 0}, TNumberCase{"+-1", false, 0},
                      TNumberCase{"-$1", false, 0}, TNumberCase{"1F", false, 0},
                      TNumberCase{"0x1F", false, 0}, TNumberCase{"1.0", false, 0},
                      TNumberCase{"2147483648", false, 0}, TNumberCase{"-2147483649", false, 0},
                      TNumberCase{"99999999999999999999", false, 0}, TNumberCase{"$100000000", false, 0}));

// ---------------------------------------------------------------------------------------------
// Reading: what a content applies, and where it stops

struct TApplyCase {
    // Becomes the last part of the gtest name, so it must be unique in the table and use only
    // letters, digits and underscores.
    const char* Name;
    // Raw file bytes in Windows-1250, not UTF-8. The QByteArray is built from a C string, so a
    // zero byte would end the content early.
    const char* Content;
    bool Ok;
    TCalls Calls; // everything applied, also before an error
};

class ConfigApplyTest : public ::testing::TestWithParam<TApplyCase> {};

TEST_P(ConfigApplyTest, AppliesLinesInOrder) {
    const TApplyCase& c = GetParam();
    TRecordingTarget target;
    // The result and the calls are checked apart, since a false result does not mean that nothing
    // was applied.
    EXPECT_EQ(ApplyConfiguration(QByteArray(c.Content), target), c.Ok);
    EXPECT_EQ(target.Calls, c.Calls);
}

// Three outcomes have to be kept apart. A key known elsewhere but not used in the current section
// is skipped without looking at its value, so "rohy=" before any section is fine. A usable key
// with a number out of range, such as kdo=2 or okoli=7, is skipped too. An unknown key, a
// malformed line or a value that is no number stops the reading with false. Booleans look at the
// low byte: 256 is $100 and gives 0, 257 is $101 and gives 1, and -1 ends in $FF and gives 1.
const TApplyCase ApplyCases[] = {
    {"EmptyFile", "", true, {}},
    {"KeysBeforeAnySectionAreLeftPlayers", "kdo=1\r\njmeno=Eva\r\n", true, {"kind 1 1", "name 1 Eva"}},
    {"RightPlayer", "[pravy hrac]\r\nkdo=0\r\njmeno=Petr\r\n", true, {"kind 2 0", "name 2 Petr"}},
    {"KindNumbersOtherThanHumanOrComputerIgnored", "kdo=2\r\nkdo=-1\r\nkdo=$1\r\n", true, {"kind 1 1"}},
    {"RevealModes",
     "[nastaveni]\r\nokoli=0\r\nokoli=7\r\nokoli=1\r\nokoli=2\r\n",
     true,
     {"reveal 0", "reveal 1", "reveal 2"}},
    {"BooleansTakeTheLowByte",
     "[nastaveni]\r\nzvuky=256\r\nzvuky=257\r\nhudba=$100\r\nhudba=-1\r\nrohy=256\r\nrohy=0\r\n",
     true,
     {"sounds 0", "sounds 1", "music 0", "music 1"}},
    {"RohyTwiceTogglesTwice", "[nastaveni]\r\nrohy=1\r\nrohy=1\r\n", true, {"corners", "corners"}},
    {"PopiskyTrueTogglesFalseDoesNothing", "[napoveda]\r\npopisky=0\r\npopisky=1\r\n", true, {"hints"}},
    {"KnownKeyWithoutARowIsIgnoredEvenWithoutANumber",
     "rohy=1\r\nrohy=\r\nokoli=x\r\npopisky=1\r\n[nastaveni]\r\nkdo=abc\r\njmeno=X\r\npopisky=1\r\n"
     "[napoveda]\r\nrohy=1\r\nkdo=1\r\n",
     true,
     {}},
    {"NameKeepsFurtherEquals", "jmeno=a=b=\r\n", true, {"name 1 a=b="}},
    {"EmptyName", "[pravy hrac]\r\njmeno=\r\n", true, {"name 2 "}},
    {"NameKeepsBlanks", "jmeno= Eva \r\n", true, {"name 1  Eva "}},
    {"NameDecodedFromWindows1250", "jmeno=Hr\xE1\xE8 \x8A\r\n", true, {"name 1 Hráč Š"}},
    {"CommentsAndEmptyLinesSkipped",
     "; kdo=1\r\n kdo=1\r\n\r\n;\r\n \r\n[nastaveni]\r\n zvuky=1\r\n;zvuky=1\r\nzvuky=0\r\n",
     true,
     {"sounds 0"}},
    {"SectionNameUpToFirstBracketRestIgnored", "[nastaveni]] x [y\r\nzvuky=1\r\n", true, {"sounds 1"}},
    {"SectionsMaySwitchBack", "[nastaveni]\r\n[levy hrac]\r\nkdo=1\r\n", true, {"kind 1 1"}},
    {"LastLineWithoutLineEndCounts", "kdo=1\r\njmeno=Eva", true, {"kind 1 1", "name 1 Eva"}},
    {"LoneCrEndsALine", "kdo=1\rjmeno=Eva\r", true, {"kind 1 1", "name 1 Eva"}},
    {"OnlyOneLfBelongsToTheLineEnd", "jmeno=Eva\r\n\n", false, {"name 1 Eva"}},
    {"LoneLfIsPartOfTheLine", "jmeno=a\nb\r\n", true, {"name 1 a\nb"}},
    {"LoneLfInsideANumberIsNoNumber", "kdo=1\nkdo=1\r\n", false, {}},
    {"CrCrGivesAnEmptyLine", "kdo=1\r\r\njmeno=Eva\r\n", true, {"kind 1 1", "name 1 Eva"}},

    // Errors: everything before the faulty line stays applied, nothing after it is applied.
    {"SectionWithCapitalLetter", "kdo=1\r\n[Nastaveni]\r\nzvuky=1\r\n", false, {"kind 1 1"}},
    {"SectionWithBlank", "[nastaveni ]\r\n", false, {}},
    {"SectionWithoutClosingBracket", "kdo=1\r\n[nastaveni\r\nzvuky=1\r\n", false, {"kind 1 1"}},
    {"EmptySectionName", "[]\r\n", false, {}},
    {"BlankAfterKey", "kdo=1\r\nkdo =0\r\n", false, {"kind 1 1"}},
    {"TabIsNoCommentMark", "kdo=1\r\n\tkdo=0\r\n", false, {"kind 1 1"}},
    {"UnknownKey", "kdo=1\r\nbarva=1\r\n", false, {"kind 1 1"}},
    {"KeyWithCapitalLetter", "Kdo=1\r\n", false, {}},
    {"LineWithoutEquals", "kdo=1\r\nkdo\r\njmeno=Eva\r\n", false, {"kind 1 1"}},
    {"BlankAfterNumber", "[nastaveni]\r\nzvuky=1\r\nokoli=1 \r\n", false, {"sounds 1"}},
    {"RohyWithEmptyValue", "[nastaveni]\r\nzvuky=1\r\nrohy=\r\nhudba=1\r\n", false, {"sounds 1"}},
    {"KindNotANumber", "[pravy hrac]\r\njmeno=Petr\r\nkdo=clovek\r\n", false, {"name 2 Petr"}},
    {"PopiskyNotANumber", "[napoveda]\r\npopisky=ano\r\n", false, {}},
    {"NumberTooBig", "[nastaveni]\r\nokoli=4294967298\r\n", false, {}},
};

// Uses the Name field instead of the running index, so a failing case can be picked by name with a
// gtest filter.
INSTANTIATE_TEST_SUITE_P(Lines, ConfigApplyTest, ::testing::ValuesIn(ApplyCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------------------------
// Writing

TConfigValues StartValues() {
    // Sets just the two names; the other settings keep the defaults of TConfigValues. As the call
    // lists below show, these are kind 0 for both sides, reveal 2, and sounds, music and both
    // toggles off.
    TConfigValues values;
    values.Name1 = QStringLiteral("Hráč 1");
    values.Name2 = QStringLiteral("Hráč 2");
    return values;
}

TEST_F(ConfigTest, WriterGivesTheTwentyLinesOfTheStartValuesByteForByte) {
    // Compares the complete bytes, headings and line ends included, so it also covers the lines
    // that the next test does not look at.
    EXPECT_EQ(FormatConfiguration(StartValues()), StartFile());
}

TEST_F(ConfigTest, WriterStoresEverySetting) {
    TConfigValues values;
    values.Kind1 = 1;
    // The writer stores the kind as it stands. Reading this line back would be ignored, because
    // the reader takes just 0 and 1 for kdo.
    values.Kind2 = 2;
    values.Name1 = QStringLiteral("Počítač");
    // A null string has to give the same empty "jmeno=" line as an empty name.
    values.Name2 = QString();
    values.Corners = true;
    values.Reveal = 0;
    values.Sounds = true;
    values.Music = true;
    values.Hints = true;
    // Splitting at LF leaves the CR at the end of each piece, which is why the expected lines
    // below end in \r. The text after the last LF becomes one more, empty piece.
    const QList<QByteArray> lines = FormatConfiguration(values).split('\n');
    ASSERT_EQ(lines.size(), 21); // 20 lines, each ended by CR LF
    EXPECT_EQ(lines[20], QByteArray());
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(lines[i].endsWith('\r')) << i;
    // Indexes count from 0, so this is the fifth line of the file. The positions are part of the
    // check: a line added or moved in the writer shifts the ones after it.
    EXPECT_EQ(lines[4], "kdo=1\r");
    EXPECT_EQ(lines[5], "jmeno=Po\xE8\xEDta\xE8\r");
    EXPECT_EQ(lines[8], "kdo=2\r");
    EXPECT_EQ(lines[9], "jmeno=\r");
    EXPECT_EQ(lines[12], "rohy=1\r");
    EXPECT_EQ(lines[13], "okoli=0\r");
    EXPECT_EQ(lines[14], "zvuky=1\r");
    EXPECT_EQ(lines[15], "hudba=1\r");
    EXPECT_EQ(lines[18], "popisky=1\r");
}

TEST_F(ConfigTest, NameCharacterOutsideTheCodePageIsWrittenAsQuestionMark) {
    TConfigValues values = StartValues();
    // The two Japanese characters give two question marks. The emoji is one character made of two
    // UTF-16 units and must still give a single one. The euro sign exists in Windows-1250 as byte
    // $80 and is kept.
    values.Name1 = QStringLiteral("Anna 日本 ✓ 😀 €");
    values.Name2 = QString(QChar(0x1A)) + "?"; // a real U+001A stays, the '?' too
    const QList<QByteArray> lines = FormatConfiguration(values).split('\n');
    EXPECT_EQ(lines[5], "jmeno=Anna ?? ? ? \x80\r");
    EXPECT_EQ(lines[9], QByteArray("jmeno=\x1A?\r"));
}

TEST_F(ConfigTest, CodePageRoundTripOfCzechLetters) {
    const QString czech = QStringLiteral("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž");
    const QByteArray bytes = ToCp1250(czech);
    // The code page has one byte per character, and these letters take one UTF-16 unit each, so
    // both sizes are equal. A UTF-8 conversion would give two bytes per letter and fail here.
    EXPECT_EQ(bytes.size(), czech.size());
    EXPECT_EQ(bytes.left(3), "\xC1\xC8\xCF");
    EXPECT_EQ(FromCp1250(bytes), czech);
    EXPECT_EQ(ToCp1250(QString()), QByteArray());
}

TEST_F(ConfigTest, WrittenFileReadsBackToTheSameSettings) {
    const TConfigValues start = StartValues();
    // The two kinds and the two names differ from each other, so an exchange of the sides in the
    // writer or the reader would be noticed.
    TConfigValues changed;
    changed.Kind1 = 1;
    changed.Name1 = QStringLiteral("Počítač");
    changed.Kind2 = 0;
    // Contains an equals sign, so the value has to be split off at the first one: the line is
    // "jmeno=Žofie = královna" and the rest belongs to the name.
    changed.Name2 = QStringLiteral("Žofie = královna");
    changed.Corners = true;
    changed.Reveal = 1;
    changed.Sounds = true;
    changed.Music = true;
    changed.Hints = true;
    for (const TConfigValues& values : {start, changed}) {
        TSettingsTarget target; // starts from the start values: toggles off
        // Stops the test on a refusal, as the comparisons below would then look at half-applied
        // settings.
        ASSERT_TRUE(ApplyConfiguration(FormatConfiguration(values), target));
        EXPECT_EQ(target.Values.Kind1, values.Kind1);
        EXPECT_EQ(target.Values.Kind2, values.Kind2);
        EXPECT_EQ(target.Values.Name1, values.Name1);
        EXPECT_EQ(target.Values.Name2, values.Name2);
        EXPECT_EQ(target.Values.Corners, values.Corners);
        EXPECT_EQ(target.Values.Reveal, values.Reveal);
        EXPECT_EQ(target.Values.Sounds, values.Sounds);
        EXPECT_EQ(target.Values.Music, values.Music);
        EXPECT_EQ(target.Values.Hints, values.Hints);
    }
}

TEST_F(ConfigTest, WriterCallsEachToggleOnceAndKindBeforeName) {
    TConfigValues values = StartValues();
    values.Corners = true;
    values.Hints = true;
    TRecordingTarget target;
    ASSERT_TRUE(ApplyConfiguration(FormatConfiguration(values), target));
    // The order matters because choosing a kind may reset the names: with the name first, the
    // following kind could wipe it out. Both toggles were set to true, so each shows up here
    // exactly once.
    EXPECT_EQ(target.Calls, (TCalls{"kind 1 0", "name 1 Hráč 1", "kind 2 0", "name 2 Hráč 2", "corners",
                                    "reveal 2", "sounds 0", "music 0", "hints"}));
}

// ---------------------------------------------------------------------------------------------
// Files

class ConfigFileTest : public ConfigTest {
  protected:
    // gtest builds a new fixture for each test, so each test gets its own empty directory, which
    // Qt deletes together with the object.
    QTemporaryDir Dir;
    // Gives the name only and creates nothing, so a test that needs an existing file has to write
    // it first.
    QString Path() const { return Dir.filePath(ConfigFileName); }
};

TEST_F(ConfigFileTest, WriteCreatesTheFileAndReadAppliesIt) {
    ASSERT_TRUE(Dir.isValid());
    WriteConfigurationFile(Path(), StartValues());
    QFile file(Path());
    // Opened without the Text flag, so CR LF arrives unchanged and the comparison is one of bytes.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), StartFile()); // no byte-order mark, nothing else
    file.close();

    TRecordingTarget target;
    EXPECT_TRUE(ReadConfigurationFile(Path(), target));
    // Compared with the list in WriterCallsEachToggleOnceAndKindBeforeName, "corners" and "hints"
    // are absent: a toggle stored as 0 causes no call, because a call would switch it on.
    EXPECT_EQ(target.Calls, (TCalls{"kind 1 0", "name 1 Hráč 1", "kind 2 0", "name 2 Hráč 2", "reveal 2",
                                    "sounds 0", "music 0"}));
}

TEST_F(ConfigFileTest, WriteTruncatesALongerFile) {
    {
        // The block ends the life of the QFile, which flushes and closes it before the writer
        // touches the same path.
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(5000, 'x'));
    }
    WriteConfigurationFile(Path(), StartValues());
    // If the writer only overwrote the beginning, the rest of the 5000 bytes would remain and the
    // size would give it away.
    EXPECT_EQ(QFileInfo(Path()).size(), StartFile().size());
}

TEST_F(ConfigFileTest, MissingFileIsAFailureWithNothingApplied) {
    TRecordingTarget target;
    EXPECT_FALSE(ReadConfigurationFile(Path(), target));
    EXPECT_TRUE(target.Calls.empty());
}

TEST_F(ConfigFileTest, FaultyFileKeepsWhatCameBeforeTheFault) {
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The blank after rohy=1 makes the value no number. Reading stops there, so sounds is
        // applied, while neither the toggle nor the music line after it is.
        file.write("[nastaveni]\r\nzvuky=1\r\nrohy=1 \r\nhudba=1\r\n");
    }
    TRecordingTarget target;
    EXPECT_FALSE(ReadConfigurationFile(Path(), target));
    EXPECT_EQ(target.Calls, (TCalls{"sounds 1"}));
}

TEST_F(ConfigFileTest, WriteIntoAMissingDirectoryThrowsWithTheFileName) {
    // The subfolder is not created anywhere in this test, so the writer is expected to report it
    // and not to make it.
    const QString path = Dir.filePath("chybi/flotix.cfg");
    try {
        WriteConfigurationFile(path, StartValues());
        // Reached only if the writer returns normally; it fails the test instead of letting a
        // silent success pass.
        FAIL() << "no error for an impossible file";
    } catch (const EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find(path.toStdString()), std::string::npos) << e.what();
    }
}

TEST_F(ConfigFileTest, WriteOverADirectoryThrows) {
    // A directory takes the name of the settings file. Without the assertion a failed mkdir would
    // let an ordinary write succeed and blur the cause.
    ASSERT_TRUE(QDir(Dir.path()).mkdir(ConfigFileName));
    EXPECT_THROW(WriteConfigurationFile(Path(), StartValues()), EInOutError);
}

// ---------------------------------------------------------------------------------------------
// Whole-file writes and the Czech reasons of file errors

// Every writer of the game on a full disk: the old file keeps its bytes, no stray file is left
// beside it, and the error says in Czech what happened and what to do.
TEST(WholeFileWrite, AFullDiskLeavesEachFileAsItWasAndSaysWhyInCzech) {
    // Differs from the start values in one name, so the old and the new settings file have
    // different bytes and a write that got through would be seen.
    TConfigValues named = StartValues();
    named.Name1 = QStringLiteral("Řehoř Žluťoučký");
    TTotals games;
    // Twenty games, won at even i, with 40 to 59 shots. They fill the old totals file, while the
    // new one is written from empty totals.
    for (int i = 0; i < 20; ++i) {
        TGameResult result;
        result.Name = QStringLiteral("Petr");
        result.Won = i % 2 == 0;
        result.FleetSunk = result.Won;
        result.Shots = 40 + i;
        games.AddGame(result);
    }
    TEditLayout layout;
    layout.PlacedShips[0].Shape = PONORKA;
    const struct {
        const char* Name;
        // WriteOld creates the good file under normal conditions; WriteNew writes other content to
        // the same path while TFullDisk is alive. The lambdas hold references to the locals above,
        // so they must not outlive this test.
        std::function<void(const QString&)> WriteOld, WriteNew;
    } writers[] = {
        {"flotix.cfg", [&](const QString& p) { WriteConfigurationFile(p, StartValues()); },
         [&](const QString& p) { WriteConfigurationFile(p, named); }},
        {"flotix2.cfg",
         [](const QString& p) {
             // Differs in both fields from the settings used by WriteNew, so the two versions
             // cannot be mistaken for each other.
             WriteStatsSettingsFile(p, TStatsSettings{2, false});
         },
         [](const QString& p) {
             WriteStatsSettingsFile(p, TStatsSettings{0, true});
         }},
        {"flotix-stat.txt", [&](const QString& p) { WriteTotalsFile(p, games); },
         [](const QString& p) { WriteTotalsFile(p, TTotals()); }},
        {"flotila.nl", [](const QString& p) { WriteLayoutFile(p, TLayoutFileRecord()); },
         [&](const QString& p) { WriteLayoutFile(p, BuildLayoutRecord(layout, true)); }},
    };
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.Name);
        // A fresh directory for each writer, so the listing at the end shows the files of this
        // writer alone.
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(writer.Name));
        writer.WriteOld(path);
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        const QByteArray before = old.readAll();
        old.close();
        // The old file has to be longer than the 16 passed to TFullDisk; a shorter one could be
        // written again in full and would prove little.
        ASSERT_GT(before.size(), 16);

        // Stays empty if nothing is thrown, and the comparison with the expected text then fails,
        // so no separate check for the exception is needed.
        std::string message;
        {
            // Lives in its own block, so it is gone before the checks below read the file and list
            // the directory.
            TFullDisk full(16);
            try {
                writer.WriteNew(path);
            } catch (const EInOutError& error) {
                message = error.what();
            }
        }
        // This is the reason given for EFBIG, a file grown too large, and not the one for ENOSPC.
        // The whole message is compared, with the path filled in.
        EXPECT_EQ(QString::fromStdString(message),
                  QStringLiteral("Do souboru „%1“ nelze zapsat: soubor by přerostl velikost, kterou systém "
                                 "dovoluje. Uvolněte místo na disku, nebo zvolte jinou složku.")
                      .arg(path));
        // Opens by path again, so it sees whatever file now stands under that name, even if the
        // old one had been replaced.
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), before);
        // Hidden entries are listed as well, so a leftover temporary file whose name starts with a
        // dot would also be found.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QString::fromLatin1(writer.Name)});
    }
}

TEST(FileMessages, SystemErrorsAndQtCodesGiveCzechReasonsWithAdvice) {
    const struct {
        QFileDevice::FileError Error;
        // An errno value, or 0 when the system gave none. A known errno outranks Qt's code:
        // OpenError with EACCES speaks of permissions, with EISDIR of a folder, and with 0 merely
        // says that the file cannot be opened.
        int SystemError;
        const char* Contains;
    } cases[] = {
        {QFileDevice::WriteError, ENOSPC, "není dost volného místa. Uvolněte místo na disku"},
        {QFileDevice::WriteError, EFBIG, "přerostl velikost"},
        {QFileDevice::OpenError, EACCES, "chybí oprávnění. Zkontrolujte oprávnění"},
        {QFileDevice::OpenError, EPERM, "chybí oprávnění"},
        {QFileDevice::OpenError, EROFS, "jen pro čtení. Zvolte jinou složku."},
        {QFileDevice::OpenError, ENOENT, "neexistuje"},
        {QFileDevice::OpenError, ENOTDIR, "neexistuje"},
        {QFileDevice::OpenError, EISDIR, "je složka"},
        {QFileDevice::ReadError, EIO, "Zkontrolujte disk"},
        // Where errno says nothing the game knows, Qt's code decides.
        {QFileDevice::WriteError, 0, "zápis se nepodařil. Zkontrolujte volné místo"},
        {QFileDevice::WriteError, EXDEV, "zápis se nepodařil"},
        {QFileDevice::ReadError, 0, "soubor nelze přečíst"},
        {QFileDevice::OpenError, 0, "soubor nelze otevřít"},
        {QFileDevice::PermissionsError, 0, "chybí oprávnění"},
        {QFileDevice::ResourceError, 0, "není dost volného místa"},
        {QFileDevice::RenameError, 0, "místo starého souboru"},
        {QFileDevice::UnspecifiedError, 0, "neznámá chyba souboru"},
    };
    for (const auto& c : cases) {
        const QString text = FileErrorText(c.Error, c.SystemError);
        // The table has no names, so the produced text itself marks the failing case in the
        // output.
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.Contains)));
        // It follows a colon and is whole sentences.
        EXPECT_TRUE(text.at(0).isLower());
        EXPECT_TRUE(text.endsWith(u'.'));
        // The system's own wording must not leak into the Czech text, which also covers EXDEV,
        // where Qt's code decides. For 0 there is no system error whose wording could be looked
        // for.
        if (c.SystemError != 0) {
            EXPECT_FALSE(text.contains(QString::fromLocal8Bit(strerror(c.SystemError))));
        }
    }
}

TEST(FileMessages, AFileThatCannotBeCreatedOrOpenedSaysWhyInCzech) {
    QTemporaryDir dir;
    // Only a place for ReadLayoutFile to put its result; the test does not look at it.
    TLayoutFileRecord record;
    // The first part of the message depends on the action, "nelze vytvořit" when writing and
    // "nelze otevřít" when reading, while the reason after the colon is the same for the same
    // cause.
    const struct {
        const char* Name;
        std::function<void()> Act;
        QString Message;
    } cases[] = {
        {"a folder that does not exist",
         [&] { WriteConfigurationFile(dir.filePath(QStringLiteral("chybi/flotix.cfg")), StartValues()); },
         QStringLiteral("Soubor „%1“ nelze vytvořit: složka nebo soubor neexistuje. Zkontrolujte cestu, nebo "
                        "zvolte jinou složku.")
             .arg(dir.filePath(QStringLiteral("chybi/flotix.cfg")))},
        {"a layout file that does not exist",
         [&] { ReadLayoutFile(dir.filePath(QStringLiteral("chybi.nl")), record); },
         QStringLiteral("Soubor „%1“ nelze otevřít: složka nebo soubor neexistuje. Zkontrolujte cestu, nebo "
                        "zvolte jinou složku.")
             .arg(dir.filePath(QStringLiteral("chybi.nl")))},
        {"a folder in the place of the file", [&] { WriteConfigurationFile(dir.path(), StartValues()); },
         QStringLiteral("Soubor „%1“ nelze vytvořit: na místě souboru je složka. Přejmenujte ji, nebo zvolte "
                        "jiný název souboru.")
             .arg(dir.path())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            c.Act();
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const EInOutError& error) {
            // The exception carries UTF-8 bytes, which have to be decoded as such before the
            // comparison with the Czech text.
            EXPECT_EQ(QString::fromUtf8(error.what()), c.Message);
        }
    }
}

} // namespace
