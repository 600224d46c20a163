// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A network game between two real windows of this process over the loopback address: the host's
// person (left) against the joiner's computer (right), driven by clicks and by calling the joiner's
// timer tick; and the ways a connection ends or is refused: a lost peer, garbage, a second comer, a
// wrong game code. Every wait is bounded.
#include "forms/UnitSit.h"
#include "layouts/Generator.h"
#include "layouts/LayoutFile.h"
#include "placement/EditLayout.h"
#include "model/GameGlobals.h"
#include "model/THrac.h"
#include "net/NetGame.h"
#include "tests/UiFixture.h"

#include <QAction>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTcpSocket>
#include <QTimer>
#include <QTest>

namespace {

constexpr int WaitMs = 5000;

int KnownCells(const THrac* player) {
    int n = 0;
    for (const auto& column : player->KnownMap)
        for (uint8_t known : column)
            n += known == KnownCell;
    return n;
}

QByteArray HelloFrame(uint32_t code) {
    TNetMessage hello;
    hello.Type = TNetType::Hello;
    hello.GameCode = code;
    hello.Name = QStringLiteral("Vetřelec");
    return EncodeFrame(hello);
}

// A raw client: what it sent, and everything the host wrote back until it closed.
struct TRawPeer {
    QTcpSocket Socket;
    QByteArray Heard;
    bool Closed = false;
    TRawPeer(quint16 port, const QByteArray& bytes) {
        QObject::connect(&Socket, &QTcpSocket::readyRead, [this] { Heard += Socket.readAll(); });
        QObject::connect(&Socket, &QTcpSocket::disconnected, [this] { Closed = true; });
        Socket.connectToHost(QHostAddress::LocalHost, port);
        if (Socket.waitForConnected(WaitMs)) Socket.write(bytes);
    }
    // The type and reason of the first frame heard (a farewell is expected).
    bool Farewell(TNetByeReason& reason) const {
        TNetFrameReader reader;
        reader.Append(Heard);
        QByteArray payload;
        QString why;
        TNetMessage message;
        if (reader.Next(payload, why) != TNetFrameReader::TStatus::Frame) return false;
        if (!DecodeMessage(payload.constData(), int(payload.size()), message, why)) return false;
        reason = message.Reason;
        return message.Type == TNetType::Bye;
    }
};

// A joiner written by hand that lies only at the end: it answers shots truly from its fleet, shoots
// the host's cells in order until the host's fleet is gone, and then reveals a salt other than the
// one it committed to.
class TLiarPeer {
  public:
    TLiarPeer(quint16 port, uint32_t code) {
        ClearEditLayout();
        GenerateFleet();
        Record = BuildLayoutRecord(EditLayout, false);
        ClearEditLayout();
        Own.TakeShips(Record.Slots);
        QObject::connect(&Socket, &QTcpSocket::readyRead, [this] { Read(); });
        Socket.connectToHost(QHostAddress::LocalHost, port);
        TNetMessage hello;
        hello.Type = TNetType::Hello;
        hello.GameCode = code;
        hello.Name = QStringLiteral("Lhář");
        Send(hello);
    }
    bool Connected = false;
    int HostShipsSunk = 0;
    bool ShipAt(int col, int row) const { return Own.Cells[col][row].ShipNumber != 0; }

