// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/NetGame.h"

#include "app/Platform.h"
#include "app/UnitFLOTIX.h"
#include "forms/UnitSit.h"
#include "model/GameGlobals.h"
#include "model/THrac.h"
#include "placement/BoardDrawing.h"
#include "placement/EditLayout.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr int JoinTimeoutMs = 10000;

// The first frame a newcomer sent, when it is whole.
bool FirstMessage(const QByteArray& received, TNetMessage& message, bool& broken) {
    TNetFrameReader reader;
    reader.Append(received);
    QByteArray payload;
    QString reason;
    switch (reader.Next(payload, reason)) {
    case TNetFrameReader::TStatus::NeedMore:
        return false;
    case TNetFrameReader::TStatus::Error:
        broken = true;
        return false;
    case TNetFrameReader::TStatus::Frame:
        break;
    }
    broken = !DecodeMessage(payload.constData(), int(payload.size()), message, reason);
    return !broken;
}

QByteArray Farewell(TNetByeReason reason, const QString& text) {
    TNetMessage bye;
    bye.Type = TNetType::Bye;
    bye.Reason = reason;
    bye.Text = text;
    return EncodeFrame(bye);
}

// The 288-byte record of a fleet already taken over by its player (the edit layout is cleared by
// then, so it is rebuilt from the ships and put back as it was).
TLayoutFileRecord FleetRecord(const THrac& player) {
    const TEditLayout saved = EditLayout;
    ClearEditLayout();
    for (int k = 1; k <= FleetShipCount; ++k)
        PlaceShip(player.Ships(k).Shape, player.Ships(k).Anchor);
    const TLayoutFileRecord record = BuildLayoutRecord(EditLayout, CornerTouchActive());
    EditLayout = saved;
    return record;
}

TShipShape OneCell() {
    TShipShape shape;
    shape.CellCount = 1;
    return shape;
}
} // namespace

TNetGame::TNetGame(THlavni* window) : QObject(window), W(window) {
    Link.BusyReply = Farewell(TNetByeReason::Busy, QStringLiteral("Tato hra už má soupeře."));
    connect(&Link, &TNetLink::Connected, this, &TNetGame::LinkConnected);
    connect(&Link, &TNetLink::Received, this, [this](const QByteArray& bytes) {
        if (Session) Session->Receive(bytes);
    });
    connect(&Link, &TNetLink::Lost, this, [this](const QString& reason) {
        // A farewell read just before the close says more than the close itself.
        ProcessQueue();
        if (!Session) return;
        Session.reset();
        if (!IsConnected) {
            emit ConnectFailed(reason);
            return;
        }
        Abandon(reason);
    });
    connect(&Link, &TNetLink::HostingFailed, this, [this](const QString& reason) {
        if (!IsConnected) emit ConnectFailed(reason);
    });
}

TNetGame::~TNetGame() {
    // The window's menus may be gone already: only the connection is closed.
    if (Session) Session->Leave();
    Session.reset();
    Link.Close();
}

bool TNetGame::Active() const {
    return IsConnected && Session;
}

THrac* TNetGame::Remote() const {
    return Side == 1 ? W->Player1 : Side == 2 ? W->Player2 : nullptr;
}

