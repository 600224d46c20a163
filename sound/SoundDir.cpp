// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/SoundDir.h"

#include "sound/SoundTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#ifndef FLOTIX_DATA_FROM_BINARY
// Decides where the sound files are opened from. The search yields an empty string for the working
// directory or the installed directory's path, and SoundFilePath turns either into a file path.
#define FLOTIX_DATA_FROM_BINARY "../share/games/flotix"
#endif

QString InstalledDataDir(const QString& executableDir) {
    // With the default above, /usr/bin gives /usr/share/games/flotix once the ".." is folded.
    return QDir::cleanPath(QDir(executableDir).filePath(QStringLiteral(FLOTIX_DATA_FROM_BINARY)));
}

QString SoundFilePath(const QString& dir, const char* name) {
    const QString file = QString::fromUtf8(name);
    return dir.isEmpty() ? file : QDir(dir).filePath(file);
}

bool HoldsAnySoundFile(const QString& dir) {
    for (const char* name : SoundFiles)
        if (QFile::exists(SoundFilePath(dir, name))) return true;
    return false;
}

QString FindSoundDirectory(const QString& executableDir) {
    if (HoldsAnySoundFile(QString())) return QString();
    const QString installed = InstalledDataDir(executableDir);
    // An empty result also means that neither place holds a sound file, so callers still have to
    // check each file.
    return HoldsAnySoundFile(installed) ? installed : QString();
}

namespace {
QString ExecutableDirOverride;
}

QString ExecutableDir() {
    return ExecutableDirOverride.isEmpty() ? QCoreApplication::applicationDirPath() : ExecutableDirOverride;
}

void SetExecutableDirForTests(const QString& dir) {
    ExecutableDirOverride = dir;
}
