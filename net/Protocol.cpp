// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/Protocol.h"

#include "variants/VariantCheck.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>

namespace {

// Turns messages into bytes and back, cuts a byte stream into frames, and checks pictures and
// revealed fleets. A frame is a two-byte length, high byte first, and a payload whose first byte
// is the message type; EncodeMessage and DecodeMessage must agree on the order and width of every
// field after it. Received bytes go through TNetFrameReader::Append and Next, and each payload
// then to DecodeMessage, which reads it through a TReader that remembers the first failure. For a
// variant game the fleet is bound by a salted hash sent first and compared again when the fleet is
// revealed.
const char Magic[6] = {'F', 'L', 'O', 'T', 'I', 'X'};

// The bytes of a text cut to at most limit bytes without splitting a character. Control characters,
// which a name read from the configuration file may hold, go as spaces: the peer refuses them.
QByteArray CutUtf8(QString text, int limit) {
    // Replaced before the conversion, one character for one, with the same set of characters that
    // TReader::Text refuses, so a text written here passes that check.
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char(' ');
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= limit) return bytes;
    // bytes[end] is the first byte to be dropped. While it is a UTF-8 continuation byte (binary
    // 10xxxxxx) the cut would fall inside a character, so it moves back. With limit 5, "abcdé" has
    // 6 bytes; bytes[5] is the second half of é, so end becomes 4 and "abcd" is left.
    int end = limit;
    while (end > 0 && (uchar(bytes[end]) & 0xC0) == 0x80)
        --end;
    return bytes.left(end);
}

// The length goes out as one byte and counts bytes, not characters, so limit must not exceed 255.
void PutText(QByteArray& out, const QString& text, int limit) {
    const QByteArray bytes = CutUtf8(text, limit);
    out.append(char(bytes.size()));
    out.append(bytes);
}

void PutCell(QByteArray& out, TCellPos cell) {
    out.append(char(cell.Col));
    out.append(char(cell.Row));
}

// Reads fields front to back; the first failure is kept and every later read fails too.
class TReader {
  public:
    // Keeps only the pointer, so the data must outlive the reader.
    TReader(const char* data, int size) : Data(reinterpret_cast<const uint8_t*>(data)), Size(size) {}

    bool Ok() const { return Reason.isEmpty(); }
    const QString& Error() const { return Reason; }
    void Refuse(const QString& reason) {
        if (Ok()) Reason = reason;
    }
    bool Take(int count, const uint8_t*& bytes) {
        if (!Ok()) return false;
        if (count > Size - Pos) {
            Refuse(QCoreApplication::translate("Protocol", "Zpráva je kratší, než má být."));
            return false;
        }
        bytes = Data + Pos;
        Pos += count;
        return true;
    }
    uint8_t Byte() {
        const uint8_t* b = nullptr;
        return Take(1, b) ? *b : 0;
    }
    // A byte in 0..max, refused with the field's name otherwise.
    uint8_t Ranged(int max, const char* field) {
        const uint8_t value = Byte();
        if (Ok() && value > max)
            Refuse(QCoreApplication::translate("Protocol", "Hodnota %1 mimo rozsah (%2).")
                       .arg(value)
                       .arg(QCoreApplication::translate("Protocol", field)));
        return Ok() ? value : 0;
    }
    // A cell of the classic board, or of the largest variant's with `side` 20.
    TCellPos Cell(int side = 10) {
        const uint8_t col = Byte();
        const uint8_t row = Byte();
        if (Ok() && (col >= side || row >= side))
            Refuse(QCoreApplication::translate("Protocol", "Pole (%1, %2) leží mimo hrací plochu.")
                       .arg(col)
                       .arg(row));
        return Ok() ? TCellPos{col, row} : TCellPos{};
    }
    QString Text(int limit) { return TextOf(Byte(), limit); }
    // Text whose length byte was read already.
    QString TextOf(uint8_t length, int limit) {
        if (Ok() && length > limit)
            Refuse(QCoreApplication::translate("Protocol", "Text ve zprávě je příliš dlouhý."));
        const uint8_t* bytes = nullptr;
        if (!Take(length, bytes)) return {};
        for (int i = 0; i < length; ++i)
            if (bytes[i] < 0x20 || bytes[i] == 0x7F) {
                Refuse(QCoreApplication::translate("Protocol", "Text ve zprávě obsahuje řídicí znaky."));
                return {};
            }
        // Every character is kept as sent, a leading byte-order mark too, so text reads back byte for byte.
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString text = decoder(QByteArrayView(bytes, length));
        if (decoder.hasError())
            Refuse(QCoreApplication::translate("Protocol", "Text ve zprávě není platné UTF-8."));
        return Ok() ? text : QString();
    }
    bool AtEnd() const { return Pos >= Size; }
    void End() {
        if (Ok() && Pos != Size)
            Refuse(QCoreApplication::translate("Protocol", "Zpráva je delší, než má být."));
    }

