// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/StatsSettings.h"

#include "settings/Config.h"
#include "settings/TextFile.h"
#include "view/WindowSize.h"

#include <QFileInfo>

namespace {
// Converts the settings to the text of the second settings file and back, and tells apart the ways
// a read can fail. FormatStatsSettings and ParseStatsSettings work on bytes in memory and share
// the section and key names below, so that the one reads what the other writes; the file functions
// at the end add the disk access. A read is all or nothing: values gather in a local copy and
// reach the caller only when the whole content is accepted.
const char* const SectionComputer = "pocitac";
const char* const SectionStats = "statistika";
const char* const KeyLevel = "sila";
const char* const KeyShow = "okno";
// "okno" is both a key of [statistika] and a section of its own, as "jazyk" is a section and a key
// below; the parser matches section and key together, so the two uses do not mix.
const char* const SectionWindow = "okno";
const char* const KeyWindowSize = "velikost";
const char* const KeyOwnShips = "vlastni_lode";
const char* const SectionLanguage = "jazyk";
const char* const KeyLanguage = "jazyk";
} // namespace

// Numbers are written unchecked, so the caller must keep them in the ranges ParseStatsSettings
// accepts: a Level of 3 would make the whole file faulty at the next read.
QByteArray FormatStatsSettings(const TStatsSettings& settings) {
    QByteArray out;
    auto line = [&out](const QByteArray& text) { out += text + "\r\n"; };
    line("; druhy konfiguracni soubor hry FLOTIX");
    line("; komentar zacina strednikem (;) nebo mezerou");
    line("");
    line(QByteArray("[") + SectionComputer + "]");
    line("; sila: 0 slaby, 1 normalni, 2 silny");
    line(QByteArray(KeyLevel) + "=" + QByteArray::number(settings.Level));
    line("");
    line(QByteArray("[") + SectionStats + "]");
    line("; okno statistiky po hre: 0 ne, 1 ano");
    line(QByteArray(KeyShow) + "=" + QByteArray(settings.ShowAfterGame ? "1" : "0"));
    line("");
    // A value left out here comes back as the struct's default, so changing a default also changes
    // what existing files mean. With WindowSize 125 and ShowOwnShips false the section holds
    // velikost=125 and no vlastni_lode line.
    const TStatsSettings defaults;
    if (settings.WindowSize != defaults.WindowSize || settings.ShowOwnShips != defaults.ShowOwnShips) {
        line(QByteArray("[") + SectionWindow + "]");
        if (settings.WindowSize != defaults.WindowSize) {
            line("; velikost okna v procentech: 100, 125, 150, 200");
            line(QByteArray(KeyWindowSize) + "=" + QByteArray::number(settings.WindowSize));
        }
        if (settings.ShowOwnShips != defaults.ShowOwnShips) {
            line("; vlastni lode videt pri hre proti pocitaci a po siti: 0 ne, 1 ano");
            line(QByteArray(KeyOwnShips) + "=" + QByteArray(settings.ShowOwnShips ? "1" : "0"));
        }
        line("");
    }
    // Only a choice: a player who never switched keeps the file as it always was.
    if (settings.Language != 0) {
        line(QByteArray("[") + SectionLanguage + "]");
        line("; jazyk hry: 1 cestina, 2 anglictina; bez radku podle systemu");
        line(QByteArray(KeyLanguage) + "=" + QByteArray::number(settings.Language));
        line("");
    }
    return out;
}

bool ParseStatsSettings(const QByteArray& content, TStatsSettings& settings) {
    // Starts from the defaults, so a missing key or section is no fault; of a repeated key the
    // last value counts.
    TStatsSettings read;
    QByteArray section;
    const bool ok = ForEachLine(content, [&](const QByteArray& line) {
        // Has to come first: line[0] below needs at least one byte, and the writer puts empty
        // lines between the sections.
        if (IsCommentLine(line)) return true;
        if (line[0] == '[') {
            const qsizetype close = line.indexOf(']', 1);
            // A header without its "]" gives an empty name, which is then refused like an unknown
            // section.
            section = close < 0 ? QByteArray() : line.mid(1, close - 1);
            return section == SectionComputer || section == SectionStats || section == SectionWindow ||
                   section == SectionLanguage;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) return false;
        const QByteArray key = line.left(equals);
        int32_t number = 0;
        if (!ParseConfigNumber(line.mid(equals + 1), number)) return false;
        if (section == SectionComputer && key == KeyLevel && number >= 0 && number <= 2) {
            read.Level = number;
            return true;
        }
        if (section == SectionStats && key == KeyShow && (number == 0 || number == 1)) {
            read.ShowAfterGame = number == 1;
            return true;
        }
        if (section == SectionWindow && key == KeyWindowSize && IsWindowSize(number)) {
            read.WindowSize = number;
            return true;
        }
        if (section == SectionWindow && key == KeyOwnShips && (number == 0 || number == 1)) {
            read.ShowOwnShips = number == 1;
            return true;
        }
        if (section == SectionLanguage && key == KeyLanguage && number >= 0 && number <= 2) {
            read.Language = number;
            return true;
        }
        // Reached by an unknown key, a key under the wrong section or before any header, and a
        // number out of range, such as sila=3.
        return false;
    });
    settings = ok ? read : TStatsSettings();
    return ok;
}

TStatsSettingsFileState ReadStatsSettingsFileState(const QString& path, TStatsSettings& settings,
                                                   QString* reason) {
    // The reset comes first because the early returns below do not touch `settings` again.
    settings = TStatsSettings();
    if (!QFileInfo::exists(path)) return TStatsSettingsFileState::Missing;
    QByteArray content;
    if (!ReadWholeFile(path, content, reason)) return TStatsSettingsFileState::Unreadable;
    // The writer ends every line; an empty file would otherwise read as the defaults without a word.
    if (!content.endsWith("\r\n")) return TStatsSettingsFileState::Damaged;
    return ParseStatsSettings(content, settings) ? TStatsSettingsFileState::Read
                                                 : TStatsSettingsFileState::Faulty;
}

bool ReadStatsSettingsFile(const QString& path, TStatsSettings& settings) {
    return ReadStatsSettingsFileState(path, settings) == TStatsSettingsFileState::Read;
}

void WriteStatsSettingsFile(const QString& path, const TStatsSettings& settings) {
    WriteWholeFile(path, FormatStatsSettings(settings));
}
