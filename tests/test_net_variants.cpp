// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game variant over the network: its message, the hello's version that keeps the first copies out of
// a variant they cannot play and in a FLOTIX game they can, the joiner's check of the host's variant,
// and the commitment to a variant layout with its reveal.
#include "model/Random.h"
#include "net/Session.h"
#include "tests/NetPeers.h"
#include "variants/VariantCheck.h"
#include "variants/VariantGenerator.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace {

QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

QByteArray FrameOf(const QByteArray& payload) {
    return Bytes({uint8_t(payload.size() >> 8), uint8_t(payload.size() & 0xFF)}) + payload;
}

// An own variant: an L and a line on a board that is not square, ships side by side, one shot a turn.
TVariant OwnVariant() {
    TVariant variant;
    variant.Name = QStringLiteral("Zátoka");
    variant.Width = 12;
    variant.Height = 8;
    variant.Kinds = {{QStringLiteral("hák"), NormalizedShape({{0, 0}, {0, 1}, {1, 1}}), 2},
                     {QStringLiteral("člun"), LineShape(2), 3}};
    variant.Contact = TContactRule::SidesMayTouch;
    variant.Shots = TShotRule::OneShot;
    return variant;
}

// The most a Variant message can hold: the longest names of characters three bytes long in UTF-8,
// every kind of nine cells.
TVariant LargestVariant() {
    TVariant variant;
    variant.Name = QString(MaxVariantName, QChar(0x201E)); // „
    variant.Width = VariantMaxSide;
    variant.Height = VariantMaxSide;
    for (int k = 0; k < VariantMaxShipKinds; ++k) {
        QString name(MaxShipKindName, QChar(0x2026)); // …
        name[0] = QChar('A' + k);
        variant.Kinds.push_back(
            {name, LineShape(VariantMaxShapeCells), VariantMaxShips / VariantMaxShipKinds});
    }
    return variant;
}

TNetMessage VariantMessage(const TVariant& variant) {
    TNetMessage m;
    m.Type = TNetType::Variant;
    m.GameVariant = variant;
    return m;
}

TEST(NetVariantProtocol, VariantsAndTheirRevealsReadBackWithinOneFrame) {
    std::vector<TNetMessage> all;
    for (const TVariant& variant : BuiltInVariants())
        all.push_back(VariantMessage(variant));
    all.push_back(VariantMessage(OwnVariant()));
    all.push_back(VariantMessage(LargestVariant()));
    TNetMessage reveal;
    reveal.Type = TNetType::VariantReveal;
    for (int i = 0; i < VariantMaxShips; ++i)
        reveal.Layout.Ships.push_back({i % VariantMaxShipKinds, i % 4, 19 - i % 20, i % 20});
    reveal.Salt.fill(0x5C);
    all.push_back(reveal);
    reveal.Layout.Ships.clear();
    all.push_back(reveal);
    for (const TNetMessage& m : all) {
        SCOPED_TRACE(int(m.Type));
        const QByteArray payload = EncodeMessage(m);
        EXPECT_LE(payload.size(), NetMaxPayload);
        TNetMessage back;
        QString reason;
        ASSERT_TRUE(DecodeMessage(payload.constData(), int(payload.size()), back, reason))
            << qPrintable(reason);
        EXPECT_TRUE(back == m);
        EXPECT_EQ(EncodeMessage(back), payload);
    }
    // The largest variant is whole: no name was cut.
    TNetMessage back;
    QString reason;
    const QByteArray largest = EncodeMessage(VariantMessage(LargestVariant()));
    ASSERT_TRUE(DecodeMessage(largest.constData(), int(largest.size()), back, reason));
    EXPECT_EQ(back.GameVariant, LargestVariant());
    EXPECT_TRUE(VariantProblem(back.GameVariant).isEmpty());
}

