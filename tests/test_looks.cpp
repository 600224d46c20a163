// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The players' looks without a window: the looks file (round trip, damaged and faulty files), the
// names that may key it, the names of own pictures, and a palette that stays apart from the board.
#include "looks/Looks.h"
#include "settings/CodePage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {
QByteArray Cp(const char* utf8) {
    return ToCp1250(QString::fromUtf8(utf8));
}

TLooks SampleLooks() {
    TLooks looks;
    looks.Set(QStringLiteral("Hráč 1"), {2, QStringLiteral("kotva")});
    looks.Set(QStringLiteral("Šárka Řeháková"), {7, QString()});         // a colour alone
    looks.Set(QStringLiteral("Počítač II."), {-1, QStringLiteral("majak")}); // a picture alone
    looks.Set(QStringLiteral(" ;[x]=y "), {0, OwnPictureId(12)});          // what would look like syntax
    return looks;
}
} // namespace

TEST(LooksFile, WhatIsWrittenIsReadBackAndTheBytesFollowTheGamesConventions) {
    const TLooks looks = SampleLooks();
    const QByteArray text = FormatLooks(looks);
    TLooks read;
    ASSERT_TRUE(ParseLooks(text, read));
    EXPECT_EQ(read, looks);

    // Windows-1250 and CR LF, as flotix.cfg: one entry's lines as they stand in the file.
    EXPECT_TRUE(text.contains(Cp("[hrac]\r\njmeno=Šárka Řeháková\r\nbarva=7\r\n\r\n")));
    EXPECT_TRUE(text.contains("[hrac]\r\njmeno=Hr\xe1\xe8 1\r\nbarva=2\r\nobrazek=kotva\r\n\r\n"));
    EXPECT_TRUE(text.endsWith("\r\n"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(LooksFileName));
    WriteLooksFile(path, looks);
    TLooks fromFile;
    EXPECT_EQ(ReadLooksFile(path, fromFile), TLooksFileState::Read);
    EXPECT_EQ(fromFile, looks);
}

TEST(LooksFile, DefaultLooksAndNamesThatCannotBeStoredAreLeftOut) {
    TLooks looks;
    looks.Set(QStringLiteral("Ω"), {1, QString()}); // not in Windows-1250: a "?" would merge players
    looks.Set(QStringLiteral("Karel"), {3, QString()});
    looks.Set(QStringLiteral("Karel"), {});           // back to the default: the entry goes
    EXPECT_TRUE(looks.All().contains(QStringLiteral("Ω")));
    EXPECT_FALSE(looks.All().contains(QStringLiteral("Karel")));
    TLooks read;
    ASSERT_TRUE(ParseLooks(FormatLooks(looks), read));
    EXPECT_TRUE(read.All().isEmpty());
}

TEST(LooksFile, FaultyOrCutShortFilesLeaveEveryPlayerAtTheDefault) {
    const QByteArray head = "; vzhled\r\n\r\n";
    struct TCase {
        const char* What;
        QByteArray Content;
        TLooksFileState State;
    };
    const TCase cases[] = {
        {"comments and an entry", head + Cp("[hrac]\r\njmeno=Eva\r\nbarva= 5\r\n"), TLooksFileState::Read},
        {"an entry with the default look", head + "[hrac]\r\njmeno=Eva\r\n", TLooksFileState::Read},
        {"empty", "", TLooksFileState::Damaged},
        {"the last line without its end", head + "[hrac]\r\njmeno=Eva\r\nbarva=1", TLooksFileState::Damaged},
        {"another section", head + "[hraci]\r\njmeno=Eva\r\n", TLooksFileState::Faulty},
        {"a key before any entry", head + "jmeno=Eva\r\n", TLooksFileState::Faulty},
        {"an unknown key", head + "[hrac]\r\njmeno=Eva\r\nzvuk=1\r\n", TLooksFileState::Faulty},
        {"a line without =", head + "[hrac]\r\njmeno=Eva\r\nbarva\r\n", TLooksFileState::Faulty},
        {"a colour past the palette", head + "[hrac]\r\njmeno=Eva\r\nbarva=8\r\n", TLooksFileState::Faulty},
        {"a negative colour", head + "[hrac]\r\njmeno=Eva\r\nbarva=-1\r\n", TLooksFileState::Faulty},
        {"a colour that is no number", head + "[hrac]\r\njmeno=Eva\r\nbarva=modra\r\n", TLooksFileState::Faulty},
        {"an unknown picture", head + "[hrac]\r\njmeno=Eva\r\nobrazek=delfin\r\n", TLooksFileState::Faulty},
        {"a picture as a path", head + "[hrac]\r\njmeno=Eva\r\nobrazek=../../etc/passwd\r\n",
         TLooksFileState::Faulty},
        {"an own picture out of range", head + "[hrac]\r\njmeno=Eva\r\nobrazek=vlastni-100000\r\n",
         TLooksFileState::Faulty},
        {"a key twice", head + "[hrac]\r\njmeno=Eva\r\nbarva=1\r\nbarva=2\r\n", TLooksFileState::Faulty},
        {"an entry without a name", head + "[hrac]\r\nbarva=1\r\n", TLooksFileState::Faulty},
        {"an empty name", head + "[hrac]\r\njmeno=\r\nbarva=1\r\n", TLooksFileState::Faulty},
        {"a name twice", head + "[hrac]\r\njmeno=Eva\r\n[hrac]\r\njmeno=Eva\r\nbarva=1\r\n",
         TLooksFileState::Faulty},
        {"a name with a control character", head + "[hrac]\r\njmeno=E\tva\r\nbarva=1\r\n",
         TLooksFileState::Faulty},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vzhled.cfg"));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.Content);
        file.close();
        TLooks looks;
        looks.Set(QStringLiteral("stale"), {1, QString()}); // whatever was held before goes
        EXPECT_EQ(ReadLooksFile(path, looks), c.State);
        if (c.State == TLooksFileState::Read)
            EXPECT_EQ(looks.Of(QStringLiteral("Eva")).Colour, c.Content.contains("barva") ? 5 : -1);
        else
            EXPECT_TRUE(looks.All().isEmpty());
    }
}

TEST(LooksFile, TooManyEntriesAreRefusedAndAFolderIsUnreadable) {
    QByteArray text;
    for (int i = 0; i <= MaxLookEntries; ++i)
        text += "[hrac]\r\njmeno=P" + QByteArray::number(i) + "\r\nbarva=1\r\n";
    TLooks looks;
    EXPECT_FALSE(ParseLooks(text, looks));
    EXPECT_TRUE(looks.All().isEmpty());
    text = text.left(text.lastIndexOf("[hrac]"));
    EXPECT_TRUE(ParseLooks(text, looks));
    EXPECT_EQ(looks.All().size(), MaxLookEntries);

    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(LooksFileName)));
    QString reason;
    EXPECT_EQ(ReadLooksFile(dir.filePath(QString::fromLatin1(LooksFileName)), looks, &reason),
              TLooksFileState::Unreadable);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(ReadLooksFile(dir.filePath(QStringLiteral("none.cfg")), looks), TLooksFileState::Missing);
}