  private:
    const uint8_t* Data;
    int Size;
    int Pos = 0;
    QString Reason;
};

} // namespace

bool operator==(const TNetMessage& a, const TNetMessage& b) {
    if (a.Type != b.Type) return false;
    switch (a.Type) {
    case TNetType::Hello:
        return a.Version == b.Version && a.GameCode == b.GameCode && a.Name == b.Name;
    case TNetType::Settings:
        return a.CornersAllowed == b.CornersAllowed && a.RevealMode == b.RevealMode;
    case TNetType::Ready:
        return a.Commitment == b.Commitment;
    case TNetType::Opener:
        return a.JoinerOpens == b.JoinerOpens;
    case TNetType::Shot:
        return a.Cell == b.Cell;
    case TNetType::Answer:
        return a.Cell == b.Cell && a.Outcome == b.Outcome &&
               (a.Outcome != TNetOutcome::Sunk || a.SunkCells == b.SunkCells);
    case TNetType::Reveal:
        return std::memcmp(&a.Record, &b.Record, sizeof(a.Record)) == 0 && a.Salt == b.Salt;
    case TNetType::Bye:
        return a.Reason == b.Reason && a.Text == b.Text;
    case TNetType::About:
        return a.HasPlayer == b.HasPlayer && (!a.HasPlayer || a.Player == b.Player) &&
               a.HasFeatures == b.HasFeatures && (!a.HasFeatures || a.Features == b.Features) &&
               a.HasColour == b.HasColour && (!a.HasColour || a.Colour == b.Colour) &&
               a.HasPicture == b.HasPicture && (!a.HasPicture || a.PictureBytes == b.PictureBytes) &&
               a.HasName == b.HasName && (!a.HasName || a.Name == b.Name);
    case TNetType::Piece:
        return a.PieceOffset == b.PieceOffset && a.PieceBytes == b.PieceBytes;
    case TNetType::Variant:
        return a.GameVariant == b.GameVariant;
    case TNetType::VariantReveal:
        return a.Layout == b.Layout && a.Salt == b.Salt;
    case TNetType::VariantShot:
        return a.Cell == b.Cell;
    case TNetType::VariantAnswer:
        return a.Cell == b.Cell && a.Outcome == b.Outcome &&
               (a.Outcome != TNetOutcome::Sunk || a.SunkShip == b.SunkShip);
    case TNetType::NewGame:
    case TNetType::GiveUp:
    case TNetType::KeepAlive:
        return true;
    }
    return false;
}

