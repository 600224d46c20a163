// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A hosted game's announcement on the local network and what a joining copy makes of what it hears:
// the record read back as it was written, hostile records (oversized, control and format characters,
// broken UTF-8, wrong versions) shown safely or not at all, and the list's bound.
#include "net/Announcement.h"
#include "net/Protocol.h"

#include <gtest/gtest.h>

namespace {

TNetServiceFound Service(const QList<QByteArray>& txt, const QByteArray& key = "1/0/local/Hra",
                         const QString& address = QStringLiteral("192.168.1.20"), quint16 port = 47474) {
    TNetServiceFound service;
    service.Key = key;
    service.Name = "Hra – FLOTIX";
    service.Address = address;
    service.Port = port;
    service.Txt = txt;
    return service;
}

// Every character a listing shows can be read as plain text on one line.
bool Plain(const QString& text) {
    for (char32_t c : text.toUcs4())
        if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0) || QChar::category(c) == QChar::Other_Format ||
            c == QChar::ReplacementCharacter)
            return false;
    return true;
}

TEST(Announcement, RecordReadsBackAsTheHostWroteIt) {
    TGameAnnouncement sent;
    sent.Version = NetProtocolVersion;
    sent.Features = NetFeatures;
    sent.Variant = QStringLiteral("Lodě v řadě");
    sent.HostName = QStringLiteral("Žofie Šťastná");
    const QList<QByteArray> txt = AnnouncementTxt(sent);
    // The code itself never goes out, only that one is needed.
    for (const QByteArray& item : txt)
        EXPECT_FALSE(item.startsWith("code=") && item != "code=1") << item.toStdString();
    TFoundGame game;
    ASSERT_TRUE(ReadFoundGame(Service(txt), game));
    EXPECT_EQ(game.HostName, sent.HostName);
    EXPECT_EQ(game.Variant, sent.Variant);
    EXPECT_EQ(game.Address, QStringLiteral("192.168.1.20"));
    EXPECT_EQ(game.Port, 47474);
    EXPECT_TRUE(game.CodeNeeded);
    EXPECT_EQ(game.Problem, QString());
    EXPECT_EQ(AnnouncementServiceName(sent), QStringLiteral("Žofie Šťastná – FLOTIX"));
}

TEST(Announcement, ServiceNameFitsDnsSdWithoutSplittingACharacter) {
    TGameAnnouncement sent;
    for (const QString& name : {QString(40, u'ř'), QString(), QStringLiteral("\U0001F6A2").repeated(20)}) {
        sent.HostName = name;
        const QString service = AnnouncementServiceName(sent);
        EXPECT_LE(service.toUtf8().size(), NetMaxServiceBytes) << service.toStdString();
        EXPECT_FALSE(service.contains(QChar::ReplacementCharacter));
        EXPECT_FALSE(service.isEmpty());
        EXPECT_EQ(QString::fromUtf8(service.toUtf8()), service);
    }
}

