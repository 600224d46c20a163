// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The messages two copies of the game exchange over one connection, their binary form and the framing.
//
// A frame is a 2-byte big-endian payload length followed by the payload; a frame is at most
// NetMaxFrame (1 KiB) bytes in all. The payload starts with the message type (one byte); the fields
// follow in the order of TNetMessage below, every number one byte unless said otherwise, texts as
// one length byte and that many bytes of UTF-8. Nothing received is trusted: the decoder checks
// every length, range and cell before any of it is used, and answers bad input with a Czech reason.
#include "layouts/LayoutFile.h"
#include "model/CellPos.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

constexpr int NetProtocolVersion = 1;
constexpr int NetMaxFrame = 1024; // length prefix included
constexpr int NetMaxPayload = NetMaxFrame - 2;
constexpr int NetMaxNameBytes = 64;    // a longer name is cut at a character boundary when sent
constexpr int NetMaxReasonBytes = 200; // the text of a farewell
constexpr int NetSaltSize = 16;
constexpr int NetDigestSize = 32; // SHA-256
constexpr int NetRecordSize = int(sizeof(TLayoutFileRecord));
constexpr int NetDefaultPort = 47474;

enum class TNetType : uint8_t {
    Hello = 1,    // "FLOTIX", version, game code (4 bytes big-endian; the host sends 0), name
    Settings = 2, // host to joiner: corner contact allowed (0/1), reveal mode (0..2)
    NewGame = 3,  // either side: a new game starts on both
    Ready = 4,    // the fleet is placed: SHA-256 commitment (32 bytes)
    Opener = 5,   // host to joiner once both are ready: 0 the host opens, 1 the joiner opens
    Shot = 6,     // column, row (0..9)
    Answer = 7,   // column, row, outcome (0 miss, 1 hit, 2 sunk); after sunk: cell count, then cells
    GiveUp = 8,   // the sender gives up the game in progress
    Reveal = 9,   // at the end of a battle: the 288-byte layout record, then the 16-byte salt
    KeepAlive = 10,
    Bye = 11, // the sender closes the connection: reason code, text
};

enum class TNetOutcome : uint8_t { Miss = 0, Hit = 1, Sunk = 2 };

// Why a peer says goodbye. Unknown codes on the wire are refused like any other bad value.
enum class TNetByeReason : uint8_t {
    Leaving = 0,       // the person closed the game or the connection
    WrongCode = 1,     // the host refuses a wrong game code
    Busy = 2,          // the host already plays with someone
    Version = 3,       // protocol versions differ
    ProtocolError = 4, // the peer sent something malformed or out of place
    Cheat = 5,         // the peer's revealed fleet disagrees with its commitment or its answers
};

// One decoded message; only the fields of its type are meaningful.
struct TNetMessage {
    TNetType Type = TNetType::KeepAlive;
    // Hello
    uint8_t Version = NetProtocolVersion;
    uint32_t GameCode = 0;
    QString Name;
    // Settings
    bool CornersAllowed = false;
    uint8_t RevealMode = 2;
    // Ready
    std::array<uint8_t, NetDigestSize> Commitment = {};
    // Opener
    bool JoinerOpens = false;
    // Shot, Answer
    TCellPos Cell;
    TNetOutcome Outcome = TNetOutcome::Miss;
    std::vector<TCellPos> SunkCells; // Answer with Sunk: the ship's cells, 1, 4, 5 or 7 of them
    // Reveal
    TLayoutFileRecord Record;
    std::array<uint8_t, NetSaltSize> Salt = {};
    // Bye
    TNetByeReason Reason = TNetByeReason::Leaving;
    QString Text;

    friend bool operator==(const TNetMessage&, const TNetMessage&);
};

// The payload of a message (type byte first), without the length prefix. Texts longer than their
// limit are cut at a character boundary; control characters in them are sent as spaces.
QByteArray EncodeMessage(const TNetMessage& message);
// The whole frame: length prefix and payload.
QByteArray EncodeFrame(const TNetMessage& message);

// Decodes one payload. Returns false with a Czech reason on an unknown type, a wrong length, a value
// out of range, a cell off the board, text that is not clean UTF-8, or bytes left over.
bool DecodeMessage(const char* data, int size, TNetMessage& message, QString& reason);

// Cuts a byte stream into payloads. Bytes may arrive in any split; an announced length of 0 or over
// NetMaxPayload is refused at once, before its bytes are waited for.
class TNetFrameReader {
  public:
    void Append(const QByteArray& bytes);
    enum class TStatus { NeedMore, Frame, Error };
    // The next whole payload, or NeedMore, or Error with a Czech reason (then the stream is unusable).
    TStatus Next(QByteArray& payload, QString& reason);

  private:
    QByteArray Buffer;
    bool Broken = false;
};

// "A1".."J10", the way the game names a cell.
QString CellName(TCellPos cell);