QByteArray EncodeMessage(const TNetMessage& m) {
    QByteArray out;
    out.append(char(m.Type));
    switch (m.Type) {
    case TNetType::Hello:
        out.append(Magic, sizeof(Magic));
        out.append(char(m.Version));
        for (int shift = 24; shift >= 0; shift -= 8)
            out.append(char((m.GameCode >> shift) & 0xFF));
        PutText(out, m.Name, NetMaxNameBytes);
        break;
    case TNetType::Settings:
        out.append(char(m.CornersAllowed ? 1 : 0));
        out.append(char(m.RevealMode));
        break;
    case TNetType::Ready:
        out.append(reinterpret_cast<const char*>(m.Commitment.data()), NetDigestSize);
        break;
    case TNetType::Opener:
        out.append(char(m.JoinerOpens ? 1 : 0));
        break;
    case TNetType::Shot:
        PutCell(out, m.Cell);
        break;
    case TNetType::Answer:
        PutCell(out, m.Cell);
        out.append(char(m.Outcome));
        if (m.Outcome == TNetOutcome::Sunk) {
            out.append(char(m.SunkCells.size()));
            for (TCellPos cell : m.SunkCells)
                PutCell(out, cell);
        }
        break;
    case TNetType::Reveal:
        out.append(reinterpret_cast<const char*>(&m.Record), NetRecordSize);
        out.append(reinterpret_cast<const char*>(m.Salt.data()), NetSaltSize);
        break;
    case TNetType::Bye:
        out.append(char(m.Reason));
        PutText(out, m.Text, NetMaxReasonBytes);
        break;
    case TNetType::About:
        if (m.HasPlayer) {
            out.append(char(TNetAboutTag::Player));
            out.append(char(2));
            out.append(char(m.Player.Computer ? 1 : 0));
            out.append(char(m.Player.Level));
        }
        if (m.HasFeatures) {
            out.append(char(TNetAboutTag::Features));
            out.append(char(4));
            for (int shift = 24; shift >= 0; shift -= 8)
                out.append(char((m.Features >> shift) & 0xFF));
        }
        if (m.HasColour) {
            out.append(char(TNetAboutTag::Colour));
            out.append(char(1));
            out.append(char(m.Colour));
        }
        if (m.HasPicture) {
            out.append(char(TNetAboutTag::Picture));
            out.append(char(2));
            out.append(char(m.PictureBytes >> 8));
            out.append(char(m.PictureBytes & 0xFF));
        }
        if (m.HasName) {
            out.append(char(TNetAboutTag::Name));
            PutText(out, m.Name, NetMaxNameBytes);
        }
        break;
    case TNetType::Piece:
        out.append(char(m.PieceOffset >> 8));
        out.append(char(m.PieceOffset & 0xFF));
        out.append(m.PieceBytes);
        break;
    case TNetType::Variant: {
        const TVariant& v = m.GameVariant;
        PutText(out, v.Name, NetMaxVariantNameBytes);
        out.append(char(v.Width));
        out.append(char(v.Height));
        out.append(char(v.Contact));
        out.append(char(v.ContactFromSettings ? 1 : 0));
        out.append(char(v.Shots));
        const int kinds = std::min<int>(int(v.Kinds.size()), VariantMaxShipKinds);
        out.append(char(kinds));
        for (int k = 0; k < kinds; ++k) {
            const TShipKind& kind = v.Kinds[k];
            PutText(out, kind.Name, NetMaxKindNameBytes);
            out.append(char(kind.Count));
            const int cells = std::min<int>(kind.Shape.Count, VariantMaxShapeCells);
            out.append(char(cells));
            for (int i = 0; i < cells; ++i) {
                out.append(char(kind.Shape.Cells[i].Col));
                out.append(char(kind.Shape.Cells[i].Row));
            }
        }
        break;
    }
    case TNetType::VariantReveal: {
        const int ships = std::min<int>(int(m.Layout.Ships.size()), VariantMaxShips);
        out.append(char(ships));
        for (int i = 0; i < ships; ++i) {
            const TVariantShip& ship = m.Layout.Ships[i];
            for (int value : {ship.Kind, ship.Turn, ship.Col, ship.Row})
                out.append(char(value));
        }
        out.append(reinterpret_cast<const char*>(m.Salt.data()), NetSaltSize);
        break;
    }
    case TNetType::VariantShot:
        PutCell(out, m.Cell);
        break;
    case TNetType::VariantAnswer:
        PutCell(out, m.Cell);
        out.append(char(m.Outcome));
        if (m.Outcome == TNetOutcome::Sunk)
            for (int value : {m.SunkShip.Kind, m.SunkShip.Turn, m.SunkShip.Col, m.SunkShip.Row})
                out.append(char(value));
        break;
    case TNetType::NewGame:
    case TNetType::GiveUp:
    case TNetType::KeepAlive:
        break;
    }
    return out;
}

