// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/TextFile.h"

#include "model/Abort.h"

#include <QFile>

void WriteWholeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EInOutError(
            QStringLiteral("Soubor „%1“ nelze vytvořit: %2").arg(path, file.errorString()).toStdString());
    const bool written = file.write(content) == content.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError)
        throw EInOutError(
            QStringLiteral("Do souboru „%1“ nelze zapsat: %2").arg(path, file.errorString()).toStdString());
}
