// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as what the local network tells of games: records separated by NUL bytes, each an
// operation byte (even: a service found, odd: gone), a key byte, two port bytes, then the service's
// name and its TXT strings separated by line ends. After every record the list holds at most
// NetMaxFoundGames games with distinct keys, every text shown is plain and within its bound (and
// made plain again it stays the same), and a game is playable only at a version this copy reads.
#include "fuzz/FuzzCheck.h"
#include "net/Announcement.h"
#include "net/Protocol.h"

#include <QByteArray>
#include <QSet>
#include <cstddef>
#include <cstdint>

namespace {
void CheckText(const QString& text, int maxChars) {
    FUZZ_CHECK(text.size() <= maxChars);
    FUZZ_CHECK(text == text.trimmed());
    FUZZ_CHECK(!text.contains(QStringLiteral("  ")));
    for (char32_t c : text.toUcs4()) {
        FUZZ_CHECK(c == u' ' || !QChar::isSpace(c));
        FUZZ_CHECK(c != QChar::ReplacementCharacter);
        const QChar::Category category = QChar::category(c);
        FUZZ_CHECK(category != QChar::Other_Control && category != QChar::Other_Format &&
                   category != QChar::Other_Surrogate && category != QChar::Other_PrivateUse &&
                   category != QChar::Other_NotAssigned);
    }
    FUZZ_CHECK(PlainNetText(text.toUtf8(), maxChars) == text);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TFoundGames list;
    for (const QByteArray& record : bytes.split('\0')) {
        if (record.size() < 4) continue;
        const QByteArray key(1, record[1]);
        if (record[0] & 1) {
            list.Gone(key);
        } else {
            TNetServiceFound service;
            service.Key = key;
            service.Port = quint16((uint8_t(record[2]) << 8) | uint8_t(record[3]));
            service.Address = QStringLiteral("10.0.0.1");
            QList<QByteArray> parts = record.mid(4).split('\n');
            service.Name = parts.takeFirst();
            service.Txt = parts;
            list.Found(service);
        }
        FUZZ_CHECK(int(list.All().size()) <= NetMaxFoundGames);
        QSet<QByteArray> keys;
        for (const TFoundGame& game : list.All()) {
            FUZZ_CHECK(!keys.contains(game.Key));
            keys.insert(game.Key);
            FUZZ_CHECK(game.Port != 0);
            CheckText(game.HostName, NetMaxShownName);
            CheckText(game.Variant, NetMaxShownVariant);
        }
    }
    // Whatever the host wrote reads back as a game this copy plays, its texts as plain as shown.
    TGameAnnouncement announcement;
    announcement.Version = NetProtocolVersion;
    announcement.HostName = QString::fromUtf8(bytes.left(100));
    announcement.Variant = QString::fromUtf8(bytes.mid(100, 100));
    TNetServiceFound own;
    own.Key = "own";
    own.Name = AnnouncementServiceName(announcement).toUtf8();
    FUZZ_CHECK(own.Name.size() <= NetMaxServiceBytes);
    own.Address = QStringLiteral("10.0.0.2");
    own.Port = NetDefaultPort;
    own.Txt = AnnouncementTxt(announcement);
    TFoundGame game;
    FUZZ_CHECK(ReadFoundGame(own, game));
    FUZZ_CHECK(game.Problem.isEmpty());
    FUZZ_CHECK(game.Variant == PlainNetText(announcement.Variant.toUtf8(), NetMaxShownVariant));
    return 0;
}
