// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "placement/EditLayout.h"

#include <QString>
#include <cstdint>

// The extension of layout files, which the file dialogs offer and add.
inline constexpr char LayoutSuffix[] = "nl";

#pragma pack(push, 1)
// The layout file, byte for byte: corner flag, eleven 17-byte slots, zone counts column by column.
struct TLayoutFileRecord {
    uint8_t CornerFlag = 0;
    TPlacedShip Slots[11] = {};
    int8_t ZoneCounts[10][10] = {};
};
#pragma pack(pop)
static_assert(sizeof(TLayoutFileRecord) == 288, "a layout file is one 288-byte record");

enum class TLayoutCheck { Ok, BadFile, CornerRule };

// The record for the current edit layout (all eleven slots as they are).
TLayoutFileRecord BuildLayoutRecord(const TEditLayout& layout, bool cornersAllowed);
// Whether a record may be taken over now: the corner rule, and slots the game could have written
// (counts 0, 1, 4, 5, 7; no more ships of a type than the fleet has; cells on the board; no overlap
// or contact the recorded rule forbids; zone counts that cover the ships' zones under that rule).
TLayoutCheck CheckLayoutRecord(const TLayoutFileRecord& record, bool cornersAllowedNow);
// Slots and zone counts as stored, PlacedCount 11, per-type counts 5, 3, 2, 1, the hand emptied.
void TakeLayoutRecord(const TLayoutFileRecord& record, TEditLayout& layout);

// Writes the 288 bytes whole or not at all (a failure leaves the old file); throws EInOutError with a
// Czech reason when the file cannot be created or written.
void WriteLayoutFile(const QString& path, const TLayoutFileRecord& record);
// Reads the first 288 bytes. Throws EInOutError when the file cannot be opened; returns false when
// it is shorter or the read fails.
bool ReadLayoutFile(const QString& path, TLayoutFileRecord& record);