TEST(NetVariantProtocol, MalformedVariantsAndRevealsAreRefusedWithTheirReason) {
    // Name "V", 10 × 10, contact 0, from settings 0, shots 0, then the kinds.
    const QByteArray head = Bytes({14, 1, 'V', 10, 10, 0, 0, 0});
    const QByteArray kind = Bytes({1, 'k', 2, 2, 0, 0, 1, 0});
    const QByteArray salt(NetSaltSize, 's');
    const struct {
        const char* Name;
        QByteArray Payload;
        const char* Reason;
    } cases[] = {
        {"ContactThree", Bytes({14, 1, 'V', 10, 10, 3, 0, 0, 0}), "mimo rozsah (pravidlo dotyku lodí)"},
        {"FromSettingsTwo", Bytes({14, 1, 'V', 10, 10, 0, 2, 0, 0}), "mimo rozsah (dotyk podle nastavení)"},
        {"ShotsThree", Bytes({14, 1, 'V', 10, 10, 0, 0, 3, 0}), "mimo rozsah (pravidlo střelby)"},
        {"SevenKinds", head + Bytes({7}) + kind.repeated(7), "Hodnota 7 mimo rozsah (počet druhů lodí)"},
        {"ShapeOfTenCells", head + Bytes({1, 1, 'k', 1, 10}) + QByteArray(20, '\0'),
         "Hodnota 10 mimo rozsah (počet políček lodi)"},
        {"ShapeCellInColumnNine", head + Bytes({1, 1, 'k', 1, 1, 9, 0}), "mimo rozsah (políčko tvaru lodi)"},
        {"KindMissing", head + Bytes({2}) + kind, "kratší"},
        {"ByteAfterTheKinds", head + Bytes({1}) + kind + Bytes({0}), "delší"},
        {"KindNameNotUtf8", head + Bytes({1, 2, 0xC3, 0x28, 1, 1, 0, 0}), "UTF-8"},
        {"VariantNameTooLong",
         Bytes({14, NetMaxVariantNameBytes + 1}) + QByteArray(NetMaxVariantNameBytes + 1, 'x'),
         "příliš dlouhý"},
        {"RevealOfThirtyOneShips", Bytes({15, 31}) + QByteArray(31 * 4, '\0') + salt,
         "Hodnota 31 mimo rozsah (počet lodí)"},
        {"RevealSaltShort", Bytes({15, 1, 0, 0, 0, 0}) + salt.chopped(1), "kratší"},
        {"RevealByteAfterTheSalt", Bytes({15, 0}) + salt + Bytes({0}), "delší"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TNetMessage m;
        QString reason;
        EXPECT_FALSE(DecodeMessage(c.Payload.constData(), int(c.Payload.size()), m, reason));
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.Reason))) << qPrintable(reason);
    }
}

// ---------------------------------------------------------------------------------------------
// Sessions

// The joiner's hello as every copy writes it: version 1, code 123456, name "Eva".
const QByteArray JoinerHello = FrameOf(Bytes({1}) + "FLOTIX" + Bytes({1, 0, 1, 0xE2, 0x40, 3}) + "Eva");

QByteArray HostHello(int version, uint32_t features = NetFeatures) {
    return FrameOf(Bytes({1}) + "FLOTIX" +
                   Bytes({version, int(features >> 24), int((features >> 16) & 0xFF),
                          int((features >> 8) & 0xFF), int(features & 0xFF), 4}) +
                   "Adam");
}

