// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TextFile.h"

#include "model/Abort.h"
#include "settings/FileError.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cerrno>

void WriteWholeFile(const QString& path, const QByteArray& content) {
    // The new text goes to a file of its own that replaces the old one only once it is whole: a full
    // disk or a crash half-way leaves the old file as it was, never a truncated one.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int systemError = errno;
        throw EInOutError(QCoreApplication::translate("TextFile", "Soubor „%1“ nelze vytvořit: %2")
                              .arg(path, FileErrorText(file, systemError))
                              .toStdString());
    }
    // The explicit flush matters: Qt's commit() does not look at a failure of its own final flush
    // and would put the cut-short file in place of the old one.
    errno = 0;
    bool written = file.write(content) == content.size() && file.flush();
    int systemError = errno;
    if (written) {
        errno = 0;
        written = file.commit();
        systemError = errno;
    } else {
        file.cancelWriting();
    }
    if (!written)
        throw EInOutError(QCoreApplication::translate("TextFile", "Do souboru „%1“ nelze zapsat: %2")
                              .arg(path, FileErrorText(file, systemError))
                              .toStdString());
}

bool ReadWholeFile(const QString& path, QByteArray& content, QString* reason) {
    QFile file(path);
    errno = 0;
    bool read = file.open(QIODevice::ReadOnly);
    if (read) {
        content = file.readAll();
        read = file.error() == QFileDevice::NoError;
    }
    if (!read && reason) *reason = FileErrorText(file, errno);
    return read;
}