  private:
    void Send(const TNetMessage& message) { Socket.write(EncodeFrame(message)); }
    void Shoot() {
        while (Next < 99 && Seen[Next])
            ++Next;
        TNetMessage shot;
        shot.Type = TNetType::Shot;
        shot.Cell = {uint8_t(Next / 10), uint8_t(Next % 10)};
        ++Next;
        Send(shot);
    }
    void Read() {
        Reader.Append(Socket.readAll());
        QByteArray payload;
        QString reason;
        while (Reader.Next(payload, reason) == TNetFrameReader::TStatus::Frame) {
            TNetMessage m;
            if (DecodeMessage(payload.constData(), int(payload.size()), m, reason)) Handle(m);
        }
    }
    void Handle(const TNetMessage& m) {
        TNetMessage reply;
        switch (m.Type) {
        case TNetType::Settings:
            Connected = true;
            break;
        case TNetType::NewGame:
            reply.Type = TNetType::Ready;
            reply.Commitment = FleetCommitment(Record, Salt);
            Send(reply);
            break;
        case TNetType::Opener:
            if (m.JoinerOpens) Shoot();
            break;
        case TNetType::Shot: {
            const int v = Own.Cells[m.Cell.Col][m.Cell.Row].ShipNumber;
            TShotEvents silent;
            const bool shotHit = ShotHit;
            const TShotResult result = ResolveShot(Own, m.Cell, silent);
            ShotHit = shotHit;
            reply.Type = TNetType::Answer;
            reply.Cell = m.Cell;
            reply.Outcome = result == TShotResult::Miss  ? TNetOutcome::Miss
                            : result == TShotResult::Hit ? TNetOutcome::Hit
                                                         : TNetOutcome::Sunk;
            if (reply.Outcome == TNetOutcome::Sunk) {
                const TPlacedShip& ship = Own.Ships(v);
                for (int i = 1; i <= ship.Shape.CellCount; ++i)
                    reply.SunkCells.push_back({uint8_t(ship.Anchor.Col + ship.Shape.ColOffset(i)),
                                               uint8_t(ship.Anchor.Row + ship.Shape.RowOffset(i))});
            }
            Send(reply);
            if (result == TShotResult::Miss) Shoot();
            break;
        }
        case TNetType::Answer:
            HostShipsSunk += m.Outcome == TNetOutcome::Sunk;
            // The water around a sunk ship is not worth a shot (ships never touch here).
            for (TCellPos cell : m.SunkCells)
                for (int c = cell.Col - 1; c <= cell.Col + 1; ++c)
                    for (int r = cell.Row - 1; r <= cell.Row + 1; ++r)
                        if (CellOnBoard(c, r)) Seen[c * 10 + r] = true;
            if (HostShipsSunk == FleetShipCount) {
                reply.Type = TNetType::Reveal;
                reply.Record = Record;
                reply.Salt = Salt;
                reply.Salt[0] ^= 1; // not the salt it committed to
                Send(reply);
            } else if (m.Outcome != TNetOutcome::Miss) {
                Shoot();
            }
            break;
        default:
            break;
        }
    }