TEST(Announcement, HostileRecordsAreShownSafelyOrNotAtAll) {
    const QByteArray big(5000, 'A');
    struct TCase {
        const char* Name;
        TNetServiceFound Service;
        bool Shown;
        QString HostName;     // when shown
        QString Variant;      // when shown
        bool Playable = true; // when shown
    };
    const TCase cases[] = {
        {"oversized name and variant", Service({"v=1", "name=" + big, "variant=" + big}), true,
         QString(NetMaxShownName, u'A'), QString(NetMaxShownVariant, u'A')},
        {"control characters", Service({"v=1", "name=Ka\x1b[31mrel\r\nX\x7f", "variant=A\tB"}), true,
         QStringLiteral("Ka[31mrel X"), QStringLiteral("A B")},
        {"markup stays text", Service({"v=1", "name=<b>Karel</b> &amp;"}), true,
         QStringLiteral("<b>Karel</b> &amp;"), QString()},
        {"direction overrides and invisible joiners",
         Service({"v=1", QByteArray("name=") + "abc\u202e\u2066def\u200b"}), true, QStringLiteral("abcdef"),
         QString()},
        {"broken UTF-8", Service({"v=1", "name=\xff\xfeOK\xc3", "variant=\xc5\xa1\xc5"}), true,
         QStringLiteral("OK"), QStringLiteral("š")},
        {"only spaces: the service's name", Service({"v=1", "name= \t "}), true,
         QStringLiteral("Hra – FLOTIX"), QString()},
        {"keys in any case, the first one counts", Service({"V=1", "NAME=První", "name=Druhý"}), true,
         QStringLiteral("První"), QString()},
        {"newer version", Service({"v=9", "name=Z"}), true, QStringLiteral("Z"), QString(), false},
        {"version zero", Service({"v=0", "name=Z"}), true, QStringLiteral("Z"), QString(), false},
        {"no version", Service({"name=Z"}), true, QStringLiteral("Z"), QString(), false},
        {"version not a number", Service({"v=2x", "name=Z"}), true, QStringLiteral("Z"), QString(), false},
        {"version too long", Service({"v=0000000000000000000002", "name=Z"}), true, QStringLiteral("Z"),
         QString(), false},
        {"no longer waiting", Service({"v=1", "name=Z", "wait=0"}), true, QStringLiteral("Z"), QString(),
         false},
        {"no port", Service({"v=1"}, "k", QStringLiteral("10.0.0.1"), 0), false, {}, {}},
        {"no address", Service({"v=1"}, "k", QString(), 47474), false, {}, {}},
        {"an address that is no address",
         Service({"v=1"}, "k", QStringLiteral("evil.example;rm"), 47474),
         false,
         {},
         {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TFoundGame game;
        ASSERT_EQ(ReadFoundGame(c.Service, game), c.Shown);
        if (!c.Shown) continue;
        EXPECT_EQ(game.HostName, c.HostName);
        EXPECT_EQ(game.Variant, c.Variant);
        EXPECT_TRUE(Plain(game.HostName) && Plain(game.Variant));
        EXPECT_EQ(game.Problem.isEmpty(), c.Playable) << game.Problem.toStdString();
    }
}

TEST(Announcement, ReasonNamesTheVersions) {
    TFoundGame game;
    ASSERT_TRUE(ReadFoundGame(Service({"v=3"}), game));
    EXPECT_EQ(game.Problem,
              QStringLiteral("Hra je z novější verze FLOTIX (protokol 3), tato hra umí nejvýš 2."));
}

TEST(Announcement, ListIsBoundedUpdatedInPlaceAndLosesWhatVanishes) {
    TFoundGames list;
    auto key = [](int i) { return QByteArray::number(i); };
    auto heard = [&](int i) {
        return list.Found(Service({"v=1", "name=N" + QByteArray::number(i)}, key(i)));
    };
    for (int i = 0; i < NetMaxFoundGames + 10; ++i)
        EXPECT_EQ(heard(i), i < NetMaxFoundGames) << i;
    ASSERT_EQ(int(list.All().size()), NetMaxFoundGames);
    // A full list still takes news of a game it shows, in its place.
    EXPECT_TRUE(list.Found(Service({"v=9", "name=Nový"}, key(3))));
    EXPECT_EQ(list.All()[3].HostName, QStringLiteral("Nový"));
    EXPECT_FALSE(list.All()[3].Problem.isEmpty());
    // A game that vanishes leaves, and the first one heard of those waiting takes the place.
    EXPECT_TRUE(list.Gone(key(0)));
    EXPECT_FALSE(list.Gone(key(0)));
    EXPECT_EQ(list.All().back().Key, key(NetMaxFoundGames));
    EXPECT_FALSE(list.Gone(key(NetMaxFoundGames + 1))) << "waiting, never shown";
    EXPECT_TRUE(list.Gone(key(1)));
    EXPECT_EQ(list.All().back().Key, key(NetMaxFoundGames + 2)) << "a waiting game that went is not shown";
    EXPECT_EQ(int(list.All().size()), NetMaxFoundGames);
    // News that makes a shown game unfit to show takes it off.
    EXPECT_TRUE(list.Found(Service({"v=1"}, key(2), QString(), 47474)));
    EXPECT_TRUE(std::none_of(list.All().begin(), list.All().end(),
                             [&](const TFoundGame& g) { return g.Key == key(2); }));
}

TEST(Announcement, AFloodHoldsNoMoreThanItsBound) {
    TFoundGames list;
    for (int i = 0; i < 10 * NetMaxHeardGames; ++i)
        list.Found(Service({"v=1"}, QByteArray::number(i)));
    // Emptied from the top, the list shows the games in the order heard, up to the bound.
    int shown = 0;
    while (!list.All().empty() && shown <= 10 * NetMaxHeardGames) {
        EXPECT_EQ(list.All().front().Key, QByteArray::number(shown));
        list.Gone(list.All().front().Key);
        ++shown;
    }
    EXPECT_EQ(shown, NetMaxHeardGames);
}

} // namespace
