// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the README and docs/protocol.md promise another program: the worked example's bytes are what
// two copies send, each commitment is SHA-256 (computed here, not by the game's library) over the
// bytes the document describes, every game has a fresh salt, the game code has six digits and the
// port is 47474.
#include "layouts/Generator.h"
#include "model/Random.h"
#include "net/Session.h"
#include "tests/NetPeers.h"
#include "tests/Sha256.h"
#include "tests/VariantShapes.h"
#include "variants/VariantGenerator.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <set>
#include <vector>

namespace {

TLayoutFileRecord GeneratedFleet(uint64_t seed) {
    RandomSource().Seed(seed);
    TEditLayout layout;
    GenerateFleet(layout, ZoneFor(false));
    return BuildLayoutRecord(layout, false);
}

std::vector<uint8_t> BytesOf(const QByteArray& bytes) {
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

struct TFrame {
    bool FromHost = false;
    QByteArray Bytes;
    friend bool operator==(const TFrame&, const TFrame&) = default;
};

// Delivers the frames both ways, oldest first on each side, and keeps them in the order delivered.
void PumpRecording(TPeer& host, TPeer& joiner, std::vector<TFrame>& heard) {
    for (int round = 0; round < 1000 && (!host.Out.empty() || !joiner.Out.empty()); ++round) {
        TPeer& from = !host.Out.empty() ? host : joiner;
        TPeer& to = &from == &host ? joiner : host;
        const QByteArray frame = from.Out.front();
        from.Out.pop_front();
        heard.push_back({&from == &host, frame});
        to.Session.Receive(frame);
    }
}

const char* TypeName(uint8_t type) {
    static const char* names[] = {
        "?",     "Hello",  "Settings", "NewGame",       "Ready",       "Opener",
        "Shot",  "Answer", "GiveUp",   "Reveal",        "KeepAlive",   "Bye",
        "About", "Piece",  "Variant",  "VariantReveal", "VariantShot", "VariantAnswer"};
    return type < std::size(names) ? names[type] : "?";
}

// The frames as the document lists them: direction and type, then the bytes in hex, 16 to a line.
QString Listing(const std::vector<TFrame>& frames) {
    QString out;
    for (const TFrame& f : frames) {
        out += QStringLiteral("%1 %2").arg(f.FromHost ? QStringLiteral("H→J") : QStringLiteral("J→H"),
                                           QString::fromLatin1(TypeName(uint8_t(f.Bytes[2]))));
        for (int i = 0; i < f.Bytes.size(); ++i) {
            if (i % 16 == 0) out += QStringLiteral("\n   ");
            out += QStringLiteral(" %1").arg(uint8_t(f.Bytes[i]), 2, 16, QLatin1Char('0'));
        }
        out += QLatin1Char('\n');
    }
    return out;
}

// Reads a listing back (from the document, between its markers).
std::vector<TFrame> FramesOfListing(const QString& text) {
    std::vector<TFrame> frames;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QStringList tokens = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (tokens.isEmpty()) continue;
        if (tokens[0] == QStringLiteral("H→J") || tokens[0] == QStringLiteral("J→H")) {
            frames.push_back({tokens[0] == QStringLiteral("H→J"), {}});
            continue;
        }
        for (const QString& token : tokens) {
            bool ok = false;
            const uint value = token.toUInt(&ok, 16);
            if (ok && token.size() == 2 && !frames.empty()) frames.back().Bytes.append(char(value));
        }
    }
    return frames;
}

// The bytes that differ in every game: a commitment, and the salt of a reveal.
TFrame Masked(TFrame f) {
    const uint8_t type = f.Bytes.size() > 2 ? uint8_t(f.Bytes[2]) : 0;
    if (type == uint8_t(TNetType::Ready)) f.Bytes.replace(3, NetDigestSize, QByteArray(NetDigestSize, '\0'));
    if (type == uint8_t(TNetType::Reveal) || type == uint8_t(TNetType::VariantReveal))
        f.Bytes.replace(f.Bytes.size() - NetSaltSize, NetSaltSize, QByteArray(NetSaltSize, '\0'));
    return f;
}

// A short game of FLOTIX: the joiner's computer (Silný) against the host's person, the host opens
// with water, the joiner hits and then misses, the host sinks a submarine and gives up.
std::vector<TFrame> ExampleGame() {
    std::vector<TFrame> heard;
    TPeer host(TNetRole::Host, "Adam", 123456, TNetSettings{false, 2});
    TPeer joiner(TNetRole::Joiner, "Eva", 123456);
    host.Session.SetLocalPlayer({false, 1});
    joiner.Session.SetLocalPlayer({true, 2});
    host.Session.Start();
    joiner.Session.Start();
    PumpRecording(host, joiner, heard);
    const TLayoutFileRecord hostFleet = GeneratedFleet(11), joinerFleet = GeneratedFleet(29);
    EXPECT_TRUE(host.Session.NewGame());
    PumpRecording(host, joiner, heard);
    EXPECT_TRUE(host.Session.Ready(hostFleet));
    PumpRecording(host, joiner, heard);
    EXPECT_TRUE(joiner.Session.Ready(joinerFleet));
    PumpRecording(host, joiner, heard);
    EXPECT_EQ(host.Session.Phase(), TNetPhase::Battle);

    auto owner = [](const TLayoutFileRecord& record, int col, int row) {
        for (int slot = 0; slot < FleetShipCount; ++slot) {
            bool here = false;
            ForEachShipCell(record.Slots[slot], [&](int c, int r) { here = here || (c == col && r == row); });
            if (here) return slot;
        }
        return -1;
    };
    auto water = [&](const TLayoutFileRecord& record) {
        for (int i = 0; i < 100; ++i)
            if (owner(record, i / 10, i % 10) < 0) return TCellPos{uint8_t(i / 10), uint8_t(i % 10)};
        return TCellPos{};
    };
    EXPECT_TRUE(host.Session.Shoot(water(joinerFleet)));
    PumpRecording(host, joiner, heard);
    auto shipOf = [](const TLayoutFileRecord& record, int cells) {
        for (const TPlacedShip& ship : record.Slots)
            if (ship.Shape.CellCount == cells) return ship.Anchor;
        return TCellPos{};
    };
    EXPECT_TRUE(joiner.Session.Shoot(shipOf(hostFleet, 7))); // the VELKA: a hit
    PumpRecording(host, joiner, heard);
    EXPECT_TRUE(joiner.Session.Shoot(water(hostFleet)));
    PumpRecording(host, joiner, heard);
    EXPECT_TRUE(host.Session.Shoot(shipOf(joinerFleet, 1))); // a submarine: sunk
    PumpRecording(host, joiner, heard);
    EXPECT_TRUE(host.Session.GiveUp());
    PumpRecording(host, joiner, heard);
    EXPECT_TRUE(host.Saw(TNetEvent::TKind::Verified));
    EXPECT_TRUE(joiner.Saw(TNetEvent::TKind::Verified));
    return heard;
}

QString DocumentText() {
    QFile file(QStringLiteral(FLOTIX_SOURCE_DIR "/docs/protocol.md"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The commitment of a FLOTIX fleet: SHA-256 over the 288-byte record, then the 16-byte salt.
std::array<uint8_t, NetDigestSize> OwnCommitment(const QByteArray& record, const QByteArray& salt) {
    return Sha256(BytesOf(record + salt));
}

TEST(NetDocument, OwnSha256AgreesWithThePublishedExamples) {
    auto hex = [](const std::array<uint8_t, 32>& d) {
        return QByteArray(reinterpret_cast<const char*>(d.data()), 32).toHex();
    };
    EXPECT_EQ(hex(Sha256(BytesOf("abc"))),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(hex(Sha256({})), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(hex(Sha256(BytesOf("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"))),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

// The document's worked example is what two copies send, byte for byte, but for the commitments
// and salts, which are new in every game; its own commitments agree with its own salts.
TEST(NetDocument, TheWorkedExampleIsWhatTwoCopiesSend) {
    const std::vector<TFrame> heard = ExampleGame();
    if (std::getenv("FLOTIX_PRINT_NET_EXAMPLE")) std::cout << Listing(heard).toStdString();
    const QString document = DocumentText();
    ASSERT_FALSE(document.isEmpty()) << "docs/protocol.md cannot be read";
    const qsizetype begin = document.indexOf(QStringLiteral("<!-- example begin -->"));
    const qsizetype end = document.indexOf(QStringLiteral("<!-- example end -->"));
    ASSERT_TRUE(begin >= 0 && end > begin) << "the example's markers";
    const std::vector<TFrame> listed = FramesOfListing(document.mid(begin, end - begin));
    ASSERT_EQ(listed.size(), heard.size());
    for (size_t i = 0; i < heard.size(); ++i)
        EXPECT_EQ(Masked(listed[i]), Masked(heard[i]))
            << "frame " << i << ":\n"
            << Listing({heard[i]}).toStdString() << Listing({listed[i]}).toStdString();

    // Each side's commitment, in the game and in the document, against its reveal.
    for (const std::vector<TFrame>* frames : {&heard, &listed})
        for (bool host : {true, false}) {
            QByteArray ready, reveal;
            for (const TFrame& f : *frames)
                if (f.FromHost == host && f.Bytes.size() > 2) {
                    if (uint8_t(f.Bytes[2]) == uint8_t(TNetType::Ready)) ready = f.Bytes.mid(3);
                    if (uint8_t(f.Bytes[2]) == uint8_t(TNetType::Reveal)) reveal = f.Bytes.mid(3);
                }
            ASSERT_EQ(ready.size(), NetDigestSize);
            ASSERT_EQ(reveal.size(), NetRecordSize + NetSaltSize);
            const auto own = OwnCommitment(reveal.left(NetRecordSize), reveal.mid(NetRecordSize));
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(own.data()), NetDigestSize), ready)
                << (frames == &heard ? "the game, " : "the document, ") << (host ? "host" : "joiner");
        }
}

// Every game draws a new salt: the same fleet committed in two games gives two commitments, each the
// SHA-256 of the bytes described (for a variant: "FLOTIX-VARIANTA", then every rule and ship as four
// bytes, big-endian), with the salt its reveal shows.
TEST(NetDocument, TheSameFleetCommittedTwiceGivesTwoCommitments) {
    const TVariant zatoka = CustomVariant(
        "Zátoka", 12, 8, TContactRule::SidesMayTouch,
        {{"hák", ShapeOf({{0, 0}, {0, 1}, {1, 1}}), 2}, {"člun", Line(2), 3}}, TShotRule::OneShot);
    for (const bool variant : {false, true}) {
        SCOPED_TRACE(variant ? "a variant" : "FLOTIX");
        TPeer host(TNetRole::Host, "Adam", 123456, TNetSettings{false, 2});
        TPeer joiner(TNetRole::Joiner, "Eva", 123456);
        if (variant) ASSERT_TRUE(host.Session.SetVariant(zatoka));
        host.Session.Start();
        joiner.Session.Start();
        Pump(host, joiner);
        const TLayoutFileRecord record = GeneratedFleet(11);
        RandomSource().Seed(5);
        TVariantLayout layout;
        ASSERT_TRUE(GenerateVariantFleet(zatoka, zatoka.Contact, layout));
        std::set<QByteArray> commitments;
        for (int game = 0; game < 2; ++game) {
            ASSERT_TRUE(host.Session.NewGame());
            Pump(host, joiner);
            ASSERT_TRUE(variant ? host.Session.ReadyVariant(layout) : host.Session.Ready(record));
            ASSERT_TRUE(variant ? joiner.Session.ReadyVariant(layout) : joiner.Session.Ready(record));
            std::vector<TFrame> heard;
            PumpRecording(host, joiner, heard);
            ASSERT_TRUE(host.Session.GiveUp());
            PumpRecording(host, joiner, heard);
            ASSERT_TRUE(host.Saw(TNetEvent::TKind::Verified));
            for (bool fromHost : {true, false}) {
                QByteArray ready, reveal;
                for (const TFrame& f : heard)
                    if (f.FromHost == fromHost) {
                        const uint8_t type = uint8_t(f.Bytes[2]);
                        if (type == uint8_t(TNetType::Ready)) ready = f.Bytes.mid(3);
                        if (type == uint8_t(TNetType::Reveal) || type == uint8_t(TNetType::VariantReveal))
                            reveal = f.Bytes.mid(3);
                    }
                ASSERT_EQ(ready.size(), NetDigestSize);
                const QByteArray salt = reveal.right(NetSaltSize);
                QByteArray described;
                if (variant) {
                    auto put = [&](int v) {
                        for (int shift = 24; shift >= 0; shift -= 8)
                            described.append(char(uint32_t(v) >> shift & 0xFF));
                    };
                    described = "FLOTIX-VARIANTA";
                    for (int v : {zatoka.Width, zatoka.Height, int(zatoka.Contact), int(zatoka.Shots),
                                  int(zatoka.Kinds.size())})
                        put(v);
                    for (const TShipKind& kind : zatoka.Kinds) {
                        put(kind.Count);
                        put(kind.Shape.Count);
                        for (int i = 0; i < kind.Shape.Count; ++i) {
                            put(kind.Shape.Cells[size_t(i)].Col);
                            put(kind.Shape.Cells[size_t(i)].Row);
                        }
                    }
                    put(int(layout.Ships.size()));
                    for (const TVariantShip& ship : layout.Ships)
                        for (int v : {ship.Kind, ship.Turn, ship.Col, ship.Row})
                            put(v);
                } else {
                    described = QByteArray(reinterpret_cast<const char*>(&record), NetRecordSize);
                    EXPECT_EQ(reveal.left(NetRecordSize), described);
                }
                const auto own = Sha256(BytesOf(described + salt));
                EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(own.data()), NetDigestSize), ready);
                commitments.insert(ready);
            }
        }
        EXPECT_EQ(commitments.size(), 4u) << "one fleet, both sides, two games: four salts";
    }
}

TEST(NetDocument, AGameCodeHasSixDigitsAndThePortIs47474) {
    EXPECT_EQ(NetDefaultPort, 47474);
    std::set<uint32_t> codes;
    for (int i = 0; i < 1000; ++i) {
        const uint32_t code = MakeGameCode();
        EXPECT_GE(code, 100000u);
        EXPECT_LE(code, 999999u);
        codes.insert(code);
    }
    // Drawn from 900,000 codes, 1,000 repeat one another a few times at most.
    EXPECT_GE(codes.size(), 990u);
}

} // namespace