    QTcpSocket Socket;
    TNetFrameReader Reader;
    TLayoutFileRecord Record;
    TPlayerState Own;
    std::array<uint8_t, NetSaltSize> Salt = {1, 2, 3};
    int Next = 0;
    bool Seen[100] = {};
};

class NetUi : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The joiner: the network player on the left, its own computer on the right.
        W2 = new THlavni();
        W2->Timer1->stop();
        W2->show();
        W2->Clovek1Click(W2->Pocitac2);
    }
    void TearDown() override {
        delete W2;
        W2 = nullptr;
        UiFixture::TearDown();
    }

    // Hosts on the host window's right side (ephemeral port); `whileHosting` runs with the dialog open
    // and decides whether the dialog ends connected.
    bool HostRight(const std::function<bool(TSitForm&)>& whileHosting) {
        SetSitFormHook([&](TSitForm& form) {
            form.HostPort->setValue(0);
            Click(form.HostButton);
            Port = W->Net->Port();
            Code = form.CodeLabel->text().toUInt();
            return whileHosting(form);
        });
        W->TCP2->trigger();
        RefuseConnectionDialog();
        return W->Player2->Kind == pkNetwork;
    }

    // The joiner window's left side joins with the given code.
    bool JoinLeft(uint32_t code) {
        SetSitFormHook([&](TSitForm& form) {
            form.Tabs->setCurrentIndex(1);
            form.JoinAddress->setText(QStringLiteral("127.0.0.1"));
            form.JoinPort->setValue(Port);
            form.JoinCode->setText(QStringLiteral("%1").arg(code, 6, 10, QLatin1Char('0')));
            Click(form.JoinButton);
            return QTest::qWaitFor([&] { return W2->Net->Active() || !form.Failure.isEmpty(); }, WaitMs) &&
                   W2->Net->Active();
        });
        W2->TCP1->trigger();
        RefuseConnectionDialog();
        return W2->Player1->Kind == pkNetwork;
    }

    void Connect() {
        ASSERT_TRUE(HostRight([&](TSitForm&) {
            return JoinLeft(Code) && QTest::qWaitFor([&] { return W->Net->Active(); }, WaitMs);
        }));
        ASSERT_TRUE(W2->Player1->Kind == pkNetwork);
    }

    // Both sides placed: the joiner's computer at once, the host's person with Generuj and OK.
    void StartGame() {
        W->NovaHra1->trigger();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return W2->SpodniListaPanels[2]->text() ==
                           QStringLiteral("Čekám, až Hráč 1 rozmístí lodě …") &&
                       W->SpodniListaPanels[2]->text() == QStringLiteral("Počítač má lodě rozmístěné.");
            },
            WaitMs));
        Click(W->ButtonGenerate);
        Click(W->B1OK);
        // The peer was ready first: nobody is waited for.
        EXPECT_EQ(W->SpodniListaPanels[2]->text(), QStringLiteral("Počítač má lodě rozmístěné."));
        ASSERT_TRUE(QTest::qWaitFor([&] { return W->InBattle && W2->InBattle; }, WaitMs));
    }

    // Both windows agree on what each board shows.
    void ExpectSameScreens() {
        for (int side = 1; side <= 2; ++side) {
            THrac* a = side == 1 ? W->Player1 : W->Player2;
            THrac* b = side == 1 ? W2->Player1 : W2->Player2;
            EXPECT_EQ(KnownCells(a), KnownCells(b)) << "side " << side;
            for (int c = 0; c < 10; ++c)
                for (int r = 0; r < 10; ++r) {
                    EXPECT_EQ(a->Cells[c][r].Button->isVisible(), b->Cells[c][r].Button->isVisible())
                        << "side " << side << " cell " << c << "," << r;
                    EXPECT_EQ(a->Cells[c][r].Button->text(), b->Cells[c][r].Button->text());
                }
            for (int t = 0; t < ShipTypeCount; ++t)
                EXPECT_EQ(a->CountLabels[t]->text(), b->CountLabels[t]->text()) << "side " << side;
        }
        EXPECT_EQ(W->SpodniListaPanels[2]->text(), W2->SpodniListaPanels[2]->text());
    }

    // One shot of whoever is on turn; false when nothing happened in time.
    bool OneShot() {
        const int before = KnownCells(W->Player1) + KnownCells(W->Player2);
        if (W->CurrentPlayer == W->Player2) {
            for (int r = 0; r < 10; ++r)
                for (int c = 0; c < 10; ++c)
                    if (W->Player2->Cells[c][r].Button->isVisible() &&
                        W->Player2->KnownMap[c][r] != KnownCell) {
                        QTest::mouseClick(W->Player2->Cells[c][r].Button, Qt::LeftButton);
                        return Settled(before);
                    }
            return false;
        }
        W2->Timer1Timer();
        return Settled(before);
    }
    bool Settled(int before) {
        return QTest::qWaitFor(
            [&] {
                const int now = KnownCells(W->Player1) + KnownCells(W->Player2);
                const bool same = KnownCells(W->Player1) == KnownCells(W2->Player1) &&
                                  KnownCells(W->Player2) == KnownCells(W2->Player2) &&
                                  W->InBattle == W2->InBattle &&
                                  (W->CurrentPlayer == W->Player1) == (W2->CurrentPlayer == W2->Player1);
                return now > before && same;
            },
            WaitMs);
    }

    THlavni* W2 = nullptr;
    quint16 Port = 0;
    uint32_t Code = 0;
};

TEST_F(NetUi, TcpipItemsAreOfferedBetweenGamesOnly) {
    EXPECT_TRUE(W->TCP1->isEnabled());
    EXPECT_TRUE(W->TCP2->isEnabled());
    W->NovaHra1->trigger();
    EXPECT_FALSE(W->TCP1->isEnabled());
    EXPECT_FALSE(W->TCP2->isEnabled());
}

TEST_F(NetUi, CancelledDialogLeavesThePreviousKind) {
    W->Clovek1Click(W->Pocitac2);
    SetSitFormHook([](TSitForm&) { return false; });
    W->TCP2->trigger();
    EXPECT_TRUE(W->Pocitac2->isChecked());
    EXPECT_EQ(W->Player2->Kind, pkComputer);
    EXPECT_EQ(W->Player2->Name, QStringLiteral("Počítač"));
    ASSERT_FALSE(Boxes.empty());
    EXPECT_TRUE(Boxes.back().Text.startsWith(QStringLiteral("Hra po síti nebyla navázána")))
        << Boxes.back().Text.toStdString();
}