TEST(NetVariantSession, ANewerJoinerTakesTheHostsVariantBeforeItReportsTheConnection) {
    std::vector<TVariant> variants(BuiltInVariants().begin(), BuiltInVariants().end());
    variants.push_back(OwnVariant());
    variants.push_back(LargestVariant());
    for (const TVariant& variant : variants) {
        SCOPED_TRACE(variant.Name.toStdString());
        const bool classic = variant.SameRules(ClassicVariant());
        TPeer host(TNetRole::Host, "Adam", {true, 1});
        TPeer joiner(TNetRole::Joiner, "Eva");
        ASSERT_TRUE(host.Session.SetVariant(variant));
        host.Session.Start();
        joiner.Session.Start();
        host.Session.Receive(joiner.Out.front());
        joiner.Out.pop_front();
        // FLOTIX goes as the first copies' hello; any other variant as version 2 and its message.
        EXPECT_EQ(uchar(host.Out.front()[2 + 7]), classic ? 1 : 2);
        std::vector<TNetType> expected{TNetType::Hello, TNetType::Settings};
        if (!classic) expected.push_back(TNetType::Variant);
        EXPECT_EQ(host.SentTypes(), expected);
        // The joiner's first About names variants among the extensions it reads.
        while (!host.Out.empty()) {
            joiner.Session.Receive(host.Out.front());
            host.Out.pop_front();
        }
        bool told = false;
        for (const QByteArray& frame : joiner.Out) {
            TNetMessage m;
            QString reason;
            if (DecodeMessage(frame.constData() + 2, int(frame.size()) - 2, m, reason) &&
                m.Type == TNetType::About && m.HasFeatures)
                told = (m.Features & NetFeatureVariant) != 0;
        }
        EXPECT_TRUE(told);
        Pump(host, joiner);
        const TNetEvent* connected = joiner.Last(TNetEvent::TKind::Connected);
        ASSERT_TRUE(connected);
        EXPECT_EQ(connected->Variant, classic ? ClassicVariant() : variant);
        EXPECT_EQ(joiner.Session.Variant(), connected->Variant);
        EXPECT_EQ(joiner.Session.VariantGame(), !classic);
        EXPECT_EQ(joiner.Session.ContactRule(), host.Session.ContactRule());
        EXPECT_EQ(joiner.Session.ContactRule(), ContactInForce(variant, true));
        EXPECT_EQ(host.Last(TNetEvent::TKind::Connected)->Variant, classic ? ClassicVariant() : variant);
        EXPECT_TRUE(host.Session.PeerReadsAbout());
    }
}

TEST(NetVariantSession, AHostKeepsFlotixForAVariantItCannotSendOrSetsTooLate) {
    TPeer host(TNetRole::Host, "Adam");
    TVariant bad = OwnVariant();
    bad.Width = 3;
    EXPECT_FALSE(host.Session.SetVariant(bad));
    EXPECT_EQ(host.Session.Variant(), ClassicVariant());
    TPeer joiner(TNetRole::Joiner, "Eva");
    EXPECT_FALSE(joiner.Session.SetVariant(OwnVariant())) << "only the host chooses the rules";
    // Once the hello has gone out, the rules the joiner got stay.
    host.Session.Start();
    host.Session.Receive(JoinerHello);
    ASSERT_EQ(host.Session.Phase(), TNetPhase::Idle);
    EXPECT_FALSE(host.Session.SetVariant(OwnVariant()));
    EXPECT_EQ(host.Session.Variant(), ClassicVariant());
    EXPECT_FALSE(host.Session.VariantGame());
}

// A first copy as joiner meets a host playing a variant: it refuses the hello of version 2 as its
// decoder always has (version 1 only) and says goodbye with the reason Version; the host reads that.
TEST(NetVariantSession, AFirstCopyAsJoinerRefusesAVariantHostAndStillPlaysAFlotixHost) {
    TPeer variantHost(TNetRole::Host, "Adam");
    ASSERT_TRUE(variantHost.Session.SetVariant(OwnVariant()));
    variantHost.Session.Start();
    variantHost.Session.Receive(JoinerHello);
    ASSERT_FALSE(variantHost.Out.empty());
    EXPECT_EQ(variantHost.Out.front(), HostHello(2)) << "the first copies' hello but for its version";
    // The first copies' farewell for another version, byte for byte.
    const QByteArray text =
        QStringLiteral("Druhá strana používá jinou verzi protokolu (2, tato hra umí 1).").toUtf8();
    variantHost.Session.Receive(FrameOf(Bytes({11, 3, int(text.size())}) + text));
    ASSERT_EQ(variantHost.Session.Phase(), TNetPhase::Closed);
    const TNetEvent* left = variantHost.Last(TNetEvent::TKind::RemoteLeft);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->Text,
              QStringLiteral("Soupeřova verze hry neumí hrát variantu „Zátoka“ po síti, může s vámi "
                             "hrát jen variantu FLOTIX."));

    // A host playing FLOTIX, set or not, sends exactly what a first copy reads.
    for (bool set : {false, true}) {
        SCOPED_TRACE(set);
        TPeer host(TNetRole::Host, "Adam", {false, 2});
        if (set) {
            ASSERT_TRUE(host.Session.SetVariant(ClassicVariant()));
        }
        host.Session.Start();
        host.Session.Receive(JoinerHello);
        ASSERT_EQ(host.Session.Phase(), TNetPhase::Idle);
        EXPECT_EQ(std::vector<QByteArray>(host.Out.begin(), host.Out.end()),
                  (std::vector<QByteArray>{HostHello(1), FrameOf(Bytes({2, 0, 2}))}));
    }
}

