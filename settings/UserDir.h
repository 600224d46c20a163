// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-user directory: with the option below the game keeps flotix.cfg and every other file it
// keeps in ${XDG_DATA_HOME:-~/.local/share}/flotix instead of the working directory. It becomes the
// working directory at start-up, so every file kept beside flotix.cfg follows it.
#include <QString>
#include <QStringList>

inline constexpr char UserDirOption[] = "--user-dir";

// ${XDG_DATA_HOME}/flotix when the variable holds an absolute path, else ~/.local/share/flotix.
QString UserDataDir();
// Creates the directory when missing, checks that files can be written there and makes it the
// working directory. Returns an empty string, or a Czech message why the working directory stays.
QString EnterUserDataDir(const QString& dir);
// Applies the options of the command line that concern the working directory (the per-user
// directory); returns the message of EnterUserDataDir, or an empty string.
QString ApplyDirectoryOptions(const QStringList& arguments);