// The length counts the payload without its own two bytes: a KeepAlive is the frame 00 01 and its
// type byte. Nothing is checked here, so the payload must stay within NetMaxPayload or the peer's
// TNetFrameReader refuses it.
QByteArray EncodeFrame(const TNetMessage& message) {
    const QByteArray payload = EncodeMessage(message);
    QByteArray frame;
    frame.append(char(payload.size() >> 8));
    frame.append(char(payload.size() & 0xFF));
    frame.append(payload);
    return frame;
}

bool DecodeMessage(const char* data, int size, TNetMessage& m, QString& reason) {
    m = TNetMessage();
    TReader in(data, size);
    const uint8_t type = in.Byte();
    if (!in.Ok()) {
        reason = QCoreApplication::translate("Protocol", "Prázdná zpráva.");
        return false;
    }
    if (type < uint8_t(TNetType::Hello) || type > uint8_t(TNetType::VariantAnswer)) {
        reason = QCoreApplication::translate("Protocol", "Neznámý druh zprávy (%1).").arg(type);
        return false;
    }
    m.Type = TNetType(type);
    switch (m.Type) {
    case TNetType::Hello: {
        const uint8_t* magic = nullptr;
        if (in.Take(sizeof(Magic), magic) && std::memcmp(magic, Magic, sizeof(Magic)) != 0)
            in.Refuse(QCoreApplication::translate("Protocol", "Druhá strana není hra FLOTIX."));
        m.Version = in.Byte();
        if (in.Ok() && (m.Version < NetOldestVersion || m.Version > NetProtocolVersion))
            in.Refuse(QCoreApplication::translate(
                          "Protocol", "Druhá strana používá jinou verzi protokolu (%1, tato hra umí %2).")
                          .arg(m.Version)
                          .arg(QStringLiteral("%1–%2").arg(NetOldestVersion).arg(NetProtocolVersion)));
        for (int i = 0; i < 4; ++i)
            m.GameCode = (m.GameCode << 8) | in.Byte();
        m.Name = in.Text(NetMaxNameBytes);
        break;
    }
    case TNetType::Settings:
        m.CornersAllowed = in.Ranged(1, QT_TRANSLATE_NOOP("Protocol", "dotyk rohů")) != 0;
        m.RevealMode = in.Ranged(2, QT_TRANSLATE_NOOP("Protocol", "odkrývání okolí"));
        break;
    case TNetType::Ready: {
        const uint8_t* digest = nullptr;
        if (in.Take(NetDigestSize, digest)) std::memcpy(m.Commitment.data(), digest, NetDigestSize);
        break;
    }
    case TNetType::Opener:
        m.JoinerOpens = in.Ranged(1, QT_TRANSLATE_NOOP("Protocol", "kdo začíná")) != 0;
        break;
    case TNetType::Shot:
        m.Cell = in.Cell();
        break;
    case TNetType::Answer: {
        m.Cell = in.Cell();
        m.Outcome = TNetOutcome(in.Ranged(2, QT_TRANSLATE_NOOP("Protocol", "výsledek výstřelu")));
        if (in.Ok() && m.Outcome == TNetOutcome::Sunk) {
            const uint8_t count = in.Byte();
            if (in.Ok() && ShipTypeOfCount(count) < 0)
                in.Refuse(
                    QCoreApplication::translate("Protocol", "Potopená loď nemůže mít %1 polí.").arg(count));
            for (int i = 0; in.Ok() && i < count; ++i) {
                const TCellPos cell = in.Cell();
                if (in.Ok()) m.SunkCells.push_back(cell);
            }
        }
        break;
    }
    case TNetType::Reveal: {
        const uint8_t* bytes = nullptr;
        if (size != 1 + NetRecordSize + NetSaltSize)
            in.Refuse(QCoreApplication::translate("Protocol", "Záznam rozmístění lodí má %1 bajtů místo %2.")
                          .arg(size - 1 - NetSaltSize)
                          .arg(NetRecordSize));
        if (in.Take(NetRecordSize, bytes)) std::memcpy(&m.Record, bytes, NetRecordSize);
        if (in.Take(NetSaltSize, bytes)) std::memcpy(m.Salt.data(), bytes, NetSaltSize);
        break;
    }
    case TNetType::Bye:
        m.Reason = TNetByeReason(
            in.Ranged(uint8_t(TNetByeReason::Cheat), QT_TRANSLATE_NOOP("Protocol", "důvod odchodu")));
        m.Text = in.Text(NetMaxReasonBytes);
        break;
    case TNetType::About:
        while (in.Ok() && !in.AtEnd()) {
            const uint8_t tag = in.Byte();
            const uint8_t length = in.Byte();
            if (!in.Ok()) break;
            switch (TNetAboutTag(tag)) {
            case TNetAboutTag::Player:
                if (length != 2 || m.HasPlayer) {
                    in.Refuse(QCoreApplication::translate("Protocol", "Údaj o hráči ve zprávě je chybný."));
                    break;
                }
                m.HasPlayer = true;
                m.Player.Computer = in.Ranged(1, QT_TRANSLATE_NOOP("Protocol", "druh hráče")) != 0;
                m.Player.Level = in.Ranged(2, QT_TRANSLATE_NOOP("Protocol", "síla počítače"));
                break;
            case TNetAboutTag::Features:
                if (length != 4 || m.HasFeatures) {
                    in.Refuse(
                        QCoreApplication::translate("Protocol", "Údaj o rozšířeních ve zprávě je chybný."));
                    break;
                }
                m.HasFeatures = true;
                for (int i = 0; i < 4; ++i)
                    m.Features = (m.Features << 8) | in.Byte();
                break;
            case TNetAboutTag::Colour:
                if (length != 1 || m.HasColour) {
                    in.Refuse(
                        QCoreApplication::translate("Protocol", "Údaj o barvě hráče ve zprávě je chybný."));
                    break;
                }
                m.HasColour = true;
                m.Colour = in.Byte();
                break;
            case TNetAboutTag::Picture:
                if (length != 2 || m.HasPicture) {
                    in.Refuse(
                        QCoreApplication::translate("Protocol", "Údaj o obrázku hráče ve zprávě je chybný."));
                    break;
                }
                m.HasPicture = true;
                m.PictureBytes = uint16_t(in.Byte() << 8);
                m.PictureBytes |= in.Byte();
                break;
            case TNetAboutTag::Name:
                if (m.HasName) {
                    in.Refuse(QCoreApplication::translate("Protocol", "Jméno hráče je ve zprávě dvakrát."));
                    break;
                }
                m.HasName = true;
                m.Name = in.TextOf(length, NetMaxNameBytes);
                break;
            default: { // a later field this copy does not know
                const uint8_t* skipped = nullptr;
                in.Take(length, skipped);
                break;
            }
            }
        }
        break;
    case TNetType::Piece: {
        m.PieceOffset = uint16_t(in.Byte() << 8);
        m.PieceOffset |= in.Byte();
        if (in.Ok() && in.AtEnd())
            in.Refuse(QCoreApplication::translate("Protocol", "Část obrázku neobsahuje žádné bajty."));
        const uint8_t* bytes = nullptr;
        const int count = size - 3;
        if (in.Ok() && in.Take(count, bytes))
            m.PieceBytes = QByteArray(reinterpret_cast<const char*>(bytes), count);
        break;
    }
    case TNetType::Variant: {
        // Only what bounds the value is checked here; whether it is a variant at all is the session's
        // question (VariantProblem), so that the person learns what was wrong with it.
        TVariant& v = m.GameVariant;
        v.Name = in.Text(NetMaxVariantNameBytes);
        v.Width = in.Byte();
        v.Height = in.Byte();
        v.Contact = TContactRule(in.Ranged(2, QT_TRANSLATE_NOOP("Protocol", "pravidlo dotyku lodí")));
        v.ContactFromSettings = in.Ranged(1, QT_TRANSLATE_NOOP("Protocol", "dotyk podle nastavení")) != 0;
        v.Shots = TShotRule(in.Ranged(2, QT_TRANSLATE_NOOP("Protocol", "pravidlo střelby")));
        const int kinds = in.Ranged(VariantMaxShipKinds, QT_TRANSLATE_NOOP("Protocol", "počet druhů lodí"));
        for (int k = 0; in.Ok() && k < kinds; ++k) {
            TShipKind kind;
            kind.Name = in.Text(NetMaxKindNameBytes);
            kind.Count = in.Byte();
            kind.Shape.Count =
                in.Ranged(VariantMaxShapeCells, QT_TRANSLATE_NOOP("Protocol", "počet políček lodi"));
            for (int i = 0; in.Ok() && i < kind.Shape.Count; ++i) {
                kind.Shape.Cells[i].Col = int8_t(
                    in.Ranged(VariantMaxShapeCells - 1, QT_TRANSLATE_NOOP("Protocol", "políčko tvaru lodi")));
                kind.Shape.Cells[i].Row = int8_t(
                    in.Ranged(VariantMaxShapeCells - 1, QT_TRANSLATE_NOOP("Protocol", "políčko tvaru lodi")));
            }
            if (in.Ok()) v.Kinds.push_back(kind);
        }
        break;
    }
    case TNetType::VariantReveal: {
        const int ships = in.Ranged(VariantMaxShips, QT_TRANSLATE_NOOP("Protocol", "počet lodí"));
        for (int i = 0; in.Ok() && i < ships; ++i) {
            TVariantShip ship;
            ship.Kind = in.Byte();
            ship.Turn = in.Byte();
            ship.Col = in.Byte();
            ship.Row = in.Byte();
            if (in.Ok()) m.Layout.Ships.push_back(ship);
        }
        const uint8_t* bytes = nullptr;
        if (in.Take(NetSaltSize, bytes)) std::memcpy(m.Salt.data(), bytes, NetSaltSize);
        break;
    }
    case TNetType::VariantShot:
        m.Cell = in.Cell(VariantMaxSide);
        break;
    case TNetType::VariantAnswer:
        m.Cell = in.Cell(VariantMaxSide);
        m.Outcome = TNetOutcome(in.Ranged(2, QT_TRANSLATE_NOOP("Protocol", "výsledek výstřelu")));
        if (in.Ok() && m.Outcome == TNetOutcome::Sunk) {
            m.SunkShip.Kind = in.Ranged(VariantMaxShipKinds - 1, QT_TRANSLATE_NOOP("Protocol", "druh lodi"));
            m.SunkShip.Turn = in.Ranged(3, QT_TRANSLATE_NOOP("Protocol", "otočení lodi"));
            const TCellPos corner = in.Cell(VariantMaxSide);
            m.SunkShip.Col = corner.Col;
            m.SunkShip.Row = corner.Row;
        }
        break;
    case TNetType::NewGame:
    case TNetType::GiveUp:
    case TNetType::KeepAlive:
        break;
    }
    in.End();
    if (!in.Ok()) {
        reason = in.Error();
        return false;
    }
    return true;
}

