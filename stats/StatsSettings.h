// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings of the computer's level, of the statistics window and of the main window's look,
// kept by "Ulož nastavení" in a second file beside flotix.cfg with its conventions (Windows-1250,
// CR LF, comment lines, sections), so that flotix.cfg keeps its bytes.
#include <QByteArray>
#include <QString>

inline const char* const StatsSettingsFileName = "flotix2.cfg";
// An empty or cut-short file, kept aside before it is written anew.
inline const char* const StatsSettingsBadFileName = "flotix2.bad";

struct TStatsSettings {
    int Level = 1; // 0 weak, 1 normal, 2 strong
    bool ShowAfterGame = true;
    // The main window's look, in a section of its own that is written only when a value differs
    // from its default, so that a file of unchanged settings keeps its bytes.
    int WindowSize = 100;      // per cent, one of WindowSizes
    bool ShowOwnShips = false; // a person's own board uncovered against a computer or a network player
    // Language: 0 follows the system (written only when otherwise), 1 Czech, 2 English.
    int Language = 0;
    friend bool operator==(const TStatsSettings&, const TStatsSettings&) = default;
};

QByteArray FormatStatsSettings(const TStatsSettings& settings);
// False at the first faulty line: an unknown section or key, a value that is no number of the
// flotix.cfg syntax, or a number out of its range; `settings` is then left at the defaults.
bool ParseStatsSettings(const QByteArray& content, TStatsSettings& settings);
enum class TStatsSettingsFileState {
    Read,
    Missing,
    Faulty,     // a line the parser refuses
    Damaged,    // empty, or the last line without its end: what an interrupted write leaves
    Unreadable, // `reason` says why
};
// Anything but Read leaves `settings` at the defaults.
TStatsSettingsFileState ReadStatsSettingsFileState(const QString& path, TStatsSettings& settings,
                                                   QString* reason = nullptr);
// False when the file is missing, unreadable, damaged or faulty (`settings` at the defaults then).
bool ReadStatsSettingsFile(const QString& path, TStatsSettings& settings);
// Throws EInOutError when the file cannot be created or written.
void WriteStatsSettingsFile(const QString& path, const TStatsSettings& settings);
