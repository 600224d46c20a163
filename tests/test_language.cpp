// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language the game shows: what the locale asks for, and the choice kept in flotix2.cfg beside
// the settings already there.
#include "lang/Language.h"
#include "stats/StatsSettings.h"

#include <QHash>
#include <gtest/gtest.h>

TEST(Language, FollowsTheLocaleAsGettextReadsIt) {
    struct TCase {
        const char *Language, *All, *Messages, *Lang;
        TLanguage Expected;
    };
    const TCase cases[] = {
        {"", "", "", "", TLanguage::English}, // nothing set: the C locale
        {"", "", "", "C", TLanguage::English},
        {"", "", "", "cs_CZ.UTF-8", TLanguage::Czech},
        {"", "", "", "cs", TLanguage::Czech},
        {"", "", "", "en_GB.UTF-8", TLanguage::English},
        {"", "", "", "de_DE.UTF-8", TLanguage::English},
        {"", "", "", "csb_PL.UTF-8", TLanguage::Czech}, // "cs" prefix only: Kashubian reads as Czech
        {"", "", "cs_CZ.UTF-8", "en_US.UTF-8", TLanguage::Czech},
        {"", "en_US.UTF-8", "cs_CZ.UTF-8", "cs_CZ.UTF-8", TLanguage::English},
        {"", "cs_CZ.UTF-8", "", "en_US.UTF-8", TLanguage::Czech},
        // LANGUAGE's first entry wins over the locale, unless the locale is C.
        {"cs:en", "", "", "en_US.UTF-8", TLanguage::Czech},
        {"en:cs", "", "", "cs_CZ.UTF-8", TLanguage::English},
        {"cs", "", "", "C", TLanguage::English},
        {"cs", "", "", "", TLanguage::English},
        {"cs", "C.UTF-8", "", "", TLanguage::Czech},
        {":cs", "", "", "en_US.UTF-8", TLanguage::Czech},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Language) + "|" + c.All + "|" + c.Messages + "|" + c.Lang);
        const QHash<QString, QString> env{
            {"LANGUAGE", c.Language}, {"LC_ALL", c.All}, {"LC_MESSAGES", c.Messages}, {"LANG", c.Lang}};
        EXPECT_EQ(SystemLanguage([&](const char* name) { return env.value(QString::fromLatin1(name)); }),
                  c.Expected);
    }
}

TEST(Language, AChoiceOverridesTheSystem) {
    for (TLanguage system : {TLanguage::Czech, TLanguage::English}) {
        EXPECT_EQ(LanguageOf(TLanguageChoice::System, system), system);
        EXPECT_EQ(LanguageOf(TLanguageChoice::Czech, system), TLanguage::Czech);
        EXPECT_EQ(LanguageOf(TLanguageChoice::English, system), TLanguage::English);
        EXPECT_EQ(LanguageOf(ChoiceOf(system), TLanguage::Czech), system);
        EXPECT_EQ(LanguageOf(ChoiceOf(system), TLanguage::English), system);
    }
}

TEST(StatsSettings, TheLanguageIsWrittenOnlyWhenChosen) {
    // A player who never switched keeps the file exactly as the game wrote it before it had languages.
    const QByteArray unchosen = FormatStatsSettings(TStatsSettings{2, false});
    EXPECT_FALSE(unchosen.contains("jazyk"));
    EXPECT_TRUE(unchosen.endsWith("okno=0\r\n\r\n"));
    for (int language : {1, 2}) {
        TStatsSettings settings{.Level = 2, .ShowAfterGame = false, .Language = language};
        const QByteArray text = FormatStatsSettings(settings);
        EXPECT_TRUE(text.startsWith(unchosen)) << "the other settings as they were, the choice after them";
        EXPECT_TRUE(text.contains("\r\n[jazyk]\r\n"));
        EXPECT_TRUE(text.contains("\r\njazyk=" + QByteArray::number(language) + "\r\n"));
        EXPECT_EQ(text.count('\n'), text.count("\r\n"));
        TStatsSettings read;
        ASSERT_TRUE(ParseStatsSettings(text, read));
        EXPECT_EQ(read, settings);
    }
}

TEST(StatsSettings, TheLanguageKeyIsCheckedAsTheOthers) {
    struct TCase {
        const char* Text;
        bool Ok;
        int Language;
    };
    const TCase cases[] = {
        {"[jazyk]\r\njazyk=0\r\n", true, 0},
        {"[jazyk]\r\njazyk=2\r\n", true, 2},
        {"[jazyk]\r\njazyk=$1\r\n", true, 1}, // flotix.cfg's number syntax
        {"[jazyk]\r\njazyk=3\r\n", false, 0},
        {"[jazyk]\r\njazyk=-1\r\n", false, 0},
        {"[jazyk]\r\njazyk=en\r\n", false, 0},
        {"[jazyk]\r\nsila=1\r\n", false, 0},       // a key of another section
        {"[statistika]\r\njazyk=1\r\n", false, 0}, // the key in another section
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        TStatsSettings read{2, false, 1};
        EXPECT_EQ(ParseStatsSettings(c.Text, read), c.Ok);
        EXPECT_EQ(read.Language, c.Language);
    }
}