// After a framing error further bytes are dropped, so the buffer does not grow on a connection
// that can no longer be read.
void TNetFrameReader::Append(const QByteArray& bytes) {
    if (!Broken) Buffer.append(bytes);
}

// One Append may bring several frames or only part of one, so the caller repeats this until it
// returns NeedMore. The payload is set only together with Frame.
TNetFrameReader::TStatus TNetFrameReader::Next(QByteArray& payload, QString& reason) {
    if (Broken) {
        reason = QCoreApplication::translate("Protocol", "Spojení je po chybné zprávě nepoužitelné.");
        return TStatus::Error;
    }
    // Nothing is consumed until the frame is whole. With 00 05 and three more bytes, 5 bytes are
    // held and 7 needed, so they wait for the next Append.
    if (Buffer.size() < 2) return TStatus::NeedMore;
    const int length = (uchar(Buffer[0]) << 8) | uchar(Buffer[1]);
    // Judged from the prefix alone, without waiting for the body. After a wrong length the start
    // of the next frame cannot be found, so the error is permanent for this reader.
    if (length == 0 || length > NetMaxPayload) {
        Broken = true;
        Buffer.clear();
        reason = length == 0
                     ? QCoreApplication::translate("Protocol", "Prázdná zpráva.")
                     : QCoreApplication::translate("Protocol", "Zpráva je delší než 1 KiB (%1 bajtů).")
                           .arg(length + 2);
        return TStatus::Error;
    }
    if (Buffer.size() < 2 + length) return TStatus::NeedMore;
    payload = Buffer.mid(2, length);
    Buffer.remove(0, 2 + length);
    return TStatus::Frame;
}

