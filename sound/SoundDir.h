// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the sound files are taken from: the working directory when it holds any of them (a game
// started beside its files, as from the build tree), else the installed data directory, found from
// the executable's own place so that an installed tree moved to another prefix still works.
#include <QString>

// The data directory of an installed tree whose executable lies in executableDir.
QString InstalledDataDir(const QString& executableDir);
// True when the directory ("" = the working directory) holds at least one of the sound files.
bool HoldsAnySoundFile(const QString& dir);
// "" for the working directory, or the installed data directory. The working directory wins when it
// holds any sound file, even if some are missing: the start-up test then reports them as today.
QString FindSoundDirectory(const QString& executableDir);
// The path a sound file is opened by: the bare name in the working directory, else under dir.
QString SoundFilePath(const QString& dir, const char* name);

// The directory of the running executable; tests put an installed tree of their own here.
QString ExecutableDir();
void SetExecutableDirForTests(const QString& dir); // "" returns to the real one
