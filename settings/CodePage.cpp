// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

QByteArray ToCp1250(const QString& text) {
    // Mostly every character maps: one encoder for the whole text, one byte per character.
    {
        QStringEncoder encoder("windows-1250");
        QByteArray bytes = encoder.encode(text);
        if (!encoder.hasError() && bytes.size() == text.size()) return bytes;
    }
    // The encoder marks a character it cannot map with the byte 0x1A, which is also the honest encoding
    // of U+001A; so each character is encoded on its own and its error flag decides.
    QByteArray result;
    result.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        qsizetype len = 1;
        if (text[i].isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) len = 2;
        QStringEncoder encoder("windows-1250");
        QByteArray bytes = encoder.encode(QStringView(text).sliced(i, len));
        if (encoder.hasError() || bytes.size() != 1)
            result.append('?');
        else
            result.append(bytes);
        i += len;
    }
    return result;
}

QString FromCp1250(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1250");
    return decoder.decode(bytes);
}
