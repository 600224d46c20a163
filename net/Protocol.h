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
//
// Extensions. A copy that knows only the messages up to Bye refuses anything else (an unknown type, a
// longer message, another version), so what was added later travels only to a copy known to read it:
//  - The host's hello carries, in place of the game code (0 in the first copies, which joiners never
//    read), the extensions it reads: NetFeatureAbout and later bits. A joiner ignores unknown bits.
//  - A joiner whose host announced About sends one About when the settings have come; a host learns
//    from it that the joiner reads About too, and only then sends About itself. So neither side ever
//    sends About to a copy that does not know it.
//  - About (type 12) is a list of fields: tag byte, length byte, that many bytes. A field of an
//    unknown tag is skipped, so later fields (a game variant, a player's colour and picture) are
//    added as new tags without a new version; a known tag with a wrong length or a value out of range
//    is refused. Tag 1, Player: who plays at the sender's copy, kind (0 a person, 1 the computer) and
//    the computer's level (0 Slabý, 1 Normální, 2 Silný). Each side sends About again before its Ready,
//    so the peer records the player of every game as it was when its fleet was committed.
//  - A side's look (NetFeatureLook): its colour and picture, once per connection. A joiner whose host
//    announced Look puts into its first About tag 4, Features (4 bytes big-endian, the extensions it
//    reads, as the host's hello), tag 5, Colour (one byte: a palette index, NetNoColour for none) and,
//    with a picture, tag 6, Picture (2 bytes big-endian: the PNG's byte count, at most
//    NetMaxPictureBytes); the picture's bytes follow in Piece messages (type 13: offset, 2 bytes
//    big-endian, then 1 to NetMaxPieceBytes bytes), in order, back to back. A host sends its own look
//    the same way only after an About whose Features name Look, so a copy without it never receives a
//    Piece. What a peer sends of its look is bounded before it is held: an announcement over the limit,
//    a second one, a piece out of order, beyond the count or malformed, or bytes that are no PNG of at
//    most NetMaxPictureSide square refuse the picture (and a colour out of the palette the colour) with
//    a Czech reason; the connection goes on, and later pieces of a refused picture are dropped unread.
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
// The extensions a host announces in its hello's game-code field.
constexpr uint32_t NetFeatureAbout = 1;
constexpr uint32_t NetFeatureLook = 2;
constexpr uint32_t NetFeatures = NetFeatureAbout | NetFeatureLook;
// A side's picture over the network: a PNG of at most this many bytes and pixels a side.
constexpr int NetMaxPictureBytes = 16 * 1024;
constexpr int NetMaxPictureSide = 96;
constexpr int NetMaxPieceBytes = NetMaxPayload - 3; // type and offset before them
constexpr uint8_t NetNoColour = 0xFF;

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
    Bye = 11,   // the sender closes the connection: reason code, text
    About = 12, // extension (see above): fields of tag, length, value; only to a copy that reads it
    Piece = 13, // extension: offset (2 bytes), then the next bytes of the picture About announced
};

// About's field tags.
enum class TNetAboutTag : uint8_t { Player = 1, Features = 4, Colour = 5, Picture = 6 };

// Who plays at a copy: a person, or the computer at a level (0..2, as TComputerLevel).
struct TNetPlayerInfo {
    bool Computer = false;
    uint8_t Level = 1;
    friend bool operator==(const TNetPlayerInfo&, const TNetPlayerInfo&) = default;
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
    // About: the fields it carried (or is to carry)
    bool HasPlayer = false;
    TNetPlayerInfo Player;
    bool HasFeatures = false;
    uint32_t Features = 0;
    bool HasColour = false;
    uint8_t Colour = NetNoColour; // as sent: the session checks it against the palette
    bool HasPicture = false;
    uint16_t PictureBytes = 0; // as announced: the session checks it against NetMaxPictureBytes
    // Piece
    uint16_t PieceOffset = 0;
    QByteArray PieceBytes;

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

// Why `png` cannot be a side's picture, in Czech, or an empty text: more than NetMaxPictureBytes, no
// PNG signature, no whole IHDR chunk first, or a width or height of 0 or over NetMaxPictureSide. Only
// the header is read; the window decodes the picture after this check.
QString NetPictureProblem(const QByteArray& png);

// "A1".."J10", the way the game names a cell.
QString CellName(TCellPos cell);
