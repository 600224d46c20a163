// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a variant is one the game can hold, show and keep: every value in range, names the
// variants file can store, shapes of joined cells. Each answer is a Czech sentence saying what is
// wrong (naming the ship kind in question), or an empty string when all is well.
#include "variants/Variant.h"
#include <QString>

constexpr int MaxVariantName = 40;
constexpr int MaxShipKindName = 30;

// Whether a name can be shown and kept in the variants file: 1 to `maxLength` characters, no control
// or invisible formatting characters, every character in Windows-1250 (a "?" written for another
// would change the name), no space at either end (two names would look the same).
bool VariantTextStorable(const QString& text, int maxLength);

// A ship shape drawn by the player: 1 to 9 cells joined by their sides.
QString ShapeProblem(const TVariantShape& shape);
// Every value of the variant, the built-in ones included.
QString VariantProblem(const TVariant& variant);
// The name a player gives an own variant: not empty, storable, and no built-in variant's name (nor
// one that differs only in upper and lower case, in Czech or as the window shows it translated).
QString OwnVariantNameProblem(const QString& name);
// An own variant as the variants file keeps it: its values, its name, and a contact rule of its own
// (only the classic variants leave it to the settings).
QString OwnVariantProblem(const TVariant& variant);
