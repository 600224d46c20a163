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
//    unknown tag is skipped, so later fields (a player's colour and picture) are
//    added as new tags without a new version; a known tag with a wrong length or a value out of range
//    is refused. Tag 1, Player: who plays at the sender's copy, kind (0 a person, 1 the computer) and
//    the computer's level (0 Slabý, 1 Normální, 2 Silný). Each side sends About again before its Ready,
//    so the peer records the player of every game as it was when its fleet was committed.
//  - Tag 7, Name: the sender's player's name as UTF-8 (at most NetMaxNameBytes, no control
//    characters), sent once the name differs from the one its hello or last About carried, so that a
//    player renamed while connected has one name on both copies. A copy that does not know the tag
//    skips it and keeps the hello's name.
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
//  - A game variant (NetFeatureVariant). A host playing the classic rules (FLOTIX) sends the hello of
//    version 1, so the first copies play it as before. A host playing any other variant sends version 2
//    and, right after its settings, the message Variant (type 14, one frame, see TNetType); a first
//    copy refuses that hello as another version, which it is, since it cannot play the variant. The
//    version itself is the negotiation: nothing follows the hello that a copy refusing it would read,
//    and the variant reaches a newer joiner before it reports the connection, so no game can start
//    before the rules are known. The joiner checks the variant as a variant of its own
//    (VariantProblem); a bad one ends the connection with the reason. Joiners always send version 1.
//    Every copy that can play variants names the Variant bit among its extensions (the host's hello,
//    the joiner's Features) so that later extensions of variant play can rely on it. A copy whose
//    window cannot play them (TNetSession::SetPlaysVariants(false)) leaves the bit out and refuses a
//    hello of version 2 as a first copy does.
//    In a variant game the fleet is a TVariantLayout: its commitment is SHA-256 over
//    VariantCommitmentBytes (the rules in force and the layout) followed by the salt, and its reveal
//    is the message VariantReveal (type 15) checked by VariantRevealProblem. Its shots are
//    VariantShot and VariantAnswer (types 16 and 17): the cells reach column T and row 20, and a
//    sinking names the ship as laid, so the shooter knows its kind and the ring it keeps free. The
//    turn passes as the variant's shot rule says; both sides count a salvo alike, from the ships
//    afloat that the answers tell.
#include "layouts/LayoutFile.h"
#include "model/CellName.h"
#include "variants/VariantBoard.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// The newest version this copy speaks; it reads every version from NetOldestVersion on.
constexpr int NetProtocolVersion = 2;
constexpr int NetOldestVersion = 1;
constexpr int NetClassicVersion = 1; // the hello of a host playing FLOTIX, and of every joiner
constexpr int NetMaxFrame = 1024;    // length prefix included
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
constexpr uint32_t NetFeatureVariant = 4;
constexpr uint32_t NetFeatures = NetFeatureAbout | NetFeatureLook | NetFeatureVariant;
// A side's picture over the network: a PNG of at most this many bytes and pixels a side.
constexpr int NetMaxPictureBytes = 16 * 1024;
constexpr int NetMaxPictureSide = 96;
constexpr int NetMaxPieceBytes = NetMaxPayload - 3; // type and offset before them
constexpr uint8_t NetNoColour = 0xFF;
// A variant's names as they travel: every character a variant may hold takes at most 3 bytes of UTF-8.
constexpr int NetMaxVariantNameBytes = 120;
constexpr int NetMaxKindNameBytes = 90;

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
    // Version 2, host to joiner right after the settings: name, width, height, contact rule (0..2),
    // contact from the settings (0/1), shot rule (0..2), kind count (0..6), then per kind: name,
    // count, cell count (0..9) and the shape's cells (column, row). Values are checked by the session.
    Variant = 14,
    // Version 2, the reveal of a variant game: ship count (0..30), per ship kind, turn, column, row,
    // then the 16-byte salt.
    VariantReveal = 15,
    // Version 2, the shots of a variant game: column, row (0..19; the session checks the board).
    VariantShot = 16,
    // Version 2: column, row, outcome (0 miss, 1 hit, 2 sunk); after sunk the ship as laid: kind,
    // turn, column, row of its turn's top-left corner (checked by the session).
    VariantAnswer = 17,
};

// About's field tags.
enum class TNetAboutTag : uint8_t { Player = 1, Features = 4, Colour = 5, Picture = 6, Name = 7 };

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
    uint8_t Version = NetClassicVersion;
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
    bool HasName = false;      // the sender's player was renamed: Name holds the new name
    // Piece
    uint16_t PieceOffset = 0;
    QByteArray PieceBytes;
    // Variant (the host's values as sent: the session checks them); VariantReveal (with Salt)
    TVariant GameVariant;
    TVariantLayout Layout;
    // VariantAnswer with Sunk: the ship that sank (Cell and Outcome as for Answer)
    TVariantShip SunkShip;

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

// What a variant game's commitment is taken over: the rules in force (size, contact rule, shot rule,
// each kind's count and shape; not the names) and the layout's ships, in a fixed binary form.
QByteArray VariantCommitmentBytes(const TVariant& variant, TContactRule contact,
                                  const TVariantLayout& layout);
// SHA-256 over VariantCommitmentBytes followed by the salt.
std::array<uint8_t, NetDigestSize> VariantFleetCommitment(const TVariant& variant, TContactRule contact,
                                                          const TVariantLayout& layout,
                                                          const std::array<uint8_t, NetSaltSize>& salt);
// Why a revealed variant layout cannot be the one committed to, as a Czech sentence, or an empty text:
// the commitment disagrees, or the layout breaks the variant's rules (VariantLayoutProblem).
QString VariantRevealProblem(const TVariant& variant, TContactRule contact, const TVariantLayout& layout,
                             const std::array<uint8_t, NetSaltSize>& salt,
                             const std::array<uint8_t, NetDigestSize>& commitment);
