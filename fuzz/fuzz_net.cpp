// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as one session's life (fuzz/NetScript.h): chunks from an untrusted peer between the local
// side's own actions. The session never sends a frame it could not read back, never speaks or reports
// after it closed, and every answer it passes on resolves on the window's boards exactly as it says:
// the peer's board as the match takes the answers, the own fleet as it was committed. Every payload
// the decoder accepts encodes back to the same bytes. The peer's look, whatever it sent, is a colour of
// the palette and a picture that passed the header check, or none.
#include "battle/ShotRules.h"
#include "computer/Levels.h"
#include "computer/ShooterView.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/NetScript.h"
#include "layouts/Generator.h"
#include "looks/Looks.h"
#include "model/Abort.h"
#include "model/FleetCheck.h"
#include "model/GameRules.h"
#include "model/Random.h"
#include "match/Match.h"
#include "net/Session.h"
#include "variants/VariantHunters.h"
#include "placement/EditLayout.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

const TLayoutFileRecord& OwnFleet(bool corners) {
    static TLayoutFileRecord fleets[2];
    static bool made[2] = {false, false};
    if (!made[corners]) {
        RandomSource().Seed(NetScriptFleetSeed);
        TEditLayout layout;
        GenerateFleet(layout, ZoneFor(corners));
        fleets[corners] = BuildLayoutRecord(layout, corners);
        FUZZ_CHECK(FleetProblem(fleets[corners].Slots, {corners, false}).isEmpty());
        made[corners] = true;
    }
    return fleets[corners];
}

void CheckFrame(const QByteArray& frame) {
    FUZZ_CHECK(frame.size() >= 3 && frame.size() <= NetMaxFrame);
    FUZZ_CHECK(((uchar(frame[0]) << 8) | uchar(frame[1])) == frame.size() - 2);
    TNetMessage message;
    QString reason;
    FUZZ_CHECK(DecodeMessage(frame.constData() + 2, int(frame.size()) - 2, message, reason));
    FUZZ_CHECK(EncodeFrame(message) == frame);
}

// What the window keeps: the own fleet under fire and the peer's board as the answers tell it; in a
// game of another variant, the variant's boards.
struct TWindow {
    std::unique_ptr<TPlayerState> Own = std::make_unique<TPlayerState>();
    bool Closed = false;
    TZone Zone = ZoneFor(false); // the rule the connection agreed on
    TVariant Variant = ClassicVariant();
    TContactRule Contact = TContactRule::NoContact;
    bool VariantGame = false;
    std::optional<TVariantTarget> OwnVariant, RemoteVariant;
    std::optional<TFleetRoom> RemoteRoom;
    TRoomHint RemoteHint;

