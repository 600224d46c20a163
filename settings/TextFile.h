// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

// Writes the whole file anew through a new file that then replaces the old one, so a failure leaves
// the old file as it was; throws EInOutError with a Czech message and advice when it cannot.
void WriteWholeFile(const QString& path, const QByteArray& content);
// Reads a whole file; false with a Czech reason and advice (when `reason` is given) when it cannot.
bool ReadWholeFile(const QString& path, QByteArray& content, QString* reason = nullptr);
// Splits a file's text into lines the way the game's text files are read: only CR ends a line, an LF
// right after it belongs to the line end, any other LF is text. Stops when fn returns false.
template <class F> bool ForEachLine(const QByteArray& content, F&& fn) {
    qsizetype start = 0;
    const qsizetype n = content.size();
    while (start < n) {
        qsizetype end = content.indexOf('\r', start);
        if (end < 0) end = n;
        if (!fn(content.mid(start, end - start))) return false;
        start = end + 1;
        if (end < n && start < n && content[start] == '\n') ++start;
    }
    return true;
}
// A comment or empty line of the game's text files (';' or a space first).
inline bool IsCommentLine(const QByteArray& line) {
    return line.isEmpty() || line[0] == ';' || line[0] == ' ';
}