TEST_F(NetUi, WholeGameShowsTheSameOnBothScreens) {
    Connect();
    // The remote names replace "Síť"; the report panel says who is connected.
    EXPECT_EQ(W->Player2->Name, QStringLiteral("Počítač"));
    EXPECT_EQ(W->LabelHrac2->text(), QStringLiteral("Počítač"));
    EXPECT_EQ(W2->Player1->Name, QStringLiteral("Hráč 1"));
    EXPECT_EQ(W->SpodniListaPanels[2]->text(), QStringLiteral("Připojen soupeř: Počítač"));
    // The rules in force are the host's, shown locked on both.
    EXPECT_FALSE(W2->DotekRohy1->isEnabled());
    EXPECT_FALSE(W2->UlozNastaveni1->isEnabled());
    EXPECT_FALSE(W->DotekRohy1->isEnabled());
    EXPECT_TRUE(W->UlozNastaveni1->isEnabled());

    StartGame();
    // The left player opens the first game on both screens.
    EXPECT_EQ(W->CurrentPlayer, W->Player2);
    EXPECT_EQ(W2->CurrentPlayer, W2->Player2);
    EXPECT_TRUE(Messages().contains(QStringLiteral("Hra může začít …")));

    for (int shots = 0; shots < 250 && W->InBattle; ++shots) {
        ASSERT_TRUE(OneShot()) << "shot " << shots;
        ExpectSameScreens();
        if (HasFailure()) return;
    }
    ASSERT_FALSE(W->InBattle);
    ASSERT_FALSE(W2->InBattle);
    ExpectSameScreens();
    // One winner, announced on both screens after the fleets were checked.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Messages().filter(QStringLiteral("Konec HRY")).size() == 2; }, WaitMs))
        << Messages().join("|").toStdString();
    const QStringList ends = Messages().filter(QStringLiteral("Konec HRY"));
    EXPECT_EQ(ends[0], ends[1]);
    EXPECT_TRUE(W->SpodniListaPanels[2]->text().endsWith(QStringLiteral(" viteztvi!!!")));
    // The joiner's fleet, revealed at the end, is drawn on the host's screen as on its own.
    const QImage hostView = W->Player2->Board->grab().toImage();
    const QImage ownView = W2->Player2->Board->grab().toImage();
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r)
            EXPECT_EQ(hostView.pixel(c * 15 + 7, r * 15 + 7), ownView.pixel(c * 15 + 7, r * 15 + 7))
                << c << "," << r;
    EXPECT_TRUE(W->NovaHra1->isEnabled());
    EXPECT_TRUE(W->TCP1->isEnabled());

    // The next game: the right side opens, on both screens.
    StartGame();
    EXPECT_EQ(W->CurrentPlayer, W->Player1);
    EXPECT_EQ(W2->CurrentPlayer, W2->Player1);
}

TEST_F(NetUi, JoinerShowsTheHostsRulesLockedAndGetsItsOwnBack) {
    W2->DotekRohy1Click(W2->DotekRohy1);
    W2->OdkryvatOkoli1Click(W2->Vubec1);
    const QByteArray saved = ReadBytes(PathIn(QStringLiteral("flotix.cfg")));
    Connect();
    EXPECT_FALSE(W2->DotekRohy1->isChecked());
    EXPECT_TRUE(W2->Uplne1->isChecked());
    for (QAction* item : {W2->DotekRohy1, W2->Vubec1, W2->JenOznacit1, W2->Uplne1})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    // The joiner leaves by choosing a person for the network side: the host is told, both are free.
    W2->Clovek1->trigger();
    EXPECT_FALSE(W2->Net->Active());
    EXPECT_TRUE(W2->DotekRohy1->isChecked());
    EXPECT_TRUE(W2->Vubec1->isChecked());
    EXPECT_TRUE(W2->DotekRohy1->isEnabled());
    EXPECT_TRUE(W2->UlozNastaveni1->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !W->Net->Active(); }, WaitMs));
    EXPECT_TRUE(W->Clovek2->isChecked());
    EXPECT_EQ(ReadBytes(PathIn(QStringLiteral("flotix.cfg"))), saved);
}

