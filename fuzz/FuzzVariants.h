// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The variants the variant layout fuzzer reads its input for, and its seeds are written for: two built
// in (lines side by side; the Russian fleet apart) and one of odd shapes on the biggest board.
#include "variants/Variant.h"

#include <vector>

inline std::vector<TVariant> FuzzVariants() {
    TVariant odd;
    odd.Name = QStringLiteral("Podivné tvary");
    odd.Width = 20;
    odd.Height = 20;
    odd.Contact = TContactRule::CornersMayTouch;
    odd.Kinds = {
        {QStringLiteral("kříž"), NormalizedShape({{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}), 2},
        {QStringLiteral("esko"), NormalizedShape({{1, 0}, {2, 0}, {0, 1}, {1, 1}}), 3},
        {QStringLiteral("hák; dlouhý"), NormalizedShape({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}), 1}};
    return {*BuiltInVariant(QString::fromUtf8("Lodě v řadě")),
            *BuiltInVariant(QString::fromUtf8("Ruská pravidla")), odd};
}
