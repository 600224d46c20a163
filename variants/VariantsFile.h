// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's own variants and the chosen variant, kept in a file of their own beside flotix.cfg
// with its conventions (Windows-1250, CR LF, comment lines, sections); flotix.cfg is left as it is.
// A ship's shape stands in the file as a picture, one "tvar=" line per row, "#" a cell of the ship.
// A player who made no variant and plays FLOTIX has no such file.
#include "variants/Variant.h"
#include <QByteArray>
#include <QString>
#include <vector>

inline const char* const VariantsFileName = "flotix-varianty.cfg";
inline const char* const VariantsBadFileName = "flotix-varianty.bad";
// At most this many own variants are kept; a file with more is refused.
constexpr int MaxOwnVariants = 100;

struct TVariantsFile {
    std::vector<TVariant> Own;                 // in the order the player made them
    QString Chosen = QStringLiteral("FLOTIX"); // a built-in variant's name or an own one's
    friend bool operator==(const TVariantsFile&, const TVariantsFile&) = default;
};

// Whether the file is needed at all: own variants, or a choice other than FLOTIX.
bool VariantsFileNeeded(const TVariantsFile& file);
// Why the content cannot be kept (an own variant the check refuses, two with one name, too many, a
// choice of no known variant), or an empty string.
QString VariantsFileProblem(const TVariantsFile& file);

// The file's text. The writer is given only content VariantsFileProblem accepts; anything else
// would be read back as a faulty file.
QByteArray FormatVariants(const TVariantsFile& file);
// The whole file or nothing: false at the first faulty line or value, with a Czech reason naming
// the line or the variant; `file` is then the default (no own variants, FLOTIX chosen).
bool ParseVariants(const QByteArray& content, TVariantsFile& file, QString* reason = nullptr);

enum class TVariantsFileState {
    Read,
    Missing,
    Faulty,     // a line or value the parser refuses
    Damaged,    // empty, or the last line without its end: what an interrupted write leaves
    Unreadable, // the file could not be read
};
// Anything but Read leaves `file` the default; `reason` says why for Faulty and Unreadable.
TVariantsFileState ReadVariantsFile(const QString& path, TVariantsFile& file, QString* reason = nullptr);
// Throws EInOutError when the file cannot be created or written.
void WriteVariantsFile(const QString& path, const TVariantsFile& file);

// Reading at start-up: the file read, and for a file that cannot be used the Czech message to show.
// A faulty or damaged file is first copied to flotix-varianty.bad beside it (replacing an older
// copy), so the next write loses nothing the player could still want; an unreadable one is left
// alone and must not be written over (`LeaveFileAlone`).
struct TVariantsLoad {
    TVariantsFile File;
    TVariantsFileState State = TVariantsFileState::Missing;
    QString Message; // empty when there is nothing to tell
    bool LeaveFileAlone = false;
};
TVariantsLoad LoadVariantsFile(const QString& path);
