// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of the game, read before the application object exists: --help, --version and a
// wrong option answer at a terminal without a display, and the checks run without a window. None
// of them writes a file.
#include <QString>
#include <QStringList>
#include <optional>

struct TCommandLine {
    bool UserDir = false;      // --user-dir: files of the game in the per-user directory
    bool CheckSounds = false;  // --check-sounds
    bool CheckModules = false; // --check-modules
    // Set when the program ends at once (help, version, a wrong command line): the exit status and
    // what goes to standard output and to standard error.
    std::optional<int> ExitStatus;
    QString Output;
    QString Errors;
};

// The exit status of a wrong command line.
inline constexpr int UsageExitStatus = 2;

// arguments[0] is the program's name. Qt's own options (-platform, -style, ...) are let through for
// the application object.
TCommandLine ReadCommandLine(const QStringList& arguments);
QString HelpText();
QString VersionText();
