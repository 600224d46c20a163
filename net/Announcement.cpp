// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/Announcement.h"

#include "net/Protocol.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>

namespace {
// Bytes of one value looked at: a DNS-SD string is at most 255, and nothing shown needs more.
constexpr int MaxValueBytes = 255;

bool Shown(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format: // bidirectional overrides and invisible joiners among them
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return false;
    default:
        return c != QChar::ReplacementCharacter;
    }
}

// The value of the first string of that key (DNS-SD: keys ignore case, the first one counts); false
// when there is none.
bool Value(const QList<QByteArray>& txt, const QByteArray& key, QByteArray& value) {
    for (const QByteArray& item : txt) {
        const qsizetype equals = item.indexOf('=');
        const QByteArray itemKey = equals < 0 ? item : item.left(equals);
        if (itemKey.compare(key, Qt::CaseInsensitive) != 0) continue;
        value = equals < 0 ? QByteArray() : item.mid(equals + 1, MaxValueBytes);
        return true;
    }
    return false;
}

// A decimal number of at most `digits` digits; -1 when it is not one.
qint64 Number(const QByteArray& value, int digits) {
    if (value.isEmpty() || value.size() > digits) return -1;
    qint64 n = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Why this copy cannot join the game; "" when it can.
QString ProblemOf(const QList<QByteArray>& txt) {
    QByteArray value;
    const qint64 version = Value(txt, "v", value) ? Number(value, 3) : -1;
    if (version < 0)
        return QCoreApplication::translate("Announcement",
                                           "Hra neuvádí verzi protokolu, tato hra se k ní připojit neumí.");
    if (version > NetProtocolVersion)
        return QCoreApplication::translate(
                   "Announcement", "Hra je z novější verze FLOTIX (protokol %1), tato hra umí nejvýš %2.")
            .arg(version)
            .arg(NetProtocolVersion);
    if (version < NetOldestVersion)
        return QCoreApplication::translate("Announcement", "Hra používá protokol %1, který tato hra neumí.")
            .arg(version);
    if (Value(txt, "wait", value) && value != "1")
        return QCoreApplication::translate("Announcement", "Hra už má soupeře.");
    return QString();
}

// An address as the resolver writes one: IPv4 or IPv6 digits and separators only.
bool AddressLooksRight(const QString& address) {
    return !address.isEmpty() && address.size() <= 45 &&
           std::all_of(address.begin(), address.end(), [](QChar c) {
               return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f') || c == u'.' || c == u':';
           });
}
} // namespace

QString PlainNetText(const QByteArray& bytes, int maxChars) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    // Invalid sequences become the replacement character, which is then dropped.
    const QString decoded = decoder(bytes.left(MaxValueBytes));
    QString text;
    bool space = false;
    for (char32_t c : decoded.toUcs4()) {
        if (QChar::isSpace(c)) {
            space = !text.isEmpty();
            continue;
        }
        if (!Shown(c)) continue;
        const QString character = QString::fromUcs4(&c, 1);
        if (text.size() + space + character.size() > maxChars) break;
        if (space) text += u' ';
        space = false;
        text += character;
    }
    return text;
}

QList<QByteArray> AnnouncementTxt(const TGameAnnouncement& announcement) {
    // Cut as a listing would show them, so nothing goes out that nobody reads.
    return {"v=" + QByteArray::number(announcement.Version),
            "f=" + QByteArray::number(announcement.Features),
            "variant=" + PlainNetText(announcement.Variant.toUtf8(), NetMaxShownVariant).toUtf8(),
            "name=" + PlainNetText(announcement.HostName.toUtf8(), NetMaxShownName).toUtf8(),
            QByteArray("code=") + (announcement.CodeNeeded ? '1' : '0'),
            QByteArray("wait=") + (announcement.Waiting ? '1' : '0')};
}

QString AnnouncementServiceName(const TGameAnnouncement& announcement) {
    QString host = PlainNetText(announcement.HostName.toUtf8(), NetMaxShownName);
    const QString suffix = QStringLiteral(" – FLOTIX");
    // Cut by characters until the UTF-8 fits, so no character is split.
    while (!host.isEmpty() && (host + suffix).toUtf8().size() > NetMaxServiceBytes)
        host.chop(host.size() > 1 && host.back().isLowSurrogate() ? 2 : 1);
    return host.isEmpty() ? QStringLiteral("FLOTIX") : host + suffix;
}

bool ReadFoundGame(const TNetServiceFound& service, TFoundGame& game) {
    if (service.Port == 0 || !AddressLooksRight(service.Address)) return false;
    game = TFoundGame();
    game.Key = service.Key;
    game.Address = service.Address;
    game.Port = service.Port;
    QByteArray value;
    if (Value(service.Txt, "name", value)) game.HostName = PlainNetText(value, NetMaxShownName);
    if (game.HostName.isEmpty()) game.HostName = PlainNetText(service.Name, NetMaxShownName);
    if (Value(service.Txt, "variant", value)) game.Variant = PlainNetText(value, NetMaxShownVariant);
    game.CodeNeeded = !Value(service.Txt, "code", value) || value != "0";
    game.Problem = ProblemOf(service.Txt);
    return true;
}

namespace {
std::vector<TFoundGame>::iterator Find(std::vector<TFoundGame>& games, const QByteArray& key) {
    return std::find_if(games.begin(), games.end(), [&](const TFoundGame& game) { return game.Key == key; });
}
} // namespace

bool TFoundGames::Found(const TNetServiceFound& service) {
    TFoundGame game;
    if (!ReadFoundGame(service, game)) return Gone(service.Key);
    if (auto known = Find(Games, service.Key); known != Games.end()) {
        *known = game;
        return true;
    }
    if (auto known = Find(Waiting, service.Key); known != Waiting.end()) {
        *known = game;
        return false;
    }
    if (int(Games.size()) < NetMaxFoundGames) {
        Games.push_back(game);
        return true;
    }
    if (int(Games.size() + Waiting.size()) < NetMaxHeardGames) Waiting.push_back(game);
    return false;
}

bool TFoundGames::Gone(const QByteArray& key) {
    if (auto known = Find(Waiting, key); known != Waiting.end()) {
        Waiting.erase(known);
        return false;
    }
    const auto known = Find(Games, key);
    if (known == Games.end()) return false;
    Games.erase(known);
    // The game heard first of those waiting takes the place.
    if (!Waiting.empty()) {
        Games.push_back(Waiting.front());
        Waiting.erase(Waiting.begin());
    }
    return true;
}
