// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

// What a configuration line does, by section and key; the window replays its menu handlers here.
class TConfigTarget {
  public:
    virtual ~TConfigTarget() = default;
    virtual void ChooseKind(int side, int kind) = 0; // side 1 left, 2 right; kind 0 human, 1 computer
    virtual void SetName(int side, const QString& name) = 0;
    virtual void ToggleCorners() = 0;
    virtual void ChooseReveal(int mode) = 0; // 0 none, 1 mark, 2 full
    virtual void SetSounds(bool on) = 0;
    virtual void SetMusic(bool on) = 0;
    virtual void ToggleHints() = 0;
};

// The settings the writer stores.
struct TConfigValues {
    int Kind1 = 0, Kind2 = 0;
    QString Name1, Name2;
    bool Corners = false;
    int Reveal = 2;
    bool Sounds = false, Music = false, Hints = false;
};

inline const char* const ConfigFileName = "flotix.cfg";
extern const char* const ConfigSections[4];
extern const char* const ConfigKeys[7];

// Number syntax of the file: optional leading spaces, then [+|-]decimal digits or $hex digits, nothing after.
bool ParseConfigNumber(const QByteArray& text, int32_t& value);
// Applies the lines of a file's content one by one; false at the first faulty line (the lines
// before it stay applied).
bool ApplyConfiguration(const QByteArray& content, TConfigTarget& target);
// Reads and applies the file; false when it is missing, unreadable or faulty.
bool ReadConfigurationFile(const QString& path, TConfigTarget& target);
// The writer's 20 lines, CR LF, Windows-1250.
QByteArray FormatConfiguration(const TConfigValues& values);
// Throws EInOutError when the file cannot be created or written.
void WriteConfigurationFile(const QString& path, const TConfigValues& values);
