// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sizes the main window can be drawn at, in per cent of its designed size.
#include <QString>
#include <array>

inline constexpr std::array<int, 4> WindowSizes = {100, 125, 150, 200};
inline constexpr int DefaultWindowSize = 100;

// One of WindowSizes.
bool IsWindowSize(int percent);
// The factor the window's geometry and fonts are multiplied by.
double WindowSizeFactor(int percent);
// The menu caption: "150 %".
QString WindowSizeCaption(int percent);