TEST_F(NetUi, GivingUpEndsTheGameOnBothWithTheName) {
    Connect();
    StartGame();
    ASSERT_TRUE(OneShot());
    Answers.push_back(true);
    W->Konec1->trigger();
    EXPECT_FALSE(W->InBattle);
    EXPECT_TRUE(Messages().contains(QStringLiteral("Hráč 1 to vzdává?")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !W2->InBattle; }, WaitMs));
    EXPECT_TRUE(Messages().contains(QStringLiteral("Hráč 1 to vzdává. Konec hry.")));
    EXPECT_TRUE(Messages().filter(QStringLiteral("Zvítězil")).isEmpty());
    EXPECT_TRUE(W2->NovaHra1->isEnabled());
    // Still connected: the joiner starts the next one, and the host's person is asked to place.
    ASSERT_TRUE(W->Net->Active() && W2->Net->Active()) << Messages().join("|").toStdString();
    W2->NovaHra1->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return W->B1OK->isVisible(); }, WaitMs));
    EXPECT_FALSE(W->NovaHra1->isEnabled());
    EXPECT_EQ(Messages().filter(QStringLiteral(" Nyní může zadat lodě Hráč 1")).size(), 2);
}

TEST_F(NetUi, OnlyOneSideIsNetwork) {
    Connect();
    W->TCP1->trigger();
    EXPECT_TRUE(W->Clovek1->isChecked());
    EXPECT_EQ(W->Player1->Kind, pkHuman);
    EXPECT_EQ(Boxes.back().Text, QStringLiteral("Po síti může hrát jen jeden z hráčů."));
    EXPECT_TRUE(W->Net->Active());
}

TEST_F(NetUi, LostConnectionMidBattleEndsTheGameCleanly) {
    Connect();
    StartGame();
    ASSERT_TRUE(OneShot());
    // The joiner's socket goes away without a farewell.
    W2->Net->Link.Close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !W->InBattle; }, WaitMs));
    EXPECT_FALSE(W->Net->Active());
    EXPECT_TRUE(W->NovaHra1->isEnabled());
    EXPECT_TRUE(W->Clovek2->isChecked());
    EXPECT_EQ(W->Player2->Name, QStringLiteral("Hráč 2"));
    EXPECT_TRUE(W->DotekRohy1->isEnabled());
    EXPECT_FALSE(
        Messages().filter(QStringLiteral("Hra po síti skončila: Soupeř ukončil spojení.")).isEmpty());
    // The window is ready for a local game at once.
    W->NovaHra1->trigger();
    EXPECT_TRUE(W->B1OK->isVisible());
}

TEST_F(NetUi, SilentPeerWhileAReplyIsOwedEndsTheGame) {
    Connect();
    StartGame();
    // The joiner stops reading: the host's shot is never answered.
    W2->Net->Link.blockSignals(true);
    QTest::mouseClick(W->Player2->Cells[0][0].Button, Qt::LeftButton);
    W->Net->Link.Tick(QDateTime::currentMSecsSinceEpoch() + W->Net->Link.ReplyMs + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !W->InBattle; }, WaitMs));
    EXPECT_FALSE(Messages().filter(QStringLiteral("Soupeř neodpovídá.")).isEmpty());
    W2->Net->Link.blockSignals(false);
}

TEST_F(NetUi, KeepAlivesWhileAPersonThinksAndSilenceWhenNothingIsOwed) {
    Connect();
    StartGame();
    // The host's person thinks: a keep-alive goes out, and the joiner counts it as life.
    QSignalSpy heard(&W2->Net->Link, &TNetLink::Received);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    W->Net->Link.Tick(now + W->Net->Link.KeepAliveMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.count() > 0; }, WaitMs));
    W2->Net->Link.Tick(now + W2->Net->Link.ReplyMs + 1); // past the reply limit, within the silence one
    EXPECT_TRUE(W2->Net->Active());
    // Nothing at all for longer than the silence limit: the peer is gone.
    W2->Net->Link.Tick(now + W2->Net->Link.SilenceMs + W->Net->Link.KeepAliveMs + 1);
    EXPECT_FALSE(W2->Net->Active());
    EXPECT_FALSE(W2->InBattle);
    EXPECT_FALSE(Messages().filter(QStringLiteral("Soupeř neodpovídá.")).isEmpty());
}

TEST_F(NetUi, GarbageFromThePeerEndsTheGameOnBoth) {
    Connect();
    StartGame();
    W2->Net->Link.Send(QByteArray("\x00\x05\xEE\xEE\xEE\xEE\xEE garbage", 14));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !W->InBattle && !W2->InBattle; }, WaitMs));
    EXPECT_FALSE(W->Net->Active());
    EXPECT_FALSE(W2->Net->Active());
    EXPECT_EQ(Messages().filter(QStringLiteral("Hra po síti skončila")).size(), 2);
}