TEST(LookNames, OnlyNamesThatKeyOnePlayerExactlyAreStored) {
    struct TCase {
        QString Name;
        bool Storable;
    };
    const TCase cases[] = {
        {QStringLiteral("Hráč 1"), true},
        {QStringLiteral("Žluťoučký kůň"), true},
        {QString(MaxLookName, QLatin1Char('x')), true},
        {QString(MaxLookName + 1, QLatin1Char('x')), false},
        {QString(), false},
        {QStringLiteral("a\nb"), false},
        {QStringLiteral("a\rb"), false},
        {QString::fromUtf8("smajlík \xf0\x9f\x98\x80"), false},
        {QStringLiteral("Ω"), false},
        {QString::fromUtf8("skryt\xe2\x80\x8b"), false}, // a zero-width space
    };
    for (const TCase& c : cases)
        EXPECT_EQ(LookNameStorable(c.Name), c.Storable) << c.Name.toStdString();
}

TEST(LookPictures, OwnPicturesHaveOneNameEachAndTheGameDrawsItsThirteen) {
    struct TCase {
        const char* Id;
        int Number;
    };
    const TCase cases[] = {{"vlastni-1", 1},      {"vlastni-99999", 99999}, {"vlastni-0", 0},
                           {"vlastni-01", 0},     {"vlastni-100000", 0},    {"vlastni-", 0},
                           {"vlastni-1a", 0},     {"vlastni-+1", 0},        {"Vlastni-1", 0},
                           {"vlastni-1/../x", 0}, {"kotva", 0}};
    for (const TCase& c : cases)
        EXPECT_EQ(OwnPictureNumber(QString::fromLatin1(c.Id)), c.Number) << c.Id;
    EXPECT_EQ(OwnPictureFile(7), QStringLiteral("vlastni-7.png"));
    EXPECT_EQ(OwnPictureNumber(OwnPictureId(4321)), 4321);

    // The game's thirteen pictures, in the order the dialog shows them, with their captions.
    const struct {
        const char* Id;
        const char* Caption;
    } pictures[] = {
        {"lod", "Loď"},
        {"kotva", "Kotva"},
        {"cepice", "Kapitánská čepice"},
        {"majak", "Maják"},
        {"kompas", "Kompas"},
        {"racek", "Racci"},
        {"kormidlo", "Kormidlo"},
        {"zachranny-kruh", "Záchranný kruh"},
        {"ryba", "Ryba"},
        {"vlajka", "Vlajka"},
        {"plachetnice", "Plachetnice"},
        {"hvezdice", "Hvězdice"},
        {"velryba", "Velryba"},
    };
    QStringList expected;
    for (const auto& p : pictures) {
        const QString id = QString::fromLatin1(p.Id);
        expected << id;
        EXPECT_TRUE(IsBuiltInPicture(id));
        EXPECT_EQ(BuiltInPictureCaption(id), QString::fromUtf8(p.Caption)) << p.Id;
        EXPECT_EQ(OwnPictureNumber(id), 0);
    }
    EXPECT_EQ(BuiltInPictureIds(), expected);
    EXPECT_FALSE(IsBuiltInPicture(QString()));
}

TEST(LookPalette, ColoursStayApartFromTheBoardAndFromEachOther) {
    auto distance = [](uint32_t a, uint32_t b) {
        const double dr = int(a >> 16 & 0xff) - int(b >> 16 & 0xff), dg = int(a >> 8 & 0xff) - int(b >> 8 & 0xff),
                     db = int(a & 0xff) - int(b & 0xff);
        return std::sqrt(dr * dr + dg * dg + db * db);
    };
    // Water, grid and marks, the hatched zone, the held ship, the covered cells and the "o" mark.
    const uint32_t reserved[] = {0xffffff, 0x000000, 0xff0000, 0x0000ff, 0xc9d3dc, 0xa9bccb, 0x1b3a57};
    constexpr double Apart = 60;
    for (int i = 0; i < LookColourCount; ++i) {
        EXPECT_FALSE(LookColourName(i).isEmpty());
        for (uint32_t r : reserved)
            EXPECT_GE(distance(LookColourRgb(i), r), Apart) << "colour " << i << " near " << std::hex << r;
        for (int j = 0; j < i; ++j)
            EXPECT_GE(distance(LookColourRgb(i), LookColourRgb(j)), Apart) << "colours " << i << ", " << j;
    }
}