THrac* TNetGame::Local() const {
    return Side == 1 ? W->Player2 : Side == 2 ? W->Player1 : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Connecting

bool TNetGame::Choose(QObject* item) {
    const int side = GroupIndex(item);
    if (side != 1 && side != 2) return false;
    THrac* player = side == 1 ? W->Player1 : W->Player2;
    if (player->Kind == pkNetwork && Active()) return true; // already connected on this side
    // The kind item the side had before; Qt has checked the network item already.
    QAction* previous = side == 1 ? (player->Kind == pkComputer ? W->Pocitac1 : W->Clovek1)
                                  : (player->Kind == pkComputer ? W->Pocitac2 : W->Clovek2);
    auto refuse = [&](const QString& text) {
        previous->setChecked(true);
        if (!text.isEmpty()) ShowMessage(text);
        return false;
    };
    if (player->Opponent->Kind == pkNetwork || Active())
        return refuse(QStringLiteral("Po síti může hrát jen jeden z hráčů."));

    Side = side;
    LastError.clear();
    TSitForm form(this, W);
    const bool connected = ExecuteSitForm(form) && Active();
    if (!connected) {
        const QString reason = !form.Failure.isEmpty() ? form.Failure : LastError;
        Cancel();
        Side = 0;
        return refuse(reason.isEmpty() ? QStringLiteral("Hra po síti nebyla navázána.")
                                       : QStringLiteral("Hra po síti nebyla navázána: ") + reason);
    }
    return true;
}

bool TNetGame::Host(quint16 port) {
    Role = TNetRole::Host;
    Code = MakeGameCode();
    Link.Gate = [this](const QByteArray& received, QByteArray& reply) {
        TNetMessage hello;
        bool broken = false;
        if (!FirstMessage(received, hello, broken))
            return broken ? (reply = Farewell(TNetByeReason::ProtocolError,
                                              QStringLiteral("Toto není hra FLOTIX.")),
                             TNetLink::TAdmit::Refuse)
                          : TNetLink::TAdmit::NeedMore;
        if (hello.Type != TNetType::Hello) {
            reply = Farewell(TNetByeReason::ProtocolError, QStringLiteral("Toto není hra FLOTIX."));
            return TNetLink::TAdmit::Refuse;
        }
        if (hello.GameCode != Code) {
            reply = Farewell(TNetByeReason::WrongCode, QStringLiteral("Chybný kód hry."));
            return TNetLink::TAdmit::Refuse;
        }
        return TNetLink::TAdmit::Accept;
    };
    if (!Link.Host(port)) {
        LastError = Link.Error();
        return false;
    }
    return true;
}

void TNetGame::Join(const QString& address, quint16 port, uint32_t code) {
    Role = TNetRole::Joiner;
    Code = code;
    Link.Gate = nullptr;
    Link.Join(address, port);
    // A host that never answers must not keep the dialog open for ever.
    QTimer::singleShot(JoinTimeoutMs, this, [this] {
        if (!IsConnected && Side && Role == TNetRole::Joiner && (Session || Link.IsConnected())) {
            Cancel();
            emit ConnectFailed(QStringLiteral("Soupeř neodpovídá."));
        }
    });
}

void TNetGame::Cancel() {
    if (IsConnected) return;
    Session.reset();
    Link.Close();
}

void TNetGame::LinkConnected(const QByteArray& first) {
    const TNetSettings settings = CurrentSettings();
    OwnSettings = settings;
    Session = std::make_unique<TNetSession>(Role, Local()->Name, Code, settings);
    Session->Send = [this](const QByteArray& bytes) { Link.Send(bytes); };
    Session->Event = [this](const TNetEvent& event) { Queue(event); };
    Link.KeepAlive = Session->KeepAliveBytes();
    Session->Start();
    if (!first.isEmpty()) Session->Receive(first);
}

void TNetGame::Leave() {
    if (Session) Session->Leave();
    Session.reset();
    Link.Close();
    Events.clear();
    if (IsConnected) {
        IsConnected = false;
        LockSettings(false);
    }
}

void TNetGame::KindsChanged() {
    if (!Active()) return;
    if (Remote()->Kind == pkNetwork) {
        // The remote person's own name replaces the default one of the network kind.
        if (!Session->RemoteName().isEmpty()) Remote()->SetName(Session->RemoteName());
        return;
    }
    Leave();
    Side = 0;
}

// ---------------------------------------------------------------------------------------------
// Events of the session, one at a time: a handler may show a modal box, and what arrives meanwhile
// waits until it is closed.

void TNetGame::Queue(const TNetEvent& event) {
    Events.push_back(event);
    QTimer::singleShot(0, this, &TNetGame::ProcessQueue);
}

void TNetGame::ProcessQueue() {
    if (Processing) return;
    Processing = true;
    while (!Events.empty()) {
        const TNetEvent event = Events.front();
        Events.pop_front();
        Dispatch([&] { Handle(event); });
    }
    Processing = false;
}

void TNetGame::Handle(const TNetEvent& event) {
    using K = TNetEvent::TKind;
    if (!Session && event.Kind != K::Connected) return;
    if (Session) Link.SetReplyOwed(Session->ReplyOwed());
    switch (event.Kind) {
    case K::Connected:
        Connected(event);
        break;
    case K::NewGame:
        RemoteIsReady = false;
        if (W->NovaHra1->isEnabled()) {
            FromRemote = true;
            W->NovaHra1Click(nullptr);
            FromRemote = false;
        }
        break;
    case K::RemoteReady:
        RemoteIsReady = true;
        W->ShowStatus(Remote()->Name + QStringLiteral(" má lodě rozmístěné."));
        break;
    case K::BothReady: {
        // The host decides by its own alternation, as in a local game.
        const bool rightOpens = W->RightOpens;
        Session->StartBattle(rightOpens == (Side == 1));
        break;
    }
    case K::BattleStarted:
        BattleStarted(event.LocalOpens);
        break;
    case K::ShotAnswered:
        ShotAnswered(event.Answer);
        break;
    case K::IncomingShot:
        IncomingShot(event.Answer);
        break;
    case K::RemoteGaveUp:
        if (W->InBattle) {
            W->GameWon = false;
            W->EndGame();
            ShowMessage(Remote()->Name + QStringLiteral(" to vzdává. Konec hry."));
        }
        break;
    case K::Verified:
        RemoteFleetShown(event.RemoteRecord);
        AnnounceWinner();
        break;
    case K::CheatFound:
        RemoteFleetShown(event.RemoteRecord);
        if (PendingWinner == Local()) AnnounceWinner();
        PendingWinner = nullptr;
        ShowMessage(QStringLiteral("Soupeř ") + Remote()->Name + QStringLiteral(" podváděl: ") + event.Text);
        break;
    case K::Failed:
    case K::RemoteLeft:
    case K::WrongCode:
        if (!IsConnected) {
            Cancel();
            emit ConnectFailed(event.Text);
        } else {
            Abandon(event.Text);
        }
        break;
    }
}

void TNetGame::Connected(const TNetEvent& event) {
    IsConnected = true;
    if (Role == TNetRole::Joiner) ApplySettings(event.Settings);
    LockSettings(true);
    W->ShowStatus(QStringLiteral("Připojen soupeř: ") + event.RemoteName);
    emit Established();
}

TNetSettings TNetGame::CurrentSettings() const {
    TNetSettings settings;
    settings.CornersAllowed = W->DotekRohy1->isChecked();
    // The menu's checked item is this window's own choice (RevealMode follows it).
    settings.RevealMode = W->Vubec1->isChecked() ? rmNone : W->JenOznacit1->isChecked() ? rmMark : rmFull;
    return settings;
}

void TNetGame::ApplySettings(const TNetSettings& settings) {
    if (W->DotekRohy1->isChecked() != settings.CornersAllowed) W->DotekRohy1Click(W->DotekRohy1);
    QAction* items[] = {W->Vubec1, W->JenOznacit1, W->Uplne1};
    if (settings.RevealMode <= rmFull) W->OdkryvatOkoli1Click(items[settings.RevealMode]);
    SettingsReplaced = true;
}

// While connected both copies keep the rules they agreed on, and the joiner's menus, which show the
// host's, are not saved as its own.
void TNetGame::LockSettings(bool locked) {
    for (QAction* item : {W->DotekRohy1, W->Vubec1, W->JenOznacit1, W->Uplne1})
        item->setEnabled(!locked);
    W->UlozNastaveni1->setEnabled(!(locked && Role == TNetRole::Joiner));
    if (!locked && SettingsReplaced) {
        ApplySettings(OwnSettings);
        SettingsReplaced = false;
    }
}

// ---------------------------------------------------------------------------------------------
// The game

bool TNetGame::NewGameStarting() {
    if (!Active()) return true;
    RemoteIsReady = false;
    if (FromRemote || Session->NewGame()) return true;
    ShowMessage(QStringLiteral("Soupeř teď novou hru začít nemůže."));
    return false;
}

void TNetGame::LocalReady() {
    if (!Active()) return;
    if (!Session->Ready(FleetRecord(*Local()))) return;
    if (!RemoteIsReady)
        W->ShowStatus(QStringLiteral("Čekám, až ") + Remote()->Name + QStringLiteral(" rozmístí lodě …"));
}

void TNetGame::BattleStarted(bool localOpens) {
    // RightOpens names the opener; StartBattle inverts it afterwards, as in every game.
    W->RightOpens = localOpens == (Side == 1);
    W->CurrentPlayer = W->Player2;
    ShowMessage(QStringLiteral("Hra může začít …"));
    W->StartBattle();
}

bool TNetGame::InterceptShot(QObject* button) {
    if (!Active() || Applying) return false;
    // The local board is shot only by the peer's shots, which come over the wire.
    if (W->CurrentPlayer != Remote()) return true;
    const int tag = Tag(button);
    if (tag < 0 || tag > 99) return true;
    if (Session->Shoot(TCellPos{uint8_t(tag / 10), uint8_t(tag % 10)})) Link.SetReplyOwed(true);
    return true;
}

void TNetGame::ShotAnswered(const TNetAnswer& answer) {
    THrac* remote = Remote();
    if (!W->InBattle || W->CurrentPlayer != remote) return;
    StageRemoteAnswer(*remote, answer);
    // The board under the buttons shows what the answer told: a hit cell, a whole sunk ship.
    if (answer.Result != TShotResult::Miss) DrawShipCells(OneCell(), Qt::black, answer.Cell, remote->Board);
    for (TCellPos cell : answer.SunkCells)
        DrawShipCells(OneCell(), Qt::black, cell, remote->Board);
    Applying = true;
    Dispatch([&] { W->CellButtonClick(remote->Cells[answer.Cell.Col][answer.Cell.Row].Button); });
    Applying = false;
}

void TNetGame::IncomingShot(const TNetAnswer& answer) {
    THrac* local = Local();
    if (!W->InBattle || W->CurrentPlayer != local) {
        Abandon(QStringLiteral("Hra se rozešla se soupeřovou: střela mimo pořadí."));
        return;
    }
    Applying = true;
    Dispatch([&] { W->CellButtonClick(local->Cells[answer.Cell.Col][answer.Cell.Row].Button); });
    Applying = false;
}

bool TNetGame::AnnounceLater() {
    if (!Active()) return false;
    PendingWinner = W->CurrentPlayer->Opponent;
    return true;
}

void TNetGame::AnnounceWinner() {
    THrac* winner = PendingWinner;
    PendingWinner = nullptr;
    if (!winner) return;
    ShowMessage(QStringLiteral(" Konec HRY!!! Zvítězil ") + winner->Name);
    W->PlaySoundEffect(winner->Kind == pkComputer ? seComputerWon : seHumanWon);
}

void TNetGame::RemoteFleetShown(const TLayoutFileRecord& record) {
    THrac* remote = Remote();
    for (const TPlacedShip& ship : record.Slots) {
        bool onBoard = ship.Shape.CellCount <= 7;
        for (int i = 1; onBoard && i <= ship.Shape.CellCount; ++i)
            onBoard = CellOnBoard(ship.Anchor.Col + ship.Shape.ColOffset(i),
                                  ship.Anchor.Row + ship.Shape.RowOffset(i));
        // A revealed record is drawn only where it lies on the board; the session judged the rest.
        if (onBoard) DrawShipCells(ship.Shape, Qt::black, ship.Anchor, remote->Board);
    }
}

bool TNetGame::GiveUp() {
    if (!Active() || !W->InBattle) return false;
    if (!AskQuestion(Local()->Name + QStringLiteral(" to vzdává?"))) return true;
    if (!W->InBattle) return true; // the battle ended behind the question
    Session->GiveUp();
    W->GameWon = false;
    W->EndGame();
    return true;
}

void TNetGame::GameEnded() {
    if (!Active()) return;
    LockSettings(true);
    // Newcomers were refused while the first game ran; now the port is closed.
    Link.StopHosting();
}

void TNetGame::Abandon(const QString& reason) {
    const int side = Side;
    Leave();
    Side = 0;
    PendingWinner = nullptr;
    if (W->InBattle || !W->NovaHra1->isEnabled()) {
        if (!W->InBattle) {
            if (W->CurrentPlayer->OkButton->isVisible()) W->EndPlacement();
            ClearEditLayout();
        }
        W->GameWon = false;
        W->EndGame();
    }
    // The side becomes a person again, so that a new game can start at once.
    if (side) W->Clovek1Click(side == 1 ? W->Clovek1 : W->Clovek2);
    ShowMessage(QStringLiteral("Hra po síti skončila: ") + reason);
}
