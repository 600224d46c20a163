// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/UserDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

QString UserDataDir() {
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    const QString base =
        QDir::isAbsolutePath(xdg) ? xdg : QDir::home().filePath(QStringLiteral(".local/share"));
    return QDir::cleanPath(QDir(base).filePath(QStringLiteral("flotix")));
}

QString EnterUserDataDir(const QString& dir) {
    const QString where = QDir::toNativeSeparators(dir);
    if (!QFileInfo(dir).isDir() && !QDir().mkpath(dir))
        return QCoreApplication::translate("UserDir",
                                           "Nelze vytvořit adresář pro nastavení a záznamy hry:\n%1\n\n"
                                           "Hra je bude ukládat do pracovního adresáře.")
            .arg(where);
    // Permission bits do not say it all (a read-only file system, an administrator's account): try.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral("flotix-XXXXXX")));
    if (!probe.open() || !QDir::setCurrent(dir))
        return QCoreApplication::translate("UserDir",
                                           "Do adresáře pro nastavení a záznamy hry nelze zapisovat:\n%1\n\n"
                                           "Hra je bude ukládat do pracovního adresáře.")
            .arg(where);
    return QString();
}

QString ApplyDirectoryOptions(const QStringList& arguments) {
    if (!arguments.contains(QString::fromLatin1(UserDirOption))) return QString();
    return EnterUserDataDir(UserDataDir());
}