// Reads only the start of the file and decodes no pixels. An empty result means that the size, the
// format mark and the stated dimensions are within the limits, not that the picture can be
// decoded.
QString NetPictureProblem(const QByteArray& png) {
    if (png.size() > NetMaxPictureBytes)
        return QCoreApplication::translate("Protocol", "Obrázek má %1 bajtů, smí mít nejvýš %2.")
            .arg(png.size())
            .arg(NetMaxPictureBytes);
    // The signature, then the IHDR chunk: length 13, "IHDR", width and height (4 bytes big-endian each).
    static const char Signature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    if (png.size() < 8 || std::memcmp(png.constData(), Signature, 8) != 0)
        return QCoreApplication::translate("Protocol", "Obrázek není ve formátu PNG.");
    static const char Header[8] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // The whole first chunk must be there: 8 bytes of signature, 8 of chunk length and type, 13 of
    // data and 4 of checksum, 33 in all. This also keeps the reads below within the array.
    if (png.size() < 8 + 8 + 13 + 4 || std::memcmp(png.constData() + 8, Header, 8) != 0)
        return QCoreApplication::translate("Protocol", "Obrázek PNG nemá úplnou hlavičku.");
    // Reads four bytes, high byte first: 00 00 01 00 gives 256. The cast to uchar keeps bytes from
    // 0x80 up from being extended as negative numbers.
    auto number = [&](int at) {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | uchar(png[at + i]);
        return value;
    };
    // The width follows the signature and the chunk's length and type, at 8 + 8 = 16, and the
    // height comes 4 bytes later.
    const uint32_t width = number(16), height = number(20);
    if (width == 0 || height == 0 || width > NetMaxPictureSide || height > NetMaxPictureSide)
        return QCoreApplication::translate("Protocol",
                                           "Obrázek má rozměry %1 × %2 pixelů, smí mít nejvýš %3 × %3.")
            .arg(width)
            .arg(height)
            .arg(NetMaxPictureSide);
    return {};
}