TEST_F(NetUi, HostRefusesStrangersAndEndsAfterThreeWrongCodes) {
    const bool connected = HostRight([&](TSitForm& form) {
        // Garbage and a wrong code are refused with a farewell and closed; the third refusal ends hosting.
        TRawPeer garbage(Port, QByteArray(40, '\x7F'));
        TRawPeer wrong1(Port, HelloFrame(Code ^ 1));
        EXPECT_TRUE(QTest::qWaitFor([&] { return garbage.Closed && wrong1.Closed; }, WaitMs));
        TNetByeReason reason{};
        EXPECT_TRUE(wrong1.Farewell(reason));
        EXPECT_EQ(reason, TNetByeReason::WrongCode);
        EXPECT_TRUE(W->Net->Link.Hosting());
        TRawPeer wrong2(Port, HelloFrame(Code ^ 2));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form.Failure.isEmpty(); }, WaitMs));
        EXPECT_FALSE(W->Net->Link.Hosting());
        return false;
    });
    EXPECT_FALSE(connected);
    EXPECT_TRUE(W->Clovek2->isChecked());
    ASSERT_FALSE(Boxes.empty());
    EXPECT_TRUE(Boxes.back().Text.contains(QStringLiteral("chybný kód"))) << Boxes.back().Text.toStdString();
}

TEST_F(NetUi, SecondComerIsRefusedWhileAGameRuns) {
    Connect();
    TRawPeer second(Port, HelloFrame(Code));
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.Closed; }, WaitMs));
    TNetByeReason reason{};
    EXPECT_TRUE(second.Farewell(reason));
    EXPECT_EQ(reason, TNetByeReason::Busy);
    EXPECT_TRUE(W->Net->Active());
    EXPECT_EQ(W->Player2->Name, QStringLiteral("Počítač"));
}

TEST_F(NetUi, JoinerWithAWrongCodeKeepsItsKind) {
    ASSERT_FALSE(HostRight([&](TSitForm&) {
        EXPECT_FALSE(JoinLeft(Code ^ 7));
        return false;
    }));
    EXPECT_TRUE(W2->Clovek1->isChecked());
    EXPECT_EQ(W2->Player1->Kind, pkHuman);
    EXPECT_FALSE(Messages().filter(QStringLiteral("Hra po síti nebyla navázána")).isEmpty());
}

TEST_F(NetUi, LiarThatSinksTheFleetIsNamedAndNotTheWinner) {
    std::unique_ptr<TLiarPeer> liar;
    ASSERT_TRUE(HostRight([&](TSitForm&) {
        liar = std::make_unique<TLiarPeer>(Port, Code);
        return QTest::qWaitFor([&] { return W->Net->Active() && liar->Connected; }, WaitMs);
    }));
    EXPECT_EQ(W->Player2->Name, QStringLiteral("Lhář"));
    W->NovaHra1->trigger();
    Click(W->ButtonGenerate);
    Click(W->B1OK);
    ASSERT_TRUE(QTest::qWaitFor([&] { return W->InBattle; }, WaitMs));
    // The host's person shoots only at the liar's water, so the liar sinks the whole fleet first.
    for (int cell = 0; cell < 100 && W->InBattle; ++cell) {
        if (liar->ShipAt(cell % 10, cell / 10)) continue;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !W->InBattle || W->CurrentPlayer == W->Player2; }, WaitMs));
        if (!W->InBattle) break;
        QTest::mouseClick(W->Player2->Cells[cell % 10][cell / 10].Button, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !W->InBattle || W->Player2->KnownMap[cell % 10][cell / 10] == KnownCell; }, WaitMs));
    }
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !Messages().filter(QStringLiteral("podváděl")).isEmpty(); }, WaitMs))
        << Messages().join("|").toStdString();
    EXPECT_FALSE(W->InBattle);
    EXPECT_EQ(liar->HostShipsSunk, FleetShipCount);
    EXPECT_TRUE(Messages().filter(QStringLiteral("Zvítězil")).isEmpty())
        << Messages().join("|").toStdString();
    EXPECT_TRUE(Messages().filter(QStringLiteral("podváděl"))[0].startsWith(
        QStringLiteral("Soupeř Lhář podváděl: ")));
}

} // namespace
