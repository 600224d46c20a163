// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sizes of the main window and the window's settings in the second settings file.
#include "stats/StatsSettings.h"
#include "view/WindowSize.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What the second settings file held before the window had settings: a player who changes none of
// them keeps these bytes.
const QByteArray UnchangedFile = "; druhy konfiguracni soubor hry FLOTIX\r\n"
                                 "; komentar zacina strednikem (;) nebo mezerou\r\n"
                                 "\r\n"
                                 "[pocitac]\r\n"
                                 "; sila: 0 slaby, 1 normalni, 2 silny\r\n"
                                 "sila=1\r\n"
                                 "\r\n"
                                 "[statistika]\r\n"
                                 "; okno statistiky po hre: 0 ne, 1 ano\r\n"
                                 "okno=1\r\n"
                                 "\r\n";

TEST(WindowSize, TheTableHoldsFourSizesWithCzechCaptions) {
    const struct {
        int Percent;
        double Factor;
        const char* Caption;
    } sizes[] = {{100, 1.0, "100 %"}, {125, 1.25, "125 %"}, {150, 1.5, "150 %"}, {200, 2.0, "200 %"}};
    ASSERT_EQ(WindowSizes.size(), std::size(sizes));
    for (size_t i = 0; i < std::size(sizes); ++i) {
        SCOPED_TRACE(sizes[i].Caption);
        EXPECT_EQ(WindowSizes[i], sizes[i].Percent);
        EXPECT_TRUE(IsWindowSize(sizes[i].Percent));
        EXPECT_EQ(WindowSizeFactor(sizes[i].Percent), sizes[i].Factor);
        EXPECT_EQ(WindowSizeCaption(sizes[i].Percent), QString::fromUtf8(sizes[i].Caption));
    }
    EXPECT_EQ(DefaultWindowSize, 100);
    for (int other : {0, -100, 99, 101, 120, 175, 199, 201, 250, 400})
        EXPECT_FALSE(IsWindowSize(other)) << other;
}

TEST(WindowSettings, UnchangedSettingsKeepTheFilesBytes) {
    EXPECT_EQ(FormatStatsSettings(TStatsSettings()), UnchangedFile);
    TStatsSettings read;
    read.WindowSize = 200;
    read.ShowOwnShips = true;
    ASSERT_TRUE(ParseStatsSettings(UnchangedFile, read));
    EXPECT_EQ(read, TStatsSettings());
}

// Only what differs from its default is written, under its own section, and reads back.
TEST(WindowSettings, EverySizeAndSwitchRoundTrip) {
    for (int size : WindowSizes)
        for (bool own : {false, true}) {
            SCOPED_TRACE(size);
            SCOPED_TRACE(own);
            TStatsSettings settings;
            settings.Level = 2;
            settings.WindowSize = size;
            settings.ShowOwnShips = own;
            const QByteArray text = FormatStatsSettings(settings);
            EXPECT_TRUE(text.startsWith(FormatStatsSettings({2, true})));
            EXPECT_EQ(text.contains("[okno]\r\n"), size != 100 || own);
            EXPECT_EQ(text.contains("velikost="), size != 100);
            EXPECT_EQ(text.contains("vlastni_lode=1\r\n"), own);
            EXPECT_FALSE(text.contains("vlastni_lode=0"));
            EXPECT_EQ(text.count('\n'), text.count("\r\n"));
            TStatsSettings read;
            ASSERT_TRUE(ParseStatsSettings(text, read));
            EXPECT_EQ(read, settings);
        }
    // Written by hand with the defaults, or with the number syntax of flotix.cfg, the keys read too.
    TStatsSettings read;
    ASSERT_TRUE(ParseStatsSettings("[okno]\r\nvelikost=$7D\r\nvlastni_lode=0\r\n", read));
    EXPECT_EQ(read.WindowSize, 125);
    EXPECT_FALSE(read.ShowOwnShips);
    ASSERT_TRUE(ParseStatsSettings("[okno]\r\nvelikost=100\r\n", read));
    EXPECT_EQ(read, TStatsSettings());
}

// A size the menu does not offer, a switch that is neither 0 nor 1, a window key in another section:
// the whole file means the defaults, as every faulty line of this file does.
TEST(WindowSettings, AFaultyWindowLineMeansTheDefaults) {
    const char* faulty[] = {
        "[okno]\r\nvelikost=120\r\n",
        "[okno]\r\nvelikost=0\r\n",
        "[okno]\r\nvelikost=-200\r\n",
        "[okno]\r\nvelikost=2000\r\n",
        "[okno]\r\nvelikost=\r\n",
        "[okno]\r\nvelikost=150%\r\n",
        "[okno]\r\nvlastni_lode=2\r\n",
        "[okno]\r\nvlastni_lode=-1\r\n",
        "[okno]\r\nVelikost=200\r\n",
        "[okno]\r\nsila=2\r\n",
        "[okno]\r\nokno=0\r\n",
        "[statistika]\r\nvelikost=200\r\n",
        "[pocitac]\r\nvlastni_lode=1\r\n",
    };
    for (const char* text : faulty) {
        SCOPED_TRACE(text);
        TStatsSettings read{0, false, 200, true};
        EXPECT_FALSE(
            ParseStatsSettings("[pocitac]\r\nsila=2\r\n[okno]\r\nvelikost=150\r\n" + QByteArray(text), read));
        EXPECT_EQ(read, TStatsSettings());
    }
}

// A file cut short inside the window's section is damaged, not read as far as it goes.
TEST(WindowSettings, ACutShortFileIsDamaged) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(StatsSettingsFileName));
    TStatsSettings settings;
    settings.WindowSize = 150;
    settings.ShowOwnShips = true;
    const QByteArray whole = FormatStatsSettings(settings);
    const struct {
        const char* Why;
        QByteArray Text;
        TStatsSettingsFileState State;
    } cases[] = {
        {"whole", whole, TStatsSettingsFileState::Read},
        {"cut in the size", whole.left(whole.indexOf("velikost=") + 10), TStatsSettingsFileState::Damaged},
        {"without the last line end", whole.chopped(1), TStatsSettingsFileState::Damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.Text);
        out.close();
        TStatsSettings read;
        EXPECT_EQ(ReadStatsSettingsFileState(path, read), c.State);
        EXPECT_EQ(read, c.State == TStatsSettingsFileState::Read ? settings : TStatsSettings());
    }
}

} // namespace