// The largest Variant message fits one frame, so a variant never travels in pieces.
static_assert(1 + 1 + NetMaxVariantNameBytes + 6 +
                  VariantMaxShipKinds * (1 + NetMaxKindNameBytes + 2 + 2 * VariantMaxShapeCells) <=
              NetMaxPayload);
// The same for a revealed fleet: type byte, ship count, 4 bytes a ship and the salt.
static_assert(1 + 1 + 4 * VariantMaxShips + NetSaltSize <= NetMaxPayload);

// Both copies must get identical bytes from the same game, so any change of order, width or prefix
// makes their commitments disagree. The contact rule is passed in as the one in force; names are
// left out.
QByteArray VariantCommitmentBytes(const TVariant& variant, TContactRule contact,
                                  const TVariantLayout& layout) {
    // Every value is written as a 32-bit number, so that no value out of a byte's range (a layout not yet
    // checked) can make two layouts read the same.
    QByteArray out("FLOTIX-VARIANTA");
    // A value of -1 becomes FF FF FF FF and 255 becomes 00 00 00 FF, while as single bytes both
    // would read FF.
    auto put = [&](int64_t value) {
        const uint32_t v = uint32_t(value);
        for (int shift = 24; shift >= 0; shift -= 8)
            out.append(char((v >> shift) & 0xFF));
    };
    put(variant.Width);
    put(variant.Height);
    put(int(contact));
    put(int(variant.Shots));
    // Each list is preceded by its length, so the end of one cannot be read as the beginning of
    // the next.
    put(int64_t(variant.Kinds.size()));
    for (const TShipKind& kind : variant.Kinds) {
        put(kind.Count);
        put(kind.Shape.Count);
        // The stated count is written above as it is, but no more cells are read than a shape may
        // have.
        for (int i = 0; i < std::min<int>(kind.Shape.Count, VariantMaxShapeCells); ++i) {
            put(kind.Shape.Cells[i].Col);
            put(kind.Shape.Cells[i].Row);
        }
    }
    put(int64_t(layout.Ships.size()));
    // Ships are written in list order, so the same fleet listed differently gives another
    // commitment; the order must be kept from the commitment to the reveal.
    for (const TVariantShip& ship : layout.Ships)
        for (int value : {ship.Kind, ship.Turn, ship.Col, ship.Row})
            put(value);
    return out;
}

