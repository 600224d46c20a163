// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/WindowSize.h"

#include <algorithm>

bool IsWindowSize(int percent) {
    return std::find(WindowSizes.begin(), WindowSizes.end(), percent) != WindowSizes.end();
}

double WindowSizeFactor(int percent) {
    return percent / 100.0;
}

QString WindowSizeCaption(int percent) {
    // A number and its per cent sign are two words in Czech.
    return QString::number(percent) + QStringLiteral(" %");
}