    void NewGame() {
        Own = std::make_unique<TPlayerState>();
        OwnVariant.reset();
        RemoteVariant.reset();
        RemoteHint = {};
    }
    // The peer's shot at the local variant fleet: the session answered what the fleet says.
    void ResolveVariant(const TNetEvent& e) {
        FUZZ_CHECK(OwnVariant && OwnVariant->CanShoot(e.Answer.Cell));
        FUZZ_CHECK(OwnVariant->Shoot(e.Answer.Cell).Result == e.Answer.Result);
    }
    // The peer's board as its answers tell it, made at this game's first use. Under the none mode
    // FLOTIX's revealed cells may still be shot, as the session lets them.
    TVariantTarget& PeerBoard() {
        if (!RemoteVariant) RemoteVariant = TVariantTarget::Unseen(Variant, Contact, rmNone);
        if (!RemoteRoom) RemoteRoom = VariantFleetRoom(Variant, Contact);
        return *RemoteVariant;
    }
    // The peer's answer: one the session let through is one the unseen board takes, and leaves room.
    void TakeVariantAnswer(const TNetEvent& e) {
        PeerBoard();
        FUZZ_CHECK(RemoteVariant->CanShoot(e.Answer.Cell));
        TVariantShot shot;
        FUZZ_CHECK(RemoteVariant->TakeAnswer(e.Answer.Cell, e.Answer.Result, e.SunkShip, shot).isEmpty());
        FUZZ_CHECK(shot.Result == e.Answer.Result);
        FUZZ_CHECK(RemoteRoom->Check(RemoteVariant->RoomAnswers(), FleetRoomBudget, &RemoteHint) !=
                   TRoom::NoRoom);
        if (e.Answer.Result != TShotResult::FleetSunk) {
            const TCellPos next = ChooseVariantShot(TComputerLevel::Normal, RemoteVariant->Board(),
                                                    ViewOfVariant(*RemoteVariant));
            FUZZ_CHECK(RemoteVariant->CanShoot(next));
        }
    }
    // FLOTIX's answer names a sunk ship by its cells: the window builds the ship from them for the match.
    // An answer that left the peer's ships no room would have ended the game as a cheat, so while the
    // fleet floats a computer shooter still finds a cell it does not know.
    void TakeClassicAnswer(const TNetEvent& e) {
        TVariantTarget& board = PeerBoard();
        FUZZ_CHECK(board.CanShoot(e.Answer.Cell));
        TVariantShot shot;
        FUZZ_CHECK(board.TakeAnswer(e.Answer.Cell, e.Answer.Result, ClassicShipOf(e.Answer.SunkCells), shot)
                       .isEmpty());
        FUZZ_CHECK(shot.Result == e.Answer.Result);
        if (e.Answer.Result != TShotResult::FleetSunk) {
            const TCellPos next = ComputerShotAt(TComputerLevel::Normal, board);
            FUZZ_CHECK(board.Known(next) == TVariantKnown::Unknown);
        }
    }
    void Resolve(TPlayerState& board, const TNetAnswer& answer) {
        FUZZ_CHECK(CellOnBoard(answer.Cell.Col, answer.Cell.Row));
        FUZZ_CHECK(board.Cells[answer.Cell.Col][answer.Cell.Row].ShipNumber != -1);
        TShotEvents quiet;
        try {
            FUZZ_CHECK(ResolveShot(board, Zone, answer.Cell, quiet) == answer.Result);
        } catch (const EAbort& abort) {
            std::fprintf(stderr, "abort: %s\n", abort.what());
            FUZZ_CHECK(false);
        }
        for (int t = 0; t < ShipTypeCount; ++t)
            FUZZ_CHECK(board.Remaining[t] >= 0);
    }
    void On(const TNetEvent& e) {
        FUZZ_CHECK(!Closed);
        switch (e.Kind) {
        case TNetEvent::TKind::Connected:
            Zone = ZoneFor(e.Settings.CornersAllowed);
            Variant = e.Variant;
            Contact = ContactInForce(e.Variant, e.Settings.CornersAllowed);
            RemoteRoom.reset();
            VariantGame = !e.Variant.SameRules(ClassicVariant());
            FUZZ_CHECK(e.Settings.RevealMode <= 2);
            // Only a variant that passed the check is ever reported.
            FUZZ_CHECK(NetVariantProblem(e.Variant).isEmpty());
            break;
        case TNetEvent::TKind::NewGame:
            NewGame();
            break;
        case TNetEvent::TKind::IncomingShot:
            if (VariantGame) {
                ResolveVariant(e);
                break;
            }
            Resolve(*Own, e.Answer);
            break;
        case TNetEvent::TKind::ShotAnswered:
            if (VariantGame) {
                TakeVariantAnswer(e);
                break;
            }
            TakeClassicAnswer(e);
            break;
        case TNetEvent::TKind::CheatFound:
        case TNetEvent::TKind::Failed:
        case TNetEvent::TKind::RemoteLeft:
        case TNetEvent::TKind::WrongCode:
            FUZZ_CHECK(!e.Text.isEmpty());
            break;
        default:
            break;
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const bool host = data[0] & NetScriptHost;
    const bool corners = data[0] & NetScriptCorners;
    const TLayoutFileRecord& fleet = OwnFleet(corners);

    TWindow window;
    TNetSession session(host ? TNetRole::Host : TNetRole::Joiner, QStringLiteral("Fuzz"), NetScriptGameCode,
                        {corners, 1});
    // A look of its own, so that its picture goes out in pieces to a peer that reads looks.
    static const QByteArray picture = [] {
        QByteArray png = QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x30\0\0\0\x30", 24);
        return png + QByteArray(1100 - png.size(), 'p');
    }();
    session.SetLocalLook({3, picture});
    if (host && (data[0] & NetScriptVariant)) FUZZ_CHECK(session.SetVariant(BuiltInVariants()[1]));
    session.Send = [&](const QByteArray& frame) {
        FUZZ_CHECK(!window.Closed);
        CheckFrame(frame);
    };
    session.Event = [&](const TNetEvent& e) { window.On(e); };
    // Everything the peer sent, cut into payloads beside the session: accepted ones encode back the same
    // (About: back to what was read).
    TNetFrameReader reader;

    session.Start();
    for (size_t p = 1; p < size;) {
        const uint8_t c = data[p++];
        if (c < 0x80) {
            const size_t n = std::min<size_t>(c + 1, size - p);
            const QByteArray chunk(reinterpret_cast<const char*>(data + p), qsizetype(n));
            p += n;
            session.Receive(chunk);
            reader.Append(chunk);
            QByteArray payload;
            QString reason;
            while (reader.Next(payload, reason) == TNetFrameReader::TStatus::Frame) {
                TNetMessage message;
                if (!DecodeMessage(payload.constData(), int(payload.size()), message, reason)) continue;
                if (message.Type != TNetType::About) {
                    FUZZ_CHECK(EncodeMessage(message) == payload);
                } else {
                    // About drops the fields of later copies: what is left encodes to what it read.
                    const QByteArray again = EncodeMessage(message);
                    TNetMessage back;
                    FUZZ_CHECK(DecodeMessage(again.constData(), int(again.size()), back, reason));
                    FUZZ_CHECK(back == message);
                }
            }
        } else {
            switch (c & 0x0F) {
            case naNewGame:
                if (session.NewGame()) window.NewGame();
                break;
            case naReady: {
                // The refusal the window shows at OK and the session's own check agree.
                const bool committable = session.FleetRefusal(fleet).isEmpty();
                if (session.Ready(fleet)) {
                    FUZZ_CHECK(committable);
                    FUZZ_CHECK(!session.VariantGame());
                    window.Own->TakeShips(fleet.Slots);
                }
                // A game of another variant takes a variant layout: a whole one of "Lodě v řadě" for the
                // host that plays it, an empty one (never whole) for any other.
                static const TVariantLayout inLine{
                    {{0, 0, 0, 0}, {1, 0, 0, 2}, {2, 0, 0, 4}, {3, 0, 0, 6}, {4, 0, 0, 8}}};
                const TVariantLayout& layout =
                    session.Variant() == BuiltInVariants()[1] ? inLine : TVariantLayout{};
                const bool variantCommittable = session.VariantFleetRefusal(layout).isEmpty();
                if (session.ReadyVariant(layout)) {
                    FUZZ_CHECK(variantCommittable && session.VariantGame());
                    window.OwnVariant.emplace(session.Variant(), session.ContactRule(), layout);
                }
                break;
            }
            case naStartBattle:
                session.StartBattle(c & 0x10);
                break;
            case naShoot:
                if (p < size) {
                    const uint8_t cell = data[p++];
                    const TCellPos target{uint8_t(cell & 0x0F), uint8_t(cell >> 4)};
                    const bool shot = session.Shoot(target);
                    FUZZ_CHECK(!shot || window.PeerBoard().CanShoot(target));
                }
                break;
            case naGiveUp:
                session.GiveUp();
                break;
            case naLeave:
                session.Leave();
                break;
            default:
                break;
            }
        }
        if (session.Phase() == TNetPhase::Closed) window.Closed = true;
        if (const std::optional<TNetLook> look = session.RemoteLook()) {
            FUZZ_CHECK(look->Colour >= -1 && look->Colour < LookColourCount);
            FUZZ_CHECK(look->Picture.isEmpty() || NetPictureProblem(look->Picture).isEmpty());
        }
    }
    return 0;
}