// The salt is hashed after the layout. It must stay undisclosed until the reveal: without it the
// peer could hash possible layouts until one matched.
std::array<uint8_t, NetDigestSize> VariantFleetCommitment(const TVariant& variant, TContactRule contact,
                                                          const TVariantLayout& layout,
                                                          const std::array<uint8_t, NetSaltSize>& salt) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(VariantCommitmentBytes(variant, contact, layout));
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(salt.data()), NetSaltSize));
    const QByteArray digest = hash.result();
    std::array<uint8_t, NetDigestSize> out = {};
    // SHA-256 yields 32 bytes, so NetDigestSize must not be larger.
    std::memcpy(out.data(), digest.constData(), NetDigestSize);
    return out;
}

QString VariantRevealProblem(const TVariant& variant, TContactRule contact, const TVariantLayout& layout,
                             const std::array<uint8_t, NetSaltSize>& salt,
                             const std::array<uint8_t, NetDigestSize>& commitment) {
    // The commitment is computed again from what was revealed, with this side's own idea of the
    // variant and contact rule; a difference in any of these, or in the salt, ends here.
    if (VariantFleetCommitment(variant, contact, layout, salt) != commitment)
        return QCoreApplication::translate(
            "Protocol", "Podvod: soupeřovo odkryté rozmístění lodí nebo jeho sůl nesouhlasí s otiskem, "
                        "který poslal na začátku hry. Flotilu během hry změnil.");
    // A matching hash shows only that the fleet did not change. One that broke the rules from the
    // start also matches, so the layout is checked as well.
    const QString problem = VariantLayoutProblem(variant, contact, layout);
    if (!problem.isEmpty())
        return QCoreApplication::translate("Protocol", "Podvod: soupeřova flotila porušuje pravidla hry: %1.")
            .arg(problem);
    return {};
}