// A copy whose window cannot play variants yet is, to a variant host, a first copy: the host is told
// why and nobody waits for a game this copy could not show. It never says it reads variants.
TEST(NetVariantSession, ACopyThatCannotPlayVariantsActsAsAFirstCopyDoes) {
    TPeer variantHost(TNetRole::Host, "Adam");
    TPeer joiner(TNetRole::Joiner, "Eva");
    joiner.Session.SetPlaysVariants(false);
    ASSERT_TRUE(variantHost.Session.SetVariant(OwnVariant()));
    variantHost.Session.Start();
    joiner.Session.Start();
    Pump(variantHost, joiner);
    EXPECT_EQ(joiner.Session.Phase(), TNetPhase::Closed);
    EXPECT_EQ(joiner.Last(TNetEvent::TKind::Connected), nullptr);
    const TNetEvent* left = variantHost.Last(TNetEvent::TKind::RemoteLeft);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->Text,
              QStringLiteral("Soupeřova verze hry neumí hrát variantu „Zátoka“ po síti, může s vámi "
                             "hrát jen variantu FLOTIX."));

    // With a FLOTIX host, both play; neither names variants among the extensions it reads.
    TPeer host(TNetRole::Host, "Adam");
    TPeer classicJoiner(TNetRole::Joiner, "Eva");
    host.Session.SetPlaysVariants(false);
    classicJoiner.Session.SetPlaysVariants(false);
    host.Session.Start();
    classicJoiner.Session.Start();
    host.Session.Receive(classicJoiner.Out.front());
    classicJoiner.Out.pop_front();
    TNetMessage hello;
    QString helloReason;
    ASSERT_TRUE(DecodeMessage(host.Out.front().constData() + 2, int(host.Out.front().size()) - 2, hello,
                              helloReason));
    EXPECT_EQ(hello.Type, TNetType::Hello);
    EXPECT_EQ(hello.GameCode, NetFeatures & ~NetFeatureVariant);
    uint32_t joinerFeatures = 0;
    Pump(host, classicJoiner, [&](const QByteArray& frame) {
        TNetMessage m;
        QString reason;
        if (DecodeMessage(frame.constData() + 2, int(frame.size()) - 2, m, reason) &&
            m.Type == TNetType::About && m.HasFeatures)
            joinerFeatures = m.Features;
        return frame;
    });
    ASSERT_TRUE(classicJoiner.Saw(TNetEvent::TKind::Connected));
    EXPECT_FALSE(classicJoiner.Session.VariantGame());
    EXPECT_EQ(joinerFeatures, NetFeatures & ~NetFeatureVariant);
}

// A newer joiner with a first copy as host: version 1 with no extension, so FLOTIX under its settings.
TEST(NetVariantSession, ANewerJoinerPlaysFlotixWithAFirstCopyAsHost) {
    TPeer joiner(TNetRole::Joiner, "Eva");
    joiner.Session.Start();
    joiner.Session.Receive(HostHello(1, 0));
    joiner.Session.Receive(FrameOf(Bytes({2, 1, 0})));
    ASSERT_EQ(joiner.Session.Phase(), TNetPhase::Idle);
    const TNetEvent* connected = joiner.Last(TNetEvent::TKind::Connected);
    ASSERT_TRUE(connected);
    EXPECT_EQ(connected->Variant, ClassicVariant());
    EXPECT_FALSE(joiner.Session.VariantGame());
    EXPECT_EQ(joiner.Session.ContactRule(), TContactRule::CornersMayTouch);
    EXPECT_EQ(std::vector<QByteArray>(joiner.Out.begin(), joiner.Out.end()),
              (std::vector<QByteArray>{JoinerHello}));
}

// What a host sends that a joiner cannot play ends the connection with the reason, as other bad rules do.
TEST(NetVariantSession, AVariantTheJoinerCannotPlayEndsTheConnectionWithItsReason) {
    auto with = [](std::function<void(TVariant&)> change) {
        TVariant variant = OwnVariant();
        change(variant);
        return FrameOf(EncodeMessage(VariantMessage(variant)));
    };
    const QByteArray settings = FrameOf(Bytes({2, 0, 2}));
    const struct {
        const char* Name;
        std::vector<QByteArray> Frames; // after the joiner's hello went out
        const char* Reason;
    } cases[] = {
        {"NoName",
         {HostHello(2), settings, with([](TVariant& v) { v.Name.clear(); })},
         "Varianta nemá jméno"},
        {"NameOutsideTheCodePage",
         {HostHello(2), settings, with([](TVariant& v) { v.Name = QStringLiteral("Z☃"); })},
         "Jméno varianty obsahuje znak, který nelze uložit"},
        {"BoardTooNarrow",
         {HostHello(2), settings, with([](TVariant& v) { v.Width = 4; })},
         "Šířka hrací plochy"},
        {"BoardTooHigh",
         {HostHello(2), settings, with([](TVariant& v) { v.Height = 21; })},
         "Výška hrací plochy"},
        {"NoKinds",
         {HostHello(2), settings, with([](TVariant& v) { v.Kinds.clear(); })},
         "1 až 6 druhů lodí"},
        {"KindTwice",
         {HostHello(2), settings, with([](TVariant& v) { v.Kinds[1].Name = QStringLiteral("HÁK"); })},
         "je ve flotile dvakrát"},
        {"NoShipOfAKind",
         {HostHello(2), settings, with([](TVariant& v) { v.Kinds[0].Count = 0; })},
         "aspoň jednou"},
        {"ShapeInPieces",
         {HostHello(2), settings, with([](TVariant& v) {
              v.Kinds[0].Shape = NormalizedShape({{0, 0}, {2, 0}});
          })},
         "nemá souvislý tvar"},
        {"ShapeNotNormalized",
         {HostHello(2), settings, with([](TVariant& v) {
              v.Kinds[1].Shape.Cells[0] = {3, 0};
          })},
         "Tvar lodi „člun“ je chybný"},
        {"MoreCellsThanTheBoard",
         {HostHello(2), settings, with([](TVariant& v) { v.Kinds[1].Count = 30; })},
         "smí mít nejvýš 30"},
        {"ABuiltInsNameWithOtherRules",
         {HostHello(2), settings, with([](TVariant& v) { v.Name = QStringLiteral("Ruská pravidla"); })},
         "jiná pravidla než vestavěná varianta"},
        {"ABuiltInsNameInOtherCase",
         {HostHello(2), settings, with([](TVariant& v) { v.Name = QStringLiteral("salva"); })},
         "má vestavěná varianta"},
        {"AnOwnVariantWithTheContactOfTheSettings",
         {HostHello(2), settings, with([](TVariant& v) { v.ContactFromSettings = true; })},
         "nemá vlastní pravidlo dotyku"},
        {"NoVariantAfterTheSettings",
         {HostHello(2), settings, FrameOf(Bytes({3}))},
         "Hostitel neposlal variantu hry"},
        {"VariantFromAFlotixHost",
         {HostHello(1), settings, with([](TVariant&) {})},
         "„varianta hry“ v nesprávnou chvíli"},
        {"VariantBeforeTheSettings",
         {HostHello(2), with([](TVariant&) {})},
         "Hostitel neposlal nastavení hry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TPeer joiner(TNetRole::Joiner, "Eva");
        joiner.Session.Start();
        for (const QByteArray& frame : c.Frames)
            joiner.Session.Receive(frame);
        ASSERT_EQ(joiner.Session.Phase(), TNetPhase::Closed);
        const TNetEvent* failed = joiner.Last(TNetEvent::TKind::Failed);
        ASSERT_TRUE(failed);
        EXPECT_TRUE(failed->Text.contains(QString::fromUtf8(c.Reason))) << qPrintable(failed->Text);
        // A variant game is never reported connected without its variant.
        if (c.Frames.front() == HostHello(2)) {
            EXPECT_EQ(joiner.Last(TNetEvent::TKind::Connected), nullptr);
        }
        // The farewell says why, so the host can tell its person.
        TNetMessage bye;
        QString reason;
        ASSERT_TRUE(
            DecodeMessage(joiner.Out.back().constData() + 2, int(joiner.Out.back().size()) - 2, bye, reason));
        EXPECT_EQ(bye.Type, TNetType::Bye);
        EXPECT_EQ(bye.Reason, TNetByeReason::ProtocolError);
    }
    // The host never takes a variant from its joiner.
    TPeer host(TNetRole::Host, "Adam");
    host.Session.Start();
    host.Session.Receive(JoinerHello);
    host.Session.Receive(FrameOf(EncodeMessage(VariantMessage(OwnVariant()))));
    EXPECT_EQ(host.Session.Phase(), TNetPhase::Closed);
    EXPECT_EQ(host.Session.Variant(), ClassicVariant());
}

// ---------------------------------------------------------------------------------------------
// The commitment to a variant layout

TVariantLayout Generated(const TVariant& variant, TContactRule contact, uint64_t seed) {
    RandomSource().Seed(seed);
    TVariantLayout layout;
    EXPECT_TRUE(GenerateVariantFleet(variant, contact, layout));
    return layout;
}

TEST(NetVariantCommitment, TheCommittedBytesTellEveryRuleAndShipApartButNotTheNames) {
    const TVariant variant = OwnVariant();
    const TContactRule contact = variant.Contact;
    const TVariantLayout layout = Generated(variant, contact, 5);
    const QByteArray base = VariantCommitmentBytes(variant, contact, layout);
    const struct {
        const char* Name;
        std::function<void(TVariant&, TContactRule&, TVariantLayout&)> Change;
        bool Same;
    } cases[] = {
        {"OtherNames",
         [](TVariant& v, TContactRule&, TVariantLayout&) {
             v.Name = QStringLiteral("Jiná");
             v.Kinds[0].Name = QStringLiteral("jiný");
         },
         true},
        {"OtherContact", [](TVariant&, TContactRule& c, TVariantLayout&) { c = TContactRule::NoContact; },
         false},
        {"OtherShots", [](TVariant& v, TContactRule&, TVariantLayout&) { v.Shots = TShotRule::Salvo; },
         false},
        {"OtherWidth", [](TVariant& v, TContactRule&, TVariantLayout&) { v.Width = 13; }, false},
        {"OtherCount", [](TVariant& v, TContactRule&, TVariantLayout&) { v.Kinds[1].Count = 2; }, false},
        {"OtherShape", [](TVariant& v, TContactRule&, TVariantLayout&) { v.Kinds[1].Shape = LineShape(3); },
         false},
        {"ShipMoved", [](TVariant&, TContactRule&, TVariantLayout& l) { ++l.Ships[0].Col; }, false},
        {"ShipTurned", [](TVariant&, TContactRule&, TVariantLayout& l) { l.Ships[0].Turn ^= 1; }, false},
        {"ShipsSwapped",
         [](TVariant&, TContactRule&, TVariantLayout& l) { std::swap(l.Ships[0], l.Ships[4]); }, false},
        {"ShipMissing", [](TVariant&, TContactRule&, TVariantLayout& l) { l.Ships.pop_back(); }, false},
        // A value past a byte must not read as a smaller one.
        {"ColumnPastAByte", [](TVariant&, TContactRule&, TVariantLayout& l) { l.Ships[0].Col += 256; },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TVariant v = variant;
        TContactRule rule = contact;
        TVariantLayout l = layout;
        c.Change(v, rule, l);
        EXPECT_EQ(VariantCommitmentBytes(v, rule, l) == base, c.Same);
    }
}

class NetVariantGame : public ::testing::Test {
  public:
    void Connect(const TVariant& variant) {
        Host = std::make_unique<TPeer>(TNetRole::Host, "Adam");
        Joiner = std::make_unique<TPeer>(TNetRole::Joiner, "Eva");
        ASSERT_TRUE(Host->Session.SetVariant(variant));
        Host->Session.Start();
        Joiner->Session.Start();
        Pump(*Host, *Joiner, Tamper);
        ASSERT_EQ(Joiner->Session.Phase(), TNetPhase::Idle);
    }
    std::unique_ptr<TPeer> Host, Joiner;
    TTamper Tamper;
};

TEST_F(NetVariantGame, BothCommitTheirLayoutsAndEachRevealIsVerified) {
    const TVariant variant = OwnVariant();
    Connect(variant);
    const TVariantLayout hostLayout = Generated(variant, variant.Contact, 1);
    const TVariantLayout joinerLayout = Generated(variant, variant.Contact, 2);
    ASSERT_TRUE(Host->Session.NewGame());
    Pump(*Host, *Joiner);
    // A classic record or a layout that breaks the variant's rules is not committed.
    EXPECT_FALSE(Host->Session.Ready(TLayoutFileRecord{}));
    EXPECT_TRUE(Host->Session.FleetRefusal(TLayoutFileRecord{}).contains(QStringLiteral("„Zátoka“")));
    TVariantLayout short1 = hostLayout;
    short1.Ships.pop_back();
    EXPECT_FALSE(Host->Session.ReadyVariant(short1));
    EXPECT_TRUE(Host->Session.VariantFleetRefusal(short1).contains(QStringLiteral("chybí")))
        << qPrintable(Host->Session.VariantFleetRefusal(short1));
    EXPECT_TRUE(Host->Out.empty());

    ASSERT_TRUE(Host->Session.ReadyVariant(hostLayout));
    EXPECT_FALSE(Host->Session.ReadyVariant(hostLayout)) << "once per game";
    Pump(*Host, *Joiner);
    ASSERT_TRUE(Joiner->Session.ReadyVariant(joinerLayout));
    Pump(*Host, *Joiner);
    ASSERT_EQ(Host->Session.Phase(), TNetPhase::Battle);
    ASSERT_EQ(Joiner->Session.Phase(), TNetPhase::Battle);
    EXPECT_FALSE(Host->Session.Shoot({0, 0}))
        << "the shots of a variant game are not played over the network yet";

    ASSERT_TRUE(Host->Session.GiveUp());
    Pump(*Host, *Joiner);
    const TNetEvent* atHost = Host->Last(TNetEvent::TKind::Verified);
    const TNetEvent* atJoiner = Joiner->Last(TNetEvent::TKind::Verified);
    ASSERT_TRUE(atHost && atJoiner);
    EXPECT_EQ(atHost->RemoteLayout, joinerLayout);
    EXPECT_EQ(atJoiner->RemoteLayout, hostLayout);
    EXPECT_EQ(Host->Session.Phase(), TNetPhase::Idle);
    EXPECT_EQ(Joiner->Session.Phase(), TNetPhase::Idle);
    // The next game starts as the first.
    ASSERT_TRUE(Joiner->Session.NewGame());
    Pump(*Host, *Joiner);
    EXPECT_EQ(Host->Session.Phase(), TNetPhase::Placement);
}

// The joiner lies at the reveal: what the host finds.
TEST_F(NetVariantGame, ALyingRevealIsCaughtWithWhatDisagreed) {
    const TVariant variant = OwnVariant();
    const TVariantLayout honest = Generated(variant, variant.Contact, 3);
    // Two ships laid on one another, committed as they are, by a joiner that does not check its own.
    TVariantLayout overlapping = honest;
    overlapping.Ships[1].Col = overlapping.Ships[0].Col;
    overlapping.Ships[1].Row = overlapping.Ships[0].Row;
    overlapping.Ships[1].Kind = overlapping.Ships[0].Kind;
    overlapping.Ships[1].Turn = overlapping.Ships[0].Turn;
    const std::array<uint8_t, NetSaltSize> salt{1, 2, 3};
    const struct {
        const char* Name;
        std::function<void(TNetMessage&)> Rewrite; // the joiner's frame of that type
        TNetType Type;
        const char* Reason;
    } cases[] = {
        {"ShipMoved", [](TNetMessage& m) { m.Layout.Ships[0].Row = (m.Layout.Ships[0].Row + 1) % 8; },
         TNetType::VariantReveal, "nesouhlasí s otiskem"},
        {"OtherSalt", [](TNetMessage& m) { m.Salt[0] ^= 1; }, TNetType::VariantReveal,
         "nesouhlasí s otiskem"},
        {"ACommittedLayoutThatBreaksTheRules",
         [&](TNetMessage& m) {
             if (m.Type == TNetType::Ready)
                 m.Commitment = VariantFleetCommitment(variant, variant.Contact, overlapping, salt);
             else {
                 m.Layout = overlapping;
                 m.Salt = salt;
             }
         },
         TNetType::Ready, "porušuje pravidla hry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Tamper = [&](const QByteArray& frame) {
            TNetMessage m;
            QString reason;
            const bool decoded = DecodeMessage(frame.constData() + 2, int(frame.size()) - 2, m, reason);
            const bool rewrite =
                decoded &&
                (m.Type == c.Type || (c.Type == TNetType::Ready && m.Type == TNetType::VariantReveal));
            if (!rewrite) return frame;
            c.Rewrite(m);
            return EncodeFrame(m);
        };
        Connect(variant);
        ASSERT_TRUE(Host->Session.NewGame());
        Pump(*Host, *Joiner, Tamper);
        ASSERT_TRUE(Host->Session.ReadyVariant(Generated(variant, variant.Contact, 4)));
        ASSERT_TRUE(Joiner->Session.ReadyVariant(honest));
        Pump(*Host, *Joiner, Tamper);
        ASSERT_EQ(Host->Session.Phase(), TNetPhase::Battle);
        ASSERT_TRUE(Joiner->Session.GiveUp());
        Pump(*Host, *Joiner, Tamper);
        const TNetEvent* cheat = Host->Last(TNetEvent::TKind::CheatFound);
        ASSERT_TRUE(cheat);
        EXPECT_TRUE(cheat->Text.contains(QString::fromUtf8(c.Reason))) << qPrintable(cheat->Text);
        EXPECT_EQ(Host->Last(TNetEvent::TKind::Verified), nullptr);
        EXPECT_TRUE(Joiner->Last(TNetEvent::TKind::Verified)) << "the honest host is verified";
    }
}

// The messages of one kind of game do not pass in the other.
TEST_F(NetVariantGame, AShotOrAClassicRevealInAVariantGameEndsTheConnection) {
    const TVariant variant = OwnVariant();
    for (TNetType type : {TNetType::Shot, TNetType::Reveal}) {
        SCOPED_TRACE(int(type));
        Connect(variant);
        ASSERT_TRUE(Host->Session.NewGame());
        Pump(*Host, *Joiner);
        ASSERT_TRUE(Host->Session.ReadyVariant(Generated(variant, variant.Contact, 6)));
        ASSERT_TRUE(Joiner->Session.ReadyVariant(Generated(variant, variant.Contact, 7)));
        Pump(*Host, *Joiner);
        ASSERT_EQ(Joiner->Session.Phase(), TNetPhase::Battle);
        if (type == TNetType::Reveal) {
            ASSERT_TRUE(Joiner->Session.GiveUp());
            Joiner->Out.clear();
        }
        TNetMessage m;
        m.Type = type;
        Host->Session.Receive(EncodeFrame(m));
        EXPECT_EQ(Host->Session.Phase(), TNetPhase::Closed);
        ASSERT_TRUE(Host->Last(TNetEvent::TKind::Failed));
    }
}

} // namespace
